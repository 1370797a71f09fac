#pragma once
// The starboard boiler's combustion control diagram ("Stbd Control"): the
// boiler master on the steam pressure, the air loop with its high selector,
// low-fire relay, air flow and air damper, the fuel loop with its low
// selectors, low-fire relay, fuel flow and fuel valve, the purge relay and
// the low-fire logic. In layout slot 46; Timer1 (500 ms, from its load)
// writes the live values, the air controller's switch, the relay contacts
// and the low-fire lamp.
#include "Combustion_Diagram.h"

class Line;
class QLineEdit;
class Shape;

class Controller_Stbd : public Combustion_Diagram
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 14355;
    static constexpr double Form_Height = 10095;
    Controller_Stbd();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Master();
    void Build_Air();
    void Build_Fuel();
    void Build_Logic();
    // The measurement chain along y from x 150: value, transmitter, 15 mA,
    // I/E, 7.5 V, f(t); it ends at x 4340.
    void Measurement_Chain(const QString &heading, const QString &measured,
                           const QString &transmitter, double y);
    // The actuator chain down x from y: 7.5 V, E/I, 15 mA, I/P, 15 psi to
    // the final element and its position label.
    QLabel *Actuator_Chain(double x, double y, const QString &element,
                           const QString &positionName, int positionIndex);
    // A relay contact of two elements (0 drawn open, 1 closed) on a vertical
    // wire at x between y0 (top) and y1.
    void Contact(const QString &name, double x, double y0, double y1);
};
