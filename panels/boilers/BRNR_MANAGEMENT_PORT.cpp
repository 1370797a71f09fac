#include "BRNR_MANAGEMENT_PORT.h"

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

namespace {

constexpr int32_t Green_Lit = RGB(0, 255, 0);
constexpr int32_t Green_Dark = RGB(0, 128, 0);
constexpr int32_t Red_Lit = RGB(255, 0, 0);
constexpr int32_t Red_Dark = RGB(128, 0, 0);

constexpr double Font = 9;
constexpr double Row = 470;
constexpr double Lamp = 300;

const char *const Permissive_Captions[10] = {
    "Main FO Trip V/V Closed",      "FO Recirc V/V Closed",       "All Burner Oil V/Vs Closed",
    "All BurnerAir Registers Open", "Purge Air Flow Satisfactory", "Purge In Progress",
    "Purge Complete",               "Water Level Satisfactory",   "Main FO Trip V/V Open",
    "Permission To Light Burners",
};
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

QLabel *Text(QWidget *parent, const QString &name, int index, const QString &text, double l,
             double t, double w, double h, double size = Font, bool bold = false,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    return Drawing_Label(parent, name, index, text, l, t, w, h, size, bold, align);
}

Shape *Lamp_Shape(QWidget *parent, const QString &name, int index, double l, double t,
                  int32_t colour)
{
    return Drawing_Shape(parent, name, index, Shape::Circle, colour, l, t, Lamp, Lamp);
}

// A push area: a caption in white over a shape of its own colour.
Push_Label *Push_Area(QWidget *parent, Shape *&shape, const QString &shapeName, int kind,
                      int32_t fill, const TwipsRect &area, const QString &labelName,
                      const QString &text, const TwipsRect &caption)
{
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

void Paint(QWidget *lamp, int32_t colour)
{
    if (!lamp)
        return;
    if (auto *s = qobject_cast<Shape *>(lamp)) {
        s->setFillColor(colour);
        return;
    }
    Set_BackColor(lamp, colour);
    Contrast_Text(lamp);
}

} // namespace

void Push_Label::mousePressEvent(QMouseEvent *e)
{
    QLabel::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        emit MouseDown();
}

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

BRNR_MANAGEMENT_PORT::BRNR_MANAGEMENT_PORT()
    : Mimic_Panel(QStringLiteral("BRNR_MANAGEMENT_PORT"), QStringLiteral("BURNER MANAGEMENT PORT"),
                  Refresh_Interval, Form_Width, Form_Height)
{}

Push_Label *BRNR_MANAGEMENT_PORT::Lamp_Label(const QString &name, int index, const QString &text,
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
    Set_Font_Size(label, Font);
    Paint(label, name.startsWith("Burner") && index == 0 ? Red_Dark : Green_Dark);
    return label;
}

void BRNR_MANAGEMENT_PORT::Build_Lamp_Column(const char *name, int count,
                                             const char *const *captions, const char *heading,
                                             double left, double top)
{
    QWidget *c = TamskStretch1;
    const bool red = QLatin1String(name) != QLatin1String("Permissive");
    Text(c, QStringLiteral("Heading"), m_captions++,
         QString::fromLatin1(heading), left, top, 4600, 360, 10, true);
    for (int i = 0; i < count; ++i) {
        const double y = top + 480 + i * Row;
        Lamp_Shape(c, QString::fromLatin1(name), i, left + 60, y, red ? Red_Dark : Green_Dark);
        Text(c, QStringLiteral("Label"), m_captions++,
             QString::fromLatin1(captions[i]), left + 480, y - 30, 4100, 360);
    }
}

void BRNR_MANAGEMENT_PORT::Form_Load()
{
    QWidget *c = TamskStretch1;
    Text(c, QStringLiteral("Title_label"), -1, QStringLiteral("FO BURNER MANAGEMENT PORT"), 2000,
         150, 12155, 480, 16, true, Qt::AlignCenter);

    Build_Lamp_Column("Permissive", 10, Permissive_Captions, "PURGE PERMISSIVES", 300, 900);
    Lamp_Shape(c, QStringLiteral("MOTV_Closed"), -1, 360, 6400, Red_Dark);
    Text(c, QStringLiteral("Label"), 900, QStringLiteral("Fuel Oil Trip Valve Closed"), 780, 6370,
         4100, 360);
    Build_Lamp_Column("B_trip", 7, Trip_Captions, "CAUSE OF BOILER TRIP", 5500, 900);
    Build_Lamp_Column("Logic_alarm", 5, Alarm_Captions, "LOGIC ALARMS", 5500, 4650);

    // Boiler firing: START, held for 5 seconds; emergency trip.
    const double x3 = 10700;
    Text(c, QStringLiteral("Heading"), 901, QStringLiteral("BOILER FIRING"), x3, 900, 2500, 360,
         10, true, Qt::AlignCenter);
    auto *start = Push_Area(c, Boiler_start_shape, QStringLiteral("Boiler_start_shape"),
                            Shape::RoundedRectangle, Green_Dark, {x3 + 400, 1350, 1700, 900},
                            QStringLiteral("Start_label"), QStringLiteral("START"),
                            {x3 + 450, 1400, 1600, 800});
    start->setToolTip(QStringLiteral("Start button must be pushed for 5 seconds"));
    Message_label = Text(c, QStringLiteral("Message_label"), -1,
                         QStringLiteral("Push for 5 seconds"), x3, 2300, 2500, 330, Font, false,
                         Qt::AlignCenter);
    Message_label->setVisible(false);

    Text(c, QStringLiteral("Heading"), 902, QStringLiteral("EMERGENCY TRIP"), x3 + 2700, 900, 2600,
         360, 10, true, Qt::AlignCenter);
    auto *trip = Push_Area(c, Emergency_Trip_shape, QStringLiteral("Emergency_Trip_shape"),
                           Shape::Circle, Red_Lit, {x3 + 3400, 1300, 1100, 1100},
                           QStringLiteral("TRIP_label"), QStringLiteral("TRIP"),
                           {x3 + 3500, 1600, 900, 500});

    // Firing mode, recirculation and the two burners.
    Text(c, QStringLiteral("Heading"), 903, QStringLiteral("Manual"), x3, 2900, 2000, 330, Font,
         true, Qt::AlignCenter);
    Text(c, QStringLiteral("Heading"), 904, QStringLiteral("Auto"), x3 + 2600, 2900, 2000, 330,
         Font, true, Qt::AlignCenter);
    Lamp_Label(QStringLiteral("Boiler_mode"), 1, QString(), x3, 3250, 2000);
    Lamp_Label(QStringLiteral("Boiler_mode"), 3, QString(), x3 + 2600, 3250, 2000);
    Text(c, QStringLiteral("Heading"), 905, QStringLiteral("FO RECIRCULATION V/V"), x3, 3900, 4600,
         330, 10, true, Qt::AlignCenter);
    Lamp_Label(QStringLiteral("FO_recirc_label"), 0, QStringLiteral("     CLOSE"), x3, 4300, 2000);
    Lamp_Label(QStringLiteral("FO_recirc_label"), 1, QStringLiteral("       OPEN"), x3 + 2600,
               4300, 2000);
    const char *const starts[2] = {"          START", "          START "};
    for (int b = 1; b <= 2; ++b) {
        const double y = 5000 + (b - 1) * 1900;
        const QString name = QStringLiteral("Burner%1_label").arg(b);
        Text(c, QStringLiteral("Heading"), 905 + b, QStringLiteral("FO BURNER %1").arg(b), x3, y,
             4600, 330, 10, true, Qt::AlignCenter);
        Lamp_Label(name, 0, QStringLiteral("       STOP"), x3, y + 400, 2000);
        Lamp_Label(name, 1, QString::fromLatin1(starts[b - 1]), x3 + 2600, y + 400, 2000);
        for (int k = 0; k <= 1; ++k) {
            auto *g = Make_Control<HGauge>(c, QStringLiteral("Scanner_gauge%1").arg(b), k);
            g->setFont(QFont(QStringLiteral("Arial")));
            Place_Twips(g, x3 + k * 2600, y + 880, 2000, 700);
            Set_Font_Size(g, 7.5);
            m_scanner[2 * (b - 1) + k] = g;
        }
    }

    // Oxygen and smoke.
    const struct {
        EdgeGaugectl **gauge;
        QLabel **label;
        const char *name, *lbl, *title;
        const char *marks[6];
        double left;
    } edges[2] = {
        {&O2_gauge, &O2_lbl, "O2_gauge", "O2_lbl", "Oxygen", {"25", "20", "15", "10", "5", " 0"},
         900},
        {&Smoke_gauge, &Smoke_lbl, "Smoke_gauge", "Smoke_lbl", "Smoke",
         {"100", "80", "60", "40", "20", " 0"}, 3300},
    };
    for (const auto &e : edges) {
        auto *g = Make_Control<EdgeGaugectl>(c, QString::fromLatin1(e.name));
        g->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(g, e.left, 7200, 1800, 3700);
        Set_Font_Size(g, 9);
        g->setSetting1(0);
        g->setSetting2(0);
        for (int i = 1; i <= 6; ++i)
            g->setScale_Mark(i, QString::fromLatin1(e.marks[i - 1]));
        g->setTitle(QString::fromLatin1(e.title));
        *e.gauge = g;
        *e.label = Text(c, QString::fromLatin1(e.lbl), -1, QString(), e.left, 11000, 1800, 360,
                        10, true, Qt::AlignCenter);
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i <= 6; ++i)
            m_scanner[k]->setScale_Mark(i, QString::number(2 * (i - 1)));
        m_scanner[k]->setValue(0);
    }

    // The push areas and lamps that take inputs.
    connect(start, &Push_Label::MouseDown, this, [this] {
        Boiler_start_shape->setBorderWidth(1);
        Boiler_start_shape->setBorderStyle(Shape::BorderDot);
        Start_Held = true;
        Message_label->setVisible(true);
    });
    connect(start, &Push_Label::MouseUp, this, &BRNR_MANAGEMENT_PORT::End_Start_Press);
    connect(trip, &Push_Label::MouseDown, this, [this] {
        Emergency_Trip_shape->setBorderWidth(1);
        Emergency_Trip_shape->setBorderStyle(Shape::BorderDot);
    });
    connect(trip, &Push_Label::MouseUp, this, [this] {
        Emergency_Trip_shape->setBorderWidth(2);
        Emergency_Trip_shape->setBorderStyle(Shape::BorderSolid);
    });
    connect(trip, &Push_Label::Click, this, [] { Send_PC_Digital_Input(170); });
    for (int i : {1, 3}) {
        auto *mode = Control<Push_Label>(this, QStringLiteral("Boiler_mode"), i);
        connect(mode, &Push_Label::Click, this, [i] { Send_PC_Digital_Input(i == 1 ? 165 : 167); });
    }
    for (int b = 1; b <= 2; ++b) {
        for (int i = 0; i <= 1; ++i) {
            auto *l = Control<Push_Label>(this, QStringLiteral("Burner%1_label").arg(b), i);
            const int16_t input = b == 1 ? (i == 1 ? 164 : 163) : (i == 1 ? 162 : 161);
            connect(l, &Push_Label::Click, this, [input] { Send_PC_Digital_Input(input); });
        }
    }
    for (int i = 0; i <= 1; ++i) {
        auto *l = Control<Push_Label>(this, QStringLiteral("FO_recirc_label"), i);
        connect(l, &Push_Label::Click, this, [i] {
            if (i == 1) {
                Send_PC_Digital_Input(VV_Open_DI[208]);
                Send_PC_Digital_Input(VV_Open_DI[216]);
                return;
            }
            Send_PC_Digital_Input(VV_Close_DI[208]);
            // The trip valve stays open while a port burner has an oil flame.
            if (STEAM_logicals[2] == 0 && STEAM_logicals[4] == 0)
                Send_PC_Digital_Input(VV_Close_DI[216]);
        });
    }
}

void BRNR_MANAGEMENT_PORT::End_Start_Press()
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

void BRNR_MANAGEMENT_PORT::hideEvent(QHideEvent *e)
{
    End_Start_Press();
    Mimic_Panel::hideEvent(e);
}

void BRNR_MANAGEMENT_PORT::changeEvent(QEvent *e)
{
    // Another window took the mouse and keyboard: the press cannot go on.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && Start_Held)
        End_Start_Press();
    Mimic_Panel::changeEvent(e);
}

// ---------------------------------------------------------------------------

void BRNR_MANAGEMENT_PORT::Show_Lamps(const char *name, int count, int first, bool on,
                                      int32_t lit, int32_t dark)
{
    for (int i = 0; i < count; ++i)
        Paint(Control<QWidget>(this, QString::fromLatin1(name), i),
              on && STEAM_logicals[first + i] != 0 ? lit : dark);
}

void BRNR_MANAGEMENT_PORT::Timer1_Timer()
{
    const bool P = STEAM_logicals[131] != 0;

    // 1. Boiler start: sent at the eleventh refresh of one continuous press.
    if (Start_Held) {
        if (Start_Hold_Ticks >= Start_Hold_Refreshes) {
            Send_PC_Digital_Input(171);
            Start_Held = false;
        } else {
            ++Start_Hold_Ticks;
        }
    } else {
        Start_Hold_Ticks = 0;
    }

    // 2. Flame scanners, 0..10 on 0..255.
    const int16_t scanner[4] = {123, 124, 125, 126};
    for (int k = 0; k < 4; ++k)
        m_scanner[k]->setValue(P ? Nearest_In(STEAM_reals[scanner[k]] * 25.5, 0, 255) : 0);

    // 3, 4. Oxygen and smoke follow the model whatever P is.
    const float v = STEAM_reals[138];
    O2_gauge->setValue(v > 25 ? 255 : v < 0 ? 0 : Nearest_In(v * 4 * 2.55, 0, 255));
    O2_lbl->setText(Value_Text(v, QStringLiteral("##0.0"), QStringLiteral(" %")));
    const float s = STEAM_reals[140];
    Smoke_gauge->setValue(s > 100 ? 255 : s < 0 ? 0 : Nearest_In(s * 2.55, 0, 255));
    Smoke_lbl->setText(Value_Text(s, QStringLiteral("##0.0"), QStringLiteral(" %")));

    // 5. Firing mode: the first of 22, 23, 24 that is set decides.
    int mode = 0;
    if (P) {
        for (int n : {22, 23, 24}) {
            if (STEAM_logicals[n] != 0) {
                mode = n;
                break;
            }
        }
    }
    Paint(Control<QWidget>(this, QStringLiteral("Boiler_mode"), 1),
          mode == 22 ? Green_Lit : Green_Dark);
    Paint(Control<QWidget>(this, QStringLiteral("Boiler_mode"), 3),
          mode == 24 ? Green_Lit : Green_Dark);

    // 6 to 9. Trip causes, the trip valve, logic alarms, permissives.
    Show_Lamps("B_trip", 7, 52, P, Red_Lit, Red_Dark);
    Paint(Control<QWidget>(this, QStringLiteral("MOTV_Closed")),
          P && Status_Code[216] == 0 ? Red_Lit : Red_Dark);
    Show_Lamps("Logic_alarm", 5, 66, P, Red_Lit, Red_Dark);
    Show_Lamps("Permissive", 10, 35, P, Green_Lit, Green_Dark);

    // 10, 11. Recirculation valve and burners.
    auto lamp = [this](const QString &name, int i) { return Control<QWidget>(this, name, i); };
    QWidget *close = lamp(QStringLiteral("FO_recirc_label"), 0);
    QWidget *open = lamp(QStringLiteral("FO_recirc_label"), 1);
    if (P) {
        Update_Status_Code(208);
        LABEL_control(close, open, 208);
        Burner_LABEL_control(lamp(QStringLiteral("Burner1_label"), 0),
                             lamp(QStringLiteral("Burner1_label"), 1), 55, Port_Burner1_Phase);
        Burner_LABEL_control(lamp(QStringLiteral("Burner2_label"), 0),
                             lamp(QStringLiteral("Burner2_label"), 1), 58, Port_Burner2_Phase);
    } else {
        Paint(close, Red_Dark);
        Paint(open, Green_Dark);
        for (int b = 1; b <= 2; ++b) {
            Paint(lamp(QStringLiteral("Burner%1_label").arg(b), 0), Red_Dark);
            Paint(lamp(QStringLiteral("Burner%1_label").arg(b), 1), Green_Dark);
        }
    }
}

void BRNR_MANAGEMENT_PORT::LABEL_control(QWidget *closeLamp, QWidget *openLamp, int16_t n)
{
    m_labelPhase = int16_t(~m_labelPhase);
    const bool F = m_labelPhase != 0;
    switch (n >= 0 && n <= 600 ? Status_Code[n] : 3) {
    case 0:
        Paint(closeLamp, Red_Lit);
        Paint(openLamp, Green_Dark);
        break;
    case 1: // opening
        Paint(closeLamp, Red_Dark);
        Paint(openLamp, F ? Green_Lit : Green_Dark);
        break;
    case 2: // closing
        Paint(closeLamp, F ? Red_Lit : Red_Dark);
        Paint(openLamp, Green_Dark);
        break;
    default:
        Paint(closeLamp, Red_Dark);
        Paint(openLamp, Green_Lit);
        break;
    }
}

void BRNR_MANAGEMENT_PORT::Burner_LABEL_control(QWidget *stopLamp, QWidget *startLamp, int16_t n,
                                                int16_t &phase)
{
    phase = int16_t(~phase);
    if (n < 0 || n + 2 > 100)
        return;
    if (VRX_logicals[n] != 0) { // off
        Paint(stopLamp, Red_Lit);
        Paint(startLamp, Green_Dark);
    } else if (VRX_logicals[n + 1] != 0) { // starting
        Paint(stopLamp, Red_Dark);
        Paint(startLamp, phase != 0 ? Green_Lit : Green_Dark);
    } else if (VRX_logicals[n + 2] != 0) { // firing
        Paint(stopLamp, Red_Dark);
        Paint(startLamp, Green_Lit);
    }
}
