#pragma once
// The fuel-oil service panel (" Fuel Oil Service System", with its leading
// blank): the starboard and port heavy-oil settling tanks and the diesel-oil
// settling tank, the HO/DO change-over valve, the two FO supply pumps with
// their relief valves, the FO heater with its steam regulator, the filters
// and the fuel control valve, and the lines to the burners, the
// recirculation and the diesel generator.
//
// It is not pre-loaded and no menu shows it: the combustion air panel's and
// the fuel-to-burners panel's buttons show it over themselves, and from its
// first showing on it refreshes, also under the panels shown later
// (Hide_All_Panels never touches it). The pre-loaded panel
// FO_Service_and_Burners bears the same caption, so both are reached by
// window name only.
#include "Mimic_Panel.h"
#include "Picture_Set.h"

#include <QList>

#include <cstdint>

class Value_Box;

class FO_Service : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    // Wide enough to fill the width right of the menu on a 16:9 screen
    // without running below it.
    static constexpr double Form_Height = 8700;

    FO_Service();

    // The model valve of valve symbol index, or 0 for a symbol that selects
    // none (the tanks 2, 3, 4 and the fuel control valve 15; 36 is handled
    // apart).
    static int16_t Valve_Of_Symbol(int index);
    // Whether the relief valve of supply pump (3 or 15) is lifted now, by its
    // discharge valve, the valve after it, logical 122 and the discharge
    // pressure.
    static bool Relief_Lifted(int16_t pump);
    // The discharge pressure above which a running pump's relief valve lifts:
    // 550 psi in bar.
    static constexpr double Relief_Pressure = 550 / 14.5;

    void valve_Click(int index);
    void TamskPump1_Click(int index);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Tanks();
    void Build_Suction();
    void Build_Pumps();
    void Build_Heater();
    void Build_Delivery();
    void Build_Legend();
    void Show_Values();
    void Show_Tanks();
    void Show_Reliefs();

    Picture_Set m_regulator;
    QList<Value_Box *> m_lamps; // the boxes with alarms, in the refresh's order
    int m_line = 0;    // next element of Fuel_line
    int m_caption = 0; // next element of Label
};
