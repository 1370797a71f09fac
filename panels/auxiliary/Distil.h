#pragma once
// The fresh-water generator ("Distiller"): its sea-water feed pump and
// distillate pump, the distillate's salinity with the three-way dump valve to
// the bilge, the distilled water tank (DWT) and the shore supply tank with
// their flows, the heating steam from the de-superheated supply, and the two
// analogue dump regulators of the de-aerator feed tank (DFT) and the DWT, each
// with its by-pass.
//
// The panel shows and hands clicks to the pop-ups; the one input it sends
// itself is "Reset", which clears the model's salinity dump (logical 119).
#include "Mimic_Panel.h"

#include <cstdint>

class QLabel;
class QPushButton;
class Shape;
class Tamsk3WayValve;
class TamskValveV1_2;
class Value_Box;
class DeviVuzPump;
class Line;

class Distil : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 11415;
    // The logical the model sets while it dumps the distillate to the bilge.
    static constexpr int16_t Salinity_Dump = 119;
    // The pumps of TamskPump1(0) and (1): sea-water feed and distillate.
    static constexpr int16_t Pumps[2] = {38, 39};
    // The by-passes: symbol, potentiometer, STEAM_reals of the opening.
    struct Bypass {
        int16_t symbol, channel, real;
    };
    static constexpr Bypass DFT_Bypass = {21, 10, 455};
    static constexpr Bypass DWT_Bypass = {17, 9, 457};

    Distil();

    // The generator's sea-water inlet and brine overboard, valve(5) and
    // valve(6): the sea water services panel's distiller valves, one valve
    // drawn on both panels.
    static constexpr int16_t Sea_Water_Inlet = 348;
    static constexpr int16_t Brine_Overboard = 349;

    // The distilled water tank's outlets to the feed system (valve(15),
    // valve(16)), its vent (valve(18)) and the shore tank's drain
    // (valve(20)): valves of their own, the condensate panel's 15, 16, 18 and
    // 20 being other valves.
    struct Tank_Valve {
        int16_t symbol, valve;
    };
    static constexpr Tank_Valve Tank_Valves[4] = {{15, 565}, {16, 566}, {18, 567}, {20, 568}};

    // The model valve of symbol valve(i): 51..64 for 0..13 but the sea-water
    // inlet and brine overboard (5, 6), the tanks' valves of Tank_Valves,
    // else i itself (the by-passes 17 and 21 are no model valves).
    static int16_t Model_Valve(int i);

    // valve(i): the control-PC check; a by-pass opens the regulator pop-up on
    // its potentiometer, any other symbol the valve pop-up.
    void valve_Click(int i);
    // TamskPump1(i): the pump pop-up, no standby, no check.
    void TamskPump1_Click(int i);
    void Reset_command_Click();
    void Command1_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Generator();
    void Build_Distillate();
    void Build_Tanks();
    void Build_Regulators();
    void Build_Boxes();
    void Build_Buttons();
    void Add_Valve(int i, double x, double y, bool vertical, int type = 0);
    void Add_Pump(int i, double x, double y);
    QLabel *Add_Caption(const QString &text, double l, double t, double w, double h = 255,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void Pipe(int32_t colour, std::initializer_list<double> points);

    void Show_Advanced_Items();
    void Show_Valves();
    void Show_Levels();
    void Show_Flows();
    void Show_Salinity_Dump();
    void Show_Regulators();

    int m_pipe = 0;
    int m_caption = 0;

    // Resolved once at load; the refresh writes through these.
    QLabel *DESUP_label = nullptr;
    Shape *FXShape[4] = {};
    Value_Box *Z_DWT = nullptr;
    Value_Box *Z_shore = nullptr;
    Value_Box *FWG_salinity = nullptr;
    Value_Box *FWG_vac = nullptr;
    Line *FWG_vac_line = nullptr;
    Value_Box *F_FWG_DWT = nullptr;
    Value_Box *F_shore_tank_FWG = nullptr;
    Value_Box *F_shore_tank_in = nullptr;
    Value_Box *F_shore_tank_out = nullptr;
    Value_Box *F_FWG_to_BILGE = nullptr;
    TamskValveV1_2 *DWT_tank = nullptr;
    TamskValveV1_2 *Shore_tank = nullptr;
    Tamsk3WayValve *Tamsk3WayValve1 = nullptr;
    QLabel *DFT_dump_reg = nullptr;
    QLabel *DFT_dump_bypass = nullptr;
    QLabel *DWT_dump_reg = nullptr;
    QLabel *DWT_dump_bypass = nullptr;
    QWidget *DFT_dump[4] = {};
    QWidget *DWT_dump[4] = {};
    TamskValveV1_2 *Bypass_Symbol[2] = {}; // valve(21), valve(17)
};
