#pragma once
// The fuel-to-burners panel ("Fuel To Burners"): the fuel oil from the
// fuel-oil service system to the burners of both boilers, the port boiler
// drawn in the upper half and the starboard boiler, its mirror image, in the
// lower half. For each boiler the three-way valve between the service main
// and the emergency diesel-oil line, the trip valve, the fuel oil control
// valve with its position, the recirculation, the two burners with their
// valves, atomising steam, tips, flames, air registers and igniters; between
// them the diesel-oil service pump (41) with its relief valve.
//
// Valve symbol n shows model valve 200 + n (n up to 420) or n. Like the
// fuel-oil service panel it is made by its first showing and refreshes from
// then on. Element 1 of an igniter or image array is the starboard boiler's,
// element 2 the port boiler's.
#include "Mimic_Panel.h"
#include "Picture_Set.h"

#include <cstdint>

class Burner_FO_system : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    // Wide enough to fill the width right of the menu on a 16:9 screen
    // without running below it.
    static constexpr double Form_Height = 8700;

    Burner_FO_system();

    // The model valve of valve symbol n.
    static int16_t Valve_Of_Symbol(int n) { return int16_t(n <= 420 ? 200 + n : n); }

    void valve_Click(int index);
    void Three_way_VV_Click(int index);
    void TamskPump1_Click(int index);
    void BIGN_arrow_Click(int igniter, int index);
    void HScroll1_Change(int index, int value);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Supply();
    void Build_Boiler(int side);
    void Show_Igniters();
    void Show_Values();
    void Show_Three_Way_Valves();

    // Per boiler, element 1 starboard and 2 port.
    Picture_Set m_fuelValve[3];
    // Registers of burner 1..4 (starboard 1, 2; port 3, 4), both halves.
    Picture_Set m_registerTop[5];
    Picture_Set m_registerBot[5];
    int m_line = 0;
    int m_caption = 0;
};
