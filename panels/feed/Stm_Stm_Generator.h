#pragma once
// The low-pressure steam generator ("Contaminated Steam Evaporator"): the
// de-superheated supply through two pressure regulators in series into the
// generator's coil, the generator with its gauge glass and safety valves,
// the steam to deck, the self-adjusting reduction valve of the consumer main
// and the nine heating-steam consumers, each drawn by its supply valve and a
// mirror symbol that copies it and, clicked, selects it.
#include "Mimic_Panel.h"

#include <cstdint>

class Stm_Stm_Generator : public Mimic_Panel
{
    Q_OBJECT
public:
    // The consumer rows: model valve and mirror symbol.
    struct Consumer {
        const char *label;
        int16_t valve;
        int16_t mirror;
    };
    static const Consumer Consumers[9];
    // The symbols that are not model valves.
    static constexpr int Relief_1 = 0, Close_Only = 1, Relief_2 = 2, Reduction = 3;
    static constexpr int Gauge_Glass = 21;

    Stm_Stm_Generator();

    // valve(i): the control-PC check, both valve pop-ups closed, then the
    // relief notice (0, 2), the reduction valve's notice (3), nothing (1), or
    // the valve pop-up for a model valve or a mirror's row; the gauge glass
    // and any other symbol open nothing.
    void valve_Click(int i);
    void Command2_Click();
    void Command3_Click();

    // The green of the reduction valve: 255 below 40 psi in the consumer
    // main, else 40 + 20 for each consumer supply fully open.
    static int Reduction_Green();
    // The gauge glass level for the generator's water level 0..1.
    static int Gauge_Glass_Level(float level);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Supply();
    void Build_Generator();
    void Build_Consumers();
    void Add_Valve(int i, double x, double y, bool vertical, int type = 0);
    void Steam_Pipe(std::initializer_list<double> points);
    QLabel *Add_Caption(const QString &text, double l, double t, double w, double h = 255,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void Show_Ratings();
    void Show_Values();

    int m_steam = 0;
    int m_caption = 0;
};
