#pragma once
// The system's own pump symbol (arrays Pump1): a circle whose upper and lower
// halves show the pump's State (1 stopped, 2 on standby, 3 running after a
// standby start, 4 running), with the pipe lines of a centrifugal pump or the
// triangle of a displacement pump, facing left or right. Always square.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QPainter;

class Pump : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int32_t ColourOuterEdge READ ColourOuterEdge WRITE setColourOuterEdge)
    Q_PROPERTY(int32_t Colour1 READ Colour1 WRITE setColour1)
    Q_PROPERTY(int32_t Colour2 READ Colour2 WRITE setColour2)
    Q_PROPERTY(int32_t Colour3 READ Colour3 WRITE setColour3)
    Q_PROPERTY(bool PumpOn READ PumpOn WRITE setPumpOn)
    Q_PROPERTY(int16_t State READ State WRITE setState)
    Q_PROPERTY(bool CentrifugalPump READ CentrifugalPump WRITE setCentrifugalPump)
    Q_PROPERTY(bool OrientLeft READ OrientLeft WRITE setOrientLeft)
    Q_PROPERTY(int32_t LineCol READ LineCol WRITE setLineCol)
    Q_PROPERTY(int16_t CentrLineWidth READ CentrLineWidth WRITE setCentrLineWidth)
    Q_PROPERTY(int32_t Back_color READ Back_color WRITE setBack_color)
public:
    explicit Pump(QWidget *parent = nullptr);

    int32_t ColourOuterEdge() const { return m_edge; }
    void setColourOuterEdge(int32_t c);
    int32_t Colour1() const { return m_c1; }
    void setColour1(int32_t c);
    int32_t Colour2() const { return m_c2; }
    void setColour2(int32_t c);
    int32_t Colour3() const { return m_c3; }
    void setColour3(int32_t c);
    bool PumpOn() const { return m_on; }
    void setPumpOn(bool on);
    int16_t State() const { return m_state; }
    void setState(int16_t s);
    bool CentrifugalPump() const { return m_centrifugal; }
    void setCentrifugalPump(bool on);
    bool OrientLeft() const { return m_left; }
    void setOrientLeft(bool on);
    int32_t LineCol() const { return m_lineCol; }
    void setLineCol(int32_t c);
    int16_t CentrLineWidth() const { return m_lineWidth; }
    void setCentrLineWidth(int16_t w);
    int32_t Back_color() const { return m_back; }
    void setBack_color(int32_t c);

    // The persisted property set: every key whose value differs from its default.
    QVariantMap Write_Properties() const;
    // Reads each key, taking the default for a missing one.
    void Read_Properties(const QVariantMap &bag);

signals:
    void Click(int index);
    // The host's cue that a persisted property changed.
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // The whole symbol in its look; the paint lays it down from the shared pictures.
    void Paint_Symbol(QPainter &p, int32_t back) const;
    void changed(const char *name);
    int32_t m_edge = 0x000000;
    int32_t m_c1 = 0xFFFFFF;
    int32_t m_c2 = 0x00FFFF;
    int32_t m_c3 = 0x00FF00;
    bool m_on = false;
    int16_t m_state = 1;
    bool m_centrifugal = true;
    bool m_left = true;
    int32_t m_lineCol = 0x000000;
    int16_t m_lineWidth = 1;
    int32_t m_back = 0;
    bool m_backSet = false;
    // The half colours of the last paint; a State outside 1..4 keeps them.
    int32_t m_upper = 0;
    int32_t m_lower = 0;
};
