/*
 * Builds a window of trip lamps, selectors and mode buttons and keeps it in step with the plant
 * arrays. Form_Load makes the controls from two constant tables, and the table row is also the
 * control's index in the refresh and the click handlers. Timer1_Timer needs those controls to
 * exist and repaints them from STEAM_logicals, VRX_logicals and STEAM_reals. A selector or mode
 * click only sends a digital input through Select; no handler touches a colour, so a button
 * changes when a later refresh finds the logical changed.
 */
#include "Throttle_Trips.h"

#include "Alarm_Set_Point_Opener.h"
#include "CommandPath.h"
#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// These values carry red in the lowest byte: 0xFFFF is red plus green, hence yellow, and 0x8080FF
// is red 255 with green and blue at 128.
constexpr int32_t Lamp_Lit = 0xFF;
constexpr int32_t Lamp_Dark = 0x808080;
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Off_Red = 0x8080FF;
constexpr int32_t Mode_Green = 0xFF00;
constexpr double Font = 8.25;

// The row's place in the table fixes the lamp's place on the form and the index TRIP_Click
// receives, so reordering rows moves lamps.
struct Trip_Row {
    const char *caption;
    int16_t logical;
    int16_t high_alarm; // the alarm of a click, in the HIGH row or the LOW row; 0 none
    int16_t low_alarm;
};
// Three by three, row by row.
constexpr Trip_Row Trip_Rows[Throttle_Trips::Trips] = {
    {"Turbine Overspeed", 139, 148, 0},  {"    VAC   Low", 140, 0, 149},
    {" Condenser Level High", 141, 150, 0}, {"Lube Oil Pressure Low", 142, 0, 151},
    {"Boiler Pressure Low", 143, 0, 152}, {"Valve Over-Travel", 144, 0, 0},
    {"Manual Throttle Open", 145, 0, 0}, {"Boiler Drum Level", 146, 155, 0},
    {"VIAX High", 147, 0, 0},
};

struct Selector_Row {
    const char *caption;
    // Digital input numbers handed to Select, which treats 0 as nothing to send.
    int16_t auto_input, off_input;
    int16_t active;    // STEAM_logicals
    int16_t requested; // VRX_logicals, 0 none
};
// The speed feedback must stay last: the refresh loop covers rows 0 to 2 and paints index 3
// separately, so the zeros in its last two columns are never used as indexes.
constexpr Selector_Row Selector_Rows[Throttle_Trips::Selectors] = {
    {"Drum Level  Cut-Back", 313, 314, 148, 22},
    {"Boiler Pressure Cut-Back", 315, 316, 149, 23},
    {"VIAX Cut-Back", 317, 318, 150, 24},
    {"Speed Feedback", 295, 294, 0, 0}, // VRX_logicals(99) instead
};
constexpr int16_t Speed_Feedback = 99;

// The mode buttons: input and the logical that lights them.
constexpr int16_t Manoeuver = 320, Normal = 321, Port = 322, Both = 323, Stbd = 324;

QLabel *Text_Label(QWidget *parent, const QString &name, const QString &text, double l, double t,
                double w, double h, bool bold = true, Qt::Alignment align = Qt::AlignCenter)
{
    QLabel *label = Drawing_Label(parent, name, -1, text, l, t, w, h, Font, bold, align);
    label->setWordWrap(true);
    return label;
}

// A null widget is passed over. The text colour is set after the background because it has to
// contrast with it.
void Colour(QWidget *w, int32_t colour)
{
    if (!w)
        return;
    Set_BackColor(w, colour);
    Contrast_Text(w);
}

} // namespace

Throttle_Trips::Throttle_Trips()
    : Companion_Window(QStringLiteral("Throttle_Trips"),
                       QStringLiteral("Throttle Trips and Cut-Backs"), 500, Form_Width,
                       Form_Height)
{}

// ---------------------------------------------------------------------------
// Form_Load

QPushButton *Throttle_Trips::Make_Button(const QString &name, int index, const QString &caption,
                                         double l, double t, double w, double h)
{
    // An index of -1 marks a single control; the OFF and AUTO arrays pass 0 to 3.
    auto *b = Make_Control<QPushButton>(TamskStretch1, name, index);
    b->setText(caption);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    b->setFont(f);
    Place_Twips(b, l, t, w, h);
    Set_Font_Size(b, Font);
    Colour(b, Grey);
    return b;
}

void Throttle_Trips::Form_Load()
{
    QWidget *c = TamskStretch1;
    Text_Label(c, QStringLiteral("Label1"), QStringLiteral("Throttle Trips"), 240, 120, 5640,
               330);
    for (int i = 0; i < Trips; ++i) {
        auto *lamp = Make_Control<Click_Label>(c, QStringLiteral("TRIP"), i);
        lamp->setText(QString::fromLatin1(Trip_Rows[i].caption));
        lamp->setAlignment(Qt::AlignCenter);
        lamp->setWordWrap(true);
        lamp->setFrameShape(QFrame::Box);
        lamp->setFont(QFont(QStringLiteral("Arial")));
        // Column is i % 3 and row is i / 3: lamp 5 lands in column 2, row 1, at left 240 + 3840 =
        // 4080 and top 540 + 720 = 1260. The pitch leaves 120 twips between lamps both ways.
        Place_Twips(lamp, 240 + (i % 3) * 1920, 540 + (i / 3) * 720, 1800, 600);
        Set_Font_Size(lamp, Font);
        Colour(lamp, Lamp_Dark);
        // The same test as in TRIP_Click, so the hand appears only where a click opens something.
        // Lamps 5, 6 and 8 have no alarm and keep the ordinary cursor.
        if (Trip_Rows[i].high_alarm || Trip_Rows[i].low_alarm)
            lamp->setCursor(Qt::PointingHandCursor);
        // The index is captured by value because the lambda outlives the loop.
        connect(lamp, &Click_Label::Click, this, [this, i] { TRIP_Click(i); });
        TRIP[i] = lamp;
    }

    // The operating modes at the top right.
    Text_Label(c, QStringLiteral("Label2"), QStringLiteral("Throttle Operating Mode"), 6300, 120,
               3600, 330);
    NORMAL_cmd = Make_Button(QStringLiteral("NORMAL_cmd"), -1, QStringLiteral("NORMAL"), 6300,
                             540, 1900, 480);
    MANOUVER_cmd = Make_Button(QStringLiteral("MANOUVER_cmd"), -1, QStringLiteral("MANOEUVER"),
                               8360, 540, 1900, 480);
    Text_Label(c, QStringLiteral("Label3"), QStringLiteral("Boiler Operating Mode"), 6300, 1200,
               3960, 330);
    PORT_cmd = Make_Button(QStringLiteral("PORT_cmd"), -1, QStringLiteral("PORT"), 6300, 1620,
                           1240, 480);
    BOTH_cmd = Make_Button(QStringLiteral("BOTH_cmd"), -1, QStringLiteral("BOTH"), 7660, 1620,
                           1240, 480);
    STBD_cmd = Make_Button(QStringLiteral("STBD_cmd"), -1, QStringLiteral("STBD"), 9020, 1620,
                           1240, 480);
    connect(NORMAL_cmd, &QPushButton::clicked, this, [this] { NORMAL_cmd_Click(); });
    connect(MANOUVER_cmd, &QPushButton::clicked, this, [this] { MANOUVER_cmd_Click(); });
    connect(PORT_cmd, &QPushButton::clicked, this, [this] { PORT_cmd_Click(); });
    connect(BOTH_cmd, &QPushButton::clicked, this, [this] { BOTH_cmd_Click(); });
    connect(STBD_cmd, &QPushButton::clicked, this, [this] { STBD_cmd_Click(); });

    // Along the bottom: OFF and AUTO of the three cut-backs, then the speed
    // feedback with the governor's output and set point under it.
    for (int i = 0; i < Selectors; ++i) {
        // Each column is 2400 wide with a gap of 120: OFF takes 1140, AUTO starts 1260 further on
        // and ends flush with the caption. The captions continue the label numbering as Label4 to
        // Label7.
        const double x = 240 + i * 2520;
        Text_Label(c, QStringLiteral("Label%1").arg(4 + i),
                   QString::fromLatin1(Selector_Rows[i].caption), x, 2880, 2400, 330);
        OFF[i] = Make_Button(QStringLiteral("OFF"), i, QStringLiteral("OFF"), x, 3300, 1140, 480);
        AUTO[i] = Make_Button(QStringLiteral("AUTO"), i, QStringLiteral("AUTO"), x + 1260, 3300,
                              1140, 480);
        connect(OFF[i], &QPushButton::clicked, this, [this, i] { OFF_Click(i); });
        connect(AUTO[i], &QPushButton::clicked, this, [this, i] { AUTO_Click(i); });
    }
    const double x = 240 + 3 * 2520;
    GOV_pos = Text_Label(c, QStringLiteral("GOV_pos"), QStringLiteral("Output        0 %"), x,
                         3950, 2640, 300, false, Qt::AlignLeft | Qt::AlignVCenter);
    Speed_set_rpm = Text_Label(c, QStringLiteral("Speed_set_rpm"),
                               QStringLiteral("Set Point     100 rpm Astern"), x, 4290, 2640,
                               300, false, Qt::AlignLeft | Qt::AlignVCenter);
    // Text_Label switches wrapping on, but these two are single lines only 300 twips tall.
    GOV_pos->setWordWrap(false);
    Speed_set_rpm->setWordWrap(false);

    Command1 = Make_Button(QStringLiteral("Command1"), -1, QStringLiteral("x"), 10020, 60, 420,
                           360);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The focus sink: on the form itself, beneath the container, out of sight.
    dummybox = Make_Control<QLineEdit>(this, QStringLiteral("dummybox"));
    Place_Twips(dummybox, 0, Form_Height + 120, 600, 285);
}

void Throttle_Trips::Place_Window()
{
    Set_Top(this, Mimic_Panel::Panel_Top());
}

void Throttle_Trips::resizeEvent(QResizeEvent *e)
{
    // Only the top is set again here, so the left taken from the opener survives a resize.
    Set_Top(this, Mimic_Panel::Panel_Top());
    Companion_Window::resizeEvent(e);
    // The pointer is null until Form_Load has made the box. Moving it below the new height keeps
    // it out of sight when the window grows.
    if (dummybox)
        dummybox->move(0, height() + 8);
}

// ---------------------------------------------------------------------------
// Timer1

QString Throttle_Trips::Speed_Set_Text(float s)
{
    // Speeds from -0.5 to 0.5 count as stopped and name no direction. Beyond that the word carries
    // the sign, so -45.2 reads "45 rpm Astern". The 11 blanks at standstill match the length of "
    // rpm Astern".
    const QString head = QStringLiteral("Set Point     ");
    if (s > 0.5f)
        return head + Format(std::abs(s), QStringLiteral("##0")) + QStringLiteral(" rpm Ahead");
    if (s < -0.5f)
        return head + Format(std::abs(s), QStringLiteral("##0")) + QStringLiteral(" rpm Astern");
    return head + Format(s, QStringLiteral("##0")) + QString(11, QLatin1Char(' '));
}

void Throttle_Trips::Timer1_Timer()
{
    if (Refocus_Pending) {
        Refocus_Pending = false;
        if (dummybox)
            dummybox->setFocus();
    }
    // Inverted once per refresh, before the loop, so all waiting AUTO buttons flash in step,
    // yellow on one refresh and grey on the next.
    Throttle_Trips_Flash = Throttle_Trips_Flash ? 0 : -1;
    GOV_pos->setText(QStringLiteral("Output        ")
                     + Format(STEAM_reals[841], QStringLiteral("##0.0")) + QStringLiteral(" %"));
    Speed_set_rpm->setText(Speed_Set_Text(STEAM_reals[842]));

    for (int i = 0; i < Trips; ++i)
        Colour(TRIP[i], STEAM_logicals[Trip_Rows[i].logical] != 0 ? Lamp_Lit : Lamp_Dark);

    for (int i = 0; i < 3; ++i) {
        const Selector_Row &r = Selector_Rows[i];
        // Active outranks requested. For the drum level, logical 148 set gives a steady yellow
        // AUTO whatever 22 says; 148 clear with 22 set makes AUTO flash; both clear lights OFF.
        if (STEAM_logicals[r.active] != 0) {
            Colour(OFF[i], Grey);
            Colour(AUTO[i], Yellow);
        } else if (VRX_logicals[r.requested] != 0) {
            Colour(OFF[i], Grey);
            Colour(AUTO[i], Throttle_Trips_Flash ? Yellow : Grey);
        } else {
            Colour(OFF[i], Off_Red);
            Colour(AUTO[i], Grey);
        }
    }
    // The speed feedback has just two states and no flashing. The governor output and set point
    // are shown only while it is on, though their texts are updated regardless.
    const bool feedback = VRX_logicals[Speed_Feedback] != 0;
    Colour(OFF[3], feedback ? Grey : Off_Red);
    Colour(AUTO[3], feedback ? Yellow : Grey);
    GOV_pos->setVisible(feedback);
    Speed_set_rpm->setVisible(feedback);

    const struct {
        QPushButton *button;
        int16_t logical;
    } modes[] = {{MANOUVER_cmd, 151}, {NORMAL_cmd, 152}, {PORT_cmd, 153}, {BOTH_cmd, 154},
                 {STBD_cmd, 155}};
    // Each button follows its own logical, so nothing here forces exactly one mode to be lit.
    for (const auto &m : modes)
        Colour(m.button, STEAM_logicals[m.logical] != 0 ? Mode_Green : Grey);
}

// ---------------------------------------------------------------------------
// Handlers

void Throttle_Trips::TRIP_Click(int i)
{
    if (i < 0 || i >= Trips)
        return;
    const Trip_Row &r = Trip_Rows[i];
    // The unused row is passed as 0: lamp 1 asks for low alarm 149 and high alarm 0. There is no
    // rights check on this path, unlike Select.
    if (r.high_alarm || r.low_alarm)
        Open_Alarm_Set_Point(0, r.high_alarm, r.low_alarm, 0);
}

void Throttle_Trips::Select(int16_t input)
{
    // Set ahead of the rights check, so a refused click gives up the focus as well.
    Refocus_Pending = true;
    if (input != 0 && Gate_Open(Operator_Gate::Operator))
        Send_PC_Digital_Input(input);
}

void Throttle_Trips::AUTO_Click(int i)
{
    // An index out of range becomes input 0, which leaves only the refocus. Index 1 sends 315.
    Select(i >= 0 && i < Selectors ? Selector_Rows[i].auto_input : 0);
}

void Throttle_Trips::OFF_Click(int i)
{
    Select(i >= 0 && i < Selectors ? Selector_Rows[i].off_input : 0);
}

// The mode buttons are not toggles: each sends its own input whichever mode is lit.
void Throttle_Trips::MANOUVER_cmd_Click() { Select(Manoeuver); }
void Throttle_Trips::NORMAL_cmd_Click() { Select(Normal); }
void Throttle_Trips::PORT_cmd_Click() { Select(Port); }
void Throttle_Trips::BOTH_cmd_Click() { Select(Both); }
void Throttle_Trips::STBD_cmd_Click() { Select(Stbd); }

void Throttle_Trips::Command1_Click()
{
    Exit_Click();
}

void Open_Throttle_Trips(QWidget *opener)
{
    QWidget *w = Load_Panel(QStringLiteral("Throttle_Trips"));
    if (!w)
        return;
    // The left is set before the window is shown, so it does not appear elsewhere first.
    // Place_Window sets only the top and leaves this alone; without an opener the left stays as it
    // was.
    if (opener)
        Set_Left(w, Left_Of(opener));
    Show_And_Start(w);
}
