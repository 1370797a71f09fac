#pragma once
// The main condenser mimic "Main Condenser" with its sea-water side: the
// scoop and the high- and low-suction sea valves, the two main circulating
// pumps, the overboard and bilge-injection valves, the condenser with its
// hotwell, and the two condensate pumps. It shows the condenser's absolute
// pressure and vacuum, the circulating water and hotwell values, the sea
// temperature and ship speed, and the scoop moving between its marks, its
// screw's hatching turning whenever the scoop moves a whole percent.
#include "Mimic_Panel.h"

#include <cstdint>

class Shape;

// CInt(STEAM_reals(6)), the scoop's opening, as of the last refresh of the
// main condenser panel; kept outside the window, so a scoop that stood still
// while the panel was hidden does not turn the screw at its next showing.
inline int16_t Scoop_Last_Position = 0;

class Main_Condenser : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16935;
    static constexpr double Form_Height = 11655;

    Main_Condenser();

    // valve(i): the control-PC check, then the valve pop-up for 260 + i.
    void valve_Click(int i);
    // Pump1(i): the pump pop-up for pump 2, 14, 23 or 24.
    void Pump1_Click(int i);
    // "OPEN / CLOSE": the valve pop-up for valve 269.
    void Command1_Click();
    // "Conden- sate": the condensate panel of the plant variant.
    void Command3_Click();

    // The vacuum below the atmosphere that the gauge box shows for an
    // absolute pressure in bar: "-27.5 inHg", "-700 mmHg".
    static QString Gauge_Pressure_Text(float bar);
    // The absolute pressure as Pactual3 shows it: psi, bar or MPa by
    // Press_Factor, one more decimal than the other pressures.
    static QString Absolute_Pressure_Text(float bar);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Drawing();
    void Build_Sea_Water();
    void Build_Condensate();
    void Build_Boxes();
    void Build_Buttons();
    void Add_Valve(int i, double x, double y, bool vertical);
    void Sea_Pipe(std::initializer_list<double> points);
    void Water_Pipe(std::initializer_list<double> points);
    QLabel *Add_Caption(const QString &text, double l, double t, double w,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void Show_Scoop();
    void Show_Values();

    int m_sea = 0;
    int m_water = 0;
    int m_caption = 0;
    Shape *Scoop = nullptr;
    Shape *Scoop_closed = nullptr;
    Shape *Scoop_open = nullptr;
    Shape *Screw = nullptr;
};
