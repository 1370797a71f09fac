#pragma once
// The instructor menu's bell pictures, drawn by the program itself: a lit
// bell (gold, ringing) and a grey one. An image control holds one of the two
// pictures and draws it at whatever size the control has, so the bell stays
// crisp when the bar is rescaled. Its type name is "Image".
#include <QWidget>

class QPainter;

class Bell_Image : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Lit READ Lit WRITE setLit)
public:
    explicit Bell_Image(QWidget *parent = nullptr, bool lit = true);

    bool Lit() const { return m_lit; }
    void setLit(bool lit);
    // Picture := the other control's picture.
    void Set_Picture(const Bell_Image &from) { setLit(from.Lit()); }

    // Draws the bell into a square of the given side at the top left.
    static void Draw_Bell(QPainter &p, double side, bool lit);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    bool m_lit;
};
