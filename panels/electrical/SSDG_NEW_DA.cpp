/*
 * Builds the diesel alternator's panel once from tables and then repaints it from the plant arrays
 * on each timer tick. Form_Load creates every control under a name and an index, and Timer1_Timer
 * finds it again by the same pair, so the two must agree. A click colours nothing itself: it sends
 * an input, opens a pop-up or changes panel, and the machine buttons take their colours from the
 * state characters read at a later tick. The valve and value tables serve both building and
 * refreshing, so a row added there reaches both.
 */
#include "SSDG_NEW_DA.h"

#include "Alternator_Values.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Regulator_Displays.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Colours are packed with red in the lowest byte, then green, then blue. Yellow is therefore
// 0xFFFF, red plus green, where web order would make the same number cyan.
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Green = 0xFF00;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Magenta = 0xFF00FF;
constexpr double Font = 8;

using alternator::Valve_Row;
using alternator::Shown;
// Symbol index to model valve. The drawn symbols without a row are 18, 26, 30, 32, 33 and 34; they
// get no tool tip and Timer1 leaves their look alone.
constexpr Valve_Row Valve_Table[] = {
    {0, 361},  {1, 400},  {2, 401},  {3, 362},  {4, 402},  {5, 403},  {12, 406}, {19, 347},
    {20, 408}, {24, 345}, {27, 348}, {28, 350}, {31, 589}, {37, 349}, {38, 351},
};
// The symbols that close the pop-ups and open none; 30 is the relief valve.
bool Inert(int k)
{
    // These are the drawn symbols with no row in Valve_Table, apart from 30. Without this test a
    // click on one would open Valve_Control with no valve selected for it.
    return k == 18 || k == 26 || k == 32 || k == 33 || k == 34;
}

// One value box: name and index identify the control, -1 standing for a control without an index,
// and the rest says what it shows and which alarms it carries.
struct Box_Row {
    const char *name;
    int index;
    const char *caption;
    // Index into STEAM_reals, read at every refresh.
    int16_t real;
    Shown how;
    int16_t n;   // electrical alarm n (alarm 350 + n), 0 none
    // Pressures, levels and the valve opening use low, temperatures use high, and 0 means none.
    // Where n is set the row is 350 + n: LO Pressure has n 18 and low 368.
    int16_t low; // set-point editor row
    int16_t high;
};
// The order is the layout: the first eight rows fill the left column and the rest the right.
constexpr Box_Row Boxes[] = {
    {"ALT_rpm", 1, "Speed", 45, Shown::Rpm, 0, 0, 0},
    {"Plub", 1, "LO Pressure", 508, Shown::Pressure, 18, 368, 0},
    {"Tlub", 1, "LO Temperature", 706, Shown::Temperature, 24, 0, 374},
    {"Zsump", 1, "LO Sump Level", 710, Shown::Level, 30, 380, 0},
    {"Pjack", 1, "JCW Pressure", 704, Shown::Pressure, 25, 375, 0},
    {"Tjack", 1, "JCW Temperature", 512, Shown::Temperature, 19, 0, 369},
    {"Zjcw", -1, "JCW Temp. Valve", 505, Shown::Opening, 31, 381, 0},
    {"Pdalt", 1, "FO Pressure", 708, Shown::Pressure, 22, 372, 0},
    {"PCA30", -1, "Starting Air", 325, Shown::Pressure, 0, 48, 0},
    {"Tair", -1, "Air Temperature", 531, Shown::Temperature, 32, 0, 382},
    {"Tscav", -1, "Scavenge Temp.", 534, Shown::Temperature, 29, 0, 379},
    {"Texhaust", 1, "Exhaust Temp.", 506, Shown::Temperature, 26, 0, 376},
};

} // namespace

SSDG_NEW_DA::SSDG_NEW_DA()
    : Mimic_Panel(QStringLiteral("SSDG_NEW_DA"), QStringLiteral("SSDG"), Refresh_Interval,
                  Form_Width, Form_Height)
{}

int16_t SSDG_NEW_DA::Valve_Of(int k)
{
    return alternator::Valve_Of(Valve_Table, k);
}

// ---------------------------------------------------------------------------
// Form_Load

void SSDG_NEW_DA::Form_Load()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Heading"), -1, QStringLiteral("Diesel Alternator"), 0, 120,
                  Form_Width, 460, 14, true, Qt::AlignCenter);

    // The machine and its controls.
    Drawing_Shape(c, QStringLiteral("DA1_shape"), -1, Shape::Rectangle, 0xC0FFFF, 300, 750,
                  4200, 2700)
        ->setBorderWidth(2);
    Drawing_Label(c, QStringLiteral("Control_label"), -1, QStringLiteral("D/A Control"), 400, 820,
                  4000, 340, 10, true, Qt::AlignCenter);
    const struct {
        const char *name;
        const char *caption;
        const int16_t *table;
        double left, top;
    } buttons[5] = {{"ON_SSDG", "START", Gen_Start_DI, 500, 1300},
                    {"OFF_SSDG", "STOP", Gen_Stop_DI, 1800, 1300},
                    {"MAN_SSDG", "MAN", Gen_Man_DI, 500, 2000},
                    {"AUTO_SSDG", "AUTO", Gen_Auto_DI, 1800, 2000},
                    {"SBY1_SSDG", "S/B", Gen_SBY1_DI, 3100, 2000}};
    for (const auto &b : buttons) {
        auto *button = Add_Button(QString::fromLatin1(b.name), -1, QString::fromLatin1(b.caption),
                                  b.left, b.top, 1100, 500);
        // The button keeps a copy of the pointer. The buttons array ends with Form_Load, so a
        // lambda holding a reference to b would dangle by the first click.
        const int16_t *table = b.table;
        connect(button, &QPushButton::clicked, this,
                [this, table] { Machine_Button_Click(table); });
    }
    Drawing_Label(c, QStringLiteral("Alternator_label"), -1, QStringLiteral("Alternator"), 3100,
                  1380, 1300, 340, 9, true, Qt::AlignCenter);

    // The values in two columns.
    int row = 0;
    for (const Box_Row &b : Boxes) {
        // Row 9, Air Temperature, goes to the right column at x 8900 and y 800 + (9 - 8) * 380 =
        // 1180.
        const double x = row < 8 ? 5000 : 8900;
        const double y = 800 + (row < 8 ? row : row - 8) * 380;
        Drawing_Label(c, QStringLiteral("Value_label"), row, QString::fromLatin1(b.caption), x, y,
                      2000, 300, Font, true);
        Value_Box *box = Add_Value_Box(QString::fromLatin1(b.name), b.index, x + 2000, y, 1400,
                                       300);
        // The high row is the second argument and the low row the third. Speed has neither and
        // gets no call.
        if (b.low != 0 || b.high != 0)
            box->Set_Alarms(0, b.high, b.low, 0);
        ++row;
    }
    // Has to follow the loop, as the speed box can be found by name only once it exists.
    Operator_Only(Control<QWidget>(this, QStringLiteral("ALT_rpm"), 1));

    // The jacket-water temperature valve, its opening shown as a level.
    auto *jcw = Make_Control<TamskValveV1_2>(c, QStringLiteral("Z_JCW"));
    jcw->setValveType(TamskValveV1_2::Control);
    Place_Twips(jcw, 500, 3700, 600, 600);
    Drawing_Label(c, QStringLiteral("JCW_label"), -1, QStringLiteral("JCW Temp. Valve"), 1150,
                  3850, 2200, 300, Font, true);

    // The electric pumps: the LO pump (47, through Command2) and the D/A's
    // pre-lube pump (8).
    const struct {
        int index;
        const char *caption;
        double left;
    } pumps[2] = {{0, "LO Pump", 5000}, {1, "Pre-Lube Pump", 7000}};
    for (const auto &p : pumps) {
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), p.index);
        Place_Twips(pump, p.left, 3900, 600, 600);
        pump->setCursor(Qt::PointingHandCursor);
        connect(pump, &DeviVuzPump::Click, this, [this](int i) { TamskPump1_Click(i); });
        Drawing_Label(c, QStringLiteral("Pump_label"), p.index, QString::fromLatin1(p.caption),
                      p.left + 650, 4050, 1400, 300, Font, true);
    }
    // The LO pump's pop-up is reached through this small button, because a click on the pump
    // symbol itself only closes Pump_Control. The button has no caption, so the tool tip names it.
    auto *c2 = Add_Button(QStringLiteral("Command2"), -1, QString(), 5700, 4500, 400, 300);
    c2->setToolTip(QStringLiteral("LO pump"));
    connect(c2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The line valves, in rows of eight.
    const struct {
        const char *caption;
        int symbols[8];
        // The count is needed because the unused places of symbols are filled with 0, and 0 is
        // itself a symbol, the first of the lube-oil line.
        int count;
    } lines[4] = {{"Lube Oil", {0, 1, 2, 3, 4, 5, 18}, 7},
                  {"Jacket Cooling Water", {12, 19, 20, 24, 26, 27, 28}, 7},
                  {"Fuel Oil / Charge Air", {30, 31, 32, 33, 34}, 5},
                  {"Air / Sea Water", {37, 38}, 2}};
    for (int l = 0; l < 4; ++l) {
        const double y = 5100 + l * 850;
        Drawing_Label(c, QStringLiteral("Line_label"), l, QString::fromLatin1(lines[l].caption),
                      300, y + 100, 2600, 300, Font, true);
        for (int k = 0; k < lines[l].count; ++k) {
            // Copied to a local so that the lambda holds the number itself. Symbol 24, fourth in
            // the second line, lands at x 3500 + 3 * 1100 = 6800 and y 5950 + 250 = 6200.
            const int symbol = lines[l].symbols[k];
            auto *v = Drawing_Valve(c, symbol, 3500 + k * 1100, y + 250, false,
                                    symbol == 30 ? TamskValveV1_2::Relief : 0);
            v->setCursor(Qt::PointingHandCursor);
            if (const int16_t n = Valve_Of(symbol))
                v->setToolTip(QStringLiteral("Valve %1").arg(n));
            connect(v, &TamskValveV1_2::Click, this, [this, symbol] { valve_Click(symbol); });
        }
    }

    auto *cooling = Add_Button(QStringLiteral("Command1"), -1, QStringLiteral("Cooling"), 3000,
                               8750, 2400, 450);
    connect(cooling, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("Salt_Water_NEW"), Navigation::Switch); });
    auto *tank = Add_Button(QStringLiteral("Command10"), -1, QStringLiteral("DO Tank"), 7200,
                            8750, 2400, 450);
    connect(tank, &QPushButton::clicked, this,
            [this] { Navigate(QStringLiteral("FO_Service_and_Burners"), Navigation::Switch); });
    Make_dummybox();
}

// ---------------------------------------------------------------------------
// Handlers

void SSDG_NEW_DA::Machine_Button_Click(const int16_t *table)
{
    // Set ahead of the checks, so that a refused click asks for the refocus too.
    Refocus_Pending = true;
    if (!Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator))
        return;
    // The input tables are indexed by machine number, and the diesel alternator is machine 1.
    Send_PC_Digital_Input(table[1]);
}

void SSDG_NEW_DA::TamskPump1_Click(int i)
{
    // Only symbol 1, the pre-lube pump, opens a pop-up; symbol 0 closes whatever pump pop-up is
    // up.
    if (i == 1) {
        Pump_Symbol_Click(8, -1, false, false);
        return;
    }
    Unload_Panel(QStringLiteral("Pump_Control"));
}

void SSDG_NEW_DA::Command2_Click()
{
    Pump_Symbol_Click(47, -1, false, false);
}

void SSDG_NEW_DA::valve_Click(int k)
{
    if (!Control_PC_Allowed())
        return;
    // Both kinds of valve pop-up go before the symbol is looked at. A click on an inert symbol
    // thus ends with neither open, and a change between the relief valve and another never leaves
    // two.
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    if (Inert(k))
        return;
    if (k == 30) {
        // The panel's left edge is stored first, since the call that opens the relief pop-up
        // passes only the panel.
        Popup_Caller_Left = CLng(Left_Of(this));
        Open_Valve_Control_P_Relief(this);
        return;
    }
    // The selection must precede the opening. Of the drawn symbols, those that get this far all
    // have a row in Valve_Table.
    if (const int16_t v = Valve_Of(k))
        Select_Valve(v);
    Open_Valve_Control(this);
}

// ---------------------------------------------------------------------------
// Timer1

void SSDG_NEW_DA::Timer1_Timer()
{
    Refocus();
    Clear_Popup_Closed_Flags();

    for (const Box_Row &b : Boxes) {
        QWidget *box = Control<QWidget>(this, QString::fromLatin1(b.name), b.index);
        if (b.n != 0)
            update_alarm_colour(b.n, box);
        // The cast also gives null for a box that was not found, which then simply gets no text.
        if (auto *v = qobject_cast<Value_Box *>(box))
            v->setText(
                alternator::Box_Text(b.how, STEAM_reals[b.real], QStringLiteral(" %")));
    }
    // Starting Air has n 0 and was passed over by the alarm colouring above, so its lamp comes
    // from alarm 48 here, the same number as its set-point row.
    Show_Alarm_Group_Lamp(Control<QWidget>(this, QStringLiteral("PCA30")), 48);
    // 374 is 350 + 24, the alarm the loop has already handled for this box. Running after the
    // loop, this call has the last word wherever both colour it.
    Show_Alarm_Group_Lamp(Control<QWidget>(this, QStringLiteral("Tlub"), 1), 374);
    if (auto *jcw = Control<TamskValveV1_2>(this, QStringLiteral("Z_JCW"))) {
        // The opening as its level and in the valves' red-to-green shade.
        const int32_t opening = Nearest_In(STEAM_reals[505], 0, 100);
        jcw->setLevel(opening);
        const int c = Valve_Colour_Part(int16_t(opening));
        // Red falls as green rises: a colour part of 51 gives RGB(204, 51, 0). Open and closed
        // colours are set alike, so the shade shows whichever of the two the symbol draws.
        jcw->setColourOpen(RGB(255 - c, c, 0));
        jcw->setColourClosed(RGB(255 - c, c, 0));
    }

    // The pairing of symbol and pump matches the click handlers: 0 with pump 47, 1 with pump 8.
    Show_TamskPump_State(this, 0, 47);
    Show_TamskPump_State(this, 1, 8);

    for (const Valve_Row &r : Valve_Table)
        Show_Valve_State(this, r.valve, r.symbol, -1);

    // Both '2' and '3' count as running. START and STOP are coloured from the one flag, so exactly
    // one of them is lit.
    const bool running = State_Char(426) == '2' || State_Char(426) == '3';
    Set_BackColor(Control<QWidget>(this, QStringLiteral("ON_SSDG")), running ? Green : Grey);
    Set_BackColor(Control<QWidget>(this, QStringLiteral("OFF_SSDG")), running ? Grey : White);
    // Any character but '1' shows as manual, so one of MAN and AUTO is always lit; stand-by is
    // read separately and may light beside either.
    const bool automatic = State_Char(403) == '1';
    Set_BackColor(Control<QWidget>(this, QStringLiteral("MAN_SSDG")), automatic ? Grey : Yellow);
    Set_BackColor(Control<QWidget>(this, QStringLiteral("AUTO_SSDG")), automatic ? Magenta : Grey);
    Set_BackColor(Control<QWidget>(this, QStringLiteral("SBY1_SSDG")),
                  State_Char(405) == '1' ? Yellow : Grey);
}
