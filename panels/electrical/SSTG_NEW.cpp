/*
 * Shows the two turbo alternators side by side, both drawn by one builder that is called with the
 * machine number and a left edge. Timer1_Timer then repaints values, lamps, valves and regulators
 * from the plant arrays, finding controls by the names and indexes the builder gave them. The
 * set-point bars work both ways: moving one sends a command, and a change flag makes the next
 * refresh place it from the model. Buttons send inputs or open pop-ups and leave their own colours
 * to the refresh. Machines count from 1, but the pre-lube pumps and their lamps count from 0.
 */
#include "SSTG_NEW.h"

#include "Alternator_Values.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Image_Control.h"
#include "Nearest.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump.h"
#include "Regulator_Displays.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Packed with red in the lowest byte: Light_Red is red 255 with green and blue at 128.
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Light_Red = 0x8080FF;
constexpr int32_t Green = 0xFF00;
constexpr int32_t White = 0xFFFFFF;
constexpr double Font = 8;

// Symbol index -> model valve; symbols 1 and 8 are the green-shaded valves.
using alternator::Valve_Row;
using alternator::Shown;
// Each symbol in Column_Valves has a row here, so the tool tips always carry a real valve number
// and the refresh reaches every line valve.
constexpr Valve_Row Valve_Table[] = {
    {0, 385},  {2, 387},  {3, 388},  {6, 391},  {7, 392},  {9, 394},  {10, 395},
    {11, 356}, {12, 337}, {13, 398}, {14, 355}, {15, 336}, {16, 357}, {17, 358},
    {18, 338}, {19, 339}, {20, 390}, {21, 396}, {22, 397}, {23, 399},
};
// The valve symbols of each machine's column, in the order they stand.
constexpr int Column_Valves[3][10] = {
    {},
    {0, 2, 3, 6, 7, 9, 10, 20, 21, 22},
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 23},
};

// A value box of the refresh table: source, how it shows, electrical alarm n.
struct Box_Row {
    const char *name;
    int index;
    // Index into STEAM_reals.
    int16_t real;
    Shown how;
    // Names the same alarm as the set-point rows in Build_Machine, which are 350 + n: TLUB3 has 8
    // and row 358. With 0 the box is never coloured.
    int16_t n;
};
// In the names a final 3 means machine 1 and a final 2 means machine 2; only P_SSTG_stm tells them
// apart by index. Machine 2's alarm is usually 33 above machine 1's, but LO temperature goes from
// 8 to 42, so the numbers cannot be calculated from one another.
constexpr Box_Row Boxes[] = {
    {"TLUB3", -1, 514, Shown::Temperature, 8},  {"TLUB2", -1, 707, Shown::Temperature, 42},
    {"TD3", -1, 47, Shown::Rpm, 0},             {"TD2", -1, 46, Shown::Rpm, 0},
    {"P_SSTG_stm", 1, 393, Shown::Pressure, 6}, {"P_SSTG_stm", 2, 298, Shown::Pressure, 39},
    {"plub3", -1, 510, Shown::Pressure, 3},     {"PLUB2", -1, 509, Shown::Pressure, 36},
    {"Tair3", -1, 533, Shown::Temperature, 14}, {"Tair2", -1, 532, Shown::Temperature, 47},
    {"Zsump3", -1, 732, Shown::Level, 13},      {"Zsump2", -1, 711, Shown::Level, 46},
};

// The pre-lube pump's motor beside machine 2's pump: a round motor with "M".
void Draw_Motor(QPainter &p, const QRectF &r)
{
    // The circle takes nine tenths of the shorter side and is centred. In a 40 by 20 rectangle it
    // is 18 across and starts 11 from the left.
    const double d = std::min(r.width(), r.height()) * 0.9;
    const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(c);
    QFont f(QStringLiteral("Arial"));
    // Follows the circle's size but never falls below 6 pixels: 18 across gives 9, and 8 across
    // would give 4 and is raised to 6.
    f.setPixelSize(std::max(6, int(d * 0.55)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(c, Qt::AlignCenter, QStringLiteral("M"));
}

} // namespace

SSTG_NEW::SSTG_NEW()
    : Mimic_Panel(QStringLiteral("SSTG_NEW"), QStringLiteral("SSTG"), Refresh_Interval,
                  Form_Width, Form_Height)
{}

int16_t SSTG_NEW::Valve_Of(int k)
{
    return alternator::Valve_Of(Valve_Table, k);
}

// Turns a shaft speed into the colour of the pump it drives: white when slow, then a green that
// brightens with speed up to full.
int32_t SSTG_NEW::LO_Pump_Colour(float s)
{
    // Without this cap the green part below would pass 255. At exactly 8500 the formula gives 255
    // as well, so there is no jump at the top.
    if (s > 8500)
        return RGB(0, 255, 0);
    // NaN fails both comparisons, so it needs its own test to be kept out of the rounding below.
    if (s < 2500 || std::isnan(s))
        return White;
    // A speed of 5100 gives 5100 * 255 / 8500 = 153. The darkest green is 75, at 2500; just below
    // that the colour switches to white.
    return RGB(0, nearest(double(s) * 255.0 / 8500.0), 0);
}

// ---------------------------------------------------------------------------
// Form_Load

void SSTG_NEW::Build_Machine(int i, double x0)
{
    // i must be 1 or 2, as it indexes the tables and the bar arrays unchecked; x0 is added to
    // every horizontal position, which is all that moves a machine sideways.
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Machine_label"), i,
                  QStringLiteral("Turbo Alternator %1").arg(i), x0, 620, 6000, 360, 11, true,
                  Qt::AlignCenter);

    // The values: a caption and a box a row.
    const char *const names[6][2] = {{"TD3", "TD2"},          {"plub3", "PLUB2"},
                                     {"TLUB3", "TLUB2"},      {"Zsump3", "Zsump2"},
                                     {"P_SSTG_stm", "P_SSTG_stm"}, {"Tair3", "Tair2"}};
    // names, captions, alarms and low are parallel: row r of each describes the same value box, so
    // a row must be added or moved in all four.
    const char *const captions[6] = {"Speed",          "LO Pressure", "LO Temperature",
                                     "LO Sump Level",  "Steam Supply", "Cooling Air"};
    // Set-point editor rows: low for pressures and levels, high for temperatures.
    const int16_t alarms[6][2] = {{0, 0}, {353, 386}, {358, 392}, {363, 396}, {356, 389},
                                  {364, 397}};
    const bool low[6] = {false, true, false, true, true, false};
    for (int r = 0; r < 6; ++r) {
        const double y = 1100 + r * 380;
        // 10 * i + r keeps the two machines' label indexes apart: 10 to 15 for machine 1 and 20 to
        // 25 for machine 2.
        Drawing_Label(c, QStringLiteral("Value_label"), 10 * i + r,
                      QString::fromLatin1(captions[r]), x0 + 200, y, 1900, 300, Font, true);
        // Steam supply has one name for both machines, so the index must separate them, exactly as
        // in Boxes.
        const int index = r == 4 ? i : -1;
        Value_Box *box = Add_Value_Box(QString::fromLatin1(names[r][i - 1]), index, x0 + 2100,
                                       y, 1300, 300);
        // The number goes into the low or the high place by the row's kind. For machine 2, LO
        // pressure gives Set_Alarms(0, 0, 386, 0) and LO temperature gives Set_Alarms(0, 392, 0,
        // 0).
        const int16_t a = alarms[r][i - 1];
        if (a != 0)
            box->Set_Alarms(0, low[r] ? 0 : a, low[r] ? a : 0, 0);
    }

    // The shaft-driven lube-oil pump and the electric pre-lube pump.
    auto *lo = Make_Control<DeviVuzPump>(c, i == 1 ? QStringLiteral("SSTG_1_LO_pump")
                                                   : QStringLiteral("SSTG_2_LO_pump"));
    Place_Twips(lo, x0 + 3900, 1100, 600, 600);
    // Switched on once and left so, because the shaft drives it. The refresh changes only its run
    // colour, by speed.
    lo->setPumpOn(true);
    Drawing_Label(c, QStringLiteral("Pump_label"), i, QStringLiteral("Shaft LO Pump"),
                  x0 + 4550, 1250, 1400, 300, Font, true);
    // Index 0 is machine 1 and index 1 is machine 2, and Pump1_Click receives this number, not the
    // machine's.
    auto *pre = Make_Control<Pump>(c, QStringLiteral("Pump1"), i - 1);
    Place_Twips(pre, x0 + 3900, 2000, 600, 600);
    pre->setCursor(Qt::PointingHandCursor);
    connect(pre, &Pump::Click, this, [this](int k) { Pump1_Click(k); });
    auto *label = Drawing_Label(c, QStringLiteral("PRE_lub_label"), i - 1,
                                QStringLiteral("Pre-Lube Pump"), x0 + 4550, 2150, 1400, 300,
                                Font, true);
    Operator_Only(label);
    Drawing_Shape(c, QStringLiteral("PRE_lub_shape"), i - 1, Shape::Circle, White, x0 + 4000,
                  2700, 200, 200);
    // Never shown: the pre-lube lamp follows its running state, which nothing sets.
    auto *hidden = Make_Control<DeviVuzPump>(c, QStringLiteral("TamskPump1"), i - 1);
    Place_Twips(hidden, x0 + 4300, 2700, 200, 200);
    hidden->hide();
    if (i == 2) {
        // Only machine 2 has the motor picture. It is drawn by name, which is why Form_Load
        // registers the drawing before building the machines.
        auto *motor = Make_Control<Image_Control>(c, QStringLiteral("Image13"));
        motor->setPicture(QStringLiteral("SSTG_Motor"));
        Place_Twips(motor, x0 + 3450, 2100, 400, 400);
        motor->setCursor(Qt::PointingHandCursor);
        connect(motor, &Image_Control::Click, this, [this] { Image13_Click(); });
    }

    // The regulator: M, A, the remote and local set-point bars.
    Drawing_Label(c, QStringLiteral("Regulator_label"), i, QStringLiteral("Governor"), x0 + 200,
                  3550, 1800, 300, 9, true);
    auto *m = Add_Button(QStringLiteral("Manual_cmd"), i, QStringLiteral("M"), x0 + 200, 3950,
                         700, 450);
    connect(m, &QPushButton::clicked, this, [this, i] { Manual_cmd_Click(i); });
    auto *a = Add_Button(QStringLiteral("Auto_cmd"), i, QStringLiteral("A"), x0 + 1000, 3950,
                         700, 450);
    connect(a, &QPushButton::clicked, this, [this, i] { Auto_cmd_Click(i); });
    VScroll1[i] = Make_Control<QScrollBar>(c, QStringLiteral("VScroll1"), i);
    VScroll1[i]->setOrientation(Qt::Vertical);
    // The bar's value is sent as it stands, so this range is also the range of the command.
    VScroll1[i]->setRange(0, 1000);
    VScroll1[i]->setPageStep(50);
    Place_Twips(VScroll1[i], x0 + 2100, 3600, 260, 1900);
    // valueChanged fires for changes made in code as well as by hand, so a plain setValue on this
    // bar would go out as a command.
    connect(VScroll1[i], &QScrollBar::valueChanged, this, [this, i] { VScroll1_Change(i); });
    VScroll_Local[i] = Make_Control<QScrollBar>(c, QStringLiteral("VScroll_Local"), i);
    VScroll_Local[i]->setOrientation(Qt::Vertical);
    // The range of the pot position, which is sent and shown reversed.
    VScroll_Local[i]->setRange(0, 255);
    VScroll_Local[i]->setPageStep(10);
    Place_Twips(VScroll_Local[i], x0 + 2800, 3600, 260, 1900);
    connect(VScroll_Local[i], &QScrollBar::valueChanged, this,
            [this, i] { VScroll_Local_Change(i); });
    if (i == 2) {
        auto *r = Drawing_Label(c, QStringLiteral("R_label"), 2, QStringLiteral("R"), x0 + 1850,
                                3600, 250, 300, 9, true, Qt::AlignCenter);
        // Hidden until Show_Regulator finds machine 2 in state 2.
        r->hide();
    }
    Drawing_Label(c, QStringLiteral("SP_label"), i, QStringLiteral("Set Point"), x0 + 1900,
                  5520, 1400, 280, Font, false, Qt::AlignCenter);

    // The steam inlet valve, green by its opening.
    const int green = i == 1 ? 1 : 8;
    auto *gv = Drawing_Valve(c, green, x0 + 3900, 4300, false);
    gv->setCursor(Qt::PointingHandCursor);
    connect(gv, &TamskValveV1_2::Click, this, [this, green] { valve_Click(green); });
    Drawing_Label(c, i == 1 ? QStringLiteral("GL3") : QStringLiteral("GL2"), -1,
                  QStringLiteral("0 %"), x0 + 4350, 4150, 900, 300, 9, true);
    // The captions of both machines share one name: 10 * i, 10 * i + 1 and 10 * i + 2 keep their
    // indexes distinct.
    Drawing_Label(c, QStringLiteral("Valve_caption"), 10 * i, QStringLiteral("Steam Inlet"),
                  x0 + 3350, 4650, 1400, 280, Font, false, Qt::AlignCenter);

    // TRIP and RESET.
    auto *t = Add_Button(QStringLiteral("Trip_cmd"), i, QStringLiteral("TRIP"), x0 + 3500,
                         5050, 1100, 450);
    connect(t, &QPushButton::clicked, this, [this, i] { Trip_cmd_Click(i); });
    auto *rs = Add_Button(QStringLiteral("Reset_cmd"), i, QStringLiteral("RESET"), x0 + 4700,
                          5050, 1100, 450);
    connect(rs, &QPushButton::clicked, this, [this, i] { Reset_cmd_Click(i); });

    // The line valves, two rows of five.
    Drawing_Label(c, QStringLiteral("Valve_caption"), 10 * i + 1,
                  i == 1 ? QStringLiteral("Gland Seal") : QStringLiteral("Bulkhead Stop"),
                  x0 + 200, 6050, 2800, 280, Font, true);
    if (i == 1) {
        Drawing_Label(c, QStringLiteral("Label4"), -1, QStringLiteral("Casing Drain"),
                      x0 + 200, 7250, 2800, 280, Font, true);
    } else {
        Drawing_Label(c, QStringLiteral("Valve_caption"), 10 * i + 2, QStringLiteral("Cooling"),
                      x0 + 200, 7250, 2800, 280, Font, true);
    }
    for (int k = 0; k < 10; ++k) {
        // Row 0 of the table is empty because machines count from 1. For machine 2, k = 7 is
        // symbol 18, valve 338, in the lower row at x 6450 + 600 + 2 * 1100 = 9250.
        const int symbol = Column_Valves[i][k];
        const double x = x0 + 600 + (k % 5) * 1100;
        const double y = k < 5 ? 6650 : 7850;
        auto *v = Drawing_Valve(c, symbol, x, y, false);
        v->setCursor(Qt::PointingHandCursor);
        v->setToolTip(QStringLiteral("Valve %1").arg(Valve_Of(symbol)));
        connect(v, &TamskValveV1_2::Click, this, [this, symbol] { valve_Click(symbol); });
    }
}

void SSTG_NEW::Form_Load()
{
    // Checked first so that opening the panel again does not register the drawing a second time.
    if (!Image_Drawing_Registered(QStringLiteral("SSTG_Motor")))
        Register_Image_Drawing(QStringLiteral("SSTG_Motor"), Draw_Motor);
    QWidget *c = TamskStretch1;
    Drawing_Label(c, QStringLiteral("Heading"), -1, QStringLiteral("Turbo Alternators"), 0, 120,
                  Form_Width, 460, 14, true, Qt::AlignCenter);
    Build_Machine(1, 150);
    Build_Machine(2, 6450);
    auto *divider = Make_Control<Line>(c, QStringLiteral("Divider_line"));
    divider->setBorderWidth(2);
    divider->setEnds(Form_Width / 2, 650, Form_Width / 2, 8400);

    const struct {
        const char *name;
        int index;
        const char *caption;
        const char *target;
    } nav[4] = {{"Condenser_Cmd", 1, "Main Condenser", "Main_Condenser"},
                {"Command6", -1, "Port Boiler", "Port_Boiler"},
                {"Command4", -1, "Stbd Boiler", "Stbd_Boiler"},
                {"Command5", 0, "Cooling", "Salt_Water_NEW"}};
    for (int k = 0; k < 4; ++k) {
        auto *b = Add_Button(QString::fromLatin1(nav[k].name), nav[k].index,
                             QString::fromLatin1(nav[k].caption), 900 + k * 2800, 8750, 2400,
                             450);
        const QString target = QString::fromLatin1(nav[k].target);
        connect(b, &QPushButton::clicked, this,
                [this, target] { Navigate(target, Navigation::Switch); });
    }
    Make_dummybox();

    // The first refresh places all four bars.
    Pot_Changed[40] = Pot_Changed[41] = -1;
    Pot_Changed_2[33] = Pot_Changed_2[34] = -1;
}

// ---------------------------------------------------------------------------
// Handlers

void SSTG_NEW::Manual_cmd_Click(int i)
{
    Refocus_Pending = true;
    // The range check guards the lookup by machine number. M and A ask only for the control PC,
    // while TRIP and RESET ask for the operator gate as well.
    if (i < 1 || i > 2 || !Control_PC_Allowed())
        return;
    Send_PC_Digital_Input(RMA_DI_Table(1, i));
}

void SSTG_NEW::Auto_cmd_Click(int i)
{
    Refocus_Pending = true;
    if (i < 1 || i > 2 || !Control_PC_Allowed())
        return;
    // On a part-task trainer this refusal does not apply, and A is sent in every state.
    if (!Is_Set(Part_Task_Trainer) && Controller_State[i] == 2)
        return; // remote manual: the set point is the console's
    Send_PC_Digital_Input(RMA_DI_Table(2, i));
}

void SSTG_NEW::Trip_cmd_Click(int i)
{
    Refocus_Pending = true;
    if (i < 1 || i > 2 || !Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator))
        return;
    // Trip and reset inputs alternate: 704 and 705 for machine 1, 706 and 707 for machine 2.
    Send_PC_Digital_Input(i == 1 ? 704 : 706);
}

void SSTG_NEW::Reset_cmd_Click(int i)
{
    Refocus_Pending = true;
    if (i < 1 || i > 2 || !Control_PC_Allowed() || !Gate_Open(Operator_Gate::Operator))
        return;
    Send_PC_Digital_Input(i == 1 ? 705 : 707);
}

void SSTG_NEW::Pump1_Click(int i)
{
    if (i < 0 || i > 1)
        return;
    // Symbol 0 is pump 20 and symbol 1 is pump 21, the same pairs as in the refresh.
    Pump_Symbol_Click(i == 0 ? 20 : 21, -1, false, false);
    // Cleared after the click is handled, so nothing the call may have left in the flag outlasts
    // it.
    Pump_Popup_Closed = 0;
}

void SSTG_NEW::Image13_Click()
{
    // The motor stands for the same pump as symbol 1. The pop-up is shown directly here, so its
    // pump choice has to be written to the shared variables beforehand.
    Popup_Pump = 21;
    Popup_Pump_2 = -1;
    Popup_Pump_SBY = 0;
    Popup_Pump_2_SBY = 0;
    Show_Popup_In_Place(QStringLiteral("Pump_Control"));
}

void SSTG_NEW::valve_Click(int k)
{
    if (!Control_PC_Allowed())
        return;
    // The steam inlet valves have no row in Valve_Table, so going on would open the pop-up without
    // selecting a valve. A pop-up that is already open stays as it is.
    if (k == 1 || k == 8)
        return;
    // Selected before the pop-up opens.
    if (const int16_t v = Valve_Of(k))
        Select_Valve(v);
    Open_Valve_Control(this);
}

void SSTG_NEW::VScroll1_Change(int i)
{
    // Through the command path, so the bars act on a student station too.
    Send_VSCROLL(int16_t(32 + i), int16_t(VScroll1[i]->value()));
}

void SSTG_NEW::VScroll_Local_Change(int i)
{
    // A vertical scroll bar has its minimum at the top, so the reversal makes the top send 255.
    // The refresh reverses again: a position of 200 puts the bar at 55, and 55 sends 200.
    Send_AI(int16_t(39 + i), int16_t(255 - VScroll_Local[i]->value()));
}

// ---------------------------------------------------------------------------
// Timer1

void SSTG_NEW::Show_Regulator(int i)
{
    Controller_Mode_Text(int16_t(i), Mode_Text[i]);
    const int16_t state = Controller_State[i];
    // With a state above 3 the buttons and bars keep what they last showed.
    if (state > 3)
        return;
    // 0 and 2 are the manual states, 1 and 3 the automatic ones. In both manual states a trainer
    // shows VScroll1; elsewhere it shows only in state 2.
    const bool manual = state == 0 || state == 2;
    Set_BackColor(Control<QWidget>(this, QStringLiteral("Manual_cmd"), i),
                  manual ? Light_Red : Grey);
    Set_BackColor(Control<QWidget>(this, QStringLiteral("Auto_cmd"), i), manual ? Grey : Green);
    // Only machine 2 has the R mark, hence the null checks below.
    QWidget *r = i == 2 ? Control<QWidget>(this, QStringLiteral("R_label"), 2) : nullptr;
    if (!manual) {
        VScroll1[i]->hide();
    } else if (Is_Set(Part_Task_Trainer)) {
        VScroll1[i]->show();
    } else if (state == 0) {
        if (r)
            r->hide();
        VScroll1[i]->hide();
        VScroll_Local[i]->hide();
    } else {
        if (r)
            r->show();
        VScroll1[i]->show();
        VScroll_Local[i]->hide();
    }
}

void SSTG_NEW::Timer1_Timer()
{
    Refocus();
    Clear_Popup_Closed_Flags();

    // The bars follow the model's set points when they change.
    const struct {
        int16_t *flag;
        QScrollBar *bar;
        int value;
    } bars[4] = {
        {&Pot_Changed_2[33], VScroll1[1], STEAM_integers[78]},
        {&Pot_Changed_2[34], VScroll1[2], STEAM_integers[79]},
        {&Pot_Changed[40], VScroll_Local[1], 255 - Pot_Positions[40]},
        {&Pot_Changed[41], VScroll_Local[2], 255 - Pot_Positions[41]},
    };
    for (const auto &b : bars) {
        // Without a flagged change the bar is left alone, so a refresh does not pull it back while
        // someone is dragging it.
        if (*b.flag == 0)
            continue;
        *b.flag = 0;
        update_the_slider(b.bar, b.value);
    }

    for (const Box_Row &row : Boxes) {
        // Names here must match those in Build_Machine letter for letter, capitals included; a box
        // that is not found gets no text and raises no error.
        QWidget *box = Control<QWidget>(this, QString::fromLatin1(row.name), row.index);
        if (auto *v = qobject_cast<Value_Box *>(box))
            v->setText(
                alternator::Box_Text(row.how, STEAM_reals[row.real], QStringLiteral("%")));
        if (row.n != 0)
            update_alarm_colour(row.n, box);
    }

    // VRX_logicals 26 and 27 light the TRIP buttons of machines 1 and 2.
    for (int i = 1; i <= 2; ++i)
        Set_BackColor(Control<QWidget>(this, QStringLiteral("Trip_cmd"), i),
                      VRX_logicals[25 + i] != 0 ? Light_Red : Grey);

    // The speeds run against the machine numbers: 47 is machine 1 and 46 is machine 2, as in the
    // TD3 and TD2 boxes.
    if (auto *p = Control<DeviVuzPump>(this, QStringLiteral("SSTG_1_LO_pump")))
        p->setRunColour(LO_Pump_Colour(STEAM_reals[47]));
    if (auto *p = Control<DeviVuzPump>(this, QStringLiteral("SSTG_2_LO_pump")))
        p->setRunColour(LO_Pump_Colour(STEAM_reals[46]));

    Show_Regulator(1);
    Show_Regulator(2);

    // Covers the line valves only; the two steam inlet valves are shaded separately below.
    for (const Valve_Row &r : Valve_Table)
        Show_Valve_State(this, r.valve, r.symbol, -1);

    const struct {
        const char *label;
        int16_t real;
        int symbol;
    } green[2] = {{"GL3", 392, 1}, {"GL2", 297, 8}};
    // The percentage and the shade come from the same real, so they agree. update_green_valve is
    // handed the index, 392 or 297, while the label gets the reading itself.
    for (const auto &g : green) {
        if (auto *l = Control<QLabel>(this, QString::fromLatin1(g.label)))
            l->setText(Value_Text(STEAM_reals[g.real], QStringLiteral("##0"),
                                  QStringLiteral(" %")));
        update_green_valve(g.real, Control<TamskValveV1_2>(this, QStringLiteral("valve"),
                                                           g.symbol));
    }

    int16_t running1 = 0;
    int16_t running2 = 0;
    // State characters 416 and 417 go with pumps 20 and 21, and '1' sets the flag.
    Show_Pump_State_Flagged(this, 0, 20, VB_Flag(State_Char(416) == '1'), running1);
    Show_Pump_State_Flagged(this, 1, 21, VB_Flag(State_Char(417) == '1'), running2);

    for (int i = 0; i <= 1; ++i) {
        auto *pump = Control<DeviVuzPump>(this, QStringLiteral("TamskPump1"), i);
        // The pointer is tested before PumpOn is called, so a lamp without its pump symbol turns
        // white.
        if (auto *s = Control<Shape>(this, QStringLiteral("PRE_lub_shape"), i))
            s->setFillColor(pump && pump->PumpOn() ? Green : White);
    }
}
