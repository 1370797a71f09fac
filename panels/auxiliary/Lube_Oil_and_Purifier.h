#pragma once
// The main-turbine lubricating-oil mimics.
//
// Lube_Oil_and_Purifier ("Lubricating Oil and Purifier System"): the two
// main LO pumps No 1 (pump 7) and No 2 (pump 19) with their suction and
// discharge valves and relief valves, the LO sump, the LO cooler with its
// three-way temperature valve, the gravity tank with its sight glass, the
// bearing supply; the throttle hydraulic pump with its accumulator and its
// mechanical and electrical problem lamps; and the LO purifier section: the
// separator (pump 22), the renovating, storage, sludge and water tanks and
// their valves. The menus, the overview page and the bearings panel's "LO"
// open it; its "Trips" opens the throttle trips window beside it and
// "Bearings" switches to the main bearings panel.
//
// Lube_Oil (Lube_Oil.h, "Lubricating Oil System") is the older window of the
// same system without the purifier section, with the turbine bearings drawn
// instead. One class builds both; the older window's differences are the
// rows of its tables and a few rules named by Older() (the symbol numbering
// valve(n - 240), the pressure texts, its buttons, its refresh steps).
//
// The panel shows and hands clicks to the pop-ups; it sends nothing itself.
#include "Mimic_Panel.h"

#include <QList>

#include <cstdint>
#include <initializer_list>

class DeviVuzPump;
class Pump;
class QLabel;
class QPushButton;
class Shape;
class Tamsk3WayValve;
class TamskValveV1_2;
class Value_Box;

class Lube_Oil_and_Purifier : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    enum class Variant { Purifier, Older };
    explicit Lube_Oil_and_Purifier(Variant variant = Variant::Purifier);

    bool Older() const { return m_variant == Variant::Older; }

    // The valve(n) symbol that shows model valve v: v itself on this panel,
    // v - 240 on the older one (557 and 590 stay themselves there).
    int Symbol_Of(int16_t valve) const;
    // The model valve of symbol n, the inverse of Symbol_Of.
    int16_t Valve_Of(int n) const;

    // The throttle hydraulic accumulator's level: 100 above 99, 0 below 1,
    // else the nearest whole percent (halves to even).
    static int Accumulator_Level(float percent);
    // Relief valve of a pump drawn lifted: the sump holds oil (above 1 %),
    // the pump runs, its suction valve is not closed, its discharge closed.
    static bool Relief_Lifts(float sumpLevel, int16_t pumpState, int16_t suctionCode,
                             int16_t dischargeCode);

    // ---- Handlers ---------------------------------------------------------
    // Pump1(i) on this panel, TamskPump1(i) on both: 0 pump 7, 1 pump 19, 2
    // the throttle hydraulic pump, 3 the separator (its pop-up, as Command2).
    void Pump_Click(int i);
    // Command2 and the separator's symbol: the separator's pop-up, pump 22,
    // without a standby button.
    void Command2_Click();
    // valve(n), after the control-PC check.
    void valve_Click(int n);
    // Command1: "Trips" here, "L.O. Purifier" (nothing) on the older panel.
    void Command1_Click();
    // Command5 "Bearings".
    void Command5_Click();
    // Trips_button "TRIPS" of the older panel (operator only).
    void Trips_button_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    struct Valve_Place {
        int16_t valve;
        double x, y;
        bool vertical;
        int type;
    };

    // Drawing (Form_Load).
    void Build_Sump_And_Pumps();
    void Build_Cooler_And_Bearings();
    void Build_Gravity_Tank();
    void Build_Throttle_Pump();
    void Build_Purifier();
    void Build_Turbine_Bearings();
    void Build_Boxes();
    void Build_Buttons();
    void Find_Controls();

    void Oil_Pipe(std::initializer_list<double> points);
    void Purifier_Pipe(std::initializer_list<double> points);
    void Water_Pipe(std::initializer_list<double> points);
    QLabel *Caption_Label(const QString &text, double l, double t, double w, double h = 255,
                          bool bold = false,
                          Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    TamskValveV1_2 *Add_Valve(const Valve_Place &p);
    TamskValveV1_2 *Add_Level(int index, double l, double t, double w, double h, int32_t fluid);
    Value_Box *Box(const char *name, double l, double t, double w = 1150);

    // Refresh steps.
    void Show_Problem_Lamps();
    void Show_Alarm_Lamps();
    void Show_Throttle_Pump();
    void Show_Three_Way_Valve();
    void Show_Sight_Glass();
    void Show_Values();
    void Show_Levels();
    void Show_Main_Valves();
    void Show_Flange_Lines();
    void Show_Relief_Valves();
    void Show_Advanced_Purifier_Items();
    void Show_Purifier();

    QString Pressure(float bar) const;
    void Set_Valve_Open(TamskValveV1_2 *v, bool open);

    Variant m_variant;
    int m_oil = 0;
    int m_purifier = 0;
    int m_water = 0;
    int m_caption = 0;

    struct Valve_Symbol {
        int16_t valve;
        int index;
        TamskValveV1_2 *symbol;
    };

    // Found once at load.
    QList<Valve_Symbol> m_mainValves;     // refresh step 11
    QList<Valve_Symbol> m_purifierValves; // step 15
    QWidget *m_pump[2] = {};              // Pump1 (TamskPump1 on the older panel) 0, 1
    DeviVuzPump *m_separator = nullptr;   // TamskPump1(3)
    QList<QWidget *> m_advanced;          // shown while Advanced_Mode (steps 2, 14)
    QList<QWidget *> m_advancedPurifier;
    Shape *Mech_problem = nullptr;
    Shape *Elec_problem = nullptr;
    Shape *Sight_glass_light = nullptr;
    Shape *Sight_Glass_dark = nullptr;
    Shape *Separator_lamp = nullptr; // Shape1(1)
    DeviVuzPump *Throttle_Pump = nullptr; // TamskPump1(2)
    Tamsk3WayValve *Tamsk3WayValve1 = nullptr;
    Tamsk3WayValve *Tamsk3WayValve2 = nullptr;
    TamskValveV1_2 *ZLO_throttle = nullptr;
    TamskValveV1_2 *Sump_Level = nullptr;    // valve(0)
    TamskValveV1_2 *Gravity_Level = nullptr; // valve(3)
    TamskValveV1_2 *Relief_1 = nullptr;      // pump 7's (250)
    TamskValveV1_2 *Relief_2 = nullptr;      // pump 19's (256)
    TamskValveV1_2 *Purifier_Level[4] = {};  // valve(32), (33), (35), (34)
    TamskValveV1_2 *Solenoid[3] = {};        // valve(562..564)
    QWidget *Flange_line[3] = {};
    Value_Box *VV_position = nullptr;
    Value_Box *PLO_out = nullptr, *PLO_bearings = nullptr, *PLO_throttle = nullptr;
    Value_Box *PLS02 = nullptr;
    Value_Box *TLO_sump = nullptr, *TLO_cooler_out = nullptr, *TLO_bearings = nullptr;
    Value_Box *FLO_sight_glass = nullptr, *FLO_bearings = nullptr, *FLO_sump_out = nullptr;
    Value_Box *FLO_header = nullptr;
    Value_Box *fls03 = nullptr, *fls10 = nullptr, *fls80 = nullptr, *fls20 = nullptr;
    Value_Box *fls02 = nullptr;
    Value_Box *ZLO_sump = nullptr, *ZLO_header = nullptr;
    Value_Box *zls03 = nullptr, *zls80 = nullptr, *zsludge = nullptr, *Zlwater = nullptr;
};
