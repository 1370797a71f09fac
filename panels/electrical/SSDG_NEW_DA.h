#pragma once
// The local panel of the diesel alternator ("SSDG"): START, STOP, MAN, AUTO
// and stand-by with their state colours, the speed, lube-oil, jacket
// cooling-water, air, scavenge and exhaust values, the two electric pumps
// and the valves of its lube-oil, jacket-water, charge-air, fuel-oil, air
// and sea-water lines.
#include "Mimic_Panel.h"

#include <cstdint>

class SSDG_NEW_DA : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 12600;
    static constexpr double Form_Height = 9600;

    SSDG_NEW_DA();

    // The model valve of symbol valve(k), 0 for a symbol with none.
    static int16_t Valve_Of(int k);

    // START, STOP, MAN, AUTO, S/B: the D/A's inputs of that kind.
    void Machine_Button_Click(const int16_t *table);
    void TamskPump1_Click(int i);
    void Command2_Click();
    void valve_Click(int k);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
};
