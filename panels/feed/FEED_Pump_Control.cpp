/*
 * Runs a window with two like halves, one for each of main feed pumps 1 and 2. Form_Load lays both
 * out through Build_Half, which keeps the buttons and lamps in m_button and m_lamp, indexed by
 * pump number. A press goes through Button_Click to Button_Input, which finds the digital input to
 * send; it recolours nothing itself. Timer1_Timer repaints buttons and lamps from the plant
 * arrays, so the colours show what the plant reports and not what was pressed. The free functions
 * at the end serve companion windows in general.
 */
#include "FEED_Pump_Control.h"

#include "CommandPath.h"
#include "ConsoleImages.h"
#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VB.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Colours are packed blue, green, red from the high byte down: 0xFF is pure red, 0xFFFF is red
// plus green, hence yellow.
constexpr int32_t Green = 0xFF00;
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Pink = 0x8080FF;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Red = 0xFF;
constexpr int32_t Dark_Green = 0x4000;
constexpr int32_t Dark_Red = 0x40;
constexpr double Font = 9;

struct Button_Row {
    const char *name;
    const char *caption;
    int16_t input[3]; // elements 1 and 2; 0 where the pump's valve table gives it
};
// Indexed directly by the Button value, so the rows must stay in the order of that enumeration.
constexpr Button_Row Button_Rows[FEED_Pump_Control::Buttons] = {
    {"ONpump", "START", {0, 0, 0}},          {"OFFpump", "STOP", {0, 0, 0}},
    {"OPEN_VV", "OPEN", {0, 10, 98}},         {"AUTO_VV", "AUTO", {0, 11, 99}},
    {"CLOSE_VV", "CLOSE", {0, 12, 100}},      {"Steam_OUT_OPEN", "OPEN", {0, 15, 112}},
    {"Steam_OUT_CLOSE", "CLOSE", {0, 16, 113}}, {"Water_IN_OPEN", "OPEN", {0, 17, 114}},
    {"Water_IN_CLOSE", "CLOSE", {0, 18, 115}},
};
// The valve whose OPEN and CLOSE inputs start and stop each pump.
constexpr int16_t Pump_Valve[3] = {0, 84, 83};

struct Lamp_Row {
    const char *open_name;
    const char *closed_name;
    const char *caption;
};
// Indexed by the Lamp value, so the order matters here too. Both lamps of a row share one caption.
constexpr Lamp_Row Lamp_Rows[FEED_Pump_Control::Lamps] = {
    {"Steam_REG_IN_OPEN", "Steam_REG_IN_CLOSED", "Steam Reg Inlet "},
    {"Steam_REG_OUT_OPEN", "Steam_REG_OUT_CLOSED", "Steam Reg Outlet"},
    {"Feed_Water_OUT_OPEN", "Feed_Water_OUT_CLOSED", "Feed WaterOutlet"},
};

// Geometry of a half, in twips from its left edge.
constexpr double Half_Width = 4560;
constexpr double Label_X = 150, Label_W = 1900;
constexpr double Column_X[3] = {2100, 2920, 3740}; // OPEN, AUTO, CLOSE
constexpr double Button_W = 720, Button_H = 420;
// Indexed by the open flag, 0 or 1. Each lamp is centred under its button column: 2270 + 190 and
// 2100 + 360 both give 2460, and 3910 + 190 and 3740 + 360 both give 4100.
constexpr double Lamp_X[2] = {3910, 2270}; // closed, open
constexpr double Lamp_Side = 380;

void Colour(QWidget *w, int32_t colour)
{
    // The timer calls this on each tick, so an unchanged colour is left alone, and the text
    // contrast is redone only with a new background.
    if (!w || Get_BackColor(w) == colour)
        return;
    Set_BackColor(w, colour);
    Contrast_Text(w);
}

void Fill(Shape *s, int32_t colour)
{
    if (s && s->FillColor() != colour)
        s->setFillColor(colour);
}

} // namespace

FEED_Pump_Control::FEED_Pump_Control()
    : Companion_Window(QStringLiteral("FEED_Pump_Control"),
                       QStringLiteral("MECD Feed Pump Control"), 500, Form_Width, Form_Height)
{}

int16_t FEED_Pump_Control::Button_Input(Button b, int i)
{
    // The range check must precede the table look-ups below. Its 0 means "no input", which
    // Button_Click does not send.
    if (i < 1 || i > 2 || b < 0 || b >= Buttons)
        return 0;
    // START and STOP are looked up at each press rather than stored, through valve 84 for pump 1
    // and valve 83 for pump 2.
    if (b == ONpump)
        return VV_Open_DI[Pump_Valve[i]];
    if (b == OFFpump)
        return VV_Close_DI[Pump_Valve[i]];
    // For example, OPEN_VV gives input 10 for pump 1 and 98 for pump 2.
    return Button_Rows[b].input[i];
}

void FEED_Pump_Control::Button_Click(Button b, int i)
{
    // A pump whose valve has no input yet has nothing to press.
    const int16_t input = Button_Input(b, i);
    if (input != 0)
        Send_PC_Digital_Input(input);
}

QPushButton *FEED_Pump_Control::Button_Control(Button b, int i) const
{
    return b >= 0 && b < Buttons && i >= 1 && i <= 2 ? m_button[b][i] : nullptr;
}

Shape *FEED_Pump_Control::Lamp_Control(Lamp l, bool open, int i) const
{
    // The middle index is 1 for the open lamp and 0 for the closed one, the same order as Lamp_X.
    return l >= 0 && l < Lamps && i >= 1 && i <= 2 ? m_lamp[l][open ? 1 : 0][i] : nullptr;
}

// ---------------------------------------------------------------------------
// Form_Load

void FEED_Pump_Control::Build_Half(int i, double x0)
{
    QWidget *c = TamskStretch1;
    // The frames are numbered from 0, unlike the buttons and lamps, which carry the pump number.
    auto *frame = Make_Control<Shape>(c, QStringLiteral("Shape1"), i - 1);
    frame->setShapeKind(Shape::Rectangle);
    frame->setBorderWidth(2);
    Place_Twips(frame, x0, 120, Half_Width, 5520);
    Drawing_Label(c, QStringLiteral("Heading"), i, QStringLiteral("Main Feed Pump # %1").arg(i),
                  x0 + 150, 240, Half_Width - 300, 380, 12, true, Qt::AlignCenter);

    auto make = [&](Button b, double l, double t, double w, double h) {
        auto *button = Make_Control<QPushButton>(c, QString::fromLatin1(Button_Rows[b].name), i);
        button->setText(QString::fromLatin1(Button_Rows[b].caption));
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        button->setFont(f);
        Place_Twips(button, x0 + l, t, w, h);
        Set_Font_Size(button, Font);
        Colour(button, Grey);
        // b and i are captured by value because the click comes after Build_Half has returned.
        connect(button, &QPushButton::clicked, this, [this, b, i] { Button_Click(b, i); });
        m_button[b][i] = button;
    };
    auto row_label = [&](const QString &name, int index, const QString &text, double t) {
        Drawing_Label(c, name, index, text, x0 + Label_X, t, Label_W, Button_H, Font, true);
    };

    // START spans 900 to 2200 and STOP 2360 to 3660, which leaves 900 free on either side of the
    // 4560 wide half.
    make(ONpump, 900, 700, 1300, 480);
    make(OFFpump, 2360, 700, 1300, 480);

    row_label(QStringLiteral("RECIRC_label"), i, QStringLiteral("Reciculation Valve # %1").arg(i),
              1500);
    make(OPEN_VV, Column_X[0], 1500, Button_W, Button_H);
    make(AUTO_VV, Column_X[1], 1500, Button_W, Button_H);
    make(CLOSE_VV, Column_X[2], 1500, Button_W, Button_H);
    row_label(QStringLiteral("Steam_label"), i, QStringLiteral("Steam Exh "), 2100);
    // This valve and the water inlet have no AUTO button, so the middle column stays empty.
    make(Steam_OUT_OPEN, Column_X[0], 2100, Button_W, Button_H);
    make(Steam_OUT_CLOSE, Column_X[2], 2100, Button_W, Button_H);
    row_label(QStringLiteral("Water_label"), i, QStringLiteral("Feed Water Inlet"), 2700);
    make(Water_IN_OPEN, Column_X[0], 2700, Button_W, Button_H);
    make(Water_IN_CLOSE, Column_X[2], 2700, Button_W, Button_H);

    // The lamps: an open and a closed lamp for each valve.
    auto *rule = Make_Control<Line>(c, QStringLiteral("Rule"), i);
    rule->setEnds(x0 + 150, 3360, x0 + Half_Width - 150, 3360);
    Drawing_Label(c, QStringLiteral("Open_label"), i, QStringLiteral("OPEN"),
                  x0 + Lamp_X[1] - 200, 3450, Lamp_Side + 400, 300, 8, true, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Closed_label"), i, QStringLiteral("CLOSED"),
                  x0 + Lamp_X[0] - 200, 3450, Lamp_Side + 400, 300, 8, true, Qt::AlignCenter);
    for (int l = 0; l < Lamps; ++l) {
        // The rows start at 3840, 4440 and 5040; the last lamp ends at 5420, inside the frame's
        // bottom edge at 5640.
        const double t = 3840 + l * 600;
        // Gives labels 0 to 2 to pump 1 and 3 to 5 to pump 2, so no index repeats.
        row_label(QStringLiteral("Lamp_label"), 3 * (i - 1) + l,
                  QString::fromLatin1(Lamp_Rows[l].caption), t - 20);
        for (int open = 0; open < 2; ++open) {
            const char *name = open ? Lamp_Rows[l].open_name : Lamp_Rows[l].closed_name;
            Shape *lamp = Drawing_Shape(c, QString::fromLatin1(name), i, Shape::Circle,
                                        open ? Dark_Green : Dark_Red, x0 + Lamp_X[open], t,
                                        Lamp_Side, Lamp_Side);
            m_lamp[l][open][i] = lamp;
        }
    }
}

void FEED_Pump_Control::Form_Load()
{
    Build_Half(1, 120);
    // Measured from the right edge to keep the same 120 margin. The halves would overlap if
    // Form_Width fell below 9360.
    Build_Half(2, Form_Width - 120 - Half_Width);
    Add_Exit_Button(this, 5820);
}

void FEED_Pump_Control::Place_Window()
{
    // Sets only the height; the horizontal place comes from Open_Companion_Beside.
    Set_Top(this, Mimic_Panel::Panel_Top());
}

// ---------------------------------------------------------------------------
// Timer1

void FEED_Pump_Control::Timer1_Timer()
{
    // Indices into three arrays: auto_byte into DO, the two _word fields into STEAM_words, the
    // rest into Status_Code.
    struct Reads {
        int16_t recirc, auto_byte, exhaust, pump, inlet, reg_in_word, reg_out, feed_out_word;
    };
    // Row 0 is a blank so that i is the pump number. The pump column, 84 and 83, repeats
    // Pump_Valve, so change both together.
    constexpr Reads reads[3] = {{}, {85, 147, 95, 84, 71, 8, 97, 9}, {86, 495, 96, 83, 87, 10, 99, 11}};
    for (int i = 1; i <= 2; ++i) {
        const Reads &r = reads[i];
        // The recirculation valve has a middle state: at status 1 or 2 both OPEN and CLOSE are
        // grey. AUTO is lit independently of the position.
        Colour(m_button[OPEN_VV][i], Status_Code[r.recirc] == 3 ? Green : Grey);
        Colour(m_button[CLOSE_VV][i], Status_Code[r.recirc] != 0 ? Grey : Pink);
        Colour(m_button[AUTO_VV][i], DO[r.auto_byte] != 0 ? Yellow : Grey);
        // A pair that lights OPEN (or START) as soon as its valve leaves its seat.
        auto pair = [&](Button open, Button close, bool on) {
            Colour(m_button[open][i], on ? Green : Grey);
            Colour(m_button[close][i], on ? Grey : Red);
        };
        pair(Steam_OUT_OPEN, Steam_OUT_CLOSE, Status_Code[r.exhaust] >= 1);
        pair(ONpump, OFFpump, Status_Code[r.pump] >= 1);
        pair(Water_IN_OPEN, Water_IN_CLOSE, Status_Code[r.inlet] >= 1);
        auto lamps = [&](Lamp l, bool on) {
            // One lamp of the pair is bright and the other dark, whichever way the reading goes.
            Fill(m_lamp[l][1][i], on ? Green : Dark_Green);
            Fill(m_lamp[l][0][i], on ? Dark_Red : Red);
        };
        lamps(Steam_REG_IN, STEAM_words[r.reg_in_word] >= 1);
        // Only status 3 counts as open here, so 1 or 2 still lights the closed lamp, while the
        // other two rows switch at 1.
        lamps(Steam_REG_OUT, Status_Code[r.reg_out] == 3);
        lamps(Feed_Water_OUT, STEAM_words[r.feed_out_word] >= 1);
    }
}

QPushButton *Add_Exit_Button(Companion_Window *w, double top)
{
    auto *exit = Make_Control<QPushButton>(w->TamskStretch1, QStringLiteral("Exit"));
    exit->setText(QStringLiteral("Exit"));
    exit->setFont(QFont(QStringLiteral("Arial")));
    // Half the button's 1200 width is taken off the middle of the window, which centres it.
    Place_Twips(exit, w->Design_Width() / 2 - 600, top, 1200, 450);
    Set_Font_Size(exit, Font);
    QObject::connect(exit, &QPushButton::clicked, w, [w] { w->Exit_Click(); });
    return exit;
}

void Open_Companion_Beside(const QString &name, QWidget *opener)
{
    QWidget *w = Load_Panel(name);
    if (!w)
        return;
    // Placed before it is shown, so the window does not appear elsewhere first. Without an opener
    // its horizontal position is left as it is.
    if (opener)
        Set_Left(w, Left_Of(opener));
    Show_And_Start(w);
}

void Open_FEED_Pump_Control(QWidget *opener)
{
    Open_Companion_Beside(QStringLiteral("FEED_Pump_Control"), opener);
}
