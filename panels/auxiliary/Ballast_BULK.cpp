/*
 * Draws the ballast piping as a clickable mimic of tanks, two pumps, mains and valve symbols, with
 * level readings taken from STEAM_reals. Form_Load builds the symbols and stores pumps, valves and
 * value labels in member arrays; Timer1_Timer then walks those arrays on each tick, so the slot
 * chosen at load decides which reading a label gets. Clicks run the other way: Model_Valve turns a
 * symbol number into a valve number, a pump index becomes Pump_1 or Pump_2, and the shared control
 * popups take over. Symbols listed in Disabled_Symbols are drawn but neither refreshed nor
 * operable.
 */
#include "Ballast_BULK.h"

#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t Sea_Water = RGB(0, 130, 0);
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Pump_Size = 600;

constexpr int Disabled_Symbols[] = {1, 3, 6, 7, 9, 11, 31, 32, 34};
// The shapes of the drawing that stand on the background.
constexpr int Background_Shapes[] = {4, 5, 8, 23, 24, 26, 27, 28, 29, 30};

constexpr double Port_Main_Y = 4300;
constexpr double Stbd_Main_Y = 7700;
// Left edges 2500 apart with boxes 2300 wide leave gaps of 200; an oil tank, 4800 wide, spans two
// columns and the gap between them.
constexpr double Tank_X[4] = {5600, 8100, 10600, 13100};
constexpr double Tank_W = 2300;

// Tolerates a label not yet created and writes only a changed text, so the repeated timer refresh
// leaves steady readings alone.
void Put(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}

} // namespace

Ballast_BULK::Ballast_BULK() : Mimic_Panel(QStringLiteral("Ballast_BULK"), QStringLiteral("Ballast"))
{}

bool Ballast_BULK::Disabled(int i)
{
    for (int d : Disabled_Symbols) {
        if (d == i)
            return true;
    }
    return false;
}

QString Ballast_BULK::Wing_Text(float fraction)
{
    float v = 100 * fraction;
    if (fraction > 1)
        v = 100;
    return Format(v, QStringLiteral("##0.0")) + QStringLiteral(" %");
}

// The points are x, y pairs joined in order: {1100, 10400, 1100, 9600, 3900, 9600} rises from the
// sea chest and then turns right.
void Ballast_BULK::Pipe(std::initializer_list<double> points)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Ballast_line"), m_pipe, Sea_Water, Pipe_Pixels,
                 points);
}

void Ballast_BULK::Add_Valve(int i, double x, double y, bool vertical)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, i, x, y, vertical);
    if (!Disabled(i)) {
        v->setCursor(Qt::PointingHandCursor);
        v->setToolTip(QStringLiteral("Valve %1").arg(Model_Valve(i)));
    }
    // Disabled symbols are connected too, and valve_Click drops their clicks. The symbol number is
    // captured by value because the handler runs long after this call has returned.
    connect(v, &TamskValveV1_2::Click, this, [this, i] { valve_Click(i); });
    m_valves[size_t(i)] = v;
}

QLabel *Ballast_BULK::Level_Label(const char *name, int index, double l, double t)
{
    return Drawing_Label(TamskStretch1, QString::fromLatin1(name), index, QStringLiteral("0.0 %"),
                         l, t, 1100, 255, Font, true, Qt::AlignCenter);
}

// The number becomes the control name "Shape<n>", by which Colour_Controls finds the box again; a
// new tank therefore also needs its number in Background_Shapes.
void Ballast_BULK::Tank(int shape, const char *caption, double l, double t, double w, double h)
{
    auto *s = Drawing_Shape(TamskStretch1, QStringLiteral("Shape%1").arg(shape), -1,
                            Shape::Rectangle, Background_Colour, l, t, w, h);
    // Sent to the bottom of the stack so that the box cannot cover captions, readings or pipes in
    // the same container.
    s->lower();
    Drawing_Label(TamskStretch1, QStringLiteral("Caption_label"), m_caption++,
                  QString::fromLatin1(caption), l + 50, t + 60, w - 100, 255, Font, false,
                  Qt::AlignCenter);
}

void Ballast_BULK::Form_Load()
{
    QWidget *c = TamskStretch1;
    Refocus_Pending = true;
    Drawing_Label(c, QStringLiteral("Title_label"), -1, Caption(), 300, 80, 4000, 450, 14, true);

    // The tanks: port above, starboard below, the oil tanks between the mains.
    const char *port[4] = {"Port No 1 D/B", "Port No 1 Wing", "Port No 2 Wing", "Port No 3 Wing"};
    const char *stbd[4] = {"Stbd No 1 D/B", "Stbd No 1 Wing", "Stbd No 2 Wing", "Stbd No 3 Wing"};
    const int portShapes[4] = {4, 5, 8, 23};
    const int stbdShapes[4] = {24, 26, 27, 28};
    for (int k = 0; k < 4; ++k) {
        Tank(portShapes[k], port[k], Tank_X[k], 1000, Tank_W, 2200);
        // Port readings take the even slots and starboard the odd ones, so tank 2 (k = 1) uses
        // slots 2 and 3. The offset (2300 - 1100) / 2 = 600 centres the label in its tank.
        m_wings[size_t(2 * k)] =
            Level_Label("Z_wing_port", k + 1, Tank_X[k] + (Tank_W - 1100) / 2, 1900);
        Tank(stbdShapes[k], stbd[k], Tank_X[k], 8800, Tank_W, 2200);
        m_wings[size_t(2 * k + 1)] =
            Level_Label("Z_wing_stbd", k + 1, Tank_X[k] + (Tank_W - 1100) / 2, 9700);
    }
    Tank(29, "HO Deep Tanks", 5600, 5100, 4800, 1800);
    // Label index and slot differ on purpose: starboard is label 1 but slot 1, port is label 2 but
    // slot 0, matching the port-first order of oilReals in Timer1_Timer.
    m_oil[1] = Level_Label("ZHO_deep", 1, 5900, 6200);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Stbd"), 5900,
                  5900, 1100, 255, Font, false, Qt::AlignCenter);
    m_oil[0] = Level_Label("ZHO_deep", 2, 7900, 6200);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Port"), 7900,
                  5900, 1100, 255, Font, false, Qt::AlignCenter);
    Tank(30, "DO Double Bottoms", 10600, 5100, 4800, 1800);
    m_oil[3] = Level_Label("ZDO_double_bottom", 1, 10900, 6200);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Stbd"), 10900,
                  5900, 1100, 255, Font, false, Qt::AlignCenter);
    m_oil[2] = Level_Label("ZDO_double_bottom", 2, 12900, 6200);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Port"), 12900,
                  5900, 1100, 255, Font, false, Qt::AlignCenter);

    // The pump room: sea chest, the two pumps, overboard.
    Drawing_Shape(c, QStringLiteral("Sea_Chest_shape"), -1, Shape::Rectangle, Sea_Water, 400,
                  10400, 1400, 600);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Sea Chest"),
                  400, 11050, 1400, 255, Font, true);
    Pipe({1100, 10400, 1100, 9600, 3900, 9600});
    Add_Valve(1, 1100, 10000, true);
    Add_Valve(2, 1700, 9600, false);
    Pipe({3900, 9600, 3900, 2400});
    const double pumpY[2] = {6900, 5100};
    const int suction[2] = {4, 8}, discharge[2] = {5, 10}, cross[2] = {3, 7}, drain[2] = {6, 9};
    // Both pumps share one layout shifted by y. For k = 0, y is 6900: suction comes from the riser
    // at x 3900 to the pump's right edge at 1700 + 600 = 2300, and discharge leaves on the left,
    // climbs to 6000 and runs right to x 4600.
    for (int k = 0; k < 2; ++k) {
        const double y = pumpY[k];
        Pipe({3900, y, 2300, y});
        Pipe({1700, y, 1100, y, 1100, y - 900, 4600, y - 900});
        Add_Valve(suction[k], 3100, y, false);
        Add_Valve(cross[k], 3900, y + 500, true);
        auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), k);
        Place_Twips(pump, 1700, y - Pump_Size / 2, Pump_Size, Pump_Size);
        pump->setDirection(2);
        pump->setCursor(Qt::PointingHandCursor);
        pump->setToolTip(k == 0 ? QStringLiteral("Ballast #1") : QStringLiteral("Ballast #2"));
        connect(pump, &DeviVuzPump::Click, this, [this](int i) { TamskPump1_Click(i); });
        m_pumps[size_t(k)] = pump;
        Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++,
                      k == 0 ? QStringLiteral("Ballast #1") : QStringLiteral("Ballast #2"), 300,
                      y - 250, 1300, 255, Font, true);
        Add_Valve(discharge[k], 1100, y - 500, true);
        Add_Valve(drain[k], 2500, y - 900, false);
    }
    // Discharge to the mains and overboard.
    Pipe({4600, 6000, 4600, Port_Main_Y});
    Pipe({4600, 6000, 4600, Stbd_Main_Y});
    Add_Valve(11, 4600, 6500, true);
    Pipe({3900, 2400, 1100, 2400, 1100, 1500});
    Add_Valve(12, 2500, 2400, false);
    Add_Valve(13, 3900, 3300, true);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Overboard"),
                  500, 1200, 1300, 255, Font, true);

    // The port and starboard mains with their tank valves and crossovers.
    Pipe({4600, Port_Main_Y, 15600, Port_Main_Y});
    Pipe({4600, Stbd_Main_Y, 15600, Stbd_Main_Y});
    // Symbols run in blocks of four by tank column: 14 to 17 and 18 to 21 on the port and
    // starboard branches, 22 to 25 and 26 to 29 in the mains. A main valve sits 200 inside the
    // tank's left edge, ahead of the branch at its middle; for k = 0 that is 5800 against 6750.
    for (int k = 0; k < 4; ++k) {
        const double x = Tank_X[k] + Tank_W / 2;
        Pipe({x, Port_Main_Y, x, 3200});
        Add_Valve(14 + k, x, 3750, true);
        Pipe({x, Stbd_Main_Y, x, 8800});
        Add_Valve(18 + k, x, 8250, true);
        Add_Valve(22 + k, Tank_X[k] + 200, Port_Main_Y, false);
        Add_Valve(26 + k, Tank_X[k] + 200, Stbd_Main_Y, false);
    }
    // The pipe tunnel between the mains.
    Pipe({15600, Port_Main_Y, 15600, Stbd_Main_Y});
    Pipe({5200, Port_Main_Y, 5200, Stbd_Main_Y});
    Add_Valve(30, 5200, 4800, true);
    Add_Valve(31, 5200, 7200, true);
    Add_Valve(32, 15600, 4800, true);
    Add_Valve(33, 15600, 6000, true);
    Add_Valve(34, 15600, 7200, true);
    Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++, QStringLiteral("Pipe Tunnel"),
                  14300, 4450, 1200, 255, Font, false);

    auto *bunkers = Add_Button(QStringLiteral("Ballast_cmd"), -1, QStringLiteral("Bunkers"), 300,
                               700, 1300, 400);
    connect(bunkers, &QPushButton::clicked, this, [this] {
        Refocus_Pending = true;
        Navigate(QStringLiteral("Bunkers"), Navigation::Beside);
    });
    Make_dummybox();
}

void Ballast_BULK::Colour_Controls()
{
    // The container and controls take the background, symbols 1..13 and 30
    // grey; then the shapes that stand on the background.
    Mimic_Panel::Colour_Controls();
    // The ten numbers are the tank boxes made in Form_Load; a name that is not found is skipped.
    for (int n : Background_Shapes) {
        if (auto *s = Control<Shape>(this, QStringLiteral("Shape%1").arg(n)))
            s->setFillColor(Background_Colour);
    }
}

void Ballast_BULK::Place_Window()
{
    // The base class places the window first, because the fit adjusts that position.
    Mimic_Panel::Place_Window();
    Fit_Above_Bottom_Strip();
}

void Ballast_BULK::showEvent(QShowEvent *e)
{
    // The menus may have been placed after this window's load.
    Fit_Above_Bottom_Strip();
    Mimic_Panel::showEvent(e);
}

void Ballast_BULK::Timer1_Timer()
{
    Refocus();
    // Slot order is port then starboard, first for the HO deep tanks and then for the DO double
    // bottoms. These values are already percentages, so they bypass Wing_Text.
    const int oilReals[4] = {236, 235, 241, 240};
    for (int k = 0; k < 4; ++k)
        Put(m_oil[size_t(k)], Format(STEAM_reals[oilReals[k]], QStringLiteral("##0.0"))
                                  + QStringLiteral(" %"));
    // Port fractions lie in 843 to 846 and starboard in 847 to 850; i = 1 puts 843 in slot 0 and
    // 847 in slot 1.
    for (int i = 1; i <= 4; ++i) {
        Put(m_wings[size_t(2 * (i - 1))], Wing_Text(STEAM_reals[842 + i]));
        Put(m_wings[size_t(2 * (i - 1) + 1)], Wing_Text(STEAM_reals[846 + i]));
    }
    Show_TamskPump_State(m_pumps[0], Pump_1);
    Show_TamskPump_State(m_pumps[1], Pump_2);
    // Starts at 1 because m_valves is indexed directly by symbol number, which leaves slot 0
    // unused.
    for (int i = 1; i <= Last_Symbol; ++i) {
        if (!Disabled(i))
            Show_Valve_State(m_valves[size_t(i)], Model_Valve(i), i);
    }
}

void Ballast_BULK::valve_Click(int i)
{
    if (!Control_PC_Allowed() || Disabled(i))
        return;
    // Open_Valve_Control is given only the window, so the valve has to be selected before it is
    // called.
    Select_Valve(Model_Valve(i));
    Open_Valve_Control(this);
}

void Ballast_BULK::TamskPump1_Click(int index)
{
    // Index 0 is the lower pump, Ballast #1; any other index selects Pump_2.
    Pump_Symbol_Click(index == 0 ? Pump_1 : Pump_2, -1, false, false);
}
