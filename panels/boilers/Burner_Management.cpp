/*
 * Runs one boiler's flame-safeguard panel: it puts lamps, gauges and push areas on the drawing,
 * turns pushes into digital inputs for the plant model and repaints from the model's arrays at
 * each refresh. Form_Load has the derived panel create its controls with the helpers here and then
 * connects them by name and index, so those names tie layout, wiring and refresh together. What
 * differs between the boilers comes from the record m_n. A push does not light a lamp itself; the
 * lamp follows when the model's logicals change. START differs in timing: its press only sets
 * Start_Held, and the refresh counts and sends.
 */
#include "Burner_Management.h"

#include "CommandPath.h"
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "HGauge.h"
#include "Nearest.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include <QEvent>
#include <QMouseEvent>

// Caption i belongs to the lamp that shows STEAM_logicals(trip_first + i), so the order here
// follows the model's logicals and cannot be changed alone.
const char *const Trip_Captions[7] = {
    "Operator Trip",     "Air Flow Low",
    "Drum Level Low Low", "Oil Pressure Low",
    "Loss of All Flame", "All Burner Oil Valves Closed",
    "Unsuccessful Burner Shutdown",
};
const char *const Alarm_Captions[5] = {
    "Burner Management in Manual", "Combustion Control in Low Fire", "Burner Tripped",
    "Flame Detector Check Problem", "Igniter Probe Problem",
};

void Paint_Lamp(QWidget *lamp, int32_t colour)
{
    // Callers pass the result of a Control lookup straight in, so a lamp that a panel does not
    // have arrives here as null and is skipped.
    if (!lamp)
        return;
    if (auto *s = qobject_cast<Shape *>(lamp)) {
        s->setFillColor(colour);
        return;
    }
    // Contrast_Text is given only the widget, not the colour, so the new back colour has to be set
    // before it.
    Set_BackColor(lamp, colour);
    Contrast_Text(lamp);
}

void Push_Label::mousePressEvent(QMouseEvent *e)
{
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit MouseDown();
}

// Qt sends the release to the widget that took the press, even when the pointer has left it.
// MouseUp therefore ends a press wherever the button is let go, while Click needs the pointer
// still inside, so dragging off the label cancels the push. MouseUp comes first, so a push area
// has its resting frame back before the input of the click is sent.
void Push_Label::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    emit MouseUp();
    if (rect().contains(e->position().toPoint()))
        emit Click();
}

// ---------------------------------------------------------------------------

Burner_Management::Burner_Management(const QString &name, const QString &caption,
                                     const Burner_Management_Numbers &numbers)
    : Mimic_Panel(name, caption, Refresh_Interval, Form_Width, Form_Height)
    , m_n(numbers)
{}

QLabel *Burner_Management::Text(const QString &name, int index, const QString &text, double l,
                                double t, double w, double h, double size, bool bold,
                                Qt::Alignment align)
{
    return Drawing_Label(TamskStretch1, name, index, text, l, t, w, h, size, bold, align);
}

QLabel *Burner_Management::Heading(const QString &text, double l, double t, double w, double h,
                                   double size, Qt::Alignment align)
{
    return Text(QStringLiteral("Heading"), m_headings++, text, l, t, w, h, size, true, align);
}

Shape *Burner_Management::Lamp_Shape(const QString &name, int index, double l, double t,
                                     int32_t colour)
{
    return Drawing_Shape(TamskStretch1, name, index, Shape::Circle, colour, l, t, Lamp, Lamp);
}

// Lamp i keeps its index whatever row it is drawn in, so a row table can reorder lamps or leave
// gaps without changing which logical each one shows. With top 1000, row 3 puts the lamp at 1000 +
// 480 + 3 * 470 = 2890. Its caption starts 30 higher at 2860 and is 360 tall against the lamp's
// 300, so both are centred on 3040.
void Burner_Management::Build_Lamp_Column(const char *name, int count,
                                          const char *const *captions, const char *heading,
                                          double left, double top, double captionWidth,
                                          const int *row)
{
    // Compares the text, not the pointers. Any column not named "Permissive" is made of red lamps,
    // so a new green column needs its name added here.
    const bool red = QLatin1String(name) != QLatin1String("Permissive");
    Heading(QString::fromLatin1(heading), left, top, captionWidth + 500);
    for (int i = 0; i < count; ++i) {
        const double y = top + 480 + (row ? row[i] : i) * Row;
        Lamp_Shape(QString::fromLatin1(name), i, left + 60, y, red ? Red_Dark : Green_Dark);
        Text(QStringLiteral("Label"), m_captions++, QString::fromLatin1(captions[i]), left + 480,
             y - 30, captionWidth, 360);
    }
}

Push_Label *Burner_Management::Lamp_Label(const QString &name, int index, const QString &text,
                                          double left, double top, double width)
{
    auto *label = Make_Control<Push_Label>(TamskStretch1, name, index);
    label->setText(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    label->setFont(f);
    label->setFrameShape(QFrame::Box);
    label->setCursor(Qt::PointingHandCursor);
    Place_Twips(label, left, top, width, 360);
    // The size is set after setFont, which replaces the whole font and would undo it.
    Set_Font_Size(label, Font);
    // This colour bridges the time to the first refresh, which repaints the mode, recirculation
    // and burner labels. A burner pair whose three logicals are all clear keeps it longer, because
    // the refresh then paints nothing on that pair.
    Paint_Lamp(label, name.startsWith("Burner") && index == 0 ? Red_Dark : Green_Dark);
    return label;
}

namespace {

// A push area: a caption in white over a shape of its own colour.
Push_Label *Push_Area(QWidget *parent, Shape *&shape, const QString &shapeName, int kind,
                      int32_t fill, const TwipsRect &area, const QString &labelName,
                      const QString &text, const TwipsRect &caption)
{
    // The shape goes back to the caller through the reference, so the press and release handlers
    // can change its frame. It is made before the label so that the caption, a later sibling, lies
    // over it.
    shape = Drawing_Shape(parent, shapeName, -1, kind, fill, area.Left, area.Top, area.Width,
                          area.Height);
    shape->setBorderWidth(2);
    auto *label = Make_Control<Push_Label>(parent, labelName);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    label->setFont(f);
    Set_Twips(label, caption);
    Set_Font_Size(label, 12);
    Set_ForeColor(label, RGB(255, 255, 255));
    Set_BackColor(label, fill);
    return label;
}

} // namespace

// Wire_Inputs finds the label by the name given here, and the refresh sends the input. A layout
// that adds START must also add the message label, since the press handler shows it directly.
Push_Label *Burner_Management::Add_Start_Area(const TwipsRect &area, const TwipsRect &caption)
{
    auto *start = Push_Area(TamskStretch1, Boiler_start_shape,
                            QStringLiteral("Boiler_start_shape"), Shape::RoundedRectangle,
                            Green_Dark, area, QStringLiteral("Start_label"),
                            QStringLiteral("START"), caption);
    start->setToolTip(QStringLiteral("Start button must be pushed for 5 seconds"));
    return start;
}

Push_Label *Burner_Management::Add_Trip_Area(const TwipsRect &area, const TwipsRect &caption)
{
    return Push_Area(TamskStretch1, Emergency_Trip_shape, QStringLiteral("Emergency_Trip_shape"),
                     Shape::Circle, Red_Lit, area, QStringLiteral("TRIP_label"),
                     QStringLiteral("TRIP"), caption);
}

QLabel *Burner_Management::Add_Message_Label(double l, double t, double w, double h)
{
    Message_label = Text(QStringLiteral("Message_label"), -1, QStringLiteral("Push for 5 seconds"),
                         l, t, w, h, Font, false, Qt::AlignCenter);
    Message_label->setVisible(false);
    return Message_label;
}

void Burner_Management::Add_Scanner_Gauges(int burner, double left, double top, double width,
                                           double height, double step)
{
    for (int k = 0; k <= 1; ++k) {
        auto *g = Make_Control<HGauge>(TamskStretch1, QStringLiteral("Scanner_gauge%1").arg(burner),
                                       k);
        g->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(g, left + k * step, top, width, height);
        Set_Font_Size(g, 7.5);
        // Marks 1 to 6 read 0, 2, 4, 6, 8 and 10, the span that the refresh stretches over 0..255
        // with its factor 25.5.
        for (int i = 1; i <= 6; ++i)
            g->setScale_Mark(i, QString::number(2 * (i - 1)));
        g->setValue(0);
    }
}

// A layout calls this once for oxygen and once for smoke, since the refresh writes to both gauges
// and both value labels without looking them up. The marks run from full scale at mark 1 down to 0
// at mark 6, the reverse of the scanner gauges. The top marks, 25 and 100, must agree with the
// limits used in the refresh.
void Burner_Management::Add_Edge_Gauge(bool oxygen, double left, double top, double width,
                                       double height, double labelTop)
{
    static const char *const o2[6] = {"25", "20", "15", "10", "5", " 0"};
    static const char *const smoke[6] = {"100", "80", "60", "40", "20", " 0"};
    auto *g = Make_Control<EdgeGaugectl>(TamskStretch1, oxygen ? QStringLiteral("O2_gauge")
                                                               : QStringLiteral("Smoke_gauge"));
    g->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(g, left, top, width, height);
    Set_Font_Size(g, 9);
    g->setSetting1(0);
    g->setSetting2(0);
    g->setMinor_Divisions(m_n.edge_minor_divisions);
    for (int i = 1; i <= 6; ++i)
        g->setScale_Mark(i, QString::fromLatin1((oxygen ? o2 : smoke)[i - 1]));
    g->setTitle(oxygen ? QStringLiteral("Oxygen") : QStringLiteral("Smoke"));
    QLabel *label = Text(oxygen ? QStringLiteral("O2_lbl") : QStringLiteral("Smoke_lbl"), -1,
                         QString(), left, labelTop, width, 360, 10, true, Qt::AlignCenter);
    (oxygen ? O2_gauge : Smoke_gauge) = g;
    (oxygen ? O2_lbl : Smoke_lbl) = label;
}

void Burner_Management::Form_Load()
{
    // The controls must exist before the wiring, which finds them by name and passes over any it
    // does not find.
    Build_Layout();
    Wire_Inputs();
}

// Connects the controls that the layout made. The inputs are copied into the handlers by value, so
// a handler does not depend on the loop variables that chose its number.
void Burner_Management::Wire_Inputs()
{
    if (auto *start = Control<Push_Label>(this, QStringLiteral("Start_label"))) {
        connect(start, &Push_Label::MouseDown, this, [this] {
            Boiler_start_shape->setBorderWidth(1);
            Boiler_start_shape->setBorderStyle(Shape::BorderDot);
            // Nothing is sent here. The refresh sees the flag, counts and sends the start, so a
            // short press has no effect on the model.
            Start_Held = true;
            Message_label->setVisible(true);
        });
        connect(start, &Push_Label::MouseUp, this, &Burner_Management::End_Start_Press);
    }
    if (auto *trip = Control<Push_Label>(this, QStringLiteral("TRIP_label"))) {
        connect(trip, &Push_Label::MouseDown, this, [this] {
            Emergency_Trip_shape->setBorderWidth(1);
            Emergency_Trip_shape->setBorderStyle(Shape::BorderDot);
        });
        connect(trip, &Push_Label::MouseUp, this, [this] {
            Emergency_Trip_shape->setBorderWidth(2);
            Emergency_Trip_shape->setBorderStyle(Shape::BorderSolid);
        });
        const int16_t input = m_n.trip_input;
        // TRIP acts on the click, not on the press: releasing outside the label restores the frame
        // and sends nothing.
        connect(trip, &Push_Label::Click, this, [input] { Send_PC_Digital_Input(input); });
    }
    for (int i = 1; i <= 3; ++i) {
        const int16_t input = m_n.mode_inputs[i - 1];
        auto *mode = Control<Push_Label>(this, QStringLiteral("Boiler_mode"), i);
        // A mode whose input is 0 stays a plain lamp without a push.
        if (mode && input != 0)
            connect(mode, &Push_Label::Click, this, [input] { Send_PC_Digital_Input(input); });
    }
    for (int b = 1; b <= 2; ++b) {
        for (int i = 0; i <= 1; ++i) {
            auto *l = Control<Push_Label>(this, QStringLiteral("Burner%1_label").arg(b), i);
            const int16_t input = m_n.burner_inputs[b - 1][i];
            if (l)
                connect(l, &Push_Label::Click, this, [input] { Send_PC_Digital_Input(input); });
        }
    }
    for (int i = 0; i <= 1; ++i) {
        if (auto *l = Control<Push_Label>(this, QStringLiteral("FO_recirc_label"), i))
            connect(l, &Push_Label::Click, this, [this, i] { Recirc_Click(i); });
    }
}

// Label 1 opens the recirculation valve and the trip valve together; label 0 closes them, the trip
// valve under a condition. The valve numbers index the tables of opening and closing inputs.
void Burner_Management::Recirc_Click(int index)
{
    const int16_t recirc = m_n.recirc_valve, trip = m_n.trip_valve;
    if (index == 1) {
        Send_PC_Digital_Input(VV_Open_DI[recirc]);
        Send_PC_Digital_Input(VV_Open_DI[trip]);
        return;
    }
    Send_PC_Digital_Input(VV_Close_DI[recirc]);
    // The trip valve stays open while a burner of this boiler has an oil flame.
    if (STEAM_logicals[m_n.flame_logicals[0]] == 0 && STEAM_logicals[m_n.flame_logicals[1]] == 0)
        Send_PC_Digital_Input(VV_Close_DI[trip]);
}

// May run with no press in progress, as it does at each hide, so it simply restores the resting
// state and tests the controls for null. The refresh clears Start_Held by itself once the start is
// sent, but the dotted frame and the message stay until this runs.
void Burner_Management::End_Start_Press()
{
    Start_Held = false;
    Start_Hold_Ticks = 0;
    if (Boiler_start_shape) {
        Boiler_start_shape->setBorderWidth(2);
        Boiler_start_shape->setBorderStyle(Shape::BorderSolid);
    }
    if (Message_label)
        Message_label->setVisible(false);
}

void Burner_Management::hideEvent(QHideEvent *e)
{
    End_Start_Press();
    Mimic_Panel::hideEvent(e);
}

void Burner_Management::changeEvent(QEvent *e)
{
    // Another window took the mouse and keyboard: the press cannot go on.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && Start_Held)
        End_Start_Press();
    Mimic_Panel::changeEvent(e);
}

// ---------------------------------------------------------------------------

void Burner_Management::Show_Lamps(const char *name, int count, int first, bool on,
                                   int32_t lit, int32_t dark)
{
    // With on false, each lamp gets its dark colour whatever its logical holds.
    for (int i = 0; i < count; ++i)
        Paint_Lamp(Control<QWidget>(this, QString::fromLatin1(name), i),
                   on && STEAM_logicals[first + i] != 0 ? lit : dark);
}

void Burner_Management::Timer1_Timer()
{
    // The panel's power gates the lamps and the scanner gauges. The START count, oxygen and smoke
    // below do not look at it.
    const bool P = STEAM_logicals[m_n.enable] != 0;

    // 1. Boiler start: sent at the eleventh refresh of one continuous press.
    if (Start_Held) {
        if (Start_Hold_Ticks >= Start_Hold_Refreshes) {
            Send_PC_Digital_Input(m_n.start_input);
            // Clearing the flag makes one press send one start, however long it lasts. The next
            // refresh then takes the other branch and zeroes the count.
            Start_Held = false;
        } else {
            ++Start_Hold_Ticks;
        }
    } else {
        Start_Hold_Ticks = 0;
    }

    // 2. Flame scanners, 0..10 on 0..255; a signal beyond the scale pins the
    // bar at its end.
    for (int k = 0; k < 4; ++k) {
        // k = 0..3 gives gauges 0 and 1 of burner 1, then 0 and 1 of burner 2, the order of the
        // scanner array. A signal of 4 gives 4 * 25.5 = 102.
        auto *g = Control<HGauge>(this, QStringLiteral("Scanner_gauge%1").arg(k / 2 + 1), k % 2);
        if (g)
            g->setValue(P ? Nearest_In(STEAM_reals[m_n.scanner[k]] * 25.5, 0, 255) : 0);
    }

    // 3. Oxygen and smoke follow the model whatever the power is.
    const float v = STEAM_reals[m_n.oxygen];
    // The scale is 0..25 %, so one percent is 4 * 2.55 = 10.2 steps: 20 % gives 204. The label
    // below gets the reading itself, not the limited value.
    O2_gauge->setValue(v > 25 ? 255 : v < 0 ? 0 : Nearest_In(v * 4 * 2.55, 0, 255));
    O2_lbl->setText(Value_Text(v, QStringLiteral("##0.0"), QStringLiteral(" %")));
    const float s = STEAM_reals[m_n.smoke];
    Smoke_gauge->setValue(s > 100 ? 255 : s < 0 ? 0 : Nearest_In(s * 2.55, 0, 255));
    Smoke_lbl->setText(Value_Text(s, QStringLiteral("##0.0"), QStringLiteral(" %")));

    // 4. Firing mode: the first of the three mode logicals that is set
    // lights its lamp (a panel without that lamp lights none).
    int mode = 0;
    // Without power the loop does not run and mode stays 0, which matches none of the lamps 1 to
    // 3, so they all go dark.
    for (int k = 1; P && k <= 3; ++k) {
        if (STEAM_logicals[m_n.mode_first + k - 1] != 0) {
            mode = k;
            break;
        }
    }
    for (int k = 1; k <= 3; ++k)
        Paint_Lamp(Control<QWidget>(this, QStringLiteral("Boiler_mode"), k),
                   mode == k ? Green_Lit : Green_Dark);

    // 5, 6. Trip causes and the trip valve, logic alarms, permissives.
    Show_Lamps("B_trip", 7, m_n.trip_first, P, Red_Lit, Red_Dark);
    // Without power the symbol is not redrawn, unlike the lamps, which are painted dark.
    if (P && m_n.trip_valve_symbol >= 0)
        Show_Valve_State(this, m_n.trip_valve, m_n.trip_valve_symbol, -1);
    // Code 0 is the fully closed valve, so the lamp is dark while the valve is still travelling.
    Paint_Lamp(Control<QWidget>(this, QStringLiteral("MOTV_Closed")),
               P && Status_Code[m_n.trip_valve] == 0 ? Red_Lit : Red_Dark);
    Show_Lamps("Logic_alarm", 5, m_n.alarm_first, P, Red_Lit, Red_Dark);
    Show_Lamps("Permissive", 10, m_n.permissive_first, P, Green_Lit, Green_Dark);

    // 7, 8. Recirculation valve and burners.
    auto lamp = [this](const QString &name, int i) { return Control<QWidget>(this, name, i); };
    QWidget *close = lamp(QStringLiteral("FO_recirc_label"), 0);
    QWidget *open = lamp(QStringLiteral("FO_recirc_label"), 1);
    if (P) {
        // LABEL_control reads Status_Code, so the code is brought up to date first.
        Update_Status_Code(m_n.recirc_valve);
        LABEL_control(close, open, m_n.recirc_valve);
        for (int b = 1; b <= 2; ++b) {
            const QString name = QStringLiteral("Burner%1_label").arg(b);
            Burner_LABEL_control(lamp(name, 0), lamp(name, 1), m_n.burner_vrx[b - 1],
                                 *m_n.burner_phase[b - 1]);
        }
    } else {
        Paint_Lamp(close, Red_Dark);
        Paint_Lamp(open, Green_Dark);
        for (int b = 1; b <= 2; ++b) {
            Paint_Lamp(lamp(QStringLiteral("Burner%1_label").arg(b), 0), Red_Dark);
            Paint_Lamp(lamp(QStringLiteral("Burner%1_label").arg(b), 1), Green_Dark);
        }
    }
}

// Lights one lamp of the pair at rest and flashes the lamp of the end the valve is moving to. The
// phase flips between 0 and -1 at each call, so the lamp changes once per refresh. That works
// because the panel calls this for one valve; a second call in the same refresh would flip the
// shared phase back, and neither pair would flash.
void Burner_Management::LABEL_control(QWidget *closeLamp, QWidget *openLamp, int16_t n)
{
    m_labelPhase = int16_t(~m_labelPhase);
    const bool F = m_labelPhase != 0;
    // A number outside 0..600 does not index the table and is painted like an open valve.
    switch (n >= 0 && n <= 600 ? Status_Code[n] : 3) {
    case 0:
        Paint_Lamp(closeLamp, Red_Lit);
        Paint_Lamp(openLamp, Green_Dark);
        break;
    case 1: // opening
        Paint_Lamp(closeLamp, Red_Dark);
        Paint_Lamp(openLamp, F ? Green_Lit : Green_Dark);
        break;
    case 2: // closing
        Paint_Lamp(closeLamp, F ? Red_Lit : Red_Dark);
        Paint_Lamp(openLamp, Green_Dark);
        break;
    default:
        Paint_Lamp(closeLamp, Red_Dark);
        Paint_Lamp(openLamp, Green_Lit);
        break;
    }
}

// Shows the first set logical of n (off), n + 1 (starting) and n + 2 (firing). If none is set, the
// pair keeps its last colours. The phase belongs to the caller, so each burner flashes by its own,
// and it flips at each call whether or not the burner is starting.
void Burner_Management::Burner_LABEL_control(QWidget *stopLamp, QWidget *startLamp, int16_t n,
                                             int16_t &phase)
{
    phase = int16_t(~phase);
    // Three logicals in a row are read, so the last usable n is 98, which reaches element 100.
    if (n < 0 || n + 2 > 100)
        return;
    if (VRX_logicals[n] != 0) { // off
        Paint_Lamp(stopLamp, Red_Lit);
        Paint_Lamp(startLamp, Green_Dark);
    } else if (VRX_logicals[n + 1] != 0) { // starting
        Paint_Lamp(stopLamp, Red_Dark);
        Paint_Lamp(startLamp, phase != 0 ? Green_Lit : Green_Dark);
    } else if (VRX_logicals[n + 2] != 0) { // firing
        Paint_Lamp(stopLamp, Red_Dark);
        Paint_Lamp(startLamp, Green_Lit);
    }
}
