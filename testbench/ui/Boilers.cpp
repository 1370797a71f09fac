/*
 * Builds a window of labels, lists, bars, buttons and symbols in code and joins it to a simulated
 * bench and the plant model. Form_Load lays out the controls; labels and lists also go into hashes
 * under a text key, so that the ticks can find them by names taken from tables. The handlers turn
 * bar values and clicks into fields of the shared m_bench, and the burner, firing and ahead-valve
 * inputs also go to the plant model. Timer1_Timer picks the halted or the running tick by
 * Bench_Running. Handlers and ticks dereference pointers set in Form_Load, so it must run first.
 */
#include "Boilers.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "LP_Logicals.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int32_t Burner_Off_Colour = 0xC0C0C0; // RGB(192, 192, 192)
constexpr int32_t Burner_On_Colour = 0x00FF00;  // RGB(0, 255, 0)
constexpr double List_Font = 7;
constexpr double Label_Font = 8;

// Joins name and index into one hash key: ("List1", 0) gives "List1#0" and ("List8", -1) gives
// "List8#-1". Index 0 and no index are therefore different controls, which is why the ticks look
// twice.
QString Key(const QString &name, int index)
{
    return name + QLatin1Char('#') + QString::number(index);
}

} // namespace

// Keeps a reference to the bench, which must outlive the window. No control exists until
// Form_Load.
Boilers::Boilers(Bench_Model &bench)
    : Companion_Window(QStringLiteral("Boilers"), QStringLiteral("Form1"), 250, Form_Width,
                       Form_Height)
    , m_bench(bench)
{}

// ---------------------------------------------------------------------------
// Controls

QLabel *Boilers::Add_Label(const QString &name, int index, const QString &caption, double l,
                           double t, double w, double h)
{
    auto *q = Make_Control<QLabel>(TamskStretch1, name, index);
    q->setText(caption);
    // Heights of 255 and 300 stay on one line; the labels of 450 and 480 wrap.
    q->setWordWrap(h > 400);
    q->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place_Twips(q, l, t, w, h);
    Set_Font_Size(q, Label_Font);
    // A second label under the same name and index would replace this entry, and the ticks would
    // no longer reach the first.
    m_labels.insert(Key(name, index), q);
    return q;
}

QListWidget *Boilers::Add_List(const QString &name, int index, double l, double t, double w,
                               double h)
{
    auto *q = Make_Control<QListWidget>(TamskStretch1, name, index);
    q->setSelectionMode(QAbstractItemView::NoSelection);
    q->setFocusPolicy(Qt::NoFocus);
    // Lets the view measure one row and reuse its size, so all rows must keep the same height.
    q->setUniformItemSizes(true);
    Place_Twips(q, l, t, w, h);
    Set_Font_Size(q, List_Font);
    m_lists.insert(Key(name, index), q);
    return q;
}

QScrollBar *Boilers::Add_Scroll(const QString &name, int index, int min, int max, int value,
                                double l, double t, double w, double h)
{
    auto *q = Make_Control<QScrollBar>(TamskStretch1, name, index);
    q->setOrientation(Qt::Vertical);
    q->setRange(min, max);
    // A range of 0 to 20000 steps by 200 and pages by 2000. The floor of 1 keeps a range shorter
    // than 100 movable.
    q->setSingleStep(std::max(1, (max - min) / 100));
    q->setPageStep(std::max(1, (max - min) / 10));
    // Set after the range, because setValue clamps to it. The callers connect valueChanged
    // afterwards, so the opening value runs no change handler.
    q->setValue(value);
    Place_Twips(q, l, t, w, h);
    return q;
}

QPushButton *Boilers::Add_Button(const QString &name, int index, const QString &caption, double l,
                                 double t, double w, double h)
{
    auto *q = Make_Control<QPushButton>(TamskStretch1, name, index);
    q->setText(caption);
    Place_Twips(q, l, t, w, h);
    Set_Font_Size(q, Label_Font);
    return q;
}

// Gives null for a key that was never added; Set_Caption accepts that, but a caller that
// dereferences the result must know the label exists.
QLabel *Boilers::Label(const QString &name, int index) const
{
    return m_labels.value(Key(name, index));
}

QListWidget *Boilers::List(const QString &name, int index) const
{
    // Null when the key is unknown, which the ticks use to try a second key and Set_Lines ignores.
    return m_lists.value(Key(name, index));
}

void Boilers::Form_Load()
{
    Add_Label(QStringLiteral("Label2"), -1, QStringLiteral("Stbd Boiler"), 120, 120, 1600, 300);
    Add_Label(QStringLiteral("Label1"), -1, QStringLiteral("Port Boiler"), 9780, 120, 1600, 300);
    // Dereferences the lookups unchecked, so both labels must have been added above.
    for (const char *name : {"Label1", "Label2"}) {
        QFont f = Label(QLatin1String(name))->font();
        f.setBold(true);
        Label(QLatin1String(name))->setFont(f);
    }
    Build_Boiler_Side(1, 120);
    Build_Boiler_Side(2, 9400);
    // Creates Command22, whose visibility is set further down, so it has to come before that.
    Build_Centre();
    Build_Turbine_Bars();
    Build_Calculator();
    Build_Buttons();

    auto *line1 = Make_Control<Line>(TamskStretch1, QStringLiteral("Line1"));
    line1->setEnds(9250, 100, 9250, 4650);
    line1->setBorderColor(0x808080);
    auto *line18 = Make_Control<Line>(TamskStretch1, QStringLiteral("Line18"));
    line18->setEnds(120, 5230, 6600, 5230);
    line18->setBorderColor(0x808080);

    // 1. The time step from the design interval; the time switch changes the
    // interval only.
    m_bench.Bench_dt = Timer1->Interval() * 0.001;
    // 2.
    Command22->setVisible(Is_Set(Instructor_PC) || Is_Set(Part_Task_Trainer));
    // 3. The colours: the load's colour step (container, then the controls).
}

// Lays out one boiler's controls from the left edge x. The firing bar stands at x itself and the
// rest starts at lx, which clears the bar's width of 255.
void Boilers::Build_Boiler_Side(int b, double x)
{
    // Boiler 1 ("Stbd Boiler") on the left, boiler 2 ("Port Boiler") right.
    const double lx = x + 360;
    // Burners are numbered through both boilers: 1 and 2 belong to boiler 1, 3 and 4 to boiler 2.
    // The captions restart, so button 3 reads "Burner 1 OFF/ON".
    const int first = b == 1 ? 1 : 3;
    for (int k = 0; k < 2; ++k) {
        const int i = first + k;
        QPushButton *burner = Add_Button(QStringLiteral("Burner_ON_OFF"), i,
                                         QStringLiteral("Burner %1 OFF/ON").arg(k + 1),
                                         lx + k * 1500, 480, 1400, 420);
        Set_BackColor(burner, Burner_Off_Colour);
        Burner_ON_OFF[i] = burner;
        // Captures i by value, since the loop variable is gone by the time a click arrives.
        connect(burner, &QPushButton::clicked, this, [this, i] { Burner_ON_OFF_Click(i); });
    }
    VScroll1[b] = Add_Scroll(QStringLiteral("VScroll1"), b, 0, 20000, 0, x, 1020, 255, 3600);
    connect(VScroll1[b], &QScrollBar::valueChanged, this, [this, b] { VScroll1_Change(b); });
    Add_Label(QStringLiteral("F_evap"), b, QStringLiteral("Fevap"), lx, 1020, 2900, 255);
    Add_List(QStringLiteral("List1"), b, lx, 1320, 2900, 600);
    Add_List(QStringLiteral("List2"), b, lx, 1980, 2900, 2100);
    Add_Label(QStringLiteral("V_attemp_pos"), b,
              QStringLiteral("V_attemp_pos(%1) = xx %").arg(b), lx, 4140, 2900, 255);
    Pump2[b] = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("Pump2"), b);
    Place_Twips(Pump2[b], lx + 3000, 3560, 500, 500);
    connect(Pump2[b], &DeviVuzPump::Click, this, [this, b] { Pump2_Click(b); });
}

void Boilers::Build_Centre()
{
    // The steam flows out of each boiler and the four valve symbols along
    // the top between the two boilers.
    for (int i = 1; i <= 3; ++i) {
        Add_Label(QStringLiteral("F_steam"), i, QStringLiteral("Fsteam(%1)").arg(i), 3800,
                  120 + (i - 1) * 260, 2600, 255);
        // Indexes 1 to 3 carry the captions Fsteam(101) to Fsteam(103); look the labels up by the
        // small index, not by the number shown.
        Add_Label(QStringLiteral("F_steam_stbd"), i, QStringLiteral("Fsteam(%1)").arg(100 + i),
                  6550, 120 + (i - 1) * 260, 2650, 255);
    }
    const struct {
        int index;
        double x, y;
    } valves[] = {{1, 4600, 960}, {3, 5200, 960}, {4, 6800, 960}, {2, 7400, 960}, {0, 8600, 2500}};
    // The table is in screen order, so the top row reads 1, 3, 4, 2 from the left; the index, not
    // the position, chooses the slot in Valve.
    for (const auto &v : valves) {
        auto *s = Make_Control<TamskValveV1_2>(TamskStretch1, QStringLiteral("Valve"), v.index);
        Place_Twips(s, v.x, v.y, 420, 420);
        Valve[v.index] = s;
        // The handler takes its index from the signal's argument, so one lambda serves all five
        // symbols.
        connect(s, &TamskValveV1_2::Click, this, [this](int i) { Valve_Click(i); });
    }
    Add_List(QStringLiteral("List1"), 0, 4050, 1500, 2550, 3600);
    Add_Label(QStringLiteral("Msteam6"), 0, QStringLiteral("Msteam(6)"), 6750, 1500, 1400, 255);
    Command22 = Add_Button(QStringLiteral("Command22"), -1, QStringLiteral("Mollier"), 6750, 1850,
                           1300, 375);
    connect(Command22, &QPushButton::clicked, this, [this] { Command22_Click(); });
    VScroll3 = Add_Scroll(QStringLiteral("VScroll3"), -1, 0, 1000, 0, 8250, 1500, 255, 2600);
    connect(VScroll3, &QScrollBar::valueChanged, this, [this] { VScroll3_Change(); });
    Add_Label(QStringLiteral("V_pos"), -1, QStringLiteral("Vpos = xx %"), 6750, 2400, 1450, 480);
    Add_List(QStringLiteral("List8"), -1, 6750, 3150, 2450, 3600);

    // The condenser side: sea-water temperature and pump, the condenser
    // panel, and the node lists of boiler 2 and the condenser.
    VScroll4 = Add_Scroll(QStringLiteral("VScroll4"), -1, 0, 1000, 50, 13500, 1020, 255, 2600);
    connect(VScroll4, &QScrollBar::valueChanged, this, [this] { VScroll4_Change(); });
    // Completes the pumps: Build_Boiler_Side makes 1 and 2, and slot 0 stays null. The running
    // tick reads 1 to 3 unchecked.
    Pump2[3] = Make_Control<DeviVuzPump>(TamskStretch1, QStringLiteral("Pump2"), 3);
    Place_Twips(Pump2[3], 13950, 1500, 500, 500);
    connect(Pump2[3], &DeviVuzPump::Click, this, [this] { Pump2_Click(3); });
    auto *condenser = Add_Button(QStringLiteral("Command16"), -1, QStringLiteral("Condenser"),
                                 13950, 2400, 1400, 375);
    connect(condenser, &QPushButton::clicked, this, [this] { Command16_Click(); });
    Add_Label(QStringLiteral("Label3"), -1, QStringLiteral("Label3"), 15600, 1020, 75, 15);
    Add_List(QStringLiteral("List3"), 2, 9400, 4700, 8600, 1950);
    Add_List(QStringLiteral("List4"), -1, 9400, 6750, 8600, 2600);
}

void Boilers::Build_Turbine_Bars()
{
    // Turbine_K and the turbine's efficiency, between the node list and the
    // stage bars.
    VScroll5 = Add_Scroll(QStringLiteral("VScroll5"), -1, 0, 1000, 1000, 6120, 6840, 255, 2500);
    connect(VScroll5, &QScrollBar::valueChanged, this, [this] { VScroll5_Change(); });
    Add_Label(QStringLiteral("Turb_K"), -1, QStringLiteral("Turb_K"), 6450, 6840, 1000, 255);
    Add_Label(QStringLiteral("Turb_efficiency"), -1, QStringLiteral("Turbine_efficiency"), 6450,
              7200, 1500, 255);

    static const char *const stages[4] = {"HP Turbine (1)", "HP Turbine (2)", "LP Turbine (1)",
                                          "LP Turbine (2)"};
    // Element 0 is a filler so that the stage number 1 to 4 indexes directly. Values are in
    // thousandths: 1097 is shown as 1.097.
    static const int r_design[5] = {0, 1000, 1000, 1097, 1152};
    static const int tq_design[5] = {0, 1000, 1242, 1112, 1315};
    Add_Label(QStringLiteral("Label4"), -1, QStringLiteral("R   Bar seconds/ kg"), 7400, 9500,
              3400, 255);
    Add_Label(QStringLiteral("Label5"), -1, QStringLiteral("Torque kNm/Bar"), 12600, 9500, 3400,
              255);
    for (int i = 1; i <= 4; ++i) {
        const double rx = 7400 + (i - 1) * 950;
        const double tx = 12600 + (i - 1) * 950;
        // The heading names interleave: stages 1 to 4 give Label6, 8, 10 and 12 over the R bars
        // and Label7, 9, 11 and 13 over the torque bars.
        Add_Label(QStringLiteral("Label%1").arg(4 + 2 * i), -1, QLatin1String(stages[i - 1]), rx,
                  9780, 900, 450);
        Add_Label(QStringLiteral("Label%1").arg(5 + 2 * i), -1, QLatin1String(stages[i - 1]), tx,
                  9780, 900, 450);
        Rscroll[i] = Add_Scroll(QStringLiteral("Rscroll"), i, 0, 2000, r_design[i], rx + 270,
                                10250, 255, 1450);
        TQscroll[i] = Add_Scroll(QStringLiteral("TQscroll"), i, 0, 2000, tq_design[i], tx + 270,
                                 10250, 255, 1450);
        connect(Rscroll[i], &QScrollBar::valueChanged, this, [this, i] { Rscroll_Change(i); });
        connect(TQscroll[i], &QScrollBar::valueChanged, this, [this, i] { TQscroll_Change(i); });
        Add_Label(QStringLiteral("R_pcent"), i, i == 1 ? QStringLiteral("1.000") : QStringLiteral("xx %"),
                  rx + 120, 11760, 700, 255);
        Add_Label(QStringLiteral("TQ_pcent"), i, QStringLiteral("xx %"), tx + 120, 11760, 700, 255);
    }
    // The condenser pressure between the two groups.
    VScroll2 = Add_Scroll(QStringLiteral("VScroll2"), -1, 0, 2000, 10, 11350, 9780, 255, 1920);
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    Add_Label(QStringLiteral("Psteam14"), -1, QStringLiteral("Psteam14"), 11650, 10500, 900, 480);
    Add_Label(QStringLiteral("Label14"), -1, QStringLiteral("DIS-ABLED ( TEST ONLY )"), 16450,
              9780, 1550, 480);
}

void Boilers::Build_Calculator()
{
    // Boxes 7, 8 and 10 are the inputs and 11 and 9 take the results. The opening texts carry
    // units, so Command10_Click depends on Val reading just the leading number.
    auto *calc = Add_Button(QStringLiteral("Command10"), -1,
                            QStringLiteral("Psteam , Tsteam qDryness to Hsteam"), 120, 5300, 3200,
                            420);
    connect(calc, &QPushButton::clicked, this, [this] { Command10_Click(); });
    const struct {
        int index;
        const char *text;
        double l, t, w;
    } boxes[] = {
        {7, "40.0 Bar", 120, 5800, 1400},   {8, "300.0 degC", 1600, 5800, 1400},
        {10, "1.000", 3080, 5800, 1000},    {11, "", 120, 6140, 5900},
        {9, "xxxxx kJ/kg  xx %   xx.xxx kJ/kgdegC", 120, 6440, 5900},
    };
    for (const auto &b : boxes) {
        auto *box = Make_Control<QLineEdit>(TamskStretch1, QStringLiteral("Text2"), b.index);
        box->setText(QString::fromLatin1(b.text));
        Place_Twips(box, b.l, b.t, b.w, 285);
        Set_Font_Size(box, Label_Font);
        Text2[b.index] = box;
    }
    Add_List(QStringLiteral("List3"), 1, 120, 6840, 5900, 5200);
}

void Boilers::Build_Buttons()
{
    // Each row carries its own handler as a member pointer; connect copies it, so the table may
    // end with this function.
    const struct {
        const char *name, *caption;
        double left, width;
        void (Boilers::*click)();
    } buttons[] = {
        {"Command1", "RUN (COLD)", 120, 1500, &Boilers::Command1_Click},
        {"Command12", "HALT", 1720, 1300, &Boilers::Command12_Click},
        {"Command11", "RESUME", 3120, 1300, &Boilers::Command11_Click},
        {"Command7", "    10 mS Fast Time", 4520, 2100, &Boilers::Command7_Click},
        {"Command5", "    250 mS Normal Time", 6720, 2300, &Boilers::Command5_Click},
    };
    for (const auto &b : buttons) {
        QPushButton *w = Add_Button(QString::fromLatin1(b.name), -1, QString::fromLatin1(b.caption),
                                    b.left, 12180, b.width, 450);
        connect(w, &QPushButton::clicked, this, b.click);
    }
}

// ---------------------------------------------------------------------------
// Handlers

void Boilers::Command1_Click()
{
    // The cold start; the coefficient captions from the bars as they stand.
    m_bench.R_air = 0.2871f;
    m_bench.R_steam = 0.4615f;
    m_bench.Turbine_K = 1;
    // The bars write these captions only when they move, so after a load this loop is what
    // replaces the opening texts.
    for (int i = 1; i <= 4; ++i) {
        Set_Caption(Label(QStringLiteral("R_pcent"), i),
                    Format(float(Rscroll[i]->value() * 0.001), QStringLiteral("#0.000")));
        Set_Caption(Label(QStringLiteral("TQ_pcent"), i),
                    Format(float(TQscroll[i]->value() * 0.001), QStringLiteral("#0.000")));
    }
    m_bench.Cold_Start();
}

void Boilers::Command12_Click()
{
    m_bench.Bench_Running = 0;
}

void Boilers::Command11_Click()
{
    // The tick tests for nonzero; -1 is the Visual Basic True. Nothing else in the bench is
    // changed here.
    m_bench.Bench_Running = -1;
}

void Boilers::Time_Switch(bool fast)
{
    if (m_bench.Bench_Running != 0) {
        // Bench_dt keeps the value Form_Load derived, 0.25 for a 250 ms timer. At 10 ms up to 25
        // ticks fit into the time of one normal tick, which is what makes the bench run fast.
        Timer1->setInterval(fast ? 10 : 250);
        m_bench.Fast_Time = fast ? -1 : 0;
    } else {
        // Halted: the plant model's fast time instead; the timer stays.
        Work_Logical_Value = fast ? 255 : 0;
        // The setter takes addresses, so number and value need variables. Number 5 follows the
        // burner flags, which use 1 to 4 in Burner_ON_OFF_Click.
        int16_t logical = 5;
        Model().set_STEAM_logicals(&logical, &Work_Logical_Value);
    }
}

void Boilers::Command7_Click()
{
    Time_Switch(true);
}

void Boilers::Command5_Click()
{
    Time_Switch(false);
}

void Boilers::Burner_ON_OFF_Click(int i)
{
    // Not: 0 and 255 swap (the single-boiler window complements the same flag).
    uint8_t &on = m_bench.Burner_On[i];
    // The complement is computed as int, and the cast cuts it back to a byte: ~0 is -1 and becomes
    // 255, ~255 is -256 and becomes 0. A flag holding another value would never reach either.
    on = uint8_t(~on);
    Set_BackColor(Burner_ON_OFF[i], on == 255 ? Burner_On_Colour : Burner_Off_Colour);
    int16_t logical = int16_t(i);
    // The burner number is also the model's logical number, and on refers to the bench's own byte,
    // so bench and model receive the same state.
    Model().set_STEAM_logicals(&logical, &on);
}

void Boilers::VScroll1_Change(int i)
{
    // The bar ends at 20000, which fits an int16_t; a range above 32767 would not. The model gets
    // the same unscaled count under the boiler's number.
    m_bench.Firing_Rate[i] = int16_t(VScroll1[i]->value());
    int16_t scroll = int16_t(i);
    int16_t value = int16_t(VScroll1[i]->value());
    Model().set_VSCROLL(&scroll, &value);
}

void Boilers::VScroll3_Change()
{
    // The bench takes tenths, so 455 becomes 45.5 of 100, while the model gets the raw 455 as
    // scroll 3, next after the two firing bars.
    m_bench.V_ahead_pos = float(VScroll3->value() * 0.1);
    int16_t scroll = 3;
    int16_t value = int16_t(VScroll3->value());
    Model().set_VSCROLL(&scroll, &value);
}

void Boilers::VScroll2_Change()
{
    // Thousandths: the opening position 10 stands for 0.010 and the top of the bar for 2.000. This
    // input goes to the bench alone.
    m_bench.Psteam[14] = float(VScroll2->value() * 0.001);
    Set_Caption(Label(QStringLiteral("Psteam14")),
                QStringLiteral("Psteam(14) = ") + Format(m_bench.Psteam[14], QStringLiteral("##0.000")));
}

void Boilers::VScroll4_Change()
{
    // Tenths: the opening position 50 stands for 5.0 and the full range is 0 to 100.
    m_bench.Twater[2] = float(VScroll4->value() * 0.1);
}

void Boilers::VScroll5_Change()
{
    // Hundredths: a position of 100 gives 1.00, and the bar's end at 1000 gives 10.00.
    m_bench.Turbine_K = float(VScroll5->value() * 0.01);
    Set_Caption(Label(QStringLiteral("Turb_K")), Format(m_bench.Turbine_K, QStringLiteral("##0.00")));
}

void Boilers::Rscroll_Change(int i)
{
    // The bench gets the raw count and the caption shows thousandths, so 1152 is displayed as
    // 1.152.
    m_bench.Rscroll[i] = int16_t(Rscroll[i]->value());
    Set_Caption(Label(QStringLiteral("R_pcent"), i),
                Format(float(Rscroll[i]->value() * 0.001), QStringLiteral("#0.000")));
}

void Boilers::TQscroll_Change(int i)
{
    m_bench.TQscroll[i] = int16_t(TQscroll[i]->value());
    Set_Caption(Label(QStringLiteral("TQ_pcent"), i),
                Format(float(TQscroll[i]->value() * 0.001), QStringLiteral("#0.000")));
}

void Boilers::Pump2_Click(int i)
{
    // The symbol holds the state: it is toggled first and then read back into the bench. The
    // running tick copies it again, so setting only the bench field would not last.
    Pump2[i]->setPumpOn(!Pump2[i]->PumpOn());
    m_bench.Pump2_Running[i] = Pump2[i]->PumpOn();
}

// A click on symbol 1 selects model valve 438. Symbol 0 is ignored, because Valve_Numbers[0] is
// only a filler.
void Boilers::Valve_Click(int i)
{
    // No pop-up: the selection shows on the symbol at the next halted tick.
    if (i >= 1 && i <= 4)
        Select_Valve(Valve_Numbers[i]);
}

void Boilers::Command10_Click()
{
    float P = float(Val(Text2[7]->text()));
    float T = float(Val(Text2[8]->text()));
    float q = float(Val(Text2[10]->text()));
    // The model calls work through addresses, so the results start from a defined zero.
    float Tsat = 0, hf = 0, hfg = 0, H = 0;
    Model().get_Tsat(&P, &Tsat);
    Model().get_hf_hfg(&P, &hf, &hfg);
    // Saturated vapour enthalpy is that of the liquid plus the heat of evaporation, so get_hf_hfg
    // has to come first; hf and hfg are also handed to get_Hsteam below.
    const float hg = hf + hfg;
    Text2[11]->setText(QStringLiteral("hf = ") + Format(hf, QStringLiteral("###0")) +
                       QStringLiteral("  hfg = ") + Format(hfg, QStringLiteral("###0")) +
                       QStringLiteral("  hg = ") + Format(hg, QStringLiteral("###0")));
    // Receives the bench's own CP_steam by address, so whatever the call writes there stays in the
    // bench state. The text below is formatted afterwards and shows q and CP_steam as the call
    // left them.
    Model().get_Hsteam(&P, &Tsat, &H, &hf, &hfg, &T, &q, &m_bench.CP_steam);
    Text2[9]->setText(QStringLiteral("H =") + Format(H, QStringLiteral("###0.0")) +
                      QStringLiteral(" kJ/kg ") + QStringLiteral("  qDry=") +
                      Format(q, QStringLiteral("###0.000")) + QStringLiteral("   CP_steam=") +
                      Format(m_bench.CP_steam, QStringLiteral("###0.000")));
}

void Boilers::Command16_Click()
{
    // When the panel cannot be loaded the result is null and the click does nothing.
    if (QWidget *w = Load_Panel(QStringLiteral("Main_Condenser"))) {
        Show_And_Start(w);
    }
}

void Boilers::Command22_Click()
{
    if (QWidget *w = Load_Panel(QStringLiteral("Mollier"))) {
        Show_And_Start(w);
    }
}

// ---------------------------------------------------------------------------
// The tick

void Boilers::Timer1_Timer()
{
    if (m_bench.Bench_Running == 0)
        Bench_Halted_Tick();
    // Tests the flag afresh instead of using else, so a halted tick that sets it would be followed
    // by a running tick in the same timer event.
    if (m_bench.Bench_Running != 0)
        Bench_Running_Tick();
}

void Boilers::Set_Caption(QLabel *label, const QString &text)
{
    // Writing only a changed text spares the label a repaint on each tick, down to every 10 ms in
    // fast time. A null label is skipped, so a table may name one this window lacks.
    if (label && label->text() != text)
        label->setText(text);
}

void Boilers::Set_Lines(QListWidget *list, const QStringList &lines)
{
    if (!list)
        return;
    // A different number of lines rebuilds the list, and an empty set of lines clears it. With
    // equal counts only the changed rows are written, which leaves the list's scroll position
    // alone.
    if (list->count() != lines.size()) {
        list->clear();
        list->addItems(lines);
        return;
    }
    for (int i = 0; i < lines.size(); ++i) {
        QListWidgetItem *item = list->item(i);
        if (item->text() != lines[i])
            item->setText(lines[i]);
    }
}

void Boilers::Bench_Halted_Tick()
{
    // Symbols 1 to 4 follow the model valves 438, 468, 284 and 283; symbol 0 has no model valve
    // and is left as it is.
    for (int i = 1; i <= 4; ++i)
        Show_Valve_State(Valve[i], Valve_Numbers[i], i);
    // Must precede the loops below, which show what m_halted holds.
    m_bench.Bench_Halted_Tick(STEAM_reals, m_halted);
    for (const auto &c : m_halted.Captions)
        Set_Caption(Label(QLatin1String(c.Name), c.Index == 0 ? -1 : c.Index), c.Text);
    for (const auto &l : m_halted.Lists) {
        // Tries the index as given and then, for 0, the key without an index: List1 exists as
        // "List1#0", but List8 only as "List8#-1".
        QListWidget *list = List(QLatin1String(l.Name), l.Index);
        if (!list && l.Index == 0)
            list = List(QLatin1String(l.Name));
        Set_Lines(list, l.Text);
    }
}

void Boilers::Bench_Running_Tick()
{
    // The inputs the step reads from the controls.
    for (int i = 1; i <= 4; ++i) {
        // Read on each running tick, because the change handlers stay silent until a bar moves;
        // otherwise the opening positions would not reach the step after a load.
        m_bench.Rscroll[i] = int16_t(Rscroll[i]->value());
        m_bench.TQscroll[i] = int16_t(TQscroll[i]->value());
    }
    for (int i = 1; i <= 3; ++i)
        m_bench.Pump2_Running[i] = Pump2[i]->PumpOn();
    // The bench advances on every call; the result only decides whether the labels and lists are
    // refreshed this time.
    const bool shown = m_bench.Step();
    // The valve symbols, every running tick.
    Valve[0]->setColourOpen(m_bench.Valve_Colour);
    // Both colours are set alike, so symbol 0 shows Valve_Colour whether it stands open or closed.
    Valve[0]->setColourClosed(m_bench.Valve_Colour);
    Valve[1]->setOpenTopLeft(m_bench.Valve_State[1]);
    Valve[2]->setOpenBtmRight(m_bench.Valve_State[2]);
    // Stands after the symbols, which are updated on each running tick, and before the costlier
    // text refresh.
    if (!shown)
        return;
    // The table decides what is shown: each entry names a list or a label, and Display_Lines or
    // Display_Caption supplies its text under the same name and index.
    for (const Bench_Display_Control &c : Bench_Display_Controls) {
        const QString name = QLatin1String(c.Name);
        if (c.List) {
            QListWidget *list = List(name, c.Index);
            if (!list && c.Index == 0)
                list = List(name);
            Set_Lines(list, m_bench.Display_Lines(name, c.Index));
        } else {
            QLabel *label = Label(name, c.Index);
            // The same second lookup as for the lists, for a label added without an index.
            if (!label && c.Index == 0)
                label = Label(name);
            Set_Caption(label, m_bench.Display_Caption(name, c.Index));
        }
    }
}
