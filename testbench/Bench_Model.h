#pragma once
// The boiler test bench: a small steam plant of its own, computed beside the
// plant model with the model library's steam tables. Two boilers (drum,
// primary and secondary superheater, attemperator coil, outlet) blow through
// their stop valves into a common header; the header feeds, through the ahead
// valve, four turbine stages on one shaft with three bleeds to a sea-water
// cooled condenser. Every quantity is advanced by explicit Euler steps of
// Bench_dt seconds; the bench window runs one Step() a tick while
// Bench_Running is set and copies the display texts that this class builds.
//
// Node arrays are indexed 0..200 by node number: boiler 1 uses nodes 1..100,
// boiler 2 the same plus 100. Of one boiler: 1 drum, 2 primary superheater,
// 3 secondary superheater, 4 attemperator coil, 5 superheater outlet, 10 feed
// water. Plant-wide: 6 header, 10..14 the turbine line (14 the condenser),
// 15..16 bleed flows, 17 condensate. Boiler arrays are indexed 1..2.
#include "Bench_Halted.h"
#include "Mollier_Point_Table.h"
#include "Single_Boiler.h"
#include "TestBenchState.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

constexpr int Bench_Nodes = 201; // nodes 0..200

// Every value of the bench that a step or the cold start can change, kept
// apart from the operations so that a whole state can be copied and compared.
struct Bench_Data {
    // --- Node arrays (0..200)
    float Psteam[Bench_Nodes] = {}; // bar; in the drum the steam's partial pressure
    float Tsteam[Bench_Nodes] = {}; // degC
    float Hsteam[Bench_Nodes] = {}; // kJ/kg; 0 without steam or without flow
    float qDry[Bench_Nodes] = {};   // dryness 0..1
    float Fsteam[Bench_Nodes] = {}; // kg/s through the node
    float Msteam[Bench_Nodes] = {}; // kg held
    float Mwater[Bench_Nodes] = {}; // kg held
    float Twater[Bench_Nodes] = {}; // degC
    float Fwater[Bench_Nodes] = {}; // kg/s into the node
    float Tsteel[Bench_Nodes] = {}; // degC of the node's metal
    float Qheat[Bench_Nodes] = {};  // kW into the metal
    float Qloss[Bench_Nodes] = {};  // kW to the surroundings

    // --- Boiler arrays (1..2; element 0 unused)
    float Pdrum[3] = {};         // bar, total drum pressure
    float Pair[3] = {};          // bar, partial pressure of the drum air
    float Tair[3] = {};          // degC
    float Mair[3] = {};          // kg of air in the steam space
    float Vdrum[3] = {};         // m3, steam-space volume
    float Fevap[3] = {};         // kg/s, negative while condensing
    float Attemp_Demand[3] = {}; // %
    float V_attemp_pos[3] = {};  // %, attemperator valve
    int16_t Firing_Rate[3] = {}; // 0..20000, the firing scroll bars
    uint8_t Burner_On[5] = {};   // 255 on, 0 off; element b fires boiler b

    // --- Module values of the procedures
    double Bench_dt = 0;  // s, set by the window from its timer interval
    float R_air = 0;      // kJ/kg K
    float R_steam = 0;    // kJ/kg K
    float Cp_water = 0;   // kJ/kg K
    float Cp_vapour = 0;  // kJ/kg K
    float Cp_metal = 0;   // kJ/kg K
    float T_ambient = 0;  // degC
    float P_ambient = 0;  // bar; the single-boiler cold start sets it, Boil_test shows it
    int16_t Bench_Boiler = 0;      // boiler being stepped, 1 or 2
    int16_t Bench_Node_Offset = 0; // its node offset, 0 or 100
    float Bench_hf = 0, Bench_hfg = 0, Bench_hg = 0; // kJ/kg at the drum water
    float Bench_Rate = 0;    // scratch: the rate being integrated
    float Bench_Scratch = 0; // scratch: the drum mass-balance term
    float shaft_rpm = 0;     // rpm
    float T_effic = 0;       // stage efficiency factor

    // --- Turbine path of the step (arrays 1..2 or 1..4; element 0 unused)
    float R_HP[3] = {}, R_LP[3] = {};   // bar s/kg, stage resistances
    float TQ_HP[3] = {}, TQ_LP[3] = {}; // kNm/bar, torque coefficients
    float R_Nominal[5] = {}, TQ_Nominal[5] = {}; // HP1, HP2, LP1, LP2
    float R_bleed11 = 0, R_bleed12 = 0, R_bleed13 = 0; // bar s/kg
    float R_Ahead = 0;                                 // bar s/kg
    float R_Node13 = 0, R_Path12 = 0, R_Node12 = 0, R_Path11 = 0;
    float R_Node11 = 0, R_Node10 = 0, R_Total = 0;
    float dP_Total = 0;    // bar, header minus condenser
    float V_ahead_pos = 0; // %, ahead valve (the main turbine panel writes it too)
    float Turbine_K = 0;   // bar, reference of the LP efficiency
    float Torque_HP[3] = {}, Torque_LP[3] = {}; // kNm
    float Power_HP[3] = {}, Power_LP[3] = {};   // kW
    float Torque_Total = 0, TQ_shaft_load = 0;  // kNm
    float Shaft_Accel = 0; // rpm/s
    float Shaft_Power = 0; // kW, display only
    float Q_Condenser = 0; // kW
    float q_Cooling = 0, dH_Condensable = 0, q_Condensed = 0; // kJ/kg
    float Psteam14_set = 0; // bar
    float dPsteam14 = 0;    // bar/s
    float Fair_Out = 0, Fsteam_Out = 0; // kg/s, scratch of the stop valves
    int16_t Bench_Valve_Open[Bench_Nodes] = {}; // 1 open, anything else shut
    int16_t Fast_Time = 0;    // -1 while the window's timer runs at 10 ms
    int16_t Display_Tick = 0; // running ticks since the last display

    // --- Window inputs the step reads (the window writes them)
    int16_t Rscroll[5] = {0, 1000, 1000, 1097, 1152};  // Value of Rscroll(1..4)
    int16_t TQscroll[5] = {0, 1000, 1242, 1112, 1315}; // Value of TQscroll(1..4)
    bool Pump2_Running[4] = {}; // State of Pump2(1..3): feed 1, feed 2, sea water

    // --- Valve symbol states of the last step, for the window to apply
    int32_t Valve_Colour = 0;    // Valve(0), the ahead valve: RGB value
    bool Valve_State[3] = {};    // Valve(1), Valve(2): stop valve open

    // Value by value (padding between the members is not part of a state).
    friend bool operator==(const Bench_Data &, const Bench_Data &) = default;
};

// One label or list box of the running display.
struct Bench_Display_Control {
    const char *Name;
    int16_t Index; // control-array index; 0 for a single control
    bool List;     // a list box (lines) rather than a label (caption)
};

// The running display's controls, in the order it writes them.
extern const std::array<Bench_Display_Control, 21> Bench_Display_Controls;

class Bench_Model : public Bench_Data
{
public:
    // The instance's Mollier rows 1..5 and the shared work values are those
    // of the program unless a test gives its own table.
    explicit Bench_Model(Mollier_Point_Table_Type &mollier = Mollier_Point_Table);

    // One value each with the Mollier chart and the steam calculator.
    int16_t &Bench_Running; // non-zero while the bench runs (-1 as set here)
    float &Psat_Work;       // bar
    float &Tsat_Work;       // degC
    float &CP_steam;        // kJ/kg K, the cp of every state call
    Mollier_Point_Table_Type &Mollier;

    // --- Procedures (arguments by reference, as the procedures are called)

    // Advances boiler 1 (boiler == 1) or boiler 2 (any other value) one step.
    void Boiler_Step(int16_t boiler);

    void Drum_Node_Step(const float &P, const float &T_coil, float &Q_coil, float &M_water,
                        const float &evap_divisor, float &T_water, const float &F_feed,
                        const float &T_feed, float &M_steam, const float &cond_divisor,
                        float &T_steam, const float &M_metal, float &T_metal,
                        const float &Q_gas, const float &UA_water, const float &UA_steam,
                        const float &evap_gain, float &F_evap, float &H_out, float &q_out);

    void Steam_Node_Step(const float &P, const float &T_in, const float &F_in,
                         const float &M_steam, float &T_steam, const float &M_metal,
                         float &T_metal, const float &Q_gas, const float &UA, float &H_out,
                         float &q_out);

    void Mixing_Node_Step(const float &P, const float &T_in1, const float &F_in1,
                          const float &T_in2, const float &F_in2, const float &M_steam,
                          float &T_steam, const float &M_metal, float &T_metal,
                          const float &Q_gas, const float &UA, float &H_out, float &q_out);

    // Reads T_effic and shaft_rpm.
    void Turbine_Stage_Step(const float &P_in, const float &P_out, const float &K,
                            const float &F, const float &H_in, float &H_out, float &Torque,
                            float &Power, float &T_out, float &q_out);

    // --- The running tick

    // One running tick's model step (Mollier rows, coefficients, pumps,
    // boilers, header, turbine network and stages, condenser, shaft, stop
    // valves, valve symbols, display gate). Returns true when the running
    // display follows this tick. Does nothing, and returns true so the state
    // is shown as it stands, while a divisor of the step is zero (no cold
    // start yet, a stage resistance or Turbine_K scrolled to 0, Vdrum or a
    // specific heat 0). A step that leaves a node or boiler value that is not
    // finite clears Bench_Running, says so on standard error and returns
    // false. Nothing happens while Bench_Running is clear.
    bool Step();

    // "RUN (COLD)": the cold-start constants and state; Bench_Running set.
    // Leaves shaft_rpm, Msteam(6), Hsteam, qDry, V_attemp_pos, the torques,
    // powers and the rest that the cold start does not name as they were.
    void Cold_Start();

    // Whether the step's divisors are all non-zero (see Step()).
    bool Can_Step() const;

    // The Euler update every integration goes through: the rate rounded to a
    // Single, the product and the sum in double, stored as a Single.
    void Euler(float &x, float rate) const { x = float(double(x) + Bench_dt * double(rate)); }

    // --- Running display

    // Caption of label `control`(index) ("Turb_efficiency", "V_pos",
    // "F_steam" 1..3, "F_steam_stbd" 1..3, "V_attemp_pos" 1..2, "F_evap"
    // 1..2); empty for any other name or index.
    QString Display_Caption(QStringView control, int index = 0) const;
    // Lines of list box `control`(index) ("List1" 0..2, "List2" 1..2, "List3"
    // 1..2, "List4", "List8"); empty for any other. "List8" also sets
    // Shaft_Power, as the display computes it.
    QStringList Display_Lines(QStringView control, int index = 0);

    // The node list's header line and the line of node n, its index written
    // with index_mask ("00" or "000").
    static QString Node_Header_Line();
    QString Node_Line(int n, const QString &index_mask) const;

    // --- Halted display (Bench_Halted.cpp)
    // While the bench does not run its own model, the window lists the plant
    // model's values for what the bench models (evaporation, drum and
    // superheater flows, pressures and temperatures, drum air, header, stage
    // torques and powers, shaft), so the two models can be compared, and the
    // bench's turbine line takes the plant's turbine points. The texts are
    // built here from the model's reals; the window only copies them.

    // Caption of label `control`(index) while halted: "F_evap" 1..2,
    // "V_pos", "F_steam" 1..3, "F_steam_stbd" 1..3, "V_attemp_pos" 1..2; the
    // text and the real in "##0.0000" (evaporation) or "#####0.00", no unit.
    // Empty for any other name or index.
    static QString Halted_Caption(QStringView control, int index, const float *reals);
    // Lines of list box `control`(index) while halted: "List1" 0..2, "List2"
    // 1..2 and "List8" from the reals in "#####0.00", " " lines between the
    // groups. "List8" also sets Shaft_Power (the four stage powers) for its
    // two closing lines, kW and hp. Empty for any other name or index.
    QStringList Halted_Lines(QStringView control, int index, const float *reals);
    // The plant's five turbine points into nodes 10..14 (pressure, enthalpy,
    // temperature and dryness from reals 60..79, flows from 88, 89, 157, 158,
    // 159).
    void Copy_Plant_Turbine_Points(const float *reals);
    // "List3"(1) while halted: the column header, nodes 10..14, then
    // Tsteam(18) and Fsteam(17) take reals 814 and 815, a " " line and their
    // two lines.
    QStringList Halted_Node_Lines(const float *reals);
    // Steps 2 to 5 of the halted tick: every caption and list, and the copies
    // of the turbine points, in that order. (Step 1, the valve symbols, is
    // the window's.)
    void Bench_Halted_Tick(const float *reals, Bench_Halted_Display &out);

    // --- The single-boiler bench of Boil_test (Single_Boiler.cpp)
    // Boiler 1 (drum 1, superheater passes 2 and 3, attemperator coil 4,
    // outlet 5, feed inlet 10) discharging through its stop valve and the
    // ahead valve straight into a three-stage turbine path (nodes 6, 11, 12,
    // 13) to the condenser node 14, and the one shaft. It steps the same
    // state as the two-boiler tick: whatever one writes, the other sees.

    // "RUN (COLD)" of Boil_test: ambient 20 degC and 1.013 bar, the turbine
    // path's resistances, drum 1's water and steam, nodes 1..10, the
    // condenser at 0.05 bar, both drums' air, the specific heats;
    // Bench_Running set. Nodes 11..13, the shaft, the burner, the ahead valve
    // and the stop valves stay.
    void Single_Boiler_Cold_Start();
    // One tick of Boil_test. While Bench_Running is clear only the two valve
    // flags are given. T_effic is 1 for the three stages, so the shaft turns
    // without the two-boiler tick. Nothing is computed while drum 1 has no
    // volume or the turbine path no resistance (no cold start yet): the flags
    // only, as halted.
    Single_Boiler_Display Single_Boiler_Tick(const Single_Boiler_Inputs &in);

private:
    bool State_Is_Finite() const;
};

// The program's bench: the windows, the Mollier chart and the turbine panels
// share it.
Bench_Model &Bench();
