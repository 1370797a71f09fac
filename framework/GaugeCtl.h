#pragma once
// The circular gauge of the panels (VB type name "GaugeCtl"): a round dial
// whose pointer turns over a 270-degree arc, clockwise from the lower left
// (Value 0) over the top (127.5) to the lower right (255). The feed pumps'
// lube-oil panel and the switchboards show their pressures, temperatures,
// volts, amperes and kilowatts on it.
//
// Legends stand at positions 0, 1, 2 ... spread evenly along the arc, the
// first at its start and the last at its end: a gauge with six legends has
// them every 54 degrees, one with twelve every 270 / 11. A position never
// given a text is empty (a tick without a figure). Units is the caption on
// the dial under the pivot ("bar", Chr(176) & "C" ...).
//
// Full_Turn makes it a dial of one whole revolution (the synchroscope): 0 at
// the top, the pointer turning clockwise, 255 back at the top; any value is
// wrapped onto the turn instead of being held. Its legends are spread over
// the whole turn, position 0 at the top, and the top carries a red mark.
//
// Drawn by us in the widget's own pixels with QPainter, sized from the dial's
// radius, so it stays crisp at any scale of the stretch container. The face
// (everything but the pointer) is drawn once a size into a cached pixmap; a
// new value repaints the pointer over it.
#include "Cached_Face.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

class QObject;
class QPainter;
class QColor;

// The round gauges' measures at a widget's size: centre, outer radius R, the
// face's radius and the scale's outer radius.
struct Dial_Measures {
    QPointF c;
    double R, face, outer;
};
Dial_Measures Measure_Dial(const QWidget *w);
// The round gauges' bezel and cream face, centred at c with outer radius R;
// returns the face's radius.
double Paint_Gauge_Face(QPainter &p, const QPointF &c, double R);
// A point of a dial: at radius from centre, in direction degrees as the dial
// reckons its directions.
using Dial_Point = QPointF (*)(QPointF centre, double radius, double degrees);
// Their pointer in its colour, in direction a: a tapered blade from a short
// tail through the pivot, then the pivot.
void Paint_Gauge_Pointer(QPainter &p, const Dial_Measures &m, Dial_Point at, double a,
                         const QColor &colour);

class GaugeCtl : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Value READ Value WRITE setValue)
    Q_PROPERTY(QString Units READ Units WRITE setUnits)
    Q_PROPERTY(int32_t NeedleColor READ NeedleColor WRITE setNeedleColor)
    Q_PROPERTY(bool Full_Turn READ Full_Turn WRITE setFull_Turn)
public:
    // The arc in degrees, counted anticlockwise from the 3 o'clock direction.
    static constexpr double Arc_Start = 225.0;
    static constexpr double Arc_Sweep = 270.0;
    static constexpr double Arc_End = Arc_Start - Arc_Sweep; // -45
    // Positions beyond this are ignored: no dial has room for more figures.
    static constexpr int Max_Legends = 64;

    explicit GaugeCtl(QWidget *parent = nullptr);

    float Value() const { return m_value; }
    // Held to 0..255 (wrapped onto 0..255 in a full-turn dial); a value that
    // is not a number counts as 0.
    void setValue(float v);
    bool Full_Turn() const { return m_fullTurn; }
    // The value is kept as it stands; the next setValue wraps or holds it.
    void setFull_Turn(bool on);
    // The legend at position i (0 first); empty for a position never set.
    QString Legend(int position) const;
    void setLegend(int position, const QString &text);
    // The number of positions along the arc: the highest position set + 1.
    int Legend_Count() const { return int(m_legends.size()); }
    QString Units() const { return m_units; }
    void setUnits(const QString &text);
    int32_t NeedleColor() const { return m_needle; }
    void setNeedleColor(int32_t colour);

    // The pointer's direction for a value (degrees, as Arc_Start) on the
    // 270-degree arc and on a full turn, and that of legend position i among
    // the gauge's Legend_Count().
    static double Angle_Of(double value);
    static double Full_Turn_Angle_Of(double value);
    double Needle_Angle() const
    {
        return m_fullTurn ? Full_Turn_Angle_Of(m_value) : Angle_Of(m_value);
    }
    double Legend_Angle(int position) const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // The direction of scale step i of steps (positions and minor ticks).
    double Scale_Angle(int i, int steps) const;
    void Paint_Face(QPainter &p) const;
    Cached_Face m_face;
    float m_value = 0;
    bool m_fullTurn = false;
    QStringList m_legends;
    QString m_units;
    int32_t m_needle = 0x0000C0; // RGB(192, 0, 0)
};

// update_Gauge of the switchboard panels: the gauge's Value (by name, as any
// gauge control takes it) := 255 when value is above 255, 0 when below 0,
// else value itself. 0..255 is the whole dial.
void update_Gauge(QObject *gauge, float value);
