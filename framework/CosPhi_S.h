#pragma once
// The power-factor meter of the switchboards (VB type name "CosPhi_S"): a
// round dial whose pointer shows the phase angle between the active power P
// (W) and the reactive power Q (VAr) on a cos phi scale, 1 at the top, lead
// to the left and lag to the right down to 0.5 at either end. The pointer
// turns twice the phase angle, so the figures stand clear of each other. The meter also
// takes a third plant value, the power factor as the model computes it, and
// shows it as a figure under the pivot.
//
// Without power (P = Q = 0) there is no angle: the pointer rests at 1. A
// reverse power (P below 0) or an angle beyond the scale holds the pointer
// at the end of its side. Values that are not numbers count as 0.
//
// Drawn by us in the widget's own pixels with QPainter, sized from the dial's
// radius, so it stays crisp at any scale of the stretch container. The face
// is drawn once a size into a cached pixmap; new values repaint the pointer
// and the figure over it, and only when either moves.
#include "Cached_Face.h"

#include <QWidget>

class CosPhi_S : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(float Active_Power READ Active_Power)
    Q_PROPERTY(float Reactive_Power READ Reactive_Power)
    Q_PROPERTY(double Power_Factor READ Power_Factor)
public:
    // The scale's ends: cos phi 0.5 either side, a phase angle of 60 degrees,
    // which the pointer shows 120 degrees from the top.
    static constexpr double Scale_End = 60.0;
    static constexpr double Spread = 2.0;

    explicit CosPhi_S(QWidget *parent = nullptr);

    // The three plant values, in this order: P in W, Q in VAr, and the power
    // factor shown as a figure.
    void Set_Values(float activePower, float reactivePower, double powerFactor);

    float Active_Power() const { return m_p; }
    float Reactive_Power() const { return m_q; }
    double Power_Factor() const { return m_pf; }
    // The pointer's turn from the top in degrees, lag (Q above 0) clockwise:
    // the phase angle held to the scale, times Spread.
    double Needle_Degrees() const;
    // The figure under the pivot ("0.82").
    QString Power_Factor_Text() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void Paint_Face(QPainter &p) const;
    Cached_Face m_face;
    float m_p = 0;
    float m_q = 0;
    double m_pf = 0;
};
