/*
 * Draws the fuel oil service mimic, from the settling tanks through the supply pumps, heater and
 * filters to the two burners of each boiler, and refreshes it from the plant arrays. Form_Load
 * builds the drawing section by section, hides the helper controls, connects the clicks and
 * gathers the picture sets and alarm boxes. Timer1_Timer then writes the model's state onto those
 * controls, finding them by name and index. Builders must run before anything that looks a control
 * up, because Set_Visible and Show_Rows silently skip a control that does not exist. Clicks open
 * pop-ups or other panels, and a valve click also clears Opened_Controller_Code, which the next
 * refresh turns into a removed highlight.
 */
#include "FO_Service_and_Burners.h"

#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "FO_Service.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "Regulator_Displays.h"
#include "StationState.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <utility>

namespace {

// The colours are packed with red in the low byte, as the hexadecimal notes show: RGB(128, 64, 0)
// is 128 + 64 * 256 = 16512, or &H4080.
constexpr int32_t Heavy_Oil = RGB(128, 64, 0);    // &H4080
constexpr int32_t Diesel_Oil = RGB(255, 128, 0);  // &H80FF
constexpr int32_t Mixture = RGB(192, 64, 0);      // &H40C0
constexpr int32_t Lamp_Green = RGB(0, 255, 0);    // &HFF00
constexpr int32_t Lamp_Red = RGB(255, 0, 0);      // &HFF
constexpr int32_t No_Flame = RGB(192, 192, 192);  // &HC0C0C0
constexpr int32_t Highlight = RGB(255, 255, 0);   // &HFFFF
constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t Condensate = RGB(0, 0, 255);
constexpr int32_t Equipment = RGB(225, 225, 225);
constexpr int32_t Furnace_Fill = RGB(250, 244, 236);
constexpr int32_t Igniter = RGB(64, 64, 64);

constexpr double W = FO_Service_and_Burners::Form_Width;
constexpr double H = FO_Service_and_Burners::Form_Height;
constexpr double Font = 8.25;
constexpr double Box_H = 285;
constexpr int Pipe = 3;

// Table 1 of the refresh: the value boxes, in the order they are written.
enum class Kind { Temperature, Pressure, Flow, Number };
// One value box and the element of STEAM_reals it displays. index is -1 for a control that stands
// alone and the element number for a control array; kind picks the unit conversion and number
// format in Row_Text.
struct Box_Row {
    const char *name;
    int index;
    int16_t real;
    Kind kind;
};
// PFO_A stands in both groups with the same real 230, so it is written twice per refresh. Some
// rows feed boxes that are hidden at load (QFO_heater, F_burn, FDO_sett_out); they are written all
// the same.
constexpr Box_Row Rows[] = {
    // Step 9: the service line.
    {"QFO_heater", -1, 152, Kind::Number},
    {"TFO_pumps", -1, 195, Kind::Temperature},
    {"TFO_heater", -1, 196, Kind::Temperature},
    {"TFO_filter_B", -1, 199, Kind::Temperature},
    {"PFO_in", -1, 220, Kind::Pressure},
    {"PFO_out", -1, 221, Kind::Pressure},
    {"PFO_heater", -1, 227, Kind::Pressure},
    {"PFO_A", -1, 230, Kind::Pressure},
    {"FFO_recirc", 1, 234, Kind::Flow},
    {"FFO_recirc", 2, 192, Kind::Flow},
    {"FFO_heater", -1, 197, Kind::Flow},
    {"FFO_heater_byp", -1, 198, Kind::Flow},
    {"F_burn", -1, 222, Kind::Flow},
    {"FDO_sett_out", -1, 225, Kind::Flow},
    {"FHO_sett_out", 1, 223, Kind::Flow},
    {"FHO_sett_out", 2, 224, Kind::Flow},
    // Step 23: the burners, the filters' second box and the DO line.
    {"TFO_Stbd", -1, 215, Kind::Temperature},
    {"TFO_Port", -1, 216, Kind::Temperature},
    {"PFO_A", -1, 230, Kind::Pressure},
    {"PFO_B", -1, 231, Kind::Pressure},
    {"PFO_port", -1, 228, Kind::Pressure},
    {"PFO_stbd", -1, 229, Kind::Pressure},
    {"P_DO_emerg_out", -1, 853, Kind::Pressure},
    {"F_DO_emerg", -1, 854, Kind::Flow},
    {"F_flowmeter", -1, 226, Kind::Flow},
    {"FFO_burner", 1, 232, Kind::Flow},
    {"FFO_burner", 2, 233, Kind::Flow},
    {"FFO_burner", 3, 190, Kind::Flow},
    {"FFO_burner", 4, 191, Kind::Flow},
};
// The first group holds 16 rows, elements 0 to 15, so the second starts at 16. Adding or removing
// a row above the step 23 mark means changing this number too, or a box moves to the other step.
constexpr int Second_Group = 16; // first row of step 23

// Table 3: the valves drawn plainly, in their three groups.
constexpr int16_t Group_A[] = {160, 161, 165, 166, 167, 168, 169, 171, 172, 173, 174, 177,
                               178, 375, 181, 182, 376, 184, 185, 186, 187, 188, 189, 190,
                               191, 192, 193, 194, 195, 421};
// Fuel valves around the boilers: manual, solenoid, isolating, trip and recirculation valves from
// the Boilers table, plus 205 in the service main.
constexpr int16_t Group_B[] = {200, 201, 202, 203, 204, 205, 207, 208,
                               209, 210, 211, 212, 215, 216, 217};
// The DO service valves and the four atomising steam valves. 421 is in group A as well, so it is
// painted in both steps. The three-way valves 424 and 425 are in no group; Show_Three_Way_Valves
// handles them.
constexpr int16_t Group_C[] = {421, 422, 423, 483, 484, 485, 486};

// The settling tanks: symbol, level, temperature box, contents integer.
struct Tank {
    // symbol is the index of the "valve" control that draws the tank, level an element of
    // STEAM_reals and contents an element of STEAM_integers.
    int symbol;
    int16_t level;
    int16_t contents;
};
// The order is starboard HO, port HO, DO. Show_Tanks pairs these elements by position with its own
// list of level boxes, so both lists must be reordered together.
constexpr Tank Tanks[3] = {{4, 249, 28}, {3, 250, 29}, {2, 251, 32}};

// What differs between the boilers (element 1 starboard, 2 port). The port
// boiler is drawn in the upper half; the starboard boiler is its mirror
// image in the lower half.
struct Boiler {
    // The furnace caption. The strings at the end of the struct are control names, used by
    // Build_Boiler to create the controls and, for fuelValve, by Form_Load to collect the pictures
    // again.
    const char *furnace;
    int16_t threeWay, trip, isolating, recirc;
    // Each two-element array follows the burner position k: element 0 is the boiler's burner 1,
    // element 1 its burner 2.
    int16_t manual[2], solenoid[2], steam[2];
    // Burners are numbered through both boilers, starboard 1 and 2, port 3 and 4. The port
    // boiler's burner 1 is therefore burner 3 in the register tables and in FFO_burner.
    int burner[2]; // 1..4: FFO_burner, registers
    int tip[2];    // Burner_tip
    int lamp[2];   // Boiler_shape, the flame lamps
    int flame[2];  // Burner_shape
    const char *fuelValve, *pressure, *temperature, *button;
};
// Element 0 is left empty so that the boiler number, 1 or 2, indexes the table directly. The same
// number is the control index of Three_way_VV, V_fuel_pos, Furnace_shape and the igniter parts.
const Boiler Boilers[3] = {
    {},
    {"Stbd Boiler Furnace", 425, 217, 204, 215, {200, 201}, {202, 203}, {483, 484}, {1, 2},
     {0, 1}, {4, 5}, {1, 2}, "Fuel_VV_stbd", "PFO_stbd", "TFO_Stbd", "Command3"},
    {"Port Boiler Furnace", 424, 216, 212, 208, {207, 211}, {209, 210}, {485, 486}, {3, 4},
     {2, 3}, {10, 11}, {3, 4}, "Fuel_VV_port", "PFO_port", "TFO_Port", "Command1"},
};
// Indexed by burner number 1 to 4, with element 0 unused. The uneven capitals do no harm as long
// as both Build_Boiler and Form_Load take the names from here; a name typed out elsewhere must
// match letter for letter.
const char *const Register_Top[5] = {nullptr, "Register1_stbd_top", "register2_stbd_top",
                                     "Register1_port_top", "Register2_port_top"};
const char *const Register_Bot[5] = {nullptr, "Register1_stbd_bot", "Register2_stbd_bot",
                                     "Register1_port_bot", "Register2_port_bot"};
// The register position of each burner in STEAM_reals. The numbers are not consecutive (burner 1
// is 219, burner 2 is 439), so they cannot be computed from the burner number.
constexpr int16_t Register_Real[5] = {0, 219, 439, 440, 441};

// The rows of the port boiler's burners 1 and 2 and its supply between them.
constexpr double Burner_Row[2] = {1300, 2900};
// Halfway between the burner rows, (1300 + 2900) / 2, so the supply meets the burner header in its
// middle.
constexpr double Supply_Y = 2100;
constexpr double Three_Way_X = 9100, Three_Way_Y = 5000;
constexpr double Header_X = 11400, Furnace_X = 13300;
// The service system: its suction and discharge headers, the recirculation
// and the delivery line; the lines from it to the three-way valves.
constexpr double Suction_X = 5000, Discharge_X = 1800, Recirc_Y = 6700, Delivery_Y = 7800;
// Where the DO line and the service main leave the service system towards the three-way valves,
// both at x = Exit_X.
constexpr double DO_Exit_Y = 5500, HO_Exit_Y = 6300, Exit_X = 8350;

// The starboard boiler's y for the port boiler's y, and a rectangle's top.
double Mirror_Y(int side, double y)
{
    // Meant for points and centre lines. For side 2 the port y is returned as it is; for the
    // starboard side it is measured from the bottom edge instead, so 2100 becomes H - 2100.
    return side == 2 ? y : H - y;
}
double Mirror_Top(int side, double top, double height)
{
    // A mirrored rectangle has its old bottom edge on top, hence the extra height. A box with top
    // 1300 and height 285 ends at 1585, so on the starboard side its top is H - 1585. Using
    // Mirror_Y here would set it one box height too low.
    return side == 2 ? top : H - top - height;
}

QString Row_Text(const Box_Row &r)
{
    // Fetches the row's value once and formats it by kind. The temperature, pressure and flow
    // helpers get the raw model value, so any choice of display unit is left to them.
    const float v = STEAM_reals[r.real];
    switch (r.kind) {
    case Kind::Temperature:
        return Temperature_Text(v, QStringLiteral("##0"));
    case Kind::Pressure:
        return Pressure_Text(v);
    case Kind::Flow:
        return Mass_Flow_Text(v, QStringLiteral("###0.000"));
    case Kind::Number:
        break;
    }
    // Reached by Kind::Number, which leaves the switch by break and is shown as a plain number
    // with an empty unit.
    return Value_Text(v, QStringLiteral("###0"), QString());
}

} // namespace

FO_Service_and_Burners::FO_Service_and_Burners()
    : Mimic_Panel(QStringLiteral("FO_Service_and_Burners"),
                  QStringLiteral(" Fuel Oil Service System"), Refresh_Interval, Form_Width,
                  Form_Height)
{}

// Finds a control of the panel by name and index, with -1 for one that stands alone, and returns
// null if there is none. The refresh asks for the same controls again and again, so the answers
// are kept in m_found.
QWidget *FO_Service_and_Burners::Item(const char *name, int index)
{
    // The controls are made once, by the load, and live as long as the
    // panel: each is looked up once.
    const auto key = std::pair(name, index);
    // The key holds the pointer to the name and not a copy of its text. The names passed in should
    // therefore be literals or table entries that outlive the panel, not temporary buffers.
    if (auto it = m_found.constFind(key); it != m_found.constEnd())
        return it.value();
    QWidget *w = Control<QWidget>(this, QString::fromLatin1(name), index);
    // A failed lookup is not stored. A control asked for too early during the load can thus still
    // be found later, once its builder has run.
    if (w)
        m_found.insert(key, w);
    return w;
}

void FO_Service_and_Burners::Set_Visible(const char *name, int index, bool on)
{
    // Does nothing if the control does not exist, so a wrong name or a call made before the
    // builder shows up only as a control that keeps its visibility.
    if (QWidget *w = Item(name, index))
        w->setVisible(on);
}

int32_t FO_Service_and_Burners::Fill_Of(const char *source)
{
    // Reads the current fill of one of the hidden colour shapes made by Build_Hidden. A missing
    // source gives 0, which is black.
    auto *s = Item<Shape>(source);
    return s ? s->FillColor() : 0;
}

// ---------------------------------------------------------------------------
// Form_Load

void FO_Service_and_Burners::Form_Load()
{
    // m_caption++ numbers the Label elements in building order. Moving a caption or a Build_ call
    // renumbers the labels that come after it.
    Drawing_Label(TamskStretch1, QStringLiteral("Label"), m_caption++,
                  QStringLiteral("Fuel Oil Service"), 150, 60, 3800, 450, 14, true);
    Build_Tanks();
    Build_Supply_Pumps();
    Build_Heater_And_Filters();
    Build_DO_Service();
    Build_Boiler(2);
    Build_Boiler(1);
    // Last of the builders, because it also hides controls that the earlier ones made.
    Build_Hidden();

    // The signals are connected by searching for the control names, so this has to follow all the
    // builders; a valve made later would not react to clicks. Tanks and relief valves are "valve"
    // controls too and arrive in the same handler.
    for (auto *v : TamskStretch1->findChildren<TamskValveV1_2 *>(QStringLiteral("valve")))
        connect(v, &TamskValveV1_2::Click, this, &FO_Service_and_Burners::valve_Click);
    for (auto *t : TamskStretch1->findChildren<Tamsk3WayValve *>(QStringLiteral("Three_way_VV")))
        connect(t, &Tamsk3WayValve::Click, this, &FO_Service_and_Burners::Three_way_VV_Click);
    // Both kinds of pump symbol end in Pump_Click. The flag tells them apart, since Pump1 and
    // TamskPump1 are separate arrays with indices of their own.
    for (auto *p : TamskStretch1->findChildren<Pump *>(QStringLiteral("Pump1")))
        connect(p, &Pump::Click, this, [this](int i) { Pump_Click(i, false); });
    for (auto *p : TamskStretch1->findChildren<DeviVuzPump *>(QStringLiteral("TamskPump1")))
        connect(p, &DeviVuzPump::Click, this, [this](int i) { Pump_Click(i, true); });
    for (QWidget *b : TamskStretch1->findChildren<Value_Box *>())
        b->setFont(QFont(QStringLiteral("Arial")));
    Make_dummybox();

    // Load steps 2 to 4: empty tanks until the first refresh, the items the
    // drawing does not show, and the fuel control valve's position for an
    // operator only.
    for (const Tank &t : Tanks) {
        if (auto *v = Item<TamskValveV1_2>("valve", t.symbol))
            v->setLevel(0);
    }
    for (int n : {0, 31})
        Set_Visible("valve", n, false);
    for (const char *name : {"FDO_sett_out", "HODO_label"})
        Set_Visible(name, -1, false);
    Set_Visible("DO_line", 0, false);
    Operator_Only(Item("PFuel_Control_pos"));

    // The sets are gathered by control name, after Build_Boiler has made the pictures. Show(0)
    // selects the first picture until the first refresh.
    for (int s = 1; s <= 2; ++s) {
        m_fuelValve[s] = Picture_Set(this, QString::fromLatin1(Boilers[s].fuelValve));
        m_fuelValve[s].Show(0);
    }
    // Element 0 of both register arrays stays unused; b is the burner number 1 to 4 of the
    // Register tables.
    for (int b = 1; b <= 4; ++b) {
        m_registerTop[b] = Picture_Set(this, QString::fromLatin1(Register_Top[b]));
        m_registerBot[b] = Picture_Set(this, QString::fromLatin1(Register_Bot[b]));
        m_registerTop[b].Show(0);
        m_registerBot[b].Show(0);
    }
    // A temporary set is enough here: the refresh hands the four heater regulator pictures to
    // update_regulator one by one and needs no member.
    Picture_Set(this, QStringLiteral("Reg_FO_htr")).Show(0);
    // The boxes whose alarms step 18 shows. Their alarm rows were set where they were built, the
    // first four in Build_Boiler and PFO_B with the filters.
    for (const char *name : {"PFO_stbd", "PFO_port", "TFO_Stbd", "TFO_Port", "PFO_B"})
        m_burnerLamps << Item<Value_Box>(name);
}

// Draws the three settling tanks with their filling lines, value boxes and outlets, and ends at
// the change-over valve where the suction header begins. It also fills m_tankLamps for step 6.
void FO_Service_and_Burners::Build_Tanks()
{
    QWidget *c = TamskStretch1;
    const QString fuel = QStringLiteral("Fuel_line");

    // The transfer pumps of the bunkers fill the settling tanks.
    Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                  QStringLiteral("From FO Transfer Pumps"), 4050, 110, 2800, 260, Font, false,
                  Qt::AlignCenter);
    auto *bunkers = Add_Button(QStringLiteral("Command5"), -1, QStringLiteral("Bunkers"), 4800,
                               390, 1300, 330);
    connect(bunkers, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Bunkers"), Navigation::Switch); });
    // m_line is handed from builder to builder, so the Fuel_line elements are numbered in one run
    // over the whole panel. The other line arrays start from a local counter of their own.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {4800, 555, 1250, 555, 1250, 1050});
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {3850, 555, 3850, 1050});
    int diesel = 0;
    Drawing_Pipe(c, QStringLiteral("DO_fill_line"), diesel, Diesel_Oil, Pipe,
                 {6100, 555, 6250, 555, 6250, 1200});
    // The last argument is true where the valve sits on a vertical pipe: 376 at x = 1250 lies on
    // the piece falling from 555 to 1050. 196 is in none of the refresh groups, so no step here
    // updates its state.
    Drawing_Valve(c, 376, 1250, 800, true);
    Drawing_Valve(c, 375, 3850, 800, true);
    Drawing_Valve(c, 196, 6250, 880, true);

    const struct {
        int symbol;
        double left, top, width, height;
        const char *caption, *temp, *level;
        int index;
    } tanks[] = {
        {3, 300, 1050, 1200, 1800, "Port HO\nSettling Tank", "THO_sett", "ZHO_sett", 2},
        {4, 2900, 1050, 1200, 1800, "Stbd HO\nSettling Tank", "THO_sett", "ZHO_sett", 1},
        {2, 5600, 1200, 1100, 1650, "DO Settling\nTank", "TDO_sett", "ZDO_sett", -1},
    };
    for (const auto &t : tanks) {
        // A tank is a valve control with the tank type. Its index therefore shares one number
        // range with the real valves, and valve_Click has to sort out 2, 3 and 4.
        auto *v = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), t.symbol);
        v->setValveType(TamskValveV1_2::Tank);
        v->setToolTip(QString::fromLatin1(t.caption).replace('\n', ' '));
        Place_Twips(v, t.left, t.top, t.width, t.height);
        // Caption and boxes stand in a column 100 to the right of the tank. For the port tank that
        // is 300 + 1200 + 100 = 1600.
        const double x = t.left + t.width + 100;
        Drawing_Label(c, QStringLiteral("Label"), m_caption++, QString::fromLatin1(t.caption), x,
                      t.top, 1300, 500, Font, true);
        Add_Value_Box(QString::fromLatin1(t.temp), t.index, x, t.top + 550, 1150, Box_H)
            ->setToolTip(QStringLiteral("Temperature"));
        Add_Value_Box(QString::fromLatin1(t.level), t.index, x, t.top + 900, 1150, Box_H)
            ->setToolTip(QStringLiteral("Level"));
    }
    Add_Value_Box(QStringLiteral("FDO_sett_out"), -1, 6800, 2500, 1150, Box_H);

    // The alarm lamps of the tanks and the rows they open (high, low).
    const struct {
        const char *name;
        int index;
        int16_t high, low;
    } lamps[] = {{"THO_sett", 1, 28, 36}, {"THO_sett", 2, 29, 37}, {"ZHO_sett", 1, 0, 44},
                 {"ZHO_sett", 2, 0, 45}, {"ZDO_sett", -1, 43, 47}};
    for (const auto &l : lamps) {
        auto *box = Item<Value_Box>(l.name, l.index);
        // The outer two arguments stay 0. The HO level boxes have 0 for high as well and so name a
        // low row alone.
        box->Set_Alarms(0, l.high, l.low, 0);
        m_tankLamps << box;
    }

    // The HO tanks' outlets to the HO header and the change-over valve.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {900, 2850, 900, 3300, Suction_X, 3300});
    // Starts at the tank's bottom centre: 2900 + 1200 / 2 = 3500 across and 1050 + 1800 = 2850
    // down. Moving a tank means moving its outlet and filling pipes too, since their coordinates
    // are written out.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {3500, 2850, 3500, 3300});
    Drawing_Valve(c, 190, 900, 3080, true);
    Drawing_Valve(c, 189, 3500, 3080, true);
    // The outflows just under their tanks, clear of the change-over valve.
    Add_Value_Box(QStringLiteral("FHO_sett_out"), 2, 1100, 2860, 1250, Box_H)
        ->setToolTip(QStringLiteral("Port settling tank outflow"));
    Add_Value_Box(QStringLiteral("FHO_sett_out"), 1, 3650, 2860, 1150, Box_H)
        ->setToolTip(QStringLiteral("Stbd settling tank outflow"));
    // The change-over valve shows in the complementary colour (green: on HO);
    // its companion beneath it takes the plain one.
    Drawing_Valve(c, 400, 4600, 3300, false);
    // 191 lies exactly on 400 and is the symbol that stays visible and takes the clicks.
    // Build_Hidden later hides 400 and the three-way symbol 0, though the refresh goes on updating
    // both.
    Drawing_Valve(c, 191, 4600, 3300, false);
    auto *three = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Three_way_VV"), 0);
    // The symbol is placed by its corner, so 4400 + 200 and 3100 + 200 put its centre on the valve
    // at 4600, 3300.
    Place_Twips(three, 4400, 3100, 400, 400);
    Drawing_Label(c, QStringLiteral("HO_DO_label"), -1, QStringLiteral("HO"), 4400, 2950, 400,
                  250, Font);
    Drawing_Label(c, QStringLiteral("HODO_label"), -1, QStringLiteral("HO/DO"), 4300, 3470, 600,
                  250, Font);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("HO/DO Change Over"),
                  3300, 3440, 1650, 250, Font, false, Qt::AlignRight | Qt::AlignVCenter);
}

void FO_Service_and_Burners::Build_Supply_Pumps()
{
    QWidget *c = TamskStretch1;
    const QString fuel = QStringLiteral("Fuel_line");
    // The suction header down the right, with the return of the
    // recirculation at its foot; the pumps deliver leftwards.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {Suction_X, 3300, Suction_X, Recirc_Y});
    Drawing_Valve(c, 161, Suction_X, 3900, true);
    Add_Value_Box(QStringLiteral("PFO_in"), -1, 5200, 3560, 1250, Box_H)
        ->setToolTip(QStringLiteral("Pump suction pressure"));
    Add_Value_Box(QStringLiteral("TFO_pumps"), -1, 5200, 3880, 1250, Box_H)
        ->setToolTip(QStringLiteral("Pump suction temperature"));

    const double rows[2] = {4250, 5250};
    // Element 0 belongs to pump No 1, element 1 to No 2. Along each row the oil runs from right to
    // left through strainer, suction valve, pump, discharge valve and the valve after it.
    const int16_t strainer[2] = {165, 166}, suction[2] = {167, 168}, discharge[2] = {171, 173},
                  after[2] = {172, 174}, relief[2] = {10, 16};
    // Each pump's relief valve from between its discharge valves back to its
    // suction: No 1's above the pump, No 2's below.
    const double loop[2] = {3800, 5900};
    for (int i = 0; i <= 1; ++i) {
        const double y = rows[i];
        Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {Suction_X, y, Discharge_X, y});
        // The relief loop leaves at x = 2650, between the valves at 3000 and 2250, and returns at
        // 4050, between the suction valve at 4250 and the pump's right edge at 3900. The drawing
        // thus matches what the relief depends on: it taps the line behind the discharge valve.
        Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                     {2650, y, 2650, loop[i], 4050, loop[i], 4050, y});
        Drawing_Valve(c, strainer[i], 4700, y, false);
        Drawing_Valve(c, suction[i], 4250, y, false);
        auto *pump = Make_Control<Pump>(c, QStringLiteral("Pump1"), i);
        Place_Twips(pump, 3400, y - 250, 500, 500);
        pump->setToolTip(i == 0 ? QStringLiteral("FO Supply Pump No 1")
                                : QStringLiteral("FO Supply Pump No 2"));
        Drawing_Valve(c, discharge[i], 3000, y, false);
        Drawing_Valve(c, after[i], 2250, y, false);
        Drawing_Valve(c, relief[i], 3000, loop[i], false, TamskValveV1_2::Relief);
        // The captions go on the side away from the relief loops, in the gap between the pumps: No
        // 1 at 4250 + 270 = 4520, No 2 at 5250 - 480 = 4770.
        Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                      i == 0 ? QStringLiteral("No 1") : QStringLiteral("No 2"), 3400,
                      i == 0 ? y + 270 : y - 480, 500, 230, Font, true, Qt::AlignCenter);
    }
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Supply\nPumps"),
                  1950, 4510, 1350, 480, Font, true, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Discharge"), 450, 4330,
                  1250, 250, Font, false, Qt::AlignCenter);
    Add_Value_Box(QStringLiteral("PFO_out"), -1, 450, 4600, 1250, Box_H)
        ->setToolTip(QStringLiteral("Supply pump discharge pressure"));
    // The discharge header down to the heater.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {Discharge_X, 4250, Discharge_X, Delivery_Y});
    Drawing_Valve(c, 169, Discharge_X, 6900, true);

    // The recirculation from the burners' supply after the fuel control
    // valve back to the suction.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                 {8000, Delivery_Y, 8000, Recirc_Y, Suction_X, Recirc_Y});
    // The line branches off at x = 8000, past the flowmeter circle that ends at 7900, and rises
    // through 194. It then runs left through 192, 193 and 195 to the foot of the suction header.
    Drawing_Valve(c, 195, 5400, Recirc_Y, false);
    Drawing_Valve(c, 193, 5900, Recirc_Y, false);
    Drawing_Valve(c, 192, 6400, Recirc_Y, false);
    Drawing_Valve(c, 194, 8000, 7250, true);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Re-circ"), 5150,
                  6280, 1100, 250, Font, true);
    Add_Value_Box(QStringLiteral("FFO_recirc"), 1, 5250, 6900, 1150, Box_H)
        ->setToolTip(QStringLiteral("Recirculation flow to the suction"));
    Add_Value_Box(QStringLiteral("FFO_recirc"), 2, 6700, 6370, 1150, Box_H)
        ->setToolTip(QStringLiteral("Recirculation flow from the burners' supply"));
}

void FO_Service_and_Burners::Build_Heater_And_Filters()
{
    QWidget *c = TamskStretch1;
    const QString fuel = QStringLiteral("Fuel_line");
    constexpr double y = Delivery_Y, bypass = 7200;
    // The heater with its by-pass above.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {Discharge_X, y, 8250, y});
    // The by-pass leaves at 2000 and returns at 4750, outside the heater's inlet valve at 2300 and
    // outlet valve at 4450. The heater can so be shut off on both sides while oil passes through
    // 181.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {2000, y, 2000, bypass, 4750, bypass, 4750, y});
    // The Shape indices are given by hand: 1 heater, 2 and 3 filters, 4 flowmeter. A new shape
    // needs a free one.
    Drawing_Shape(c, QStringLiteral("Shape"), 1, Shape::RoundedRectangle, Equipment, 2550, y - 350,
                  1600, 700);
    // A label lying on a filled shape gets that shape's colour as its background, so that it does
    // not show as a patch.
    Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                QStringLiteral("FO Heater"), 2700, y - 140, 1300, 280, Font, true,
                                Qt::AlignCenter),
                  Equipment);
    Drawing_Valve(c, 177, 2300, y, false);
    Drawing_Valve(c, 178, 4450, y, false);
    Drawing_Valve(c, 181, 3350, bypass, false);
    const struct {
        const char *caption, *box;
        double top;
    } left[] = {{"By-pass", "FFO_heater_byp", 6950}, {"Heater", "FFO_heater", 7700}};
    for (const auto &l : left) {
        Drawing_Label(c, QStringLiteral("Label"), m_caption++, QString::fromLatin1(l.caption), 450,
                      l.top, 1250, 250, Font, false, Qt::AlignCenter);
        Add_Value_Box(QString::fromLatin1(l.box), -1, 450, l.top + 270, 1250, Box_H)
            ->setToolTip(QStringLiteral("Flow"));
    }
    Add_Value_Box(QStringLiteral("QFO_heater"), -1, 450, 8400, 1250, Box_H);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Heater Outlet"), 3600,
                  6230, 1150, 250, Font, false, Qt::AlignCenter);
    Add_Value_Box(QStringLiteral("TFO_heater"), -1, 3600, 6480, 1150, Box_H)
        ->setToolTip(QStringLiteral("Heater outlet temperature"));
    Add_Value_Box(QStringLiteral("PFO_heater"), -1, 3600, 6800, 1150, Box_H)
        ->setToolTip(QStringLiteral("Heater outlet pressure"));

    // Steam from below through its regulator; the condensate drains.
    auto *steam = Add_Button(QStringLiteral("Command4"), -1, QStringLiteral("Steam Supply"), 2750,
                             9550, 1300, 330);
    connect(steam, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Stm_Stm_Generator"), Navigation::Switch); });
    int s = 0;
    Drawing_Pipe(c, QStringLiteral("steam_line"), s, Steam, Pipe, {3400, 9550, 3400, y + 350});
    Drawing_Valve(c, 182, 3400, 9250, true);
    // Four pictures lie on the same spot, one for each regulator step, and one of them is shown at
    // a time. The same pattern serves the boilers' fuel valves and, with six steps, the air
    // registers.
    for (int k = 0; k <= 3; ++k) {
        auto *p = Make_Control<Mimic_Picture>(c, QStringLiteral("Reg_FO_htr"), k);
        p->setKind(Mimic_Picture::Regulator);
        p->setStep(k);
        Place_Twips(p, 3120, y + 470, 560, 560);
    }
    Drawing_Label(c, QStringLiteral("Reg_FO_htr_pos"), -1, QString(), 3720, y + 620, 800, Box_H,
                  Font)
        ->setToolTip(QStringLiteral("Heater steam regulator position"));
    int d = 0;
    Drawing_Pipe(c, QStringLiteral("Stem_line"), d, Condensate, 2,
                 {2800, y + 350, 2800, 8950, 1900, 8950});
    Drawing_Valve(c, 184, 2350, 8950, false);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Drain"), 1950, 9100,
                  800, 250, Font);

    // The duplex filters, A on the line and B below it.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {4850, y, 4850, 8400, 6500, 8400, 6500, y});
    // Each filter has its own inlet valve, 185 for A and 186 for B. Their outlets join again at x
    // = 6500, ahead of the common valve 187.
    Drawing_Valve(c, 185, 5250, y, false);
    Drawing_Valve(c, 186, 5250, 8400, false);
    for (int k = 0; k <= 1; ++k) {
        const double top = (k == 0 ? y : 8400) - 150;
        Drawing_Shape(c, QStringLiteral("Shape"), 2 + k, Shape::Rectangle, Equipment, 5550, top,
                      650, 300);
        Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    k == 0 ? QStringLiteral("A") : QStringLiteral("B"), 5580,
                                    top + 30, 590, 240, Font, true, Qt::AlignCenter),
                      Equipment);
    }
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Filters"), 5430, 8620,
                  900, 250, Font, true, Qt::AlignCenter);
    const struct {
        const char *caption, *box;
        double top;
    } filters[] = {{"FO Main Press A", "PFO_A", 9000},
                   {"FO Main Press B", "PFO_B", 9600},
                   {"Temp at Filter B", "TFO_filter_B", 10200}};
    for (const auto &f : filters) {
        Drawing_Label(c, QStringLiteral("Label"), m_caption++, QString::fromLatin1(f.caption),
                      4850, f.top, 1700, 250, Font);
        Add_Value_Box(QString::fromLatin1(f.box), -1, 4850, f.top + 260, 1250, Box_H);
    }
    Item<Value_Box>("PFO_B")->Set_Alarms(0, 25, 33, 0);
    Drawing_Valve(c, 187, 6800, y, false);

    // The fuel control valve: its body shows the opening from black to green.
    Drawing_Valve(c, 15, 7250, y, false, TamskValveV1_2::Control);
    // Stays empty until the first refresh writes the position from STEAM_reals[397], which also
    // sets the body colour of valve 15.
    Drawing_Label(c, QStringLiteral("PFuel_Control_pos"), -1, QString(), 6800, 7100, 900, Box_H,
                  Font, false, Qt::AlignCenter)
        ->setToolTip(QStringLiteral("Fuel control valve position"));
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Fuel Control Valve"),
                  6550, y + 250, 1400, 250, Font, false, Qt::AlignCenter);

    // The flowmeter, and up to the main to the boilers.
    Drawing_Shape(c, QStringLiteral("Shape"), 4, Shape::Circle, Equipment, 7600, y - 150, 300, 300);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Flowmeter"), 7200,
                  y + 550, 1100, 250, Font, false, Qt::AlignCenter);
    Add_Value_Box(QStringLiteral("F_flowmeter"), -1, 7200, y + 820, 1100, Box_H)
        ->setToolTip(QStringLiteral("Fuel oil flow to the burners"));
    Add_Value_Box(QStringLiteral("F_burn"), -1, 7200, y + 1150, 1100, Box_H);
    // The main rises to the height of HO_Exit_Y and stops at Exit_X, where Build_DO_Service takes
    // it on to the boilers.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {8250, y, 8250, HO_Exit_Y, Exit_X, HO_Exit_Y});
}

void FO_Service_and_Burners::Build_DO_Service()
{
    QWidget *c = TamskStretch1;
    int diesel = 0;
    const QString line = QStringLiteral("DO_supply_line");
    // The DO tank feeds the diesel alternator and the DO service pump.
    Drawing_Pipe(c, line, diesel, Diesel_Oil, Pipe, {5900, 2850, 5900, 3350, 7250, 3350});
    Drawing_Valve(c, 188, 5900, 3090, true);
    Drawing_Valve(c, 421, 6500, 3350, false);
    auto *dg = Add_Button(QStringLiteral("Command10"), -1, QStringLiteral("Diesel Alt"), 7250, 3190,
                          1000, 320);
    connect(dg, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("SSDG_NEW_DA"), Navigation::Switch); });
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("To SSDG"), 7250, 3550,
                  1000, 250, Font)
        ->setVisible(false);

    Drawing_Pipe(c, line, diesel, Diesel_Oil, Pipe, {7000, 3350, 7000, DO_Exit_Y, Exit_X, DO_Exit_Y});
    // The relief loop spans the pump, from 4900 below it to 3950 above it. The stop valves 423 at
    // 3700 and 422 at 5130 lie outside the loop, so oil can circle through relief valve 18 with
    // both of them shut.
    Drawing_Pipe(c, line, diesel, Diesel_Oil, Pipe, {7000, 4900, 7650, 4900, 7650, 3950, 7000, 3950});
    Drawing_Valve(c, 423, 7000, 3700, true);
    Drawing_Valve(c, 422, 7000, 5130, true);
    Drawing_Valve(c, 18, 7650, 4450, true, TamskValveV1_2::Relief);
    // Index 2 has to agree with Pump_Click, which turns it into pump 41, and with step 27 of the
    // refresh.
    auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 2);
    pump->setDirection(3);
    pump->setToolTip(QStringLiteral("DO Service Pump"));
    Place_Twips(pump, 6750, 4150, 500, 500);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("DO Service\nPump"), 5650,
                  4200, 1050, 480, Font, true, Qt::AlignRight | Qt::AlignVCenter);
    Add_Value_Box(QStringLiteral("P_DO_emerg_out"), -1, 7150, 5120, 1100, Box_H)
        ->setToolTip(QStringLiteral("DO service pump discharge pressure"));
    Add_Value_Box(QStringLiteral("F_DO_emerg"), -1, 7150, 5620, 1100, Box_H)
        ->setToolTip(QStringLiteral("Emergency diesel oil flow"));

    // To the boilers' three-way valves: DO into the port valve from below
    // and the starboard one from the side, the service main through 205
    // into the port valve from the side and the starboard one from above.
    const double stbdY = Mirror_Y(1, Three_Way_Y);
    // The pipes end at the edges of the three-way symbols, which measure 400 and are centred on
    // the valve; hence the offsets of 200. The port valve's lower edge is at 5000 + 200 = 5200.
    Drawing_Pipe(c, line, diesel, Diesel_Oil, Pipe,
                 {Exit_X, DO_Exit_Y, Three_Way_X, DO_Exit_Y, Three_Way_X, Three_Way_Y + 200});
    Drawing_Pipe(c, line, diesel, Diesel_Oil, Pipe,
                 {8800, DO_Exit_Y, 8800, stbdY, Three_Way_X - 200, stbdY});
    const QString fuel = QStringLiteral("Fuel_line");
    // Reaches the port valve from the right: past it to x = 9650, up to its height and back to its
    // right edge at 9300.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                 {Exit_X, HO_Exit_Y, 9650, HO_Exit_Y, 9650, Three_Way_Y, Three_Way_X + 200,
                  Three_Way_Y});
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                 {Three_Way_X, HO_Exit_Y, Three_Way_X, stbdY - 200});
    Drawing_Valve(c, 205, 8530, HO_Exit_Y, false);
}

// Draws one boiler, s being 1 for starboard and 2 for port. Coordinates are written for the port
// boiler and passed through Y for centre lines or T for the tops of rectangles, so one set of
// numbers serves both halves. A coordinate used without either would land in the port half for
// both boilers.
void FO_Service_and_Burners::Build_Boiler(int s)
{
    QWidget *c = TamskStretch1;
    const Boiler &b = Boilers[s];
    auto Y = [s](double y) { return Mirror_Y(s, y); };
    auto T = [s](double top, double height) { return Mirror_Top(s, top, height); };
    const QString fuel = QStringLiteral("Fuel_line");

    // The three-way valve: the service main and the emergency DO in, the
    // boiler's supply out (up to the port boiler, down to the starboard one).
    auto *three = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Three_way_VV"), s);
    three->setRotation(s == 2 ? 3 : 1);
    // Set once here; the refresh changes the first and third ways and leaves this one alone.
    three->setWay2(true); // the outlet to the boiler, drawn open
    Place_Twips(three, Three_Way_X - 200, Y(Three_Way_Y) - 200, 400, 400);
    three->setToolTip(QStringLiteral("FO / DO three-way valve %1").arg(b.threeWay));
    Drawing_Valve(c, b.threeWay, Three_Way_X, Y(Three_Way_Y), false);

    // Trip valve, isolating valve and the fuel oil control valve.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                 {Three_Way_X, Y(Three_Way_Y - 200), Three_Way_X, Y(Supply_Y), Header_X,
                  Y(Supply_Y)});
    Drawing_Valve(c, b.trip, Three_Way_X, Y(4100), true);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Trip"), 9300,
                  T(3970, 250), 600, 250, Font);
    Drawing_Valve(c, b.isolating, 9450, Y(Supply_Y), false);
    for (int k = 0; k <= 3; ++k) {
        auto *p = Make_Control<Mimic_Picture>(c, QString::fromLatin1(b.fuelValve), k);
        p->setKind(Mimic_Picture::Fuel_Valve);
        // The picture is placed relative to the mirrored pipe and is not mirrored itself, so it
        // stands upright for both boilers: 480 of its 640 height lies above the pipe.
        p->setStep(k);
        // The body's middle lies three quarters down the picture, on the pipe.
        Place_Twips(p, 9720, Y(Supply_Y) - 480, 540, 640);
    }
    Drawing_Label(c, QStringLiteral("V_fuel_pos"), s, QString(), 9640, T(1300, Box_H), 700, Box_H,
                  Font, false, Qt::AlignCenter)
        ->setToolTip(QStringLiteral("Fuel oil control valve position"));
    Value_Box *p = Add_Value_Box(QString::fromLatin1(b.pressure), -1, 10400, T(2280, Box_H),
                                 950, Box_H);
    Value_Box *t = Add_Value_Box(QString::fromLatin1(b.temperature), -1, 10400,
                                 T(2610, Box_H), 950, Box_H);
    p->setToolTip(QStringLiteral("Fuel oil pressure at the burners"));
    t->setToolTip(QStringLiteral("Fuel oil temperature at the burners"));
    // Rows for high and low as with the tank boxes: the port boiler's pressure opens 56 or 64, the
    // starboard one's 1 or 9.
    p->Set_Alarms(0, s == 2 ? 56 : 1, s == 2 ? 64 : 9, 0);
    t->Set_Alarms(0, s == 2 ? 54 : 3, s == 2 ? 62 : 11, 0);
    auto *control = Add_Button(QString::fromLatin1(b.button), -1,
                               QStringLiteral("Fuel Oil Control"), 9650, T(3100, 330), 1700, 330);
    // The same numbering that Show_Fuel_Valve_Highlight compares with Opened_Controller_Code: 1
    // starboard, 2 port.
    const int16_t code = s == 2 ? 2 : 1;
    // code is captured by value, because the click comes long after this function has returned.
    connect(control, &QPushButton::clicked, this, [this, code] { Fuel_Oil_Control_Click(code); });

    // The recirculation back to the service system.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                 {11000, Y(Supply_Y), 11000, Y(900), 9350, Y(900)});
    // The recirculation taps the supply at x = 11000, between the fuel control valve and the
    // burner header at 11400.
    Drawing_Valve(c, b.recirc, 10150, Y(900), false);
    Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("FO Re-circ"), 8450,
                  T(775, 250), 850, 250, Font, false, Qt::AlignRight | Qt::AlignVCenter);

    // The furnace with its two burners.
    Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe,
                 {Header_X, Y(Burner_Row[0]), Header_X, Y(Burner_Row[1])});
    Drawing_Shape(c, QStringLiteral("Furnace_shape"), s, Shape::Rectangle, Furnace_Fill, Furnace_X,
                  T(350, 3500), 3550, 3500)
        ->setBorderWidth(2);
    Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                QString::fromLatin1(b.furnace), Furnace_X + 100, T(420, 320), 3350,
                                320, 10, true, Qt::AlignCenter),
                  Furnace_Fill);
    // Burner 1 is the outer one of each boiler: the port boiler's lies at 1300 from the top, the
    // starboard boiler's at 1300 from the bottom.
    for (int k = 0; k <= 1; ++k) {
        const double r = Burner_Row[k];
        const double y = Y(r);
        const int burner = b.burner[k];
        Drawing_Pipe(c, fuel, m_line, Heavy_Oil, Pipe, {Header_X, y, 13250, y});
        Drawing_Valve(c, b.manual[k], 11800, y, false);
        Drawing_Valve(c, b.solenoid[k], 12350, y, false);
        Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("S"), 12250,
                      T(r - 420, 250), 200, 250, Font, true, Qt::AlignCenter);
        Add_Value_Box(QStringLiteral("FFO_burner"), burner, 11550, T(r + 180, Box_H), 1150, Box_H)
            ->setToolTip(QStringLiteral("Fuel oil flow to the burner"));

        // Atomising steam joins the fuel behind the solenoid valve.
        int steam = 0;
        Drawing_Pipe(c, QStringLiteral("Steam_line"), steam, Steam, 2,
                     {11950, Y(r - 650), 12850, Y(r - 650), 12850, y});
        Drawing_Valve(c, b.steam[k], 12400, Y(r - 650), false);
        if (k == 0)
            Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                          QStringLiteral("Atomising Steam"), 10500, T(r - 775, 250), 1400, 250,
                          Font, false, Qt::AlignRight | Qt::AlignVCenter);

        // Tip, air register halves, flame and lamp, igniter.
        Drawing_Shape(c, QStringLiteral("Burner_tip"), b.tip[k], Shape::Rectangle, Heavy_Oil,
                      13150, y - 90, 300, 180);
        // Six pictures for each half of the register, steps 0 to 5, which must cover the values
        // Damper_Class can return in Show_Registers.
        for (int j = 0; j <= 5; ++j) {
            for (bool top : {true, false}) {
                auto *pic = Make_Control<Mimic_Picture>(
                    c, QString::fromLatin1(top ? Register_Top[burner] : Register_Bot[burner]), j);
                pic->setKind(Mimic_Picture::Damper);
                pic->setVertical(false);
                pic->setStep(j);
                // The offsets are taken from the burner's own line and not mirrored, so the "top"
                // half is above the burner in both boilers: it covers y - 560 to y - 80, the
                // bottom half y + 80 to y + 560.
                Place_Twips(pic, 13450, top ? y - 560 : y + 80, 400, 480);
            }
        }
        Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Air"),
                                    13880, T(r - 520, 240), 450, 240, Font),
                      Furnace_Fill);
        Drawing_Shape(c, QStringLiteral("Burner_shape"), b.flame[k], Shape::Oval, No_Flame, 13950,
                      y - 300, 1400, 600)
            ->setVisible(false);
        Drawing_Shape(c, QStringLiteral("Boiler_shape"), b.lamp[k], Shape::Circle, Lamp_Red, 14400,
                      y - 150, 300, 300);
        Set_BackColor(Drawing_Label(c, QStringLiteral("Label"), m_caption++,
                                    QStringLiteral("FO Burner %1").arg(k + 1), 14800, y - 130,
                                    1700, 260, Font, true),
                      Furnace_Fill);

        // The igniter rod lies 700 from its burner, further from the panel's edge: for the port
        // boiler at 2000 and 3600.
        const double rod = Y(r + 700);
        const char *in = k == 0 ? "Ign1_shape_in" : "Ign2_shape_in";
        const char *out = k == 0 ? "Ign1_shape_out" : "Ign2_shape_out";
        // Two rectangles stand for the two positions, and Show_Igniters shows one of them.
        // Inserted, the rod covers 12500 to 13900 and passes the furnace wall at 13300; withdrawn,
        // it ends at 13100. The name holds the igniter number, the index the boiler.
        Drawing_Shape(c, QString::fromLatin1(in), s, Shape::Rectangle, Igniter, 12500, rod - 35,
                      1400, 70);
        Drawing_Shape(c, QString::fromLatin1(out), s, Shape::Rectangle, Igniter, 11900, rod - 35,
                      1200, 70);
        auto *arrow = Make_Control<Mimic_Picture>(
            c, k == 0 ? QStringLiteral("BIGN1_arrow") : QStringLiteral("BIGN2_arrow"), s);
        arrow->setKind(Mimic_Picture::Arrow);
        arrow->setStep(1);
        Place_Twips(arrow, 11450, rod - 150, 420, 300);
        if (k == 1)
            Drawing_Label(c, QStringLiteral("Label"), m_caption++, QStringLiteral("Igniter"),
                          11900, T(r + 780, 240), 900, 240, Font);
    }
}

// Makes controls that the refresh needs but the operator does not see, and hides some that other
// builders made. The exceptions are Text1 and Text2, which stay visible.
void FO_Service_and_Burners::Build_Hidden()
{
    QWidget *c = TamskStretch1;
    // The colour sources the refresh reads.
    const struct {
        const char *name;
        int32_t colour;
    } sources[] = {{"Green_shape", Lamp_Green}, {"Red_shape", Lamp_Red},
                   {"DO_oil", Diesel_Oil},      {"HO_oil", Heavy_Oil},
                   {"HO_DO_oil", Mixture}};
    // Fill_Of reads these shapes at every refresh, so the flame lamps and tank colours follow the
    // fill given here. The burner tips use the constants directly.
    for (const auto &s : sources)
        Drawing_Shape(c, QString::fromLatin1(s.name), -1, Shape::Rectangle, s.colour, 150, 11400,
                      300, 200)
            ->setVisible(false);
    // The arrow pictures the igniters copy.
    for (auto [name, step] : {std::pair{"Left_arrow_image", 0}, std::pair{"Right_arrow_image", 1}}) {
        auto *p = Make_Control<Mimic_Picture>(c, QString::fromLatin1(name));
        p->setKind(Mimic_Picture::Arrow);
        p->setStep(step);
        Place_Twips(p, 600, 11400, 420, 300);
        p->setVisible(false);
    }
    // Symbols of the drawing that stay hidden: valves the panel never draws,
    // and pump symbols without a pump.
    for (int n : {0, 20, 31, 40, 160, 405})
        Drawing_Valve(c, n, 1300, 11500, false)->setVisible(false);
    // Index 2 is missing from this list because it is the DO service pump, made by
    // Build_DO_Service.
    for (int i : {0, 1, 10}) {
        auto *p = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i);
        Place_Twips(p, 1800, 11300, 400, 400);
        p->setVisible(false);
    }
    int hidden = 0;
    Drawing_Pipe(c, QStringLiteral("DO_line"), hidden, Diesel_Oil, Pipe, {5900, 3350, 4500, 3350});
    // The letters P and T stand left of the port boiler's pressure and temperature boxes, in the
    // same rows at 2280 and 2610; they end at 10350, just before those boxes begin at 10400.
    Place_Twips(Make_Control<Value_Box>(c, QStringLiteral("Text1")), 10000, 2280, 350, Box_H);
    Place_Twips(Make_Control<Value_Box>(c, QStringLiteral("Text2")), 10000, 2610, 350, Box_H);
    auto *range = Make_Control<Value_Box>(c, QStringLiteral("Text3"));
    Place_Twips(range, 2400, 11400, 1500, Box_H);
    Item<Value_Box>("Text1")->setText(QStringLiteral("P"));
    Item<Value_Box>("Text2")->setText(QStringLiteral("T"));
    range->setText(QStringLiteral("85 to 450 psi"));
    range->setVisible(false);
    // From here on, controls made by the other builders are hidden. The calls would have no effect
    // if this ran before them.
    Set_Visible("Three_way_VV", 0, false);
    Set_Visible("valve", 400, false);
    // The valve symbols beneath the boilers' three-way symbols. With them hidden, clicks go to
    // Three_way_VV_Click and not to valve_Click.
    for (int n : {424, 425})
        Set_Visible("valve", n, false);
    Set_Visible("HO_DO_label", -1, false);
    Set_Visible("QFO_heater", -1, false);
    Set_Visible("F_burn", -1, false);
}

// ---------------------------------------------------------------------------
// Timer1: the refresh, in its 28 steps.

void FO_Service_and_Burners::Timer1_Timer()
{
    // The steps run in a fixed order. Some depend on it: group A paints the back of valve 191
    // before Show_Change_Over gives it its colours.
    Refocus();                    // 1
    Show_Flame_Lamps();           // 2
    Show_Fuel_Valve_Highlight();  // 3
    Clear_Popup_Closed_Flags();   // 4
    if (auto *l = Item<QLabel>("HO_DO_label"))
        l->setText(STEAM_logicals[14] != 0 ? QStringLiteral("HO") : QStringLiteral("DO")); // 5
    // Runs ahead of step 10 to 12, so the alarm state is shown before the box texts of the same
    // refresh are written.
    for (Value_Box *b : m_tankLamps)
        b->Show_Alarms(); // 6

    const float fuel = STEAM_reals[397]; // 7
    if (auto *l = Item<QLabel>("PFuel_Control_pos"))
        l->setText(Percent_Text(fuel, QStringLiteral("##0.0")));
    // Scales per cent to the green part of the colour: 0 is black, 40 gives 40 * 2.55 = 102, and
    // 100 gives 255. The limits keep a position outside 0 to 100 from leaving the byte.
    if (auto *v = Item<TamskValveV1_2>("valve", 15))
        v->setBodyColour(RGB(0, Nearest_In(double(fuel) * 2.55, 0, 255), 0));

    if (auto *l = Item<QLabel>("Reg_FO_htr_pos")) // 8
        l->setText(Percent_Text(STEAM_reals[144], QStringLiteral("###0")));
    update_regulator(144, Item("Reg_FO_htr", 0), Item("Reg_FO_htr", 1),
                     Item("Reg_FO_htr", 2), Item("Reg_FO_htr", 3));

    Show_Rows(0, Second_Group);                              // 9
    Show_Tanks();                                            // 10 to 12
    // Symbol 0 shows pump 3 and symbol 1 pump 15. The same pairs stand in Pump_Click; if they
    // differ, a click operates another pump than the one drawn.
    Show_Pump_State(this, 0, 3);                             // 13
    Show_Pump_State(this, 1, 15);
    Show_Valves(Group_A, int(std::size(Group_A)));           // 14
    Show_Reliefs();                                          // 15
    Show_Change_Over();                                      // 16
    Show_Igniter_Arrows();                                   // 17
    for (Value_Box *b : m_burnerLamps)                       // 18
        b->Show_Alarms();
    Show_Burners();                                          // 19, 20
    Show_Igniters();                                         // 21
    Show_Fuel_Valves();                                      // 22
    Show_Rows(Second_Group, int(std::size(Rows)));           // 23
    Show_Valves(Group_B, int(std::size(Group_B)));           // 24
    if (auto *relief = Item<TamskValveV1_2>("valve", 18)) { // 25
        // Just the value 1 counts as lifted; any other value of the word draws the valve closed.
        const bool lifted = STEAM_words[7] == 1;
        relief->setOpenTopLeft(lifted);
        relief->setOpenBtmRight(lifted);
    }
    Show_Registers();                                        // 26
    Show_TamskPump_State(this, 2, 41);                       // 27
    Show_Valves(Group_C, int(std::size(Group_C)));           // 28
    Show_Three_Way_Valves();
}

// FO_Flame is indexed by burner number. The lamps array turns that into the Boiler_shape index, so
// burner 3, the port boiler's first, lights shape 10. The pairs must match the lamp entries of the
// Boilers table.
void FO_Service_and_Burners::Show_Flame_Lamps()
{
    const int32_t on = Fill_Of("Green_shape"), off = Fill_Of("Red_shape");
    const int lamps[5] = {0, 4, 5, 10, 11};
    for (int n = 1; n <= 4; ++n) {
        if (auto *lamp = Item<Shape>("Boiler_shape", lamps[n]))
            lamp->setFillColor(FO_Flame[n] ? on : off);
    }
}

void FO_Service_and_Burners::Show_Fuel_Valve_Highlight()
{
    for (int s = 1; s <= 2; ++s) {
        const bool marked = Opened_Controller_Code == s;
        // All the pictures of the set are marked, including those not shown now, so the highlight
        // remains when the valve moves to another step.
        for (QWidget *w : m_fuelValve[s].Elements()) {
            // Holds because Build_Boiler makes every control under these names as a Mimic_Picture.
            auto *p = static_cast<Mimic_Picture *>(w);
            p->setBorderStyle(marked ? 1 : 0);
            p->setBackStyle(marked ? Mimic_Picture::BackOpaque : Mimic_Picture::BackTransparent);
            p->setBackColor(marked ? Highlight : Background_Colour);
        }
    }
}

void FO_Service_and_Burners::Show_Rows(int first, int last)
{
    // last is one past the final row, so the calls (0, 16) and (16, size) cover the table without
    // gap or overlap.
    for (int i = first; i < last; ++i) {
        const Box_Row &r = Rows[i];
        if (auto *b = Item<Value_Box>(r.name, r.index))
            b->setText(Row_Text(r));
    }
}

// Updates colour, temperature and level of the three tanks. The value boxes are used without a
// null check, so the names here must match those Build_Tanks creates.
void FO_Service_and_Burners::Show_Tanks()
{
    // Step 10: the oil in each tank (0 DO, 1 HO, else a mixture).
    for (const Tank &t : Tanks) {
        const int16_t kind = STEAM_integers[t.contents];
        if (auto *v = Item<TamskValveV1_2>("valve", t.symbol))
            v->setFluidColour(Fill_Of(kind == 0 ? "DO_oil"
                                                       : kind == 1 ? "HO_oil" : "HO_DO_oil"));
    }
    // Step 11: the temperatures; step 12: the levels, also the tanks' fill.
    const QString t = QStringLiteral("##0");
    Item<Value_Box>("THO_sett", 1)->setText(Temperature_Text(STEAM_reals[258], t));
    Item<Value_Box>("THO_sett", 2)->setText(Temperature_Text(STEAM_reals[259], t));
    Item<Value_Box>("TDO_sett")->setText(Temperature_Text(STEAM_reals[260], t));
    const struct {
        const char *box;
        int index;
    } levels[3] = {{"ZHO_sett", 1}, {"ZHO_sett", 2}, {"ZDO_sett", -1}};
    // Goes through Tanks and levels in step: i = 0 writes STEAM_reals[249] to ZHO_sett 1 and to
    // tank symbol 4, the starboard tank.
    for (int i = 0; i < 3; ++i) {
        const float level = STEAM_reals[Tanks[i].level];
        Item<Value_Box>(levels[i].box, levels[i].index)
            ->setText(Percent_Text(level, QStringLiteral("##0.0")));
        // The fill gets the limits 0 and 100, while the text above shows the level as the model
        // gives it.
        if (auto *v = Item<TamskValveV1_2>("valve", Tanks[i].symbol))
            v->setLevel(Nearest_In(level, 0, 100));
    }
}

// Paints a list of valves whose symbol index equals their model number. The last argument -1 means
// that no second symbol takes the complementary colours, unlike in Show_Change_Over.
void FO_Service_and_Burners::Show_Valves(const int16_t *valves, int count)
{
    for (int i = 0; i < count; ++i) {
        // The change-over valve takes its colours from the change-over step
        // that follows; here only its back, so that no refresh paints it twice.
        if (valves[i] == 191)
            Show_Valve_Back(this, 191, 191);
        else
            Show_Valve_State(this, valves[i], valves[i], -1);
    }
}

void FO_Service_and_Burners::Show_Reliefs()
{
    const struct {
        int symbol;
        int16_t pump;
    } reliefs[] = {{10, 3}, {16, 15}};
    for (const auto &r : reliefs) {
        // The decision is left to FO_Service, so both panels draw the relief valves by the same
        // rule. Symbols 10 and 16 belong to pumps 3 and 15, and both halves of a symbol open
        // together.
        const bool lifted = FO_Service::Relief_Lifted(r.pump);
        if (auto *v = Item<TamskValveV1_2>("valve", r.symbol)) {
            v->setOpenTopLeft(lifted);
            v->setOpenBtmRight(lifted);
        }
    }
}

void FO_Service_and_Burners::Show_Change_Over()
{
    // The plain colours on the hidden companion, the complementary ones on
    // the change-over valve itself (its back colour stays group A's).
    Show_Valve_State(this, 191, 400, 191);
    auto *t = Item<Tamsk3WayValve>("Three_way_VV", 0);
    if (!t)
        return;
    // Status 0 opens the first way and 3 the second. A status not listed leaves the symbol as it
    // was.
    switch (Status_Code[191]) {
    case 0:
        t->setWay1(true);
        t->setWay2(false);
        break;
    case 3:
        t->setWay1(false);
        t->setWay2(true);
        break;
    case 1:
        // In travel: the two ways blink every refresh.
        t->setWay1(!t->Way1());
        // Coming from a settled state the two ways are opposite, so inverting both makes them
        // alternate.
        t->setWay2(!t->Way2());
        break;
    default:
        break;
    }
}

void FO_Service_and_Burners::Show_Igniter_Arrows()
{
    const bool trainer = Is_Set(Part_Task_Trainer);
    for (int i = 1; i <= 2; ++i) {
        // The arrows appear in the part task trainer alone, and there while the boiler's logical
        // is 0: 21 for starboard, 24 for port. Both igniters of a boiler share that condition.
        const bool shown = trainer && STEAM_logicals[i == 1 ? 21 : 24] == 0;
        Set_Visible("BIGN1_arrow", i, shown);
        Set_Visible("BIGN2_arrow", i, shown);
    }
}

void FO_Service_and_Burners::Show_Burners()
{
    for (int k = 0; k <= 3; ++k) {
        // Logicals 15 to 18 belong to tips 0 to 3; any value but 0 means heavy oil, and 0 means
        // diesel oil.
        if (auto *tip = Item<Shape>("Burner_tip", k))
            tip->setFillColor(STEAM_logicals[15 + k] != 0 ? Heavy_Oil : Diesel_Oil);
    }
    // The flame logicals alternate between the boilers while the shapes go boiler by boiler, so 2
    // and 3 change places: shape 2, starboard burner 2, reads logical 3, and shape 3, port burner
    // 1, reads logical 2.
    const int16_t flames[5] = {0, 1, 3, 2, 4};
    for (int i = 1; i <= 4; ++i) {
        if (auto *flame = Item<Shape>("Burner_shape", i))
            flame->setFillColor(STEAM_logicals[flames[i]] != 0 ? Lamp_Red : No_Flame);
    }
}

void FO_Service_and_Burners::Show_Igniters()
{
    auto *left = Item<Mimic_Picture>("Left_arrow_image");
    auto *right = Item<Mimic_Picture>("Right_arrow_image");
    const struct {
        const char *in, *out, *arrow;
        // For igniter 1 this gives 71 + 1 = 72 for starboard and 73 for port; for igniter 2, 74
        // and 75. The base is one below the first logical because i starts at 1.
        int16_t logical; // of boiler i: logical + i
    } igniters[] = {{"Ign1_shape_in", "Ign1_shape_out", "BIGN1_arrow", 71},
                    {"Ign2_shape_in", "Ign2_shape_out", "BIGN2_arrow", 73}};
    for (const auto &g : igniters) {
        for (int i = 1; i <= 2; ++i) {
            const bool in = STEAM_logicals[g.logical + i] != 0;
            Set_Visible(g.in, i, in);
            Set_Visible(g.out, i, !in);
            // An inserted igniter gets the left arrow, pointing away from the furnace, and a
            // withdrawn one the right arrow. This sets the arrow's direction; whether it is seen
            // was decided in Show_Igniter_Arrows.
            Mimic_Picture *source = in ? left : right;
            if (auto *arrow = Item<Mimic_Picture>(g.arrow, i); arrow && source)
                arrow->setStep(source->Step());
        }
    }
}

void FO_Service_and_Burners::Show_Fuel_Valves()
{
    for (int s = 1; s <= 2; ++s) {
        const float position = STEAM_reals[s == 1 ? 193 : 194];
        if (auto *l = Item<QLabel>("V_fuel_pos", s))
            l->setText(Percent_Text(position, QStringLiteral("###0")));
        // Regulator_Step turns the position into the number of the picture to show, which has to
        // be one of the four that Build_Boiler made.
        m_fuelValve[s].Show(Regulator_Step(position));
    }
}

void FO_Service_and_Burners::Show_Registers()
{
    for (int b = 1; b <= 4; ++b) {
        // One position drives both halves of a register, so top and bottom show the same step.
        const int k = Damper_Class(STEAM_reals[Register_Real[b]]);
        m_registerTop[b].Show(k);
        m_registerBot[b].Show(k);
    }
}

void FO_Service_and_Burners::Show_Three_Way_Valves()
{
    // First and third ways: 424 (port) open to the main on its third way
    // when closed, 425 (starboard) on its first; in travel both show open.
    const struct {
        int16_t valve;
        int index;
        bool closedFirst; // the first way's flag while the valve is closed
    } valves[] = {{424, 2, false}, {425, 1, true}};
    // 424 goes with symbol 2 and 425 with symbol 1, the boiler numbers, which is why the indices
    // run opposite to the valve numbers.
    for (const auto &v : valves) {
        Show_Valve_State(this, v.valve, v.valve, -1);
        auto *t = Item<Tamsk3WayValve>("Three_way_VV", v.index);
        if (!t)
            continue;
        const int16_t code = Status_Code[v.valve];
        if (code == 0 || code == 3) {
            // For 424, status 0 gives first = false, so its third way is open; status 3 turns this
            // round. For 425, status 0 opens the first way and status 3 the third. The symbols are
            // rotated differently, hence the opposite flags.
            const bool first = code == 0 ? v.closedFirst : !v.closedFirst;
            t->setWay1(first);
            t->setWay3(!first);
        } else {
            t->setWay1(true);
            t->setWay3(true);
        }
    }
}

// ---------------------------------------------------------------------------
// Clicks

void FO_Service_and_Burners::valve_Click(int n)
{
    // This and the unloading below come before the permission check, so the click ends the
    // highlight and closes the notice even on a station that may not operate valves.
    Opened_Controller_Code = 0; // the fuel-valve highlight ends
    Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    if (!Control_PC_Allowed())
        return;
    // The burners' solenoid valves (202, 203, 209, 210), the recirculation valves (208, 215) and
    // the trip valves (216, 217).
    const bool solenoid = n == 202 || n == 203 || n == 208 || n == 209 || n == 210 || n == 215
                          || n == 216 || n == 217;
    // 10, 16 and 18 are the relief valves. They open the same notice as the solenoid group, and
    // Solenoid_Valve_Info tells the two cases apart.
    if (solenoid || n == 10 || n == 16 || n == 18) {
        // The notices only inform: these valves move by themselves or from
        // burner management.
        Solenoid_Valve_Info = VB_Flag(solenoid);
        // Set ahead of the opening call, so that the panel's position is known when the notice
        // opens.
        Popup_Caller_Left = CLng(Left_Of(this));
        Open_Valve_Control_P_Relief(this);
        return;
    }
    // The tanks, the fuel control valve and 196 have no pop-up of their own;
    // none opens, so no pop-up ever shows another valve than the one clicked.
    if (n == 2 || n == 3 || n == 4 || n == 15 || n == 20)
        return;
    // The selection has to come first, since Open_Valve_Control is told the panel but not the
    // valve.
    Select_Valve(int16_t(n));
    if (n == 196)
        return;
    Open_Valve_Control(this);
}

void FO_Service_and_Burners::Three_way_VV_Click(int index)
{
    // In the order of the symbol index: 0 the change-over valve, 1 the starboard boiler, 2 the
    // port boiler. Unlike valve_Click, this asks for no control-PC permission before opening.
    static const int16_t valves[3] = {191, 425, 424};
    // Opened where the pop-up places itself, not beside this panel; the
    // highlight stays.
    if (index >= 0 && index <= 2)
        Valve_Symbol_Click(valves[index], Operator_Gate::Anyone, Popup_Place::Own_Place);
}

void FO_Service_and_Burners::Pump_Click(int index, bool tamsk)
{
    // Symbol index to model pump: 3 and 15 are the FO supply pumps, 41 the DO service pump. Index
    // 10 of the hidden symbols falls to the range check.
    static const int16_t pumps[3] = {3, 15, 41};
    if (index < 0 || index > 2)
        return; // the hidden symbols name no pump
    // No control-PC check here: the pop-up's buttons make it. The DO service
    // pump has no standby.
    Pump_Symbol_Click(pumps[index], -1, !(index == 2 && tamsk), false);
}

// Called by the two Fuel Oil Control buttons with the boiler's code, 1 starboard or 2 port, and
// passes it on together with this panel as the caller.
void FO_Service_and_Burners::Fuel_Oil_Control_Click(int16_t code)
{
    Show_Combustion_Group_From(this, code);
}
