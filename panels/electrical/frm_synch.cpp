/*
 * Draws the synchroscope and phasor window and sends its switch clicks to the model. Form_Load
 * builds both control sets and resets the shared phase state; setup_screen shows the set that fits
 * Scope_on_line and Phasor_view. Each tick takes volts and slip from the model's arrays on line,
 * or from the sliders off line, then advances AIPHASE, applies the park rules and places the six
 * lines. AIPHASE runs from 0 to 255 for one turn, with 127.5 in phase. Clicks on the selector and
 * switch buttons only send inputs; their colours follow from the model's logicals on a later tick.
 */
#include "frm_synch.h"

#include "CommandPath.h"
#include "Controls.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Switch_Sequence.h"
#include "Synchroscope.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>

#include <cmath>

namespace {

// Colours hold red in the low byte, then green, then blue, so 0xFF is red and 0xFF0000 is blue.
constexpr int32_t Green = 0xFF00;
constexpr int32_t Light_Grey = 0xC0C0C0;
constexpr int32_t Red = 0xFF;
// The phasors' colours: phase 1, 2, 3.
constexpr int32_t Phase_Colour[3] = {0x40C0, 0xFF0000, 0xFFFF};
// The lines' angle: the system's own value of pi.
constexpr double Line_Pi = 3.141596;
// Twips of phasor a volt, and volts a twip of slider.
constexpr double Twips_Per_Volt = 4 * 0.64;
// Off line a slider's value is itself the phasor length in twips: 1300 gives 1300 * 0.3846 =
// 499.98, shown as 500 V.
constexpr double Volts_Per_Twip = 0.3846;
// The phasors' common origin in design twips; it must be multiplied by Phasor_scale before
// drawing.
constexpr double Centre_X = 2520;
constexpr double Centre_Y = 2400;
constexpr float Live_Volts = 100;
// The phase to the model every tenth tick, on its scale of 88 for 127.
constexpr int16_t Send_Every = 10;

constexpr double Right = 4500; // the frames and read-outs

// "##0" and the like: the value rounded, halves away from zero, as Format.
QString Whole(double v)
{
    return Format(v, QStringLiteral("##0"));
}

// Two decimals, so 59.987 reads "59.99 Hz".
QString Hertz(double v)
{
    return Format(v, QStringLiteral("##0.00")) + QStringLiteral(" Hz");
}

// The number at the start of a caption ("440 V" gives 440), as Val.
double Leading_Number(const QString &caption)
{
    // Scans an optional leading minus, digits and points, and stops at the first other character.
    // Text without a number, such as an empty read-out, gives 0, which the park rule then treats
    // as a dead voltage.
    int end = 0;
    const QString t = caption.trimmed();
    while (end < t.size() && (t[end].isDigit() || t[end] == '.' || (end == 0 && t[end] == '-')))
        ++end;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0;
}

void Colour(QWidget *w, bool lit)
{
    Set_BackColor(w, lit ? Green : Light_Grey);
}

} // namespace

frm_synch::frm_synch()
    : Companion_Window(QStringLiteral("frm_synch"),
                       QStringLiteral("Synchroscope and Synchronising Phasors"),
                       Synchroscope_Interval, Inner_Width, Inner_Height)
{
    Sequence = new Switch_Sequence(this);
}

// Clears the state without touching the controls; setup_screen must run before the window shows
// the cleared modes. With both flags 0 that is off line with the phasor diagram. The centre stays
// at 0 until Form_Load or a resize computes it again.
void frm_synch::Reset_Modes()
{
    Scope_on_line = Phasor_view = 0;
    Ref_phasor_length = Inc_phasor_length = 0;
    Phasor_centre_X = Phasor_centre_Y = 0;
    Phasor_angle_1 = Phasor_angle_2 = Phasor_angle_3 = 0;
}

// The name matters beyond the layout: Caption and setup_screen find several of these labels again
// by name and index, without a member pointer.
QLabel *frm_synch::Text(const QString &name, int index, const QString &caption, QWidget *parent,
                        double left, double top, double width, double height)
{
    auto *l = Make_Control<QLabel>(parent, name, index);
    l->setText(caption);
    Place_Twips(l, left, top, width, height);
    Set_Font_Size(l, 9);
    return l;
}

// ---------------------------------------------------------------------------
// Form_Load

void frm_synch::Form_Load()
{
    QWidget *c = TamskStretch1;
    // The dial: its frame, the circle whose width is the scale reference.
    Shape1 = Make_Control<Shape>(c, QStringLiteral("Shape1"));
    Shape1->setShapeKind(Shape::Rectangle);
    Shape1->setBorderWidth(4);
    Place_Twips(Shape1, 960, 540, 3255, 3375);
    Shape2 = Make_Control<Shape>(c, QStringLiteral("Shape2"));
    Shape2->setShapeKind(Shape::Circle);
    Shape2->setBorderWidth(2);
    Place_Twips(Shape2, 1320, 1140, 2535, 2535);
    Label1 = Text(QStringLiteral("Label1"), -1, QStringLiteral("SYNCHROSCOPE"), c, 960, 120,
                  3255, 360);
    Label1->setAlignment(Qt::AlignCenter);
    Set_Font_Size(Label1, 12);
    for (int i = 0; i < 6; ++i) {
        Line1[i] = Make_Control<Line>(c, QStringLiteral("Line1"), i);
        Line1[i]->setBorderColor(Phase_Colour[i % 3]);
        Line1[i]->setBorderWidth(2);
        Line1[i]->setEnds(Centre_X, Centre_Y, Centre_X, Centre_Y);
    }
    Build_Frames();
    Build_Off_Line();

    Command1 = Make_Control<QPushButton>(c, QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("On line"));
    Place_Twips(Command1, Right, 4300, 1350, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    SynchExit = Make_Control<QPushButton>(c, QStringLiteral("SynchExit"));
    SynchExit->setText(QStringLiteral("Exit"));
    Place_Twips(SynchExit, Right + 1450, 4300, 1350, 450);
    connect(SynchExit, &QPushButton::clicked, this, [this] { Exit_Click(); });
    Command4 = Make_Control<QPushButton>(c, QStringLiteral("Command4"));
    Command4->setText(QStringLiteral("Synchroscope / Phasor Diagram"));
    Place_Twips(Command4, Right, 4850, 2800, 450);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // 3. The scale reference.
    Dial_width_at_load = int(Round_Half_Even(Get_Twips(Shape2).Width));
    // The loaded width is the divisor for every later resize, so the scale starts at exactly 1.
    Dial_width_now = Dial_width_at_load;
    Phasor_scale = 1;
    // 5. The shared synchroscope starts again from here.
    Synch_phase_int = 0;
    // Differs from the 0 just given to Synch_phase_int, so an on-line tick that still finds 0
    // there re-phases the pointer instead of taking it as unchanged.
    Synch_phase_int_prev = -123;
    Tx_delay = 860;
    // Counting from 5, the host reaches the limit of ten on its fifth on-line tick.
    Synch_tick_count = 5;
    // Below the 0 to 255 range until the first tick's wrap: off line, -10 and a small negative
    // step become a little under 245.
    AIPHASE = -10;
    Ref_phasor_length = 1500;
    Inc_phasor_length = 1500;
    Phasor_centre_X = CInt(Centre_X * Phasor_scale);
    Phasor_centre_Y = CInt(Centre_Y * Phasor_scale);
    // 6. The sliders' range ends at 1300: the load's 1500 stops there (500 V).
    Slider2[0]->setValue(1500);
    // The sliders must exist by now, so Build_Off_Line comes first. The value 25 on the third
    // means (25 - 50) * 0.01 = -0.25 Hz.
    Slider2[1]->setValue(1500);
    Slider2[2]->setValue(25);
    // 7.
    setup_screen();
}

void frm_synch::Build_Frames()
{
    QWidget *c = TamskStretch1;
    auto frame = [c](const char *name, const char *caption, double l, double t, double w,
                     double h) {
        auto *f = Make_Control<QGroupBox>(c, QString::fromLatin1(name));
        f->setTitle(QString::fromLatin1(caption));
        Place_Twips(f, l, t, w, h);
        Set_Font_Size(f, 9);
        return f;
    };
    auto button = [this](QWidget *parent, const char *name, int index, const char *caption,
                         double l, double t) {
        auto *b = Make_Control<QPushButton>(parent, QString::fromLatin1(name), index);
        b->setText(QString::fromLatin1(caption));
        Place_Twips(b, l, t, 1150, 400);
        return b;
    };
    Frame1 = frame("Frame1", "Incoming Machine", Right, 120, 2800, 1300);
    const char *machines[4] = {"OFF", "SSDG", "SSTG 2", "SSTG 1"};
    for (int i = 0; i < 4; ++i) {
        // Two columns by two rows: button 3 lands at left 150 + 1350 = 1500 and top 330 + 450 =
        // 780. The index is also the machine number passed to ALT_select_Click, with 0 for none.
        QPushButton *b = button(Frame1, "ALT_select", i, machines[i], 150 + 1350 * (i % 2),
                                330 + 450 * (i / 2));
        connect(b, &QPushButton::clicked, this, [this, i] { ALT_select_Click(i); });
    }
    // A fifth position, hidden and never shown: the tick colours it with the
    // fourth machine's selection.
    button(Frame1, "ALT_select", 4, "", 150, 1230)->hide();
    // A box 15 twips square that takes the focus after a click, so that no button keeps it. As a
    // child of Frame1 it is visible only on line.
    dummybox = Make_Control<QLineEdit>(Frame1, QStringLiteral("dummybox"));
    Place_Twips(dummybox, 2700, 1250, 15, 15);

    Frame2 = frame("Frame2", "Check Synch", Right, 1500, 1350, 1200);
    frame3 = frame("frame3", "Synchroscope", Right + 1450, 1500, 1350, 1200);
    struct Pair {
        QGroupBox *frame;
        const char *on, *off;
        void (frm_synch::*click)(bool);
    };
    for (const Pair &p : {Pair{Frame2, "Check_ON", "Check_OFF", &frm_synch::Check_Click},
                          Pair{frame3, "Synch_ON", "Synch_OFF", &frm_synch::Synch_Click}}) {
        QPushButton *on = button(p.frame, p.on, -1, "ON", 100, 300);
        QPushButton *off = button(p.frame, p.off, -1, "OFF", 100, 730);
        // The lambdas copy p, because the list it comes from is gone once the loop ends.
        connect(on, &QPushButton::clicked, this, [this, p] { (this->*p.click)(true); });
        connect(off, &QPushButton::clicked, this, [this, p] { (this->*p.click)(false); });
    }

    frame4 = frame("frame4", "Parameters", Right, 2780, 2800, 1400);
    const double rows[3] = {300, 650, 1000};
    Text(QStringLiteral("Label2"), -1, QStringLiteral("Bus-Bar"), frame4, 100, rows[0], 950,
         300);
    // This read-out has no member; the tick reaches it through Caption by the name given here, so
    // the two names must stay the same.
    Text(QStringLiteral("VRUN_label"), -1, QStringLiteral("xxx V"), frame4, 1050, rows[0], 750,
         300);
    Text(QStringLiteral("FRUN_label"), -1, QStringLiteral("xx.x Hz"), frame4, 1850, rows[0], 900,
         300);
    Text(QStringLiteral("Label3"), -1, QStringLiteral("Incoming"), frame4, 100, rows[1], 950,
         300);
    Text(QStringLiteral("VINC_label"), -1, QString(), frame4, 1050, rows[1], 750, 300);
    Text(QStringLiteral("FINC_label"), -1, QString(), frame4, 1850, rows[1], 900, 300);
    Text(QStringLiteral("Label4"), -1, QStringLiteral("Phase Diff"), frame4, 100, rows[2], 950,
         300);
    PH_diff = Text(QStringLiteral("PH_diff"), -1, QStringLiteral("xxx deg"), frame4, 1050,
                   rows[2], 1200, 300);
}

void frm_synch::Build_Off_Line()
{
    QWidget *c = TamskStretch1;
    // The range is set before any value, since a QSlider limits its value to the range it has at
    // that moment.
    auto slider = [c](int i, int top, int maximum) {
        auto *s = Make_Control<QSlider>(c, QStringLiteral("Slider2"), i);
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, maximum);
        s->setValue(0);
        Place_Twips(s, Right, top, 2800, 380);
        return s;
    };
    // The label numbers 2, 3, 4 and 0 are the ones setup_screen looks up to hide the captions on
    // line. Each box points to the member that receives the new read-out.
    struct Readout {
        int label;
        const char *caption;
        const char *value;
        QLabel **box;
        double top;
    };
    const Readout readouts[] = {
        {2, "Incoming voltage", "V_inc", &V_inc, 200},
        {3, "Reference Voltage", "V_ref", &V_ref, 1150},
        {4, "Frequency difference", "Fdiff", &Fdiff, 2100},
        {0, "Phase difference", "Phase_diff", &Phase_diff, 3050},
    };
    for (const Readout &r : readouts) {
        Text(QStringLiteral("Label"), r.label, QString::fromLatin1(r.caption), c, Right, r.top,
             1800, 300);
        *r.box = Text(QString::fromLatin1(r.value), -1, QString(), c, Right + 1850, r.top, 950,
                      300);
    }
    Slider2[0] = slider(0, 520, 1300);
    Slider2[1] = slider(1, 1470, 1300);
    Slider2[2] = slider(2, 2420, 100);
    // Its value stays 0 here, and the tick copies it into Tx_delay, replacing the 860 of
    // Form_Load.
    Slider2[7] = slider(7, 3450, 1000);
    Slider2[7]->hide();
}

// ---------------------------------------------------------------------------
// Resize

void frm_synch::resizeEvent(QResizeEvent *e)
{
    Companion_Window::resizeEvent(e);
    // A resize can arrive before Form_Load has made the dial, when there is no width to measure.
    if (!Is_Loaded() || !Shape2)
        return;
    // Read after the base class has handled the event, so a changed dial width is counted. A dial
    // grown from 2535 to 5070 twips gives a scale of 2, and the centre moves from 2520 to 5040.
    Dial_width_now = int(Round_Half_Even(Get_Twips(Shape2).Width));
    if (Dial_width_at_load != 0)
        Phasor_scale = float(double(Dial_width_now) / Dial_width_at_load);
    Phasor_centre_X = CInt(Centre_X * Phasor_scale);
    Phasor_centre_Y = CInt(Centre_Y * Phasor_scale);
}

// ---------------------------------------------------------------------------
// Clicks

void frm_synch::ALT_select_Click(int i)
{
    // Set before the permission check, so a refused click gives up the focus too.
    Return_Focus = true;
    if (i < 0 || i > 3 || !Control_PC_Allowed())
        return;
    // A station without a model waits before each of the four inputs.
    const int pause = Is_Set(I_am_running_model) ? 0 : Switch_Sequence::Pause;
    // All four inputs are sent, so the previous machine is released as the new one is chosen: i =
    // 2 sends 0, 255, 0, 0, and i = 0 sends four zeros.
    std::deque<Switch_Step> steps;
    for (int k = 1; k <= 4; ++k)
        steps.push_back(DI_Step(pause, ALT_Select_DI[k], k == i ? 255 : 0));
    Sequence->Run(std::move(steps));
}

void frm_synch::Check_Click(bool on)
{
    Return_Focus = true;
    if (!Control_PC_Allowed())
        return;
    // One input carries both positions, 255 for on and 0 for off.
    Send_DI(Check_Synch_DI, on ? 255 : 0);
}

void frm_synch::Synch_Click(bool on)
{
    Return_Focus = true;
    if (!Control_PC_Allowed())
        return;
    // The switch has an input for each position, and the three are sent together: on gives off 0,
    // on 255, middle 0. The middle is cleared either way, so one position at most stays set.
    Send_DI(Synchroscope_Off_DI, on ? 0 : 255);
    Send_DI(Synchroscope_On_DI, on ? 255 : 0);
    Send_DI(Synchroscope_Mid_DI, 0);
}

// Changes only this window's source of values; nothing is sent, so no permission is asked.
void frm_synch::Command1_Click()
{
    Scope_on_line = VB_Flag(!Is_Set(Scope_on_line));
    setup_screen();
}

void frm_synch::Command4_Click()
{
    Phasor_view = VB_Flag(!Is_Set(Phasor_view));
    setup_screen();
}

// Sets visibility and captions from the two flags alone, so it can be called again at any time
// once all controls exist. Form_Load therefore calls it last.
void frm_synch::setup_screen()
{
    const bool on = Is_Set(Scope_on_line);
    for (QWidget *w : {static_cast<QWidget *>(Phase_diff), static_cast<QWidget *>(Fdiff),
                       static_cast<QWidget *>(V_ref), static_cast<QWidget *>(V_inc)})
        w->setVisible(!on);
    for (int i : {0, 2, 3, 4})
        if (QWidget *l = Control<QWidget>(this, QStringLiteral("Label"), i))
            l->setVisible(!on);
    for (QWidget *f : {Frame1, Frame2, frame3, frame4})
        f->setVisible(on);
    Set_BackColor(Command1, on ? Green : Red);
    Command1->setText(on ? QStringLiteral("ON LINE") : QStringLiteral("OFF LINE"));
    for (int i = 0; i <= 2; ++i)
        Slider2[i]->setVisible(!on);
    // A set Phasor_view means the dial, not the phasor diagram.
    const bool dial = Is_Set(Phasor_view);
    Label1->setText(dial ? QStringLiteral("Synchroscope") : QStringLiteral("Phasor Diagram"));
    Shape1->setVisible(dial);
    Shape2->setVisible(dial);
}

// ---------------------------------------------------------------------------
// The tick

void frm_synch::Draw_Line(Line *line, float angle, int16_t length) const
{
    // Angles run clockwise from the left: 0 points left, 90 up, 180 right. The centre already
    // includes Phasor_scale, so only the length is scaled here, and the sine is subtracted because
    // y grows downwards.
    const double r = (180 - angle) * Line_Pi / 180;
    const double x2 = length * std::cos(r) * Phasor_scale + Phasor_centre_X;
    const double y2 = Phasor_centre_Y - length * std::sin(r) * Phasor_scale;
    line->setEnds(Phasor_centre_X, Phasor_centre_Y, x2, y2);
}

void frm_synch::Caption(const char *label, const QString &text)
{
    if (auto *l = Control<QLabel>(this, QString::fromLatin1(label)))
        l->setText(text);
}

// The order of the steps matters: lengths and slip come first, then the phase is moved and
// wrapped, then the park rules may override it, and only then are the angles taken from it and
// drawn.
void frm_synch::Timer1_Tick()
{
    // 1. Focus return, where dummybox can take it (its frame shows on line).
    if (Return_Focus) {
        Return_Focus = false;
        if (dummybox->isVisibleTo(this))
            dummybox->setFocus();
    }
    // 2. The hidden slider's delay, 0: a new integer phase puts the pointer on it.
    Tx_delay = float(Slider2[7]->value());
    // 3.
    VRUN = STEAM_reals[712];
    VINC = STEAM_reals[714];
    FRUN = STEAM_reals[713];
    FINC = STEAM_reals[715];
    LOCK_SCOPE = VB_Flag(VRX_logicals[9] != 0);
    FAIL_SCOPE = VB_Flag(VRX_logicals[11] != 0);
    RUNALL = VB_Flag(VRX_logicals[10] != 0);
    // 4, 5. The switches as the model has them.
    bool any = false;
    // Logicals 12 to 15 light buttons 1 to 4; OFF has no logical of its own and lights when none
    // of them is set.
    for (int k = 1; k <= 4; ++k) {
        const bool set = VRX_logicals[11 + k] != 0;
        any = any || set;
        if (QWidget *b = Control<QWidget>(this, QStringLiteral("ALT_select"), k))
            Colour(b, set);
    }
    Colour(Control<QWidget>(this, QStringLiteral("ALT_select"), 0), !any);
    const bool scope = VRX_logicals[19] != 0, check = VRX_logicals[16] != 0;
    Colour(Control<QWidget>(this, QStringLiteral("Synch_ON")), scope);
    Colour(Control<QWidget>(this, QStringLiteral("Synch_OFF")), !scope);
    Colour(Control<QWidget>(this, QStringLiteral("Check_ON")), check);
    Colour(Control<QWidget>(this, QStringLiteral("Check_OFF")), !check);

    const float interval = float(Timer1->Interval());
    // Phase units turned in a time at the present slip, 255 units a second for 1 Hz. At 0.2 Hz, 50
    // ms give 0.05 * 0.2 * 255 = 2.55 units, or 3.6 degrees. It reads Synch_Slip when called, so
    // the slip must be set first.
    auto turn = [](double ms) { return ms * 0.001 * double(Synch_Slip * 255.0f); };
    if (Is_Set(Scope_on_line)) {
        // 6.1 The phase to the model, from the host only.
        if (Is_Set(Host_PC)) {
            if (++Synch_tick_count >= Send_Every) {
                if (Phase_Sendable(AIPHASE) && Is_Set(Part_Task_Trainer))
                    Send_AI(Synchroscope_Phase_Input, CInt(CInt(AIPHASE) * 88.0 / 127));
                // The count restarts even when nothing was sent, so a phase that cannot be sent is
                // tried again ten ticks later, not on the next one.
                Synch_tick_count = 0;
            }
        }
        // 6.2
        Caption("VRUN_label", Whole(STEAM_reals[712]) + QStringLiteral(" V"));
        Caption("VINC_label", Whole(STEAM_reals[714]) + QStringLiteral(" V"));
        Caption("FRUN_label", Hertz(STEAM_reals[713]));
        Caption("FINC_label", Hertz(STEAM_reals[715]));
        // 6.3 - 6.5
        Ref_phasor_length = CInt(VRUN * Twips_Per_Volt);
        V_ref->setText(Whole(VRUN) + QStringLiteral(" V"));
        int width = 2;
        // Without RUNALL the incoming phasors shrink to nothing. With it, LOCK_SCOPE gives them
        // the incoming voltage's length, 440 V being 1126 twips; otherwise they vanish and the bus
        // phasors alone are drawn, 4 wide.
        if (!Is_Set(RUNALL))
            Inc_phasor_length = 0;
        else if (Is_Set(LOCK_SCOPE))
            Inc_phasor_length = CInt(VINC * Twips_Per_Volt);
        else {
            Inc_phasor_length = 0;
            width = 4;
        }
        for (int i = 0; i <= 2; ++i)
            Line1[i]->setBorderWidth(width);
        V_inc->setText(Whole(VINC) + QStringLiteral(" V"));
        // 6.6 The least visible slip.
        Synch_Slip = Least_Visible_Slip(FINC - FRUN);
        // 6.7 The integer phase: the console's every tick, or integrated.
        if (!Is_Set(Part_Task_Trainer)) {
            // Undoes the scale used for sending: a position of 88 gives phase 127.
            Synch_phase_int = CInt(Pot_Positions[Synchroscope_Phase_Input] * 127.0 / 88);
        } else {
            Integrate_Phase(int(interval));
        }
        // 6.8 Re-phasing.
        if (Synch_phase_int != Synch_phase_int_prev) {
            // Only a changed integer phase moves the pointer; between changes AIPHASE runs on
            // smoothly from the slip, without being pulled back each tick.
            Synch_phase_int_prev = Synch_phase_int;
            AIPHASE = float(turn(Tx_delay) + Synch_phase_int);
        }
    } else {
        // 7. Off line: the sliders.
        Ref_phasor_length = int16_t(Slider2[1]->value());
        Inc_phasor_length = int16_t(Slider2[0]->value());
        V_ref->setText(Whole(Ref_phasor_length * Volts_Per_Twip) + QStringLiteral(" V"));
        V_inc->setText(Whole(Inc_phasor_length * Volts_Per_Twip) + QStringLiteral(" V"));
        // The slider's 0 to 100 becomes -0.5 to 0.5 Hz, with no slip at 50.
        Synch_Slip = float((Slider2[2]->value() - 50) * 0.01);
    }
    // 8, 9. The turn and one wrap.
    if (std::fabs(Synch_Slip) < 5)
        AIPHASE += float(turn(interval));
    else
        AIPHASE = Fast_Slip_Phase;
    // One correction is enough while a step stays under a full turn: below 5 Hz that holds for
    // ticks shorter than 200 ms.
    if (AIPHASE > 255)
        AIPHASE -= 255;
    if (AIPHASE < 0)
        AIPHASE += 255;
    // 10.
    Fdiff->setText(Format(Synch_Slip, QStringLiteral("0.00")) + QStringLiteral(" Hz"));
    // 11. Park rules.
    if (Is_Set(Scope_on_line)) {
        // Exactly 100 V still counts as dead, and one dead side is enough to park the pointer.
        if (VINC <= Live_Volts || VRUN <= Live_Volts || !Is_Set(RUNALL))
            AIPHASE = Parked;
        else if (!Is_Set(LOCK_SCOPE))
            AIPHASE = In_Phase;
    } else if (Leading_Number(V_ref->text()) <= Live_Volts
               || Leading_Number(V_inc->text()) <= Live_Volts) {
        // The off-line test uses the rounded text: slider 261 is 100.38 V, reads "100 V" and
        // parks, while 262 reads "101 V" and runs.
        AIPHASE = Parked;
    }
    // 12. The dial view: one pointer of fixed length.
    const bool dial = Is_Set(Phasor_view);
    for (int i : {0, 1, 2, 4, 5})
        Line1[i]->setVisible(!dial);
    // Replaces the length worked out above, so the pointer stays visible at 1144 twips even when
    // the voltage rule made it 0.
    if (dial)
        Inc_phasor_length = CInt(440 / Volts_Per_Twip);
    // 13. The incoming angles.
    auto wrap = [](float a) { return a > 360 ? a - 360 : a; };
    // In phase, 127.5 * 360 / 255 + 270 = 450 wraps to 90, straight up on the first bus phasor.
    // The largest sum is 630, so a single subtraction suffices.
    Phasor_angle_1 = wrap(AIPHASE * 360 / 255 + 270);
    Phasor_angle_2 = wrap(Phasor_angle_1 + 240);
    Phasor_angle_3 = wrap(Phasor_angle_1 + 120);
    // 14.
    const QString diff =
        Format((AIPHASE / 255 - 0.5) * 360, QStringLiteral("###0")) + QStringLiteral(" deg");
    // Both labels get the text, since one shows on line and the other off line. Phase 127.5 reads
    // 0 deg and 191.25 reads 90 deg.
    PH_diff->setText(diff);
    Phase_diff->setText(diff);
    // 15.
    Draw_Line(Line1[3], Phasor_angle_1, Inc_phasor_length);
    Draw_Line(Line1[4], Phasor_angle_2, Inc_phasor_length);
    Draw_Line(Line1[5], Phasor_angle_3, Inc_phasor_length);
    // 16. The bus phasors.
    Phasor_angle_1 = 90;
    // The angle members are reused for the bus, fixed at 90, 330 and 210, so the incoming lines
    // must be drawn before this point.
    Phasor_angle_2 = wrap(90 + 240);
    Phasor_angle_3 = wrap(90 + 120);
    Draw_Line(Line1[0], Phasor_angle_1, Ref_phasor_length);
    Draw_Line(Line1[1], Phasor_angle_2, Ref_phasor_length);
    Draw_Line(Line1[2], Phasor_angle_3, Ref_phasor_length);
}
