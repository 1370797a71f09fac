/*
 * Builds the single-boiler window in code and links its controls to a shared bench model. Clicks
 * and scroll moves change bench flags or the timer at once, while the pumps and the firing bar are
 * read only when the timer fires. Each timer event runs one model tick and copies the returned
 * texts into labels found by name and index, so the label table and the tick's caption names must
 * agree. The steam-table probes work apart from the timer, directly on the model library, though
 * some of them write work values that the tick also displays.
 */
#include "Boil_test.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "ModelLibrary.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Both colours read the same with red and blue swapped. A new colour without that symmetry must
// follow the byte order Set_BackColor expects.
constexpr int32_t Burner_Off_Colour = 0xC0C0C0; // RGB(192, 192, 192)
constexpr int32_t Burner_On_Colour = 0x00FF00;  // RGB(0, 255, 0)
constexpr double Font = 8;

// Joins name and index into one hash key, such as "T_steam#1", or "V_pos#-1" for a single label.
QString Key(const QString &name, int index)
{
    return name + QLatin1Char('#') + QString::number(index);
}

// Val takes the leading number and ignores what follows, so "40.0 Bar" gives 40 and the unit can
// stay in the box. Text without a leading number gives 0.
float Number_In(const QLineEdit *box)
{
    return float(Val(box->text()));
}

} // namespace

// Creates no controls; those come in Form_Load. The bench is held by reference and must outlive
// the window.
Boil_test::Boil_test(Bench_Model &bench)
    : Companion_Window(QStringLiteral("Boil_test"), QString(), 250, Form_Width, Form_Height)
    , m_bench(bench)
{}

QLabel *Boil_test::Add_Label(const QString &name, int index, const QString &caption, double l,
                             double t, double w)
{
    auto *q = Make_Control<QLabel>(TamskStretch1, name, index);
    q->setText(caption);
    Place_Twips(q, l, t, w, 255);
    Set_Font_Size(q, Font);
    // The tick's captions reach a label only through this entry. A second label with the same name
    // and index would take the first one's place here, and the first would keep its old text.
    m_labels.insert(Key(name, index), q);
    return q;
}

// Leaves the click unconnected; each caller links its own handler.
QPushButton *Boil_test::Add_Button(const QString &name, const QString &caption, double l, double t,
                                   double w, double h)
{
    auto *q = Make_Control<QPushButton>(TamskStretch1, name);
    q->setText(caption);
    Place_Twips(q, l, t, w, h);
    Set_Font_Size(q, Font);
    return q;
}

QLineEdit *Boil_test::Add_Box(const QString &name, int index, const QString &text, double l,
                              double t, double w)
{
    auto *q = Make_Control<QLineEdit>(TamskStretch1, name, index);
    q->setText(text);
    Place_Twips(q, l, t, w, 315);
    Set_Font_Size(q, Font);
    return q;
}

QLabel *Boil_test::Label(const QString &name, int index) const
{
    // Gives a null pointer for a name and index that were never added, so callers must test the
    // result.
    return m_labels.value(Key(name, index));
}

void Boil_test::Form_Load()
{
    // The builders run before the timer can start, because Timer1_Timer uses the bars, pumps,
    // valves and lists without testing for null. At the 250 ms design interval the model step
    // taken below becomes 0.25 s.
    Build_Plant();
    Build_Labels();
    Build_Probes();
    Build_Buttons();
    // Off until "RUN (COLD)".
    Timer1->setEnabled(false);
    // 1. The time step from the design interval; the interval buttons change
    // the interval only. 2., 3. The colours: the load's colour step.
    m_bench.Bench_dt = Timer1->Interval() * 0.001;
}

void Boil_test::Build_Plant()
{
    QWidget *c = TamskStretch1;
    Burn_cmd = Add_Button(QStringLiteral("Burn_cmd"), QStringLiteral("Burner OFF/ON"), 120, 120,
                          1600, 420);
    Set_BackColor(Burn_cmd, Burner_Off_Colour);
    connect(Burn_cmd, &QPushButton::clicked, this, [this] { Burn_cmd_Click(); });
    auto *com = Add_Button(QStringLiteral("Command3"), QStringLiteral("Open COM VRX"), 1800, 120,
                           1500, 420);
    connect(com, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Firing bar, drum, superheater, stop valve, ahead valve, turbine and
    // condenser, as lines and two shapes.
    VScroll1 = Make_Control<QScrollBar>(c, QStringLiteral("VScroll1"));
    VScroll1->setOrientation(Qt::Vertical);
    // The tick divides by 20000, so the end of this range is full firing. Qt puts the minimum of a
    // vertical bar at the top, so moving down fires harder.
    VScroll1->setRange(0, 20000);
    VScroll1->setSingleStep(200);
    VScroll1->setPageStep(2000);
    Place_Twips(VScroll1, 120, 700, 255, 3000);

    auto *drum = Make_Control<Shape>(c, QStringLiteral("Shape1"));
    Place_Twips(drum, 600, 800, 1500, 700);
    drum->setShapeKind(4);
    auto *condenser = Make_Control<Shape>(c, QStringLiteral("Shape2"));
    Place_Twips(condenser, 1900, 5600, 1300, 700);
    // Each row is one line as x1, y1, x2, y2, on the same form scale as the placed controls.
    const double pipes[][4] = {
        {1350, 1500, 1350, 3000}, {1350, 3000, 2400, 3000}, {2400, 3000, 2400, 1150},
        {2100, 1150, 3300, 1150}, {3300, 1150, 3300, 4000}, {3300, 4000, 2550, 4000},
        {2550, 4000, 2550, 4600}, {2250, 4600, 2850, 4600}, {2550, 4600, 2550, 5600},
        {850, 1500, 850, 2300},   {2250, 4600, 2550, 4300}, {2850, 4600, 2550, 4300},
        {600, 5950, 1900, 5950},  {600, 5950, 600, 1500},   {600, 2300, 850, 2300},
    };
    int n = 1;
    for (const auto &p : pipes) {
        auto *l = Make_Control<Line>(c, QStringLiteral("Line%1").arg(n));
        l->setEnds(p[0], p[1], p[2], p[3]);
        // The line names skip 11 to 13, so the fifteen rows become Line1 to Line10 and Line14 to
        // Line18.
        n = n == 10 ? 14 : n + 1;
    }
    Pump2 = Make_Control<DeviVuzPump>(c, QStringLiteral("Pump2"));
    Place_Twips(Pump2, 400, 4700, 450, 450);
    Pump1 = Make_Control<DeviVuzPump>(c, QStringLiteral("Pump1"));
    Place_Twips(Pump1, 600, 2100, 450, 450);
    // One handler serves both pumps; the lambda tells it which was clicked.
    connect(Pump1, &DeviVuzPump::Click, this, [this] { Pump_Click(Pump1); });
    connect(Pump2, &DeviVuzPump::Click, this, [this] { Pump_Click(Pump2); });
    const struct {
        double x, y;
    } valves[3] = {{1150, 2400}, {2700, 950}, {3100, 3000}};
    // The symbol's index is also the index into the bench's valve flags: the tick reads 1 as this
    // boiler's stop valve, and symbol 2 shows the ahead valve by its colour.
    for (int i = 0; i < 3; ++i) {
        auto *v = Make_Control<TamskValveV1_2>(c, QStringLiteral("Valve1"), i);
        Place_Twips(v, valves[i].x, valves[i].y, 400, 400);
        Valve1[i] = v;
        connect(v, &TamskValveV1_2::Click, this, [this](int k) { Valve1_Click(k); });
    }
    auto *drain = Make_Control<TamskValveV1_2>(c, QStringLiteral("TamskValveV1_21"));
    Place_Twips(drain, 350, 5750, 400, 400);
    VScroll3 = Make_Control<QScrollBar>(c, QStringLiteral("VScroll3"));
    VScroll3->setOrientation(Qt::Vertical);
    VScroll3->setRange(0, 1000);
    VScroll3->setSingleStep(10);
    VScroll3->setPageStep(100);
    Place_Twips(VScroll3, 3050, 1700, 255, 1200);
    // Connected after the range is set. The bar starts at 0, and the bench keeps its own
    // ahead-valve position until the bar is first moved.
    connect(VScroll3, &QScrollBar::valueChanged, this, [this] { VScroll3_Change(); });

    // The lists: drum and superheater temperatures, List2 (stays empty), the
    // secondary pass, the turbine and shaft, the Tsteam probe.
    const struct {
        // Row 0 is a placeholder, so that list number n uses row n and lands in m_list[n].
        double l, t, w, h;
    } lists[6] = {{0, 0, 0, 0},           {3500, 120, 3900, 1350}, {3500, 1550, 3900, 500},
                  {3500, 2150, 3900, 1750}, {3500, 4000, 3900, 2500}, {8100, 7000, 7300, 1300}};
    for (int i = 1; i <= 5; ++i) {
        auto *q = Make_Control<QListWidget>(c, QStringLiteral("List%1").arg(i));
        // With selection and focus off the lists are pure displays, and a click leaves no
        // highlighted row behind.
        q->setSelectionMode(QAbstractItemView::NoSelection);
        q->setFocusPolicy(Qt::NoFocus);
        Place_Twips(q, lists[i].l, lists[i].t, lists[i].w, lists[i].h);
        Set_Font_Size(q, 7);
        m_list[i] = q;
    }
}

void Boil_test::Build_Labels()
{
    // Name, index (-1: a single label), design caption: two columns right of
    // the lists.
    const struct {
        // Name and index must match what the tick passes to its caption helper; a caption without
        // a label here is dropped silently. The tick writes no index 0, so those labels keep their
        // design text.
        const char *name;
        int index;
        const char *caption;
    } labels[] = {
        {"Q_steel", 0, "Qsteel(0)"},   {"Q_steel", 1, "Qsteel(1)"},    {"Q_steel", 2, "Qsteel(2)"},
        {"q_dry", 1, "qDry(1)"},       {"q_dry", 2, "qDry(2)"},        {"V_pos", -1, "Vpos = xx %"},
        {"F_out1", -1, "Fout1"},       {"F_out2", -1, "Fout2"},        {"F_out_pump", -1, "Fout_pump"},
        {"T_amb", -1, "Tamb"},         {"P_amb", -1, "Pamb"},          {"M_water", -1, "Mwater"},
        {"T_water", -1, "Twater"},     {"P_sat", -1, "Psat"},          {"T_sat", -1, "Tsat"},
        {"F_evap", -1, "Fevap"},       {"M_steam", 0, "Msteam(0)"},    {"M_steam", 1, "Msteam(1)"},
        {"P_steam", 0, "Psteam(0)"},   {"P_steam", 1, "Psteam(1)"},    {"T_steam", 0, "Tsteam(0)"},
        {"T_steam", 1, "Tsteam(1)"},   {"M_air", -1, "Mair"},          {"P_air", -1, "Pair"},
        {"T_air", -1, "Tair"},         {"T_steel", 1, "Tsteel(1)"},    {"P_actual", -1, "Pactual"},
        {"h_f", -1, "hf"},             {"h_fg", -1, "hfg"},            {"h_g", -1, "hg"},
        {"H_steam", 0, "Hsteam(0)"},   {"H_steam", 1, "Hsteam(1)"},
    };
    int k = 0;
    for (const auto &l : labels) {
        // Sixteen labels fill a column: label 17 (k = 17) goes to the second column at y = 120 + 1
        // * 330 = 450. The 32 entries fill both columns exactly, and one more would land on top of
        // the entry with k = 16.
        const double x = k < 16 ? 7600 : 11600;
        const double y = 120 + (k % 16) * 330;
        Add_Label(QLatin1String(l.name), l.index, QLatin1String(l.caption), x, y, 3800);
        ++k;
    }
}

void Boil_test::Build_Probes()
{
    struct Probe {
        const char *name, *caption;
        double top;
        // A member function pointer lets one loop both create and connect the buttons. The
        // handlers take no argument, so Qt drops the checked flag of clicked.
        void (Boil_test::*click)();
    };
    const Probe probes[] = {
        {"Command2", "Tsat to Psat", 7000, &Boil_test::Command2_Click},
        {"Command4", "Psat to Tsat", 7450, &Boil_test::Command4_Click},
        {"Command8", "Psat to hf  hfg   hg", 7900, &Boil_test::Command8_Click},
        {"Command9", "Psteam , Hsteam to Tsteam", 8350, &Boil_test::Command9_Click},
        {"Command10", "Psteam , Tsteam qDryness to Hsteam", 8800, &Boil_test::Command10_Click},
    };
    for (const Probe &p : probes) {
        auto *b = Add_Button(QLatin1String(p.name), QLatin1String(p.caption), 120, p.top, 3000, 400);
        connect(b, &QPushButton::clicked, this, p.click);
    }
    Text1[0] = Add_Box(QStringLiteral("Text1"), 0, QStringLiteral("200 deg C"), 3250, 7040, 1500);
    Text1[1] = Add_Box(QStringLiteral("Text1"), 1, QStringLiteral("xxx Bar"), 4850, 7040, 3100);
    // The index is the box's place in Text2, and the rows need not be in order. Index 5 has no
    // row, so Text2[5] stays null and must not be used.
    const struct {
        int index;
        const char *text;
        double l, t, w;
    } boxes[] = {
        {0, "40.0 Bar", 3250, 7490, 1500},
        {1, "xxx deg C", 4850, 7490, 3100},
        {2, "40.0 Bar", 3250, 7940, 1500},
        {3, "xxx kJ/kg   xxx kJ/kg   xxx kJ/kg", 4850, 7940, 3100},
        {4, "40.0 Bar", 3250, 8390, 1500},
        {6, "3094 kJ/kg", 4850, 8390, 1500},
        {7, "40.0 Bar", 3250, 8840, 1500},
        {8, "300.0 degC", 4850, 8840, 1500},
        {10, "1.000", 6450, 8840, 1500},
        {11, "", 3250, 9290, 7000},
        {9, "xxxxx kJ/kg  xx %   xx.xxx kJ/kgdegC", 3250, 9740, 7000},
    };
    for (const auto &b : boxes)
        Text2[b.index] = Add_Box(QStringLiteral("Text2"), b.index, QString::fromLatin1(b.text), b.l,
                                 b.t, b.w);
}

void Boil_test::Build_Buttons()
{
    const struct {
        const char *name, *caption;
        double width;
        void (Boil_test::*click)();
    } buttons[] = {
        {"Command1", "RUN (COLD)", 1500, &Boil_test::Command1_Click},
        {"Command11", "RESUME", 1300, &Boil_test::Command11_Click},
        {"Command12", "HALT", 1300, &Boil_test::Command12_Click},
        {"Command5", "    250 mS Normal Time", 2300, &Boil_test::Command5_Click},
        {"Command6", "    1 sec  Slow Time", 2100, &Boil_test::Command6_Click},
        {"Command7", "    10 mS Fast Time", 2100, &Boil_test::Command7_Click},
    };
    // Lays the buttons out in a row with gaps of 100: the first starts at 120 and is 1500 wide, so
    // the second starts at 1720. Changing one width moves all those after it.
    double left = 120;
    for (const auto &b : buttons) {
        auto *w = Add_Button(QLatin1String(b.name), QLatin1String(b.caption), left, 10400, b.width,
                             450);
        connect(w, &QPushButton::clicked, this, b.click);
        left += b.width + 100;
    }
}

// ---------------------------------------------------------------------------
// Handlers

void Boil_test::Command1_Click()
{
    // The bench is filled before the timer is enabled, so the first tick finds volumes and
    // resistances in place. Pressing the button again restarts the model from cold.
    m_bench.Single_Boiler_Cold_Start();
    Timer1->setEnabled(true);
}

void Boil_test::Command11_Click()
{
    // Sets the run flag only. Within this window the timer is started by Command1_Click alone, so
    // before that this has no tick to resume.
    m_bench.Bench_Running = -1;
}

void Boil_test::Command12_Click()
{
    // The timer keeps firing; the tick returns early and the display keeps its last figures, while
    // the valve symbols still follow clicks.
    m_bench.Bench_Running = 0;
}

void Boil_test::Command5_Click()
{
    // Ticks at the pace of the model step, so model time and clock time run alike.
    Timer1->setInterval(250);
}

void Boil_test::Command6_Click()
{
    // One 0.25 s model step per second, so the model runs at a quarter of real speed.
    Timer1->setInterval(1000);
}

void Boil_test::Command7_Click()
{
    // Up to 100 steps of 0.25 s per second, which is 25 model seconds for each real one if the
    // machine keeps up.
    Timer1->setInterval(10);
}

void Boil_test::Burn_cmd_Click()
{
    uint8_t &on = m_bench.Burner_On[1];
    // Turns all bits, so the flag goes from 0 to 255 and back. It works as a switch only between
    // these two values: a flag of 1 would become 254 and still count as on.
    on = uint8_t(~on);
    Set_BackColor(Burn_cmd, on != 0 ? Burner_On_Colour : Burner_Off_Colour);
}

void Boil_test::Command3_Click()
{
    // The call takes an address, so the constant needs a variable to live in.
    int32_t one = 1;
    Model().open_com_VRX(&one);
}

void Boil_test::Pump_Click(DeviVuzPump *pump)
{
    // The pump's state lives in the control itself; the next tick reads it from there, and the
    // bench holds no copy.
    pump->setPumpOn(!pump->PumpOn());
}

void Boil_test::Valve1_Click(int i)
{
    // Only the three symbols have an index here; any other value is ignored and never reaches the
    // flag array.
    if (i < 0 || i > 2)
        return;
    int16_t &open = m_bench.Bench_Valve_Open[i];
    // Open must be exactly 1, as the tick compares with 1 and not with non-zero. The symbol is not
    // redrawn here; Timer1_Timer sets it from the bench at the next tick.
    open = open == 0 ? 1 : 0;
}

void Boil_test::VScroll3_Change()
{
    // The bar counts tenths of a percent: 505 gives 50.5, and the end of the bar gives exactly
    // 100, the value the tick tests for a fully open valve.
    m_bench.V_ahead_pos = float(VScroll3->value() * 0.1);
}

void Boil_test::Command2_Click()
{
    // Works on the bench's own saturation values, so the tick's Psat and Tsat labels show the
    // probe's figures until something overwrites them.
    m_bench.Tsat_Work = Number_In(Text1[0]);
    Model().get_Psat(&m_bench.Psat_Work, &m_bench.Tsat_Work);
    Text1[1]->setText(Single_Text(m_bench.Psat_Work) + QStringLiteral(" Bar"));
}

void Boil_test::Command4_Click()
{
    m_bench.Psat_Work = Number_In(Text2[0]);
    // Same argument order as get_Psat, pressure first and temperature second, but here the
    // pressure is the input.
    Model().get_Tsat(&m_bench.Psat_Work, &m_bench.Tsat_Work);
    Text2[1]->setText(Single_Text(m_bench.Tsat_Work) + QStringLiteral(" deg C"));
}

void Boil_test::Command8_Click()
{
    m_bench.Psat_Work = Number_In(Text2[2]);
    Model().get_hf_hfg(&m_bench.Psat_Work, &m_bench.Bench_hf, &m_bench.Bench_hfg);
    // Saturated steam holds the water's enthalpy plus that of evaporation. All three are bench
    // members that the tick's hf, hfg and hg labels show as well.
    m_bench.Bench_hg = m_bench.Bench_hfg + m_bench.Bench_hf;
    const QString mask = QStringLiteral("###0");
    Text2[3]->setText(Format(m_bench.Bench_hf, mask) + QStringLiteral("  ") +
                      Format(m_bench.Bench_hfg, mask) + QStringLiteral("  ") +
                      Format(m_bench.Bench_hg, mask));
}

void Boil_test::Command9_Click()
{
    float P = Number_In(Text2[4]);
    float h = Number_In(Text2[6]);
    // Locals keep this probe out of the bench's saturation values; CP_steam is the one shared
    // value it hands to the library.
    float Tsat = 0, hf = 0, hfg = 0, T = 0, x = 0;
    // Saturation temperature and enthalpies at P must be found first, because get_Tsteam takes
    // them as inputs beside h.
    Model().get_Tsat(&P, &Tsat);
    Model().get_hf_hfg(&P, &hf, &hfg);
    Model().get_Tsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &m_bench.CP_steam);
    // Each click replaces the former result instead of adding to it.
    m_list[5]->clear();
    m_list[5]->addItems({
        QStringLiteral("T1_steam = ") + Format(T, QStringLiteral("###0.00000000")) +
            QStringLiteral("  deg C "),
        QStringLiteral("q1_dryness = ") + Format(x, QStringLiteral("###0.000")) +
            QStringLiteral("    CP_steam = ") + Format(m_bench.CP_steam, QStringLiteral("###0.000")),
        QStringLiteral("Tsat =  ") + Format(Tsat, QStringLiteral("###0.00000000")) +
            QStringLiteral("  deg C "),
        QStringLiteral("  hf =  ") + Format(hf, QStringLiteral("###0.0")) +
            QStringLiteral("  hfg =  ") + Format(hfg, QStringLiteral("###0.0")),
    });
}

void Boil_test::Command10_Click()
{
    float P = Number_In(Text2[7]);
    float T = Number_In(Text2[8]);
    float x = Number_In(Text2[10]);
    // Local results again, so a running model is not disturbed except through the shared CP_steam.
    float Tsat = 0, hf = 0, hfg = 0, h = 0;
    Model().get_Tsat(&P, &Tsat);
    Model().get_hf_hfg(&P, &hf, &hfg);
    const QString mask = QStringLiteral("###0");
    Text2[11]->setText(QStringLiteral("hf = ") + Format(hf, mask) + QStringLiteral("  hfg = ") +
                       Format(hfg, mask) + QStringLiteral("  hg = ") + Format(float(hf + hfg), mask));
    // Needs the Tsat, hf and hfg found above. x goes in by address, and the line below shows it as
    // it stands after the call.
    Model().get_Hsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &m_bench.CP_steam);
    Text2[9]->setText(QStringLiteral("H=") + Format(h, QStringLiteral("###0.0")) +
                      QStringLiteral(" kJ/kg ") + QStringLiteral(" qDryn=") +
                      Format(x, QStringLiteral("###0.000")) + QStringLiteral(" CP_steam=") +
                      Format(m_bench.CP_steam, QStringLiteral("###0.000")));
}

// ---------------------------------------------------------------------------
// The tick

void Boil_test::Set_Lines(QListWidget *list, const QStringList &lines)
{
    // Rebuilds the list only when the number of lines changes. Otherwise the rows stay and just
    // the changed texts are set, which keeps the scroll position and avoids needless redrawing at
    // short intervals.
    if (list->count() != lines.size()) {
        list->clear();
        list->addItems(lines);
        return;
    }
    for (int i = 0; i < lines.size(); ++i) {
        if (list->item(i)->text() != lines[i])
            list->item(i)->setText(lines[i]);
    }
}

void Boil_test::Timer1_Timer()
{
    // Filled by position: firing, extraction pump, feed pump. Both pumps are bools, so swapping
    // them would still compile.
    const Single_Boiler_Inputs in{VScroll1->value(), Pump1->PumpOn(), Pump2->PumpOn()};
    const Single_Boiler_Display d = m_bench.Single_Boiler_Tick(in);
    // A halted tick returns empty lists; without this test they would wipe the last figures from
    // the window.
    if (d.Shown) {
        Set_Lines(m_list[1], d.List1);
        Set_Lines(m_list[2], {});
        Set_Lines(m_list[3], d.List3);
        Set_Lines(m_list[4], d.List4);
        for (const auto &c : d.Captions) {
            // Skips captions without a label and texts that have not changed, so only labels with
            // a new value are set.
            if (QLabel *l = Label(QLatin1String(c.Name), c.Index); l && l->text() != c.Text)
                l->setText(c.Text);
        }
        // Open and closed get the same colour, so the ahead valve shows its position as a shade of
        // green whichever state the symbol is in.
        Valve1[2]->setColourOpen(d.Ahead_Valve_Colour);
        Valve1[2]->setColourClosed(d.Ahead_Valve_Colour);
    }
    // Outside the test above, since the flags are filled even when the tick computes nothing.
    Valve1[0]->setOpenTopLeft(d.Valve_Open[0]);
    Valve1[1]->setOpenTopLeft(d.Valve_Open[1]);
}
