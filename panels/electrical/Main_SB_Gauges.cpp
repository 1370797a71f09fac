#include "Main_SB_Gauges.h"

#include "Switchboard_Section.h"

#include "Controls.h"
#include "CosPhi_S.h"
#include "GaugeCtl.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"

#include <QLabel>

namespace {

// Design twips. Top row the busbar meters; under them each column's volts,
// amperes and kilowatts (T/A 1 on the left half, T/A 2 on the right), then
// its excitation volts and power factor with the lamp and the reverse-power
// trip between them, and at the bottom its breaker, AVR, governor and knob.
constexpr double Border_Width = 14400;
constexpr double Border_Height = 10200;
constexpr int Border_Pixels = 3;
constexpr double Meter = 2000;
constexpr double Bus_Left = 250;
constexpr double Bus_Pitch = 2350;
constexpr double Bus_Top = 420;
constexpr double Column_Left[2] = {250, 7450};
constexpr double Pitch = 2350;
constexpr double Row_Top[2] = {3150, 5250};
constexpr double Controls_Top = 7400;
constexpr double Text_Points = 9;
constexpr double Heading_Points = 12;

QLabel *Front_Text(QWidget *front, int index, const QString &text, double left, double top,
                   double width, double height, double points = Text_Points)
{
    QLabel *l = Drawing_Label(front, QStringLiteral("Label1"), index, text, left, top, width,
                              height, points, true, Qt::AlignCenter);
    Set_BackColor(l, Switchboard_Section::Front_Colour);
    return l;
}

void Set_Units(QWidget *panel, const char *gauge, int index, const char *units)
{
    if (auto *g = Control<GaugeCtl>(panel, QString::fromLatin1(gauge), index))
        g->setUnits(QString::fromLatin1(units));
}

} // namespace

Main_SB_Gauges::Main_SB_Gauges()
    : Mimic_Panel(QStringLiteral("Main_SB_Gauges"), QStringLiteral("MainSBGauges"),
                  Refresh_Interval, Border_Width + Border_Pixels + 8,
                  Border_Height + Border_Pixels + 8)
{}

double Main_SB_Gauges::Section_Top()
{
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    QWidget *sync = Panel(QStringLiteral("Synchronising_form"));
    double top = (menu ? Top_Of(menu) : 0) + (sync ? Height_Of(sync) : 0);
    if (Instructor_Menu_Shown)
        top += Instructor_Menu_Height;
    return top;
}

// ---------------------------------------------------------------------------
// Form_Load

void Main_SB_Gauges::Form_Load()
{
    Section = new Switchboard_Section(this);
    QWidget *c = TamskStretch1;
    Section->Make_Face_Holders(c);

    TamskStretch2 = Make_Control<TamskStretch>(c, QStringLiteral("TamskStretch2"));
    Border_shape = Make_Control<Shape>(TamskStretch2, QStringLiteral("Border_shape"));
    Border_shape->setBorderWidth(Border_Pixels);
    Border_shape->setBorderColor(0x404040);
    Place_Twips(Border_shape, 0, 0, Border_Width, Border_Height);

    Build_Busbars();
    Build_Column(0);
    Build_Column(1);
    Make_dummybox();

    // 1. Every section's knobs and the main switchboard's relays re-sync.
    Pot_Changed[44] = Pot_Changed[45] = Pot_Changed[46] = -1;
    // 2. The scales.
    Set_Legends();
    // 3. The front: the frame's size, its border width and 8 twips.
    TamskStretch2->setBackColour(Switchboard_Section::Front_Colour);
    Place_Twips(TamskStretch2, 0, 0, Border_Width + Border_shape->BorderWidth() + 8,
                Border_Height + Border_shape->BorderWidth() + 8);
    // 4, 5. The outer container as high as the front; the window its size.
    const TwipsRect f = Get_Twips(TamskStretch2);
    Place_Twips(TamskStretch1, 0, 0, f.Width, f.Height);
    Section->Timer2->setEnabled(true);
}

void Main_SB_Gauges::Build_Busbars()
{
    QWidget *front = TamskStretch2;
    Switchboard_Section *s = Section;
    Front_Text(front, 0, QStringLiteral("Main Busbars"), 250, 60, 4000, 340, Heading_Points);
    auto at = [](int i) { return Bus_Left + Bus_Pitch * i; };
    MVar_gauge = s->Add_Gauge(front, QStringLiteral("MVar_gauge"), -1, at(0), Bus_Top, Meter);
    MW_gauge = s->Add_Gauge(front, QStringLiteral("MW_gauge"), -1, at(1), Bus_Top, Meter);
    CosPhi_BUS_gauge = s->Add_Power_Factor_Meter(front, QStringLiteral("CosPhi_BUS_gauge"), -1,
                                                 at(2), Bus_Top, Meter);
    V_BUS_gauge = s->Add_Gauge(front, QStringLiteral("V_BUS_gauge"), -1, at(3), Bus_Top, Meter);
    kA_BUS_gauge = s->Add_Gauge(front, QStringLiteral("kA_BUS_gauge"), -1, at(4), Bus_Top, Meter);
    Hz_BUS_gauge = s->Add_Gauge(front, QStringLiteral("Hz_BUS_gauge"), -1, at(5), Bus_Top, Meter);
}

void Main_SB_Gauges::Build_Column(int column)
{
    QWidget *front = TamskStretch2;
    Switchboard_Section *s = Section;
    const Column_Map &map = Columns[column];
    const int m = map.machine;
    const double x = Column_Left[column];
    const int t = 1 + 20 * column; // this column's static texts

    // A rule between the busbars and the machines, and between the columns.
    if (column == 0) {
        Drawing_Shape(front, QStringLiteral("Shape"), 0, Shape::Rectangle, 0x808080, 100,
                      Row_Top[0] - 480, Border_Width - 200, 15);
        Drawing_Shape(front, QStringLiteral("Shape"), 1, Shape::Rectangle, 0x808080,
                      Border_Width / 2 - 8, Row_Top[0] - 400, 15,
                      Border_Height - Row_Top[0] + 300);
    }
    Front_Text(front, t, column == 0 ? QStringLiteral("T/A 1") : QStringLiteral("T/A 2"), x,
               Row_Top[0] - 430, 6700, 380, Heading_Points);

    s->Add_Gauge(front, QStringLiteral("V_ALT_gauge"), column, x, Row_Top[0], Meter);
    s->Add_Gauge(front, QStringLiteral("kA_ALT_gauge"), column, x + Pitch, Row_Top[0], Meter);
    s->Add_Gauge(front, QStringLiteral("kW_ALT_gauge"), column, x + 2 * Pitch, Row_Top[0], Meter);
    s->Add_Gauge(front, QStringLiteral("Vex_ALT_gauge"), column, x, Row_Top[1], Meter);
    s->Add_Power_Factor_Meter(front, QStringLiteral("CosPhi_ALT"), column, x + 2 * Pitch,
                              Row_Top[1], Meter);

    // Between them the lamp and the reverse-power trip.
    const double mx = x + Pitch - 150, mw = Meter + 300;
    Front_Text(front, t + 1, QStringLiteral("Power Available"), mx, Row_Top[1] + 20, mw, 300);
    s->Add_Power_Available(front, m, mx + mw / 2 - 250, Row_Top[1] + 360, 500);
    Front_Text(front, t + 2, QStringLiteral("Reverse Power"), mx, Row_Top[1] + 1050, mw, 300);
    s->Add_Reverse_Trip(front, m, mx + mw / 2 - 700, Row_Top[1] + 1380, 1400, 420);

    // The breaker.
    const double top = Controls_Top, bw = 1500, bh = 420;
    Front_Text(front, t + 3, QStringLiteral("ACCB"), x, top, bw, 300);
    s->Add_ACB_Close(front, m, x, top + 330, bw, bh);
    s->Add_ACB_Open(front, m, x, top + 800, bw, bh);

    // The AVR (Man left, Auto right) and the governor (Lower left, Raise right).
    const double ax = x + 1750, size = 950;
    Front_Text(front, t + 4, QStringLiteral("AVR"), ax, top, 2300, 300);
    s->Add_AVR_Switch(front, m, ax + 675, top + 330, size, size);
    s->Add_AVR_Man(front, m, m, ax - 20, top + 380, 650, 280);
    s->Add_AVR_Auto(front, m, m, ax + 1670, top + 380, 650, 280);
    s->Add_Governor_Switch(front, m, map.lower, map.raise, ax + 675, top + 1500, size, size);
    Front_Text(front, t + 5, QStringLiteral("Lower"), ax - 20, top + 1550, 650, 280);
    Front_Text(front, t + 6, QStringLiteral("Raise"), ax + 1670, top + 1550, 650, 280);

    // The governor's set-point knob.
    s->Add_Knob(front, column, m, map.potentiometer, x + 4450, top - 50, 2300, 2600);
}

void Main_SB_Gauges::Set_Legends()
{
    for (GaugeCtl *g : {MVar_gauge, MW_gauge})
        for (int i = 0; i <= 4; ++i)
            g->setLegend(i, QString::number(i));
    for (int i = 0; i <= 5; ++i)
        V_BUS_gauge->setLegend(i, QString::number(100 * i));
    // Eleven positions, a figure at every second.
    for (int i = 0; i <= 10; ++i)
        kA_BUS_gauge->setLegend(i, i % 2 == 0 ? QString::number(i) : QString());
    for (int i = 0; i <= 4; ++i)
        Hz_BUS_gauge->setLegend(i, QString::number(50 + 5 * i));
    Section->Set_Machine_Legends(0);
    Section->Set_Machine_Legends(1);
    // Units on the dials, so each meter says what it reads.
    MVar_gauge->setUnits(QStringLiteral("MVAr"));
    MW_gauge->setUnits(QStringLiteral("MW"));
    V_BUS_gauge->setUnits(QStringLiteral("V"));
    kA_BUS_gauge->setUnits(QStringLiteral("kA"));
    Hz_BUS_gauge->setUnits(QStringLiteral("Hz"));
    for (int column = 0; column <= 1; ++column) {
        Set_Units(this, "V_ALT_gauge", column, "V");
        Set_Units(this, "kA_ALT_gauge", column, "kA");
        Set_Units(this, "kW_ALT_gauge", column, "kW");
        Set_Units(this, "Vex_ALT_gauge", column, "V Exc");
    }
}

// ---------------------------------------------------------------------------
// Placing

void Main_SB_Gauges::Place_Window()
{
    // Its size is its containers'; the menu that shows it sets Left.
    Place_Twips(this, Panel_Left(), Section_Top(), Design_Width(), Design_Height());
}

void Main_SB_Gauges::showEvent(QShowEvent *e)
{
    Mimic_Panel::showEvent(e);
    Set_Top(this, Section_Top());
}

void Main_SB_Gauges::Form_Resize()
{
    Set_Top(this, Section_Top());                                   // 1
    // The containers place their controls now (a hidden window hears of its
    // size only when shown), so each pointer stands on its knob.
    TamskStretch1->Stretch_Controls();
    if (TamskStretch2)
        TamskStretch2->Stretch_Controls();
    if (Section)
        Section->Redraw_Pointers();                                 // 2
    TamskStretch1->setVisible(true);                                // 3
}

// ---------------------------------------------------------------------------
// Timer1

void Main_SB_Gauges::Timer1_Timer()
{
    Refocus();                                                      // 1
    Section->Knob_Resync();                                         // 2
    // 3. The busbars: MW and MVAr of kW and kVAr over 4, amperes over 4000.
    update_Gauge(MVar_gauge, float(STEAM_reals[37] * 0.001 * 255 / 4));
    update_Gauge(MW_gauge, float(STEAM_reals[32] * 0.001 * 255 / 4));
    CosPhi_BUS_gauge->Set_Values(STEAM_reals[32] * 1000, STEAM_reals[37] * 1000,
                                 double(STEAM_reals[33]));
    update_Gauge(V_BUS_gauge, float(STEAM_reals[30] * 255.0 / 500));
    update_Gauge(kA_BUS_gauge, float(STEAM_reals[31] * 255.0 / 4000));
    update_Gauge(Hz_BUS_gauge, float((STEAM_reals[38] - 50) * 255.0 / 20));
    // 4. The columns: machine 3 in column 0, machine 2 in column 1.
    for (int column = 0; column <= 1; ++column)
        Section->Show_Meters(column, Columns[column].machine);
    // 5. Buttons, AVR switches and lamps, machine 2 then 3.
    Section->Show_Machine(2);
    Section->Show_Machine(3);
}
