#pragma once
// An up-down control (type name "UpDown") whose position may lie outside its
// range: two arrow buttons side by side that step an integer position by
// Increment, the left one towards Min and the right one towards Max. Held
// down, an arrow repeats.
//
// Its range may be given either way round: with Max below Min the right arrow
// still moves towards Max, that is downwards. Setting Value, Min or Max never
// moves the position, so it may stay outside the range (the alarm set-point
// editor relies on that); an arrow then brings it to the range's near end
// when it points into the range and leaves it where it is otherwise.
// (UpDown.h has the clamping kind, with a buddy text.)
#include <QWidget>

class QTimer;

class UpDown_Control : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
public:
    explicit UpDown_Control(QWidget *parent = nullptr);

    int Value() const { return m_value; }
    void setValue(int v);
    int Min() const { return m_min; }
    void setMin(int v) { m_min = v; }
    int Max() const { return m_max; }
    void setMax(int v) { m_max = v; }
    int Increment() const { return m_increment; }
    void setIncrement(int v) { m_increment = v > 0 ? v : 1; }

    // What one press of an arrow does to the position: towards Max (up) or
    // towards Min (down).
    void Step(bool up);

signals:
    // The position moved, by an arrow or by setValue.
    void Change();
    // An arrow was pressed (again at each repeat), whether or not the
    // position could move.
    void UpClick();
    void DownClick();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    enum Part { None, Down, Up };
    Part Part_At(const QPoint &p) const;
    void Press(Part part);
    void Stop_Repeat();

    int m_value = 0;
    int m_min = 0;
    int m_max = 100;
    int m_increment = 1;
    Part m_pressed = None;
    QTimer *m_repeat;
};
