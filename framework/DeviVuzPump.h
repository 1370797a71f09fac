#pragma once
// The bought-in pump symbol (VB type name "Pump", arrays such as TamskPump1):
// a circle with the triangle of the flow direction, filled RunColour while the
// pump runs and white while it stands, on a Back_color surround. It keeps
// itself square, like the system's own Pump.
//
// Properties by number: 1 the running flag (PumpOn, also named State),
// 2 RunColour, 3 Direction (0 right, 1 left, 2 up, 3 down), 4 Back_color.
// A click emits Click with the control-array index.
#include <QVariant>
#include <QWidget>
#include <cstdint>

class QPainter;

class DeviVuzPump : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int32_t Back_color READ Back_color WRITE setBack_color)
    Q_PROPERTY(bool PumpOn READ PumpOn WRITE setPumpOn)
    Q_PROPERTY(bool State READ PumpOn WRITE setPumpOn)
    Q_PROPERTY(int32_t RunColour READ RunColour WRITE setRunColour)
    Q_PROPERTY(int32_t Direction READ Direction WRITE setDirection)
public:
    explicit DeviVuzPump(QWidget *parent = nullptr);

    int32_t Back_color() const { return m_back; }
    void setBack_color(int32_t c);
    bool PumpOn() const { return m_on; }
    void setPumpOn(bool on);
    int32_t RunColour() const { return m_run; }
    void setRunColour(int32_t c);
    int32_t Direction() const { return m_direction; }
    void setDirection(int32_t d);

    bool setByNumber(int number, const QVariant &value);
    QVariant getByNumber(int number) const;

signals:
    void Click(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // The whole symbol in its look; the paint lays it down from the shared pictures.
    void Paint_Symbol(QPainter &p) const;
    int32_t m_back = int32_t(0x8000000F);
    bool m_on = false;
    int32_t m_run = 0x00FF00;
    int32_t m_direction = 0;
};
