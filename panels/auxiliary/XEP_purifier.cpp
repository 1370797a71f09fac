#include "XEP_purifier.h"

#include "Separator_Lamp.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "Formatting.h"
#include "Host_Share_Resize.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int32_t Oil = RGB(190, 130, 0);
constexpr int32_t Dirty_Oil = RGB(140, 80, 30);
constexpr int32_t Water = RGB(0, 0, 255);
constexpr int32_t Sludge = RGB(90, 60, 30);
constexpr int32_t Grey = 0xC0C0C0;
constexpr int Pipe_Pixels = 3;
constexpr double Font = 8;
constexpr double Box_H = 285;
constexpr double Pump_Size = 600;
constexpr double Form_Width = 15000;
constexpr double Form_Height = 10500;

// The refresh order of the model valve symbols.
constexpr int Valve_Symbols[12] = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20};
// The state-string characters of the solenoid valves 12..14.
constexpr int Solenoid_Char = 347;
// The reals of the level symbols 15..19.
constexpr int Level_Reals[5] = {736, 737, 207, 739, 738};

void Put(QLineEdit *box, const QString &text)
{
    if (box)
        static_cast<Value_Box *>(box)->setText(text);
}

void Put_Visible(QWidget *w, bool on)
{
    if (w && w->isVisibleTo(w->parentWidget()) != on)
        w->setVisible(on);
}

} // namespace

XEP_purifier::XEP_purifier()
    : Mimic_Panel(QStringLiteral("XEP_purifier"), QStringLiteral("LO STORAGE & SEPARATOR SYSTEM"),
                  Refresh_Interval, Form_Width, Form_Height)
{
    Timer1_From_First_Show = true;
}

int16_t XEP_purifier::Valve_Of(int k)
{
    if (k == 20)
        return 570;
    if ((k >= 0 && k <= 1) || (k >= 3 && k <= 11))
        return int16_t(550 + k);
    return -1;
}

void XEP_purifier::Pipe(std::initializer_list<double> points, int32_t colour)
{
    Drawing_Pipe(TamskStretch1, QStringLiteral("Pipe_line"), m_pipe, colour, Pipe_Pixels, points);
}

TamskValveV1_2 *XEP_purifier::Add_Valve(int k, double x, double y, bool vertical)
{
    TamskValveV1_2 *v = Drawing_Valve(TamskStretch1, k, x, y, vertical);
    v->setCursor(Qt::PointingHandCursor);
    connect(v, &TamskValveV1_2::Click, this, [this, k] { valve_Click(k); });
    return v;
}

TamskValveV1_2 *XEP_purifier::Add_Level(int k, double l, double t, double w, double h,
                                        int32_t fluid)
{
    auto *tank = Make_Control<TamskValveV1_2>(TamskStretch1, QStringLiteral("valve"), k);
    tank->setValveType(TamskValveV1_2::Tank);
    tank->setFluidColour(fluid);
    Place_Twips(tank, l, t, w, h);
    m_levels[size_t(k - 15)] = tank;
    return tank;
}

Value_Box *XEP_purifier::Box(const char *name, double l, double t, double w)
{
    Value_Box *box = Add_Value_Box(QString::fromLatin1(name), -1, l, t, w, Box_H);
    box->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(box, Font);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

void XEP_purifier::Form_Load()
{
    QWidget *c = TamskStretch1;
    auto label = [&](const char *text, double l, double t, double w, bool bold = true,
                     Qt::Alignment align = Qt::AlignCenter) {
        return Drawing_Label(c, QStringLiteral("Caption_label"), m_caption++,
                             QString::fromLatin1(text), l, t, w, 255, Font, bold,
                             align | Qt::AlignVCenter);
    };
    // A caption that stands beside the pipe at x, on its left, ending short of it.
    const Qt::Alignment right = Qt::AlignRight;
    auto left_of = [&](const char *text, double pipe, double t, double w) {
        return label(text, pipe - 60 - w, t, w, true, right);
    };
    Drawing_Label(c, QStringLiteral("Title_label"), -1, QStringLiteral("LO Purifier"), 300, 80,
                  5000, 450, 14, true);

    // The bunker line into the storage tank.
    Pipe({300, 950, 1700, 950, 1700, 1300}, Oil);
    // Above the line from its open end, clear of the pipe that joins it.
    label("LO BUNKER LINE", 300, 550, 1350, true, Qt::AlignLeft);
    Add_Valve(0, 1000, 950, false);

    // The storage and renovating tanks, down to the sump and to the
    // separator's suction.
    Add_Level(16, 700, 1300, 2000, 2600, Oil);
    // The tanks' captions beside the pipes that leave their bottoms.
    left_of("LO STORAGE", 1700, 3950, 1500);
    left_of("TANK", 1700, 4200, 1500);
    m_storage = Box("zls80", 1200, 2400);
    Add_Level(15, 3600, 1300, 2000, 2600, Dirty_Oil);
    left_of("LO RENOVATING", 4600, 3950, 1700);
    left_of("TANK", 4600, 4200, 1700);
    m_renovating = Box("zls03", 4100, 2400);
    Pipe({1700, 3900, 1700, 7800}, Oil);
    Add_Valve(1, 1700, 5000, true);
    Pipe({4600, 3900, 4600, 7800}, Dirty_Oil);
    Add_Valve(3, 4600, 5000, true);

    // The LO sump.
    Add_Level(17, 700, 7800, 5000, 1500, Oil);
    label("LO SUMP", 700, 9350, 1400);
    m_sump = Box("ZLO_sump", 2700, 8400);
    m_sump->Set_Alarms(0, 0, 130, 0);
    auto *tlo = Box("TLO_sump", 3900, 8400, 800);
    tlo->setText(QStringLiteral("88 F")); // never refreshed
    label(" T ", 4700, 8400, 400, false);

    // The separator's suction: from the sump, the storage and the
    // renovating tank, through the three-way valve to the pump.
    constexpr double Suction_Y = 6400;
    Pipe({2700, 7800, 2700, Suction_Y, 7000, Suction_Y}, Dirty_Oil);
    Add_Valve(4, 2700, 7100, true);
    Pipe({1700, 5800, 2200, 5800, 2200, Suction_Y}, Oil);
    Add_Valve(5, 2200, 6050, true);
    Pipe({4600, 5800, 5100, 5800, 5100, Suction_Y}, Dirty_Oil);
    Add_Valve(6, 5100, 6050, true);
    m_threeWay = Make_Control<Tamsk3WayValve>(c, QStringLiteral("Tamsk3WayValve1"));
    Place_Twips(m_threeWay, 7000, Suction_Y - 250, 500, 500);
    m_threeWay->setToolTip(QStringLiteral("LO Separator Three-Way Valve"));
    m_threeWay->setCursor(Qt::PointingHandCursor);
    connect(m_threeWay, &Tamsk3WayValve::Click, this, [this] { Tamsk3WayValve1_Click(); });
    // Way 1 back to the sump, way 2 on to the separator.
    Pipe({7250, Suction_Y + 250, 7250, 7800}, Dirty_Oil);
    Pipe({7500, Suction_Y, 8200, Suction_Y}, Dirty_Oil);
    auto *pump = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), 0);
    Place_Twips(pump, 8200, Suction_Y - Pump_Size / 2, Pump_Size, Pump_Size);
    m_pump = pump;
    label("PUMP", 8000, Suction_Y + 350, 1000);
    Pipe({8800, Suction_Y, 9500, Suction_Y, 9500, 5900}, Dirty_Oil);

    // The separator, its lamp and the button of its pop-up.
    auto *sep = Drawing_Shape(c, QStringLiteral("SEP_open"), -1, Shape::RoundedRectangle,
                              RGB(200, 200, 200), 8800, 3300, 1800, 2600);
    Q_UNUSED(sep);
    left_of("LO SEPARATOR", 9700, 2950, 1600);
    m_lamp = Drawing_Shape(c, QStringLiteral("Shape1"), 1, Shape::Circle, Separator_Lamp_Off,
                           9500, 3500, 400, 400);
    m_command2 = Add_Button(QStringLiteral("Command2"), -1, QString(), 9250, 4100, 900, 500);
    m_command2->setToolTip(QStringLiteral("LO Separator"));
    connect(m_command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    m_pressure = Box("PLS02", 9200, 5100);

    // The solenoid valves of the operating water, from the water tank.
    Add_Level(18, 12200, 1300, 1800, 1700, Water);
    left_of("SEPARATOR", 13100, 3050, 1300);
    left_of("WATER TANK", 13100, 3300, 1300);
    m_water = Box("Zlwater", 12600, 1950, 1000);
    Pipe({13100, 3000, 13100, 3700, 10600, 3700}, Water);
    Add_Valve(10, 12500, 3700, false);
    for (int k = 0; k < 3; ++k) {
        const double x = 11000 + 500 * k;
        auto *v = Drawing_Valve(c, 12 + k, x, 4300, true);
        m_solenoids[size_t(k)] = v;
        Pipe({x, 3700, x, 4700, 10600, 4700}, Water);
    }

    // The clean oil back to the sump, the storage or the renovating tank.
    constexpr double Out_Y = 2500;
    Pipe({9700, 3300, 9700, Out_Y, 6200, Out_Y}, Oil);
    Add_Valve(7, 8800, Out_Y, false);
    Pipe({6200, Out_Y, 6200, 7800}, Oil);
    Add_Valve(8, 6200, 6800, true);
    Pipe({6200, Out_Y, 6200, 1000, 4600, 1000, 4600, 1300}, Oil);
    Add_Valve(9, 5400, 1000, false);
    Pipe({6200, 1000, 6200, 700, 1700, 700, 1700, 900}, Oil);
    Add_Valve(20, 3900, 700, false);

    // The sludge out to its tank.
    Pipe({10600, 5600, 12900, 5600, 12900, 7400}, Sludge);
    Add_Valve(11, 11800, 5600, false);
    Add_Level(19, 12000, 7400, 1800, 1800, Sludge);
    label("LO SLUDGE", 11800, 9250, 2200);
    label("TANK", 11800, 9500, 2200);
    m_sludge = Box("zsludge", 12400, 8100);

    // The flows of the advanced display.
    const struct {
        const char *name;
        double l, t;
    } flows[5] = {{"fls02", 9200, 5500}, {"fls03", 4900, 7200}, {"fls10", 6400, 2100},
                  {"fls80", 2800, 1200}, {"fls20", 11500, 6000}};
    for (int k = 0; k < 5; ++k) {
        m_flows[size_t(k)] = Box(flows[k].name, flows[k].l, flows[k].t, 1200);
        m_advanced[size_t(k)] = m_flows[size_t(k)];
    }
    auto *l10 = Make_Control<Line>(c, QStringLiteral("fls10_line"));
    l10->setBorderColor(0);
    l10->setEnds(7000, 2400, 7600, 2500);
    auto *l03 = Make_Control<Line>(c, QStringLiteral("fls03_line"));
    l03->setBorderColor(0);
    // fls03 stands between the renovating tank's pipe and this one.
    l03->setEnds(6100, 7340, 6200, 7340);
    m_advanced[5] = l10;
    m_advanced[6] = l03;

    for (int k : Valve_Symbols)
        m_valves[size_t(k == 20 ? 11 : k < 2 ? k : k - 1)] =
            Control<TamskValveV1_2>(this, QStringLiteral("valve"), k);
    Make_dummybox();
}

void XEP_purifier::Colour_Controls()
{
    Mimic_Panel::Colour_Controls();
    // The window round the drawing as well: where the rescaled drawing stops
    // short of the window's lower edge, no band of another colour shows.
    Set_BackColor(this, Background_Colour);
    Set_BackColor(m_command2, Grey);
}

void XEP_purifier::Form_Resize()
{
    Resize_To_Host_Share(this, Layout_Slot, Height_Share, Screen_Room_Below_Panel_Top);
}

void XEP_purifier::Timer1_Timer()
{
    Clear_Popup_Closed_Flags();                                          // 1
    const bool advanced = Is_Set(Advanced_Mode);                         // 2
    for (QWidget *w : m_advanced)
        Put_Visible(w, advanced);
    for (size_t i = 0; i < m_valves.size(); ++i) {                       // 3
        const int k = Valve_Symbols[i];
        Show_Valve_State(m_valves[i], Valve_Of(k), k);
    }
    for (int k = 0; k < 3; ++k) {                                        // 4
        const bool open = State_Char(Solenoid_Char + k) == '1';
        m_solenoids[size_t(k)]->setOpenTopLeft(open);
        m_solenoids[size_t(k)]->setOpenBtmRight(open);
    }
    const bool l1 = VRX_logicals[1] != 0;                                // 5
    m_threeWay->setWay3(true);
    m_threeWay->setWay2(l1);
    m_threeWay->setWay1(!l1);
    Show_Separator_Lamp(m_lamp, State_Char(250 + Separator_Pump));       // 6

    const struct {                                                       // 7
        Value_Box *box;
        const char *picture;
        const char *unit;
    } texts[5] = {{m_renovating, "##0.0", "%"}, {m_storage, "##0.0", "%"},
                  {m_sump, "##0.0", " %"},      {m_water, "##0", "%"},
                  {m_sludge, "##0", "%"}};
    for (int order : {0, 1, 2, 4, 3}) {
        const float v = STEAM_reals[Level_Reals[order]];
        m_levels[size_t(order)]->setLevel(int(nearest(v)));
        Put(texts[order].box, Format(v, QString::fromLatin1(texts[order].picture))
                                  + QString::fromLatin1(texts[order].unit));
        if (order == 2)
            m_sump->Show_Alarms();
    }
    // The separator pressure (R 744, as the lube-oil and purifier panel shows it).
    Put(m_pressure, Pressure_Text(STEAM_reals[744]));                    // 8
    const int flows[5] = {740, 700, 701, 702, 703};                      // 9
    for (int k = 0; k < 5; ++k)
        Put(m_flows[size_t(k)], Mass_Flow_Text(STEAM_reals[flows[k]], QStringLiteral("###0.0")));
    Show_TamskPump_State(m_pump, Separator_Pump);                        // 10
}

void XEP_purifier::valve_Click(int k)
{
    if (!Control_PC_Allowed())
        return;
    // The solenoid valves and the level symbols open nothing: a level's
    // pop-up would drive whatever valve was selected before.
    const int16_t n = Valve_Of(k);
    if (n < 0)
        return;
    Select_Valve(n);
    Open_Valve_Control(this);
}

void XEP_purifier::Tamsk3WayValve1_Click()
{
    if (!Control_PC_Allowed())
        return;
    Send_PC_Digital_Input(Three_Way_Input);
}

void XEP_purifier::Command2_Click()
{
    // No control-PC check: the pop-up's buttons make it. The pop-up shows
    // where it stands, without a new load.
    Popup_Pump = Separator_Pump;
    Popup_Pump_2 = -1;
    Popup_Pump_SBY = 0;
    Popup_Pump_2_SBY = 0;
    Show_Popup_In_Place(QStringLiteral("Pump_Control"));
}
