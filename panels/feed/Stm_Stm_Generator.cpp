/*
 * Draws the low-pressure steam generator mimic and answers its clicks. Form_Load builds the
 * picture once from its supply, generator and consumer parts, and Timer1_Timer then refreshes
 * texts, colours and valve symbols from STEAM_reals and Status_Code. The two halves meet through
 * control names and indexes, so a name given while building has to be spelled the same way in the
 * refresh. The Consumers table ties each consumer's model valve to its mirror symbol, and the
 * building, the refresh, the clicks and the reduction valve's colour all read it. Symbol clicks go
 * to valve_Click, which selects a model valve before it opens the pop-up.
 */
#include "Stm_Stm_Generator.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Regulator_Displays.h"
#include "Regulator_Pictures.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Valve_Control_P_Relief.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

// Table order is the order of the rows from the top. Mirror indexes have to be unique, stay clear
// of 0 to 3 and 21, which name other symbols, and not exceed 188, above which valve_Click takes an
// index for a model valve number.
const Stm_Stm_Generator::Consumer Stm_Stm_Generator::Consumers[9] = {
    {"Port Deep Tk", 591, 30}, {"Stbd Deep Tk", 593, 31}, {"Port Sett Tk", 190, 32},
    {"Stbd Sett Tk", 189, 33}, {"LO Purifier", 554, 34},  {"ME Sump", 590, 35},
    {"Slop Tk", 599, 36},      {"T/A LO", 573, 37},       {"FO Heater", 592, 5},
};

namespace {

constexpr int32_t Steam = RGB(160, 0, 160);
constexpr int32_t LP_Steam = RGB(200, 80, 200);
// Also the background of the labels laid on the vessel and in the consumer rows, so that text and
// fill match.
constexpr int32_t Vessel_Fill = RGB(214, 214, 214);
constexpr int Pipe = 3;
constexpr double Font = 8;
constexpr double Box_W = 1150;
constexpr double Box_H = 285;

// Where the plant is drawn (design twips): the supply line, the generator,
// the consumer main and its rows.
constexpr double Supply_Y = 2400;
// The shell spans y 3600 to 7000 and its centre line is x 8300 + 2600 / 2 = 9600. The supply leg
// and the coil use 9600 as a literal, so moving the generator sideways means changing them too.
constexpr double Gen_Left = 8300, Gen_Top = 3600, Gen_W = 2600, Gen_H = 3400;
constexpr double Main_Y = 8200;
constexpr double Header_X = 12000;
constexpr double First_Row = 1600;
// The last of the nine rows lies at 1600 + 8 * 800 = 8000, just above the main at 8200; a tenth
// row or a wider step would run past it.
constexpr double Row_Step = 800;

// The refresh order of the model valves' own symbols.
constexpr int16_t Refreshed[] = {580, 581, 582, 577, 189, 190, 554, 590, 591, 593, 599, 573, 592};

// 40 psi in bar, as the single the comparison takes.
const float Demand_Pressure = float(40 / 14.5);

// Writes to a QLabel or a QLineEdit found by name. Another kind of control, or a name that is not
// found, is passed over without notice, so a misspelt name shows up only as a text that does not
// change.
void Set_Text(QWidget *w, const char *name, const QString &text)
{
    if (auto *b = Control<QWidget>(w, QString::fromLatin1(name))) {
        if (auto *l = qobject_cast<QLabel *>(b))
            l->setText(text);
        else if (auto *e = qobject_cast<QLineEdit *>(b))
            e->setText(text);
    }
}

} // namespace

Stm_Stm_Generator::Stm_Stm_Generator()
    : Mimic_Panel(QStringLiteral("Stm_Stm_Generator"),
                  QStringLiteral("Contaminated Steam Evaporator"))
{}

int Stm_Stm_Generator::Reduction_Green()
{
    // The pressure is compared in bar: 40 psi / 14.5 is about 2.76. The test is strict, so a
    // pressure equal to the limit goes on to the count of open valves.
    if (STEAM_reals[150] < Demand_Pressure)
        return 255;
    int open = 0;
    // Only status 3 counts; a supply valve in another state adds nothing.
    for (const Consumer &c : Consumers)
        open += Status_Code[c.valve] == 3 ? 1 : 0;
    // All nine open give 40 + 20 * 9 = 220, which stays below the 255 used for low pressure. An
    // eleventh consumer would make 260, more than a colour byte holds.
    return 40 + 20 * open;
}

// Turns the level into whole steps from 0 to 50: 0.5 gives 25, while 1.2 is held at 50 and -0.1 at
// 0.
int Stm_Stm_Generator::Gauge_Glass_Level(float level)
{
    if (level > 1)
        return 50;
    if (level < 0)
        return 0;
    return int(nearest(double(level) * 50));
}

// ---------------------------------------------------------------------------
// Building

QLabel *Stm_Stm_Generator::Add_Caption(const QString &text, double l, double t, double w,
                                       double h, Qt::Alignment align)
{
    // The counter gives each caption an index of its own in the order of the calls, so a caption
    // added early shifts the indexes of the later ones.
    QLabel *label = Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                                  text, l, t, w, h, Font, true, align);
    label->setWordWrap(true);
    return label;
}

// The points are x, y pairs, one corner after another. Pipes drawn here share the counter m_steam;
// the coil and the consumer rows use other names with counters of their own.
void Stm_Stm_Generator::Steam_Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Steam_line"), m_steam, Steam, Pipe, points);
}

void Stm_Stm_Generator::Add_Valve(int i, double x, double y, bool vertical, int type)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, i, x, y, vertical, type);
    v->setCursor(Qt::PointingHandCursor);
    // The index is captured by value because the click comes after Add_Valve has returned.
    connect(v, &TamskValveV1_2::Click, this, [this, i] { valve_Click(i); });
}

void Stm_Stm_Generator::Form_Load()
{
    Drawing_Label(TamskStretch1, QStringLiteral("Title_label"), -1,
                  QStringLiteral("Low Pressure Steam Generator"), 300, 100, 7000, 450, 15, true);
    Build_Supply();
    Build_Generator();
    Build_Consumers();
    auto *feed = Add_Button(QStringLiteral("Command2"), -1, QStringLiteral("T/bines + Feed"), 300,
                            11000, 1900, 450);
    auto *cond = Add_Button(QStringLiteral("Command3"), -1, QStringLiteral("Conden- sate"), 2400,
                            11000, 1600, 450);
    connect(feed, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cond, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void Stm_Stm_Generator::Build_Supply()
{
    QWidget *c = TamskStretch1;
    // The de-superheated steam through both regulators into the coil.
    Add_Caption(QStringLiteral("De-superheated Steam"), 300, Supply_Y - 650, 2200);
    // The run ends at x 9600, y 4200, inside the shell, where the coil line of Build_Generator
    // takes over; the two points have to agree.
    Steam_Pipe({300, Supply_Y, 9600, Supply_Y, 9600, Gen_Top + 600});
    Add_Valve(580, 1300, Supply_Y, false);
    Drawing_Regulator(c, QStringLiteral("Reg_875_225"), 3300, Supply_Y);
    Add_Valve(581, 4700, Supply_Y, false);
    Drawing_Regulator(c, QStringLiteral("Reg_120"), 6300, Supply_Y);
    Add_Valve(582, 7700, Supply_Y, false);
    const struct {
        const char *box, *rating;
        double left;
    } stations[3] = {{"P_875_desup_out", "Label_875", 1900},
                     {"P_225", "Label_225", 5000},
                     {"P_120", "Label_120", 6900}};
    // The rating label under each box is created empty: its text depends on the chosen units, and
    // Show_Ratings writes it at every refresh. It is 700 twips wider than the box because its
    // texts are longer than a reading.
    for (const auto &s : stations) {
        Value_Box *b = Add_Value_Box(QString::fromLatin1(s.box), -1, s.left, Supply_Y + 300,
                                     Box_W, Box_H);
        Set_Font_Size(b, Font);
        b->setAlignment(Qt::AlignCenter);
        Drawing_Label(c, QString::fromLatin1(s.rating), -1, QString(), s.left - 300,
                      Supply_Y + 650, Box_W + 700, 255, Font, true, Qt::AlignCenter);
    }
    // The two names differ in case, Reg_ and REG_, and Show_Values uses the same spelling. The 0 %
    // stands until the first refresh.
    for (const auto &[name, left] : {std::pair{"Reg_875_225_pos", 2700.0},
                                     std::pair{"REG_120_pos", 5700.0}})
        Drawing_Label(c, QString::fromLatin1(name), -1, QStringLiteral("0 %"), left,
                      Supply_Y - 950, 1200, 255, Font, true, Qt::AlignCenter);
}

void Stm_Stm_Generator::Build_Generator()
{
    QWidget *c = TamskStretch1;
    Drawing_Shape(c, QStringLiteral("Generator_shape"), -1, Shape::RoundedRectangle, Vessel_Fill,
                  Gen_Left, Gen_Top, Gen_W, Gen_H)
        ->setBorderWidth(2);
    QLabel *name = Add_Caption(QStringLiteral("LP Steam Generator"), Gen_Left + 200,
                               Gen_Top + 1500, Gen_W - 400, 500, Qt::AlignCenter);
    Set_BackColor(name, Vessel_Fill);
    // The heating coil, its drain back to the condensate system.
    int coil = 0;
    // The coil runs down from y 4200 to 6500 and out to x 8000, which is 300 twips left of the
    // shell's edge at 8300, so the drain is seen leaving the vessel.
    Drawing_Pipe(c, QStringLiteral("Coil_line"), coil, Steam, 2,
                 {9600, Gen_Top + 600, 9600, Gen_Top + Gen_H - 500, 8000, Gen_Top + Gen_H - 500});
    Add_Caption(QStringLiteral("Drains"), 6800, Gen_Top + Gen_H - 650, 1100);

    // The gauge glass beside the shell.
    auto *glass = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), Gauge_Glass);
    // A level bar, though it sits in the valve array under index 21. The refresh sets its level,
    // and a permitted click on it closes the valve pop-ups without opening one.
    glass->setValveType(TamskValveV1_2::LevelBar);
    glass->setFluidColour(RGB(0, 128, 255));
    Place_Twips(glass, Gen_Left + Gen_W + 150, Gen_Top + 800, 300, 1800);
    connect(glass, &TamskValveV1_2::Click, this, [this] { valve_Click(Gauge_Glass); });

    // The safety valves on the shell, the spare symbol between them.
    const double top = Gen_Top - 500;
    Steam_Pipe({Gen_Left + 500, Gen_Top, Gen_Left + 500, top});
    Steam_Pipe({Gen_Left + 2100, Gen_Top, Gen_Left + 2100, top});
    // Symbols 0, 1 and 2 are in neither Refreshed nor the mirror column, so the timer leaves them
    // as they are drawn.
    Add_Valve(Relief_1, Gen_Left + 500, top, true, TamskValveV1_2::Relief);
    Add_Valve(Relief_2, Gen_Left + 2100, top, true, TamskValveV1_2::Relief);
    Add_Valve(Close_Only, Gen_Left + 1300, Gen_Top + 300, false);
    Add_Caption(QStringLiteral("Relief Valves"), Gen_Left + 700, top - 300, 1300, 255,
                Qt::AlignCenter);

    // The steam out: to deck through 577, to the consumers through the
    // reduction valve.
    Steam_Pipe({Gen_Left + Gen_W / 2, Gen_Top + Gen_H, Gen_Left + Gen_W / 2, Main_Y,
                Header_X, Main_Y});
    Steam_Pipe({Gen_Left + Gen_W / 2, 9600, 3000, 9600});
    Add_Valve(577, 6500, 9600, false);
    Add_Caption(QStringLiteral("Steam to Deck"), 2500, 9250, 1600);
    Value_Box *deck = Add_Value_Box(QStringLiteral("P_stm_DECK"), -1, 4300, 9750, Box_W, Box_H);
    // Given the name valve and index 3 so that the refresh can find it and set its colour. It does
    // not go through Add_Valve, so cursor and click are set up here.
    auto *reduction = Make_Control<TamskValveV1_2>(c, QStringLiteral("valve"), Reduction);
    reduction->setValveType(TamskValveV1_2::Control);
    Place_Twips(reduction, 10900, Main_Y - 490, 560, 700);
    reduction->setCursor(Qt::PointingHandCursor);
    connect(reduction, &TamskValveV1_2::Click, this, [this] { valve_Click(Reduction); });
    // Shows STEAM_reals 150, the same pressure that Reduction_Green tests.
    Value_Box *main = Add_Value_Box(QStringLiteral("P_stm_BUNK"), -1, 10600, Main_Y + 250, Box_W,
                                    Box_H);
    for (Value_Box *b : {deck, main}) {
        Set_Font_Size(b, Font);
        b->setAlignment(Qt::AlignCenter);
    }
}

void Stm_Stm_Generator::Build_Consumers()
{
    // The consumer main up the header; each row from its supply valve to
    // the consumer and on to its mirror symbol.
    Steam_Pipe({Header_X, Main_Y, Header_X, First_Row});
    // Declared outside the loop so that the row lines share one counter.
    int leg = 0;
    for (int k = 0; k < 9; ++k) {
        const Consumer &r = Consumers[k];
        const double y = First_Row + k * Row_Step;
        Drawing_Pipe(TamskStretch1, QStringLiteral("Row_line"), leg, LP_Steam, 2,
                     {Header_X, y, 15600, y});
        Add_Valve(r.valve, 12600, y, false);
        QLabel *name = Add_Caption(QString::fromLatin1(r.label), 13100, y - 180, 1700, 360,
                                   Qt::AlignCenter);
        name->setFrameShape(QFrame::Box);
        Set_BackColor(name, Vessel_Fill);
        // Both symbols of a row lead to the same valve: in the first row 591 is selected by its
        // own number, and mirror 30 is looked up in Consumers and gives 591.
        Add_Valve(r.mirror, 15300, y, false);
    }
}

// ---------------------------------------------------------------------------
// Handlers

void Stm_Stm_Generator::valve_Click(int i)
{
    // Tested before anything is touched, so a refused click leaves the open pop-ups alone.
    if (!Control_PC_Allowed())                                       // 1
        return;
    // Both kinds are closed for every permitted click, even on a symbol that opens nothing, so no
    // pop-up for an earlier valve stays beside the new one.
    Unload_Panel(QStringLiteral("Valve_Control"));                   // 2
    Unload_Panel(QStringLiteral("Valve_Control_P_Relief"));
    if (i == Relief_1 || i == Relief_2 || i == Reduction) {          // 3, 4
        Popup_Caller_Left = CLng(Left_Of(this));
        Open_Valve_Control_P_Relief(this);
        if (i == Reduction) {
            // The texts are replaced after opening because the pop-up has to exist before it can
            // be looked up by name. If the lookup fails, the pop-up keeps its own wording.
            if (auto *p = qobject_cast<Valve_Control_P_Relief *>(
                    Panel(QStringLiteral("Valve_Control_P_Relief")))) {
                p->Label1[0]->setText(QStringLiteral("Pressure Reduction Valve"));
                p->Label1[1]->setText(QStringLiteral("Valve is self adjusting"));
                p->Label1[2]->setText(QString());
            }
        }
        return;
    }
    if (i == Close_Only)                                             // 5
        return;
    bool selected = false;
    // The model valves drawn here start at 189 and the mirrors lie below that, so 580 is selected
    // directly while 30 is left to the table. A model valve numbered 188 or lower would need a
    // case of its own.
    if (i > 188) {                                                   // 6
        Select_Valve(int16_t(i));
        selected = true;
    }
    for (const Consumer &c : Consumers) {                            // 7
        if (c.mirror == i) {
            Select_Valve(c.valve);
            selected = true;
        }
    }
    // The gauge glass and any symbol that names no valve open nothing: the
    // pop-up would work on whatever valve was selected last.
    if (selected)                                                    // 8
        Open_Valve_Control(this);
}

void Stm_Stm_Generator::Command2_Click()
{
    Navigate(QStringLiteral("Turbines_and_Aux_Steam"), Navigation::Switch);
}

void Stm_Stm_Generator::Command3_Click()
{
    // The target is asked for at each click, unlike the fixed name in Command2_Click.
    Navigate(Condensate_Panel(), Navigation::Switch);
}

// ---------------------------------------------------------------------------
// Timer1: the refresh

void Stm_Stm_Generator::Show_Ratings()
{
    // Fixed texts, not conversions: 875 psi is written as 60.3 Bar or 6.0 MPa. Press_Factor counts
    // only with SI units on, where a value above 0.5 picks bar. As the texts are written at every
    // refresh, a change of units shows at the next tick.
    const char *texts[3];
    if (Is_Set(SI_Units) && Press_Factor > 0.5f)
        texts[0] = "60.3 Bar", texts[1] = "15.5 Bar Regulator", texts[2] = "8.3 Bar Regulated";
    else if (Is_Set(SI_Units))
        texts[0] = "6.0 MPa", texts[1] = "1.55 MPa Regulator", texts[2] = "0.83 MPa Regulated";
    else
        texts[0] = "875 psi", texts[1] = "225 psi Regulator", texts[2] = "120 psi Regulated";
    const char *labels[3] = {"Label_875", "Label_225", "Label_120"};
    for (int k = 0; k < 3; ++k)
        Set_Text(this, labels[k], QString::fromLatin1(texts[k]));
}

void Stm_Stm_Generator::Show_Values()
{
    const struct {
        const char *name;
        int real;
    } boxes[] = {{"P_875_desup_out", 363}, {"P_225", 145}, {"P_120", 147},
                 {"P_stm_DECK", 149},      {"P_stm_BUNK", 150}};
    for (const auto &b : boxes)
        Set_Text(this, b.name, Pressure_Text(STEAM_reals[b.real]));
    // One real per regulator drives both the percentage text and the four pictures, which keeps
    // number and drawing in step. The pictures name is the one given to Drawing_Regulator in
    // Build_Supply.
    const struct {
        const char *caption, *pictures;
        int16_t real;
    } regulators[] = {{"Reg_875_225_pos", "Reg_875_225", 146}, {"REG_120_pos", "Reg_120", 148}};
    for (const auto &r : regulators) {
        Set_Text(this, r.caption, Value_Text(STEAM_reals[r.real], QStringLiteral("###0"),
                                             QStringLiteral(" %")));
        Picture_Set set(this, QString::fromLatin1(r.pictures));
        update_regulator(r.real, set.Element(0), set.Element(1), set.Element(2), set.Element(3));
    }
}

void Stm_Stm_Generator::Timer1_Timer()
{
    Show_Ratings();                                                   // 1
    Clear_Popup_Closed_Flags();                                       // 2
    auto valve = [this](int i) {
        return Control<TamskValveV1_2>(this, QStringLiteral("valve"), i);
    };
    // Only the green part varies: 255 while the consumer main is under 40 psi, 40 when the
    // pressure is up and no supply is fully open.
    Set_Property_By_Number(valve(Reduction), 4, RGB(0, Reduction_Green(), 0));         // 3
    Set_Property_By_Number(valve(Gauge_Glass), 10, Gauge_Glass_Level(STEAM_reals[858])); // 4
    Show_Values();                                                    // 5 to 7
    // Has to run before the mirrors are copied, or each mirror would show its valve's state from
    // the tick before. All nine supply valves stand in Refreshed, so a new consumer has to be
    // added there as well as to Consumers.
    for (int16_t n : Refreshed)                                       // 8
        Show_Valve_State(this, n, n, -1);
    for (const Consumer &c : Consumers)                               // 9
        Copy_Valve_Properties(this, c.valve, c.mirror);
}
