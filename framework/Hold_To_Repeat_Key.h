#pragma once
// A hold-to-repeat key: the grey arrow labels of the controller faceplates
// and the PID constants editor (INC_label, DEC_label, INC_SP_label ...).
//
// The key only reports the mouse: MouseDown when a button goes down on it,
// MouseUp when that button comes up (wherever the pointer then is, since the
// key holds the mouse meanwhile). Its window decides whether the press counts,
// sets its held flag and the pressed look (BorderStyle 0), and clears both on
// MouseUp (BorderStyle 1, fixed single); the window's timer steps the value
// while the flag is set.
//
// A label (VB type "Label") with back colour &H808080, so Apply_Back_Colour
// leaves it grey; the arrow (the two Lines of the design) is drawn black,
// three pixels wide, in the middle of the key at any size.
#include <QLabel>

#include <cstdint>

class Hold_To_Repeat_Key : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(int Direction READ Direction WRITE setDirection)
    Q_PROPERTY(int32_t ArrowColor READ ArrowColor WRITE setArrowColor)
public:
    enum Directions { Up = 0, Down, Left, Right };
    // VB's border styles of a label: 0 none (the pressed look), 1 fixed single.
    enum { Border_None = 0, Fixed_Single = 1 };
    static constexpr int32_t Key_Grey = 0x808080;

    explicit Hold_To_Repeat_Key(QWidget *parent = nullptr);

    int BorderStyle() const { return m_border; }
    void setBorderStyle(int style);
    int Direction() const { return m_direction; }
    void setDirection(int d);
    int32_t ArrowColor() const { return m_arrowColour; }
    void setArrowColor(int32_t c);
    // Whether the arrow is drawn (the editor's hidden derivative keys draw
    // none of their own).
    bool Arrow_Visible() const { return m_arrow; }
    void setArrow_Visible(bool on);

signals:
    void MouseDown(Qt::MouseButton button);
    void MouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_border = Fixed_Single;
    int m_direction = Up;
    bool m_arrow = true;
    int32_t m_arrowColour = 0;
};
