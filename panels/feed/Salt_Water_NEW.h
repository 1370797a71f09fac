#pragma once
// The sea-water service system and the central fresh-water cooling circuit
// ("Sea Water Services"): the sea suctions, the two sea-water service pumps,
// the sea-water main to the fresh-water coolers, overboard and to the
// distiller; the two fresh-water cooling pumps, the coolers' fresh-water side,
// the header's regulating valve valve(37) drawn by its opening, and the
// consumers of the fresh-water circuit. Pumps and valves go through their
// pop-ups; the two main pressures are alarm lamps and open the set-point
// editor on their low alarm.
#include "Mimic_Panel.h"

#include <cstdint>

class Salt_Water_NEW : public Mimic_Panel
{
    Q_OBJECT
public:
    // The pump of each symbol Pump1(i): the service pumps 1 and 13, the
    // fresh-water cooling pumps 43 and 44.
    static constexpr int16_t Pumps[4] = {1, 13, 43, 44};
    // The regulating valve of the fresh-water header: drawn as valve(37) by
    // its opening (STEAM_reals 745), and a model valve of its own, whose
    // pop-up its click opens (model valve 37 is the control air's 20 psi
    // reducing valve inlet).
    static constexpr int16_t Header_Valve = 37;
    static constexpr int16_t Header_Regulator = 598;

    Salt_Water_NEW();

    // Pump1(i): the pump pop-up with its S/B button, no second pump.
    void Pump1_Click(int i);
    // valve(n): the control-PC check, then the valve pop-up for n (for the
    // header's valve(37), its regulator's).
    void valve_Click(int n);

    // The opening valve(37) is drawn at for the header valve's percentage.
    static int Header_Opening(float percent);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Sea_Water();
    void Build_Fresh_Water();
    void Build_Consumers();
    void Build_Boxes();
    void Add_Valve(int n, double x, double y, bool vertical);
    void Add_Pump(int i, double x, double y);
    void Sea_Pipe(std::initializer_list<double> points);
    void Fresh_Pipe(std::initializer_list<double> points);
    QLabel *Add_Caption(const QString &text, double l, double t, double w, double h = 255,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void Show_Boxes();

    int m_sea = 0;
    int m_fresh = 0;
    int m_caption = 0;
};
