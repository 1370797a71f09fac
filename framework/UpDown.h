#pragma once
// The up-down control: a pair of arrows, up above down, that steps a Value
// between Min and Max by Increment. With a buddy (a label or text box beside
// it) each step starts from the number the buddy shows and writes the new
// number into it, as the platform's up-down control does with its buddy.
// Change() is raised whenever Value changes, by a click or by the program;
// a step at a limit changes nothing and raises nothing. Holding an arrow
// repeats the step.
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QTimer;

// The text of a label or text box, and setting it (other controls: none).
QString Buddy_Text(const QWidget *buddy);
void Set_Buddy_Text(QWidget *buddy, const QString &text);

class UpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(int Increment READ Increment WRITE setIncrement)
public:
    explicit UpDown(QWidget *parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Value() const { return m_value; }
    int Increment() const { return m_increment; }
    void setMin(int v);
    void setMax(int v);
    // Held within Min..Max; raises Change() when the value changes.
    void setValue(int v);
    void setIncrement(int v) { m_increment = v > 0 ? v : 1; }

    // The label or text box whose number the arrows step (nullptr: none).
    void setBuddy(QWidget *buddy) { m_buddy = buddy; }
    QWidget *Buddy() const { return m_buddy; }

    // One click on the upper (up) or lower arrow.
    void Step_Up() { Step(+1); }
    void Step_Down() { Step(-1); }

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void Step(int direction);
    int Clamped(int v) const;
    int m_min = 0, m_max = 10, m_value = 0, m_increment = 1;
    int m_pressed = 0; // +1 up arrow held, -1 down arrow held
    QPointer<QWidget> m_buddy;
    QTimer *m_repeat;
};
