/*
 * Builds the D/A switchboard front and keeps its meters, lamps and switches up to date. Form_Load
 * makes the Switchboard_Section first, then the inner container TamskStretch2, and then lets four
 * builders fill that container through the section. Dials that this panel feeds or labels itself
 * are kept as pointers; the machine's own dials are reached through the section, or by name with
 * column index 0. Timer1_Timer then sends plant values to the dials and has the section refresh
 * the rest. Set_Legends uses pointers set by the builders, so it must follow them.
 */
#include "Main_SB_SSDG.h"

#include "Switchboard_Section.h"

#include "Controls.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Synchroscope.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// Design twips. The front: three rows of meters on the left, the
// synchronising and earth equipment and the machine's controls on the right.
constexpr double Stretch_Width = 16500;
constexpr double Stretch_Height = 10500;
constexpr double Front_Left = 120;
constexpr double Front_Top = 560;
// The border leaves room inside the stretch area: the front starts at 120 and ends near 16311 of
// 16500 across, and starts at 560 and ends near 10351 of 10500 down.
constexpr double Border_Width = 16180;
constexpr double Border_Height = 9780;
constexpr int Border_Pixels = 3;

constexpr double Meter = 2500;
// The pitch of 2700 leaves 200 twips between dials of 2500. The last column ends at 8200, which is
// 500 short of the right-hand area at 8700.
constexpr double Column[3] = {300, 3000, 5700};
// The pitch of 2960 has to hold a dial, the 20 twip drop and a caption of 300, together 2820, so a
// larger Meter would soon push captions into the next row.
constexpr double Row[3] = {420, 3380, 6340};
constexpr double Caption_Drop = Meter + 20; // a meter's caption below it
constexpr double Right = 8700;              // the right-hand area

constexpr double Text_Points = 9;
constexpr double Heading_Points = 12;

QLabel *Front_Text(QWidget *front, int index, const QString &text, double left, double top,
                   double width, double height, double points = Text_Points,
                   Qt::Alignment align = Qt::AlignCenter)
{
    QLabel *l = Drawing_Label(front, QStringLiteral("Label1"), index, text, left, top, width,
                              height, points, true, align);
    // The label takes the front's own colour so that its rectangle does not stand out against the
    // panel.
    Set_BackColor(l, Switchboard_Section::Front_Colour);
    return l;
}

// A panel outline on the front: a group of equipment.
void Group_Frame(QWidget *front, int index, double left, double top, double width, double height)
{
    // Builders call this before adding their equipment, as Qt stacks later siblings above earlier
    // ones and the frame should lie underneath.
    auto *s = Make_Control<Shape>(front, QStringLiteral("Shape"), index);
    s->setShapeKind(Shape::RoundedRectangle);
    s->setBorderColor(0x808080);
    s->setBorderWidth(1);
    Place_Twips(s, left, top, width, height);
}

} // namespace

Main_SB_SSDG::Main_SB_SSDG()
    : Mimic_Panel(QStringLiteral("Main_SB_SSDG"), QStringLiteral("MainSBSSDG"),
                  Refresh_Interval, Stretch_Width, Stretch_Height)
{}

// ---------------------------------------------------------------------------
// Form_Load

void Main_SB_SSDG::Form_Load()
{
    // Everything below depends on the section, from the face holders to the builders and timers,
    // so it is created before any control.
    Section = new Switchboard_Section(this);
    QWidget *c = TamskStretch1;

    Slider1 = Make_Control<QSlider>(c, QStringLiteral("Slider1"));
    Slider1->setOrientation(Qt::Horizontal);
    // The range must precede the value: a QSlider starts with a maximum of 99 and would cut 300
    // down to it. Tx_delay then takes 300 from the slider.
    Slider1->setRange(0, 1000);
    Slider1->setValue(300);
    Place_Twips(Slider1, 9000, 60, 2000, 400);
    Slider1->hide();
    // 1. The synchroscope's transmission delay.
    Tx_delay = float(Slider1->value());

    auto *heading = Drawing_Label(c, QStringLiteral("Label22"), -1,
                                  QStringLiteral("D/A Switchboard"), Front_Left, 60, 8000, 460,
                                  14, true, Qt::AlignLeft | Qt::AlignVCenter);
    Set_ForeColor(heading, 0x400000);
    Section->Make_Face_Holders(c);

    TamskStretch2 = Make_Control<TamskStretch>(c, QStringLiteral("TamskStretch2"));
    QWidget *front = TamskStretch2;
    Border_shape = Make_Control<Shape>(front, QStringLiteral("Border_shape"));
    Border_shape->setBorderWidth(Border_Pixels);
    Border_shape->setBorderColor(0x404040);
    // 5. The front takes the frame's size (Width or Height, its BorderWidth
    // and 8 twips).
    TamskStretch2->setBackColour(Switchboard_Section::Front_Colour);
    // BorderWidth is read back here, so it must be set beforehand. With a border of 3 the front
    // becomes 16180 + 3 + 8 = 16191 wide and 9780 + 3 + 8 = 9791 high.
    Place_Twips(TamskStretch2, Front_Left, Front_Top,
                Border_Width + Border_shape->BorderWidth() + 8,
                Border_Height + Border_shape->BorderWidth() + 8);
    Place_Twips(Border_shape, 0, 0, Border_Width, Border_Height);

    Build_Meters();
    Build_Synchronising();
    Build_Earths();
    Build_Machine_Controls();
    Make_dummybox();

    // 3. Both sections' knobs and the main switchboard's relays re-sync.
    Pot_Changed[44] = Pot_Changed[45] = Pot_Changed[46] = -1;
    // 4. The scales.
    Set_Legends();
    // The timers are enabled last, once the controls of the front are in place.
    Section->Timer3->setEnabled(true);
    Section->Timer2->setEnabled(true);
}

// Fills the grid of three by three. The top row shows the incoming machine and the synchroscope,
// the lower two rows the machine itself, and the middle cell of the last row carries the D/A
// heading instead of a dial.
void Main_SB_SSDG::Build_Meters()
{
    QWidget *front = TamskStretch2;
    Switchboard_Section *s = Section;
    V_Incoming_gauge = s->Add_Gauge(front, QStringLiteral("V_Incoming_gauge"), -1, Column[0],
                                    Row[0], Meter);
    Hz_Incoming_gauge = s->Add_Gauge(front, QStringLiteral("Hz_Incoming_gauge"), -1, Column[1],
                                     Row[0], Meter);
    s->Add_Synchroscope(front, Column[2], Row[0], Meter);
    Front_Text(front, 1, QStringLiteral("Incoming Volts"), Column[0], Row[0] + Caption_Drop,
               Meter, 300);
    Front_Text(front, 2, QStringLiteral("Incoming Freq"), Column[1], Row[0] + Caption_Drop,
               Meter, 300);
    Front_Text(front, 3, QStringLiteral("Synchroscope"), Column[2], Row[0] + Caption_Drop,
               Meter, 300);

    // This index must agree with the 0 given to Show_Meters, Set_Machine_Legends and the unit
    // lookup in Set_Legends, or those calls would address other dials.
    const int col = 0; // the machine's column
    s->Add_Gauge(front, QStringLiteral("V_ALT_gauge"), col, Column[0], Row[1], Meter);
    s->Add_Gauge(front, QStringLiteral("kA_ALT_gauge"), col, Column[1], Row[1], Meter);
    s->Add_Gauge(front, QStringLiteral("kW_ALT_gauge"), col, Column[2], Row[1], Meter);
    s->Add_Gauge(front, QStringLiteral("Vex_ALT_gauge"), col, Column[0], Row[2], Meter);
    s->Add_Power_Factor_Meter(front, QStringLiteral("CosPhi_ALT"), col, Column[2], Row[2],
                              Meter);
    Front_Text(front, 4, QStringLiteral("D/A"), Column[1], Row[2] + 200, Meter, 500,
               Heading_Points);
}

void Main_SB_SSDG::Build_Synchronising()
{
    QWidget *front = TamskStretch2;
    Switchboard_Section *s = Section;
    // The frame runs from 8600 for 7430 twips and ends at 16030, which is 150 inside the front's
    // border. The other two groups use the same left edge and width, so the three line up.
    Group_Frame(front, 1, Right - 100, 150, Border_Width - Right - 50, 3050);
    Front_Text(front, 5, QStringLiteral("Synchronizing"), Right, 200, 7200, 380, Heading_Points);

    // The selector: OFF up, then T/A 1, T/A 2 and D/A clockwise by 30 degrees.
    const double sx = Right + 500, sy = 1350, size = 1000;
    Front_Text(front, 6, QStringLiteral("Incoming Machine"), Right, 2750, 2700, 300);
    s->Add_Selector(front, sx, sy, size);
    // Captions are placed from the centre of the selector, here 9700 across and 1850 down, so they
    // follow when sx, sy or size changes.
    const double cx = sx + size / 2, cy = sy + size / 2;
    struct Position {
        int k;
        const char *caption;
        double left, top;
    };
    // The position number k does not follow the clockwise order: after OFF at 0 come 3, 2 and 1.
    // The 700 wide OFF caption starts 350 left of the centre and so stands exactly above it.
    const Position positions[] = {
        {0, "OFF", cx - 350, cy - 930},  {3, "T/A 1", cx + 330, cy - 800},
        {2, "T/A 2", cx + 630, cy - 420}, {1, "D/A", cx + 640, cy - 120},
    };
    for (const Position &p : positions)
        s->Add_Selector_Label(front, p.k, QString::fromLatin1(p.caption), p.left, p.top, 700,
                              280);

    // The synchroscope switch and the check-synch switch: OFF left, ON right.
    const double swY = 1350;
    // The two switches cannot move closer together. The ON caption of the first ends at 11800 +
    // 920 + 700 = 13420, and the OFF caption of the second starts at 14050 - 620 = 13430.
    const double scopeX = Right + 3100, checkX = Right + 5350;
    Front_Text(front, 7, QStringLiteral("Synchroscope"), scopeX - 450, 2750, 1900, 300);
    s->Add_Synchroscope_Switch(front, scopeX, swY, size);
    s->Add_Synchroscope_OFF(front, scopeX - 620, swY - 420, 700, 280);
    s->Add_Synchroscope_ON(front, scopeX + 920, swY - 420, 700, 280);
    Front_Text(front, 8, QStringLiteral("Check Synch"), checkX - 450, 2750, 1900, 300);
    s->Add_Check_Synch_Switch(front, checkX, swY, size);
    s->Add_Check_Synch_OFF(front, checkX - 620, swY - 420, 700, 280);
    s->Add_Check_Synch_ON(front, 12, checkX + 920, swY - 420, 700, 280);
}

void Main_SB_SSDG::Build_Earths()
{
    QWidget *front = TamskStretch2;
    Switchboard_Section *s = Section;
    Group_Frame(front, 2, Right - 100, Row[1] - 150, Border_Width - Right - 50, 2850);
    // The heading is only 4200 wide, ending at 12900, because the earth dial begins at 13250 in
    // the same row.
    Front_Text(front, 9, QStringLiteral("Earths"), Right, Row[1] - 100, 4200, 380,
               Heading_Points);
    for (int k = 0; k <= 2; ++k)
        s->Add_Earth_Lamp(front, k, Right + 500 + 1150 * k, Row[1] + 380, 600);
    // OFF left, ON up, Lamp Test right.
    const double ex = Right + 1600, ey = Row[1] + 1450, size = 1000;
    s->Add_Earth_Switch(front, ex, ey, size);
    s->Add_Earth_OFF(front, ex - 850, ey + 20, 800, 280);
    s->Add_Earth_ON(front, 2, ex + 150, ey - 300, 700, 280);
    s->Add_Earth_Lamp_Test(front, 3, ex + 1000, ey + 20, 1150, 280);
    // The pointer is kept since Set_Legends labels this dial and Timer1_Timer hands it to
    // Show_Earth.
    Earth_gauge = s->Add_Gauge(front, QStringLiteral("Earth_gauge"), -1, Right + 4550, Row[1],
                               Meter);
}

void Main_SB_SSDG::Build_Machine_Controls()
{
    QWidget *front = TamskStretch2;
    Switchboard_Section *s = Section;
    // The machine number goes to the breaker, trip, lamp, AVR and knob. The governor switch is
    // instead made with index 0 and given its lower and raise inputs directly.
    const int m = Machine;
    const double top = Row[2] - 50;
    // The height is derived from the border, so the frame ends at 9650, 130 above the bottom edge,
    // even if the row is moved.
    Group_Frame(front, 3, Right - 100, top - 100, Border_Width - Right - 50,
                Border_Height - top - 30);

    // The breaker and the reverse-power trip.
    const double bx = Right + 100, bw = 1500, bh = 420;
    Front_Text(front, 10, QStringLiteral("ACCB"), bx, top, bw, 300);
    s->Add_ACB_Close(front, m, bx, top + 330, bw, bh);
    s->Add_ACB_Open(front, m, bx, top + 800, bw, bh);
    Front_Text(front, 11, QStringLiteral("Reverse Power"), bx - 150, top + 1400, bw + 300, 300);
    s->Add_Reverse_Trip(front, m, bx, top + 1730, bw, bh);
    Front_Text(front, 12, QStringLiteral("Power Available"), bx - 150, top + 2330, bw + 300, 300);
    // Half the button width less half the lamp's 500 centres the lamp below the buttons: 9300 to
    // 9800 under 8800 to 10300.
    s->Add_Power_Available(front, m, bx + bw / 2 - 250, top + 2680, 500);

    // The AVR (Man left, Auto right) and the governor (Lower left, Raise right).
    const double ax = Right + 2150, size = 950;
    Front_Text(front, 13, QStringLiteral("AVR"), ax, top, 2200, 300);
    // The offset 625 is (2200 - 950) / 2, which centres the switch under its caption. The governor
    // switch uses the same offset and stands directly below.
    s->Add_AVR_Switch(front, m, ax + 625, top + 330, size, size);
    s->Add_AVR_Man(front, -1, m, ax - 50, top + 380, 650, 280);
    s->Add_AVR_Auto(front, 0, m, ax + 1600, top + 380, 650, 280);
    s->Add_Governor_Switch(front, 0, Governor_Lower, Governor_Raise, ax + 625, top + 1800, size,
                           size);
    Front_Text(front, 14, QStringLiteral("Lower"), ax - 50, top + 1850, 650, 280);
    Front_Text(front, 15, QStringLiteral("Raise"), ax + 1600, top + 1850, 650, 280);

    // The governor's set-point knob.
    s->Add_Knob(front, 0, m, Knob_Potentiometer, Right + 4700, top + 150, 2300, 2600);
}

void Main_SB_SSDG::Set_Legends()
{
    // The figures must match the scaling in Timer1_Timer: 0 to 500 V here against a division by
    // 500 there, and 50 to 70 Hz against an offset of 50 and a span of 20.
    for (int i = 0; i <= 5; ++i)
        V_Incoming_gauge->setLegend(i, QString::number(100 * i));
    for (int i = 0; i <= 4; ++i)
        Hz_Incoming_gauge->setLegend(i, QString::number(50 + 5 * i));
    // The scale runs from high to low resistance, so the last position stands for the lowest
    // resistance to earth.
    const char *earth[] = {">10M", "10M", "1M", "100k", "10k"};
    for (int i = 0; i <= 4; ++i)
        Earth_gauge->setLegend(i, QString::fromLatin1(earth[i]));
    Section->Set_Machine_Legends(0);
    // Units on the dials, so each meter says what it reads.
    V_Incoming_gauge->setUnits(QStringLiteral("V"));
    Hz_Incoming_gauge->setUnits(QStringLiteral("Hz"));
    // The ohm sign is given as its Unicode code point, which makes it independent of the source
    // file's encoding.
    Earth_gauge->setUnits(QString(QChar(0x3A9)));
    const struct {
        const char *gauge, *units;
    } units[] = {{"V_ALT_gauge", "V"}, {"kA_ALT_gauge", "kA"}, {"kW_ALT_gauge", "kW"},
                 {"Vex_ALT_gauge", "V Exc"}};
    // No pointers to these four dials are kept here, so they are found by name in column 0, and a
    // name that finds nothing is skipped.
    for (const auto &u : units)
        if (auto *g = Control<GaugeCtl>(this, QString::fromLatin1(u.gauge), 0))
            g->setUnits(QString::fromLatin1(u.units));
}

// ---------------------------------------------------------------------------
// Placing

void Main_SB_SSDG::Place_Window()
{
    // 7. Fitted to the menus, above the bottom strip.
    Mimic_Panel::Place_Window();
    Fit_Above_Bottom_Strip();
}

void Main_SB_SSDG::Form_Resize()
{
    // The top is set before the early return, so it is corrected even when the rest is skipped.
    // That happens while this window is maximised and the host is minimised; without a host panel
    // the layout goes ahead.
    Set_Top(this, Panel_Top());
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    if (isMaximized() && host && host->isMinimized())
        return;
    // The containers place their controls now (a hidden window hears of its
    // size only when shown), so the pointer stands on its knob.
    TamskStretch1->Stretch_Controls();
    // The inner container follows the outer one, whose stretching gives it its size, and the
    // pointers are redrawn only after both.
    if (TamskStretch2)
        TamskStretch2->Stretch_Controls();
    if (Section)
        Section->Redraw_Pointers();
    // Shown last, so that the controls already stand in their places.
    TamskStretch1->setVisible(true);
}

// ---------------------------------------------------------------------------
// Timer1

void Main_SB_SSDG::Timer1_Timer()
{
    Refocus();                                                      // 1
    Section->Show_Selector();                                       // 2
    Section->Knob_Resync();                                         // 3
    // 255 corresponds to the top of the scale, so 440 V gives 440 * 255 / 500 = 224.4.
    update_Gauge(V_Incoming_gauge, float(STEAM_reals[714] * 255.0f / 500.0)); // 4
    // The scale begins at 50 Hz, so 60 Hz gives 10 * 255 / 20 = 127.5, the middle of the dial, and
    // a frequency below 50 gives a negative value.
    update_Gauge(Hz_Incoming_gauge, float((STEAM_reals[715] - 50) * 255.0f / 20.0));
    // The first argument is the dial column used in Build_Meters, the second the machine whose
    // values are shown.
    Section->Show_Meters(0, Machine);                               // 5
    Section->Show_Machine(Machine);
    Section->Show_Synch_Switches();                                 // 6, 7
    Section->Show_Earth(Earth_gauge);                               // 8, 9
}
