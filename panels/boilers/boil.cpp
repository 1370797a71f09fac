/*
 * Builds a small boiler control window and repaints its lamps on every timer tick. Form_Load lays
 * out buttons and lamps from the tables Buttons and Lamps; Timer1_Timer finds the shapes again by
 * name and fills them from digits of State_String, so a lamp's name must be the same in both
 * places. A click is handed to Pump_Button_Click, and Pump_Button_Input gives the input number
 * that belongs to each button. The click handler here changes no lamp: the colours follow
 * State_String alone.
 */
#include "boil.h"

#include "Controls.h"
#include "PlantArrays.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int32_t Green = RGB(0, 255, 0);
constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t White = RGB(255, 255, 255);
constexpr int32_t Yellow = RGB(255, 255, 0);
// The window's own face colour, which the labels keep.
constexpr int32_t Face = RGB(212, 208, 200);

// The lamps of the sequence and alarm columns: shape, caption, digit of
// State_String and lit colour (white while the digit is "0").
struct Lamp_Row {
    const char *shape;
    const char *caption;
    int digit;
    int32_t lit;
    // Grid position, not twips: Form_Load turns it into a place with 2900 twips a column and 450 a
    // row.
    int column, row;
};
constexpr Lamp_Row Lamps[] = {
    {"Shape3", "PURGE", 366, Green, 0, 0},
    {"Shape4", "No.1 IGNITION", 367, Green, 0, 1},
    {"Shape7", "No.1 FLAME", 368, Green, 0, 2},
    {"Shape8", "No.2 IGNITION", 369, Green, 0, 3},
    {"Shape9", "No.2 FLAME", 370, Green, 0, 4},
    {"Shape1", "LOW WATER LEVEL", 386, Red, 1, 0},
    {"Shape2", "HIGH WATER LEVEL", 387, Red, 1, 1},
    {"Shape5", "FLAME FAILURE", 388, Red, 1, 2},
    {"Shape6", "HIGH STEAM PRESS", 389, Red, 1, 3},
    {"Shape10", "LOW STEAM PRESS", 390, Red, 1, 4},
};

// Buttons: ONpump(0) START, OFFpump(0) STOP, ONpump(1) MANUAL, OFFpump(1) AUTO,
// each with its lamp to the right.
struct Button_Row {
    Mimic_Panel::Pump_Button button;
    int index;
    const char *caption;
    const char *lamp;
    double left, top;
};
constexpr Button_Row Buttons[] = {
    {Mimic_Panel::Pump_Button::ON, 0, "START", "Shape14", 300, 300},
    {Mimic_Panel::Pump_Button::OFF, 0, "STOP", "Shape12", 300, 900},
    {Mimic_Panel::Pump_Button::ON, 1, "MANUAL", "Shape16", 3200, 300},
    {Mimic_Panel::Pump_Button::OFF, 1, "AUTO", "Shape15", 3200, 900},
};

// Anything but "0" counts as lit. The START and STOP lamps do not use this test: they compare with
// "1", so another character lights neither 392 nor 309.
bool Lit(int digit)
{
    return State_Char(digit) != '0';
}

Shape *Lamp_Shape(QWidget *parent, const char *name, double l, double t)
{
    return Drawing_Shape(parent, QString::fromLatin1(name), -1, Shape::Circle, White, l, t, 330,
                         330);
}

// The shape is looked up by name on each call; a name that finds no Shape is passed over silently.
void Fill(QWidget *w, const char *name, int32_t colour)
{
    if (auto *s = Control<Shape>(w, QString::fromLatin1(name)))
        s->setFillColor(colour);
}

} // namespace

boil::boil()
    : Mimic_Panel(QStringLiteral("boil"), QStringLiteral("OFB CONTROLS"), Refresh_Interval,
                  Form_Width, Form_Height)
{}

void boil::showEvent(QShowEvent *e)
{
    // Calls Panel_Window directly, so a show handler that Mimic_Panel may have of its own is
    // bypassed.
    Panel_Window::showEvent(e);
}

void boil::Form_Load()
{
    // No stretch container: the controls sit on the window itself.
    TamskStretch1->setVisible(false);
    Set_BackColor(this, Face);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);

    for (const Button_Row &b : Buttons) {
        auto *button = Make_Control<QPushButton>(
            this, b.button == Pump_Button::ON ? QStringLiteral("ONpump") : QStringLiteral("OFFpump"),
            b.index);
        button->setText(QString::fromLatin1(b.caption));
        button->setFont(f);
        Place_Twips(button, b.left, b.top, 1500, 450);
        Set_Font_Size(button, 9);
        // Copied because the click comes long after the loop has ended; the lambda holds its own
        // values.
        const Pump_Button which = b.button;
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, which, index] {
            Pump_Button_Click(which, index);
        });
        // The lamp stands 150 twips right of the 1500 wide button; 60 down centres its 330 in the
        // button's height of 450.
        Lamp_Shape(this, b.lamp, b.left + 1650, b.top + 60);
    }
    int n = 1;
    for (const Lamp_Row &l : Lamps) {
        // HIGH STEAM PRESS, column 1 and row 3, lands at x = 300 + 2900 = 3200 and y = 1800 + 1350
        // = 3150.
        const double x = 300 + l.column * 2900, y = 1800 + l.row * 450;
        Lamp_Shape(this, l.shape, x, y);
        QLabel *caption = Drawing_Label(this, QStringLiteral("Label"), n++,
                                        QString::fromLatin1(l.caption), x + 420, y, 2400, 330,
                                        8, true);
        Set_BackColor(caption, Face);
    }
    auto *notice = Make_Control<QPlainTextEdit>(this, QStringLiteral("Text4"));
    notice->setPlainText(QStringLiteral("WARNING\nAUTO OPERATION -\nHEAVY OIL ONLY"));
    notice->setReadOnly(true);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setFont(f);
    notice->setFrameShape(QFrame::Box);
    notice->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
    notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place_Twips(notice, 1500, 4300, 3000, 1150);
    Set_Font_Size(notice, 10);
    Set_BackColor(notice, Yellow);
    Make_dummybox();
}

// Index 0 is the START/STOP pair, index 1 the MANUAL/AUTO pair; any other index gives 0.
int16_t boil::Pump_Button_Input(Pump_Button button, int index) const
{
    if (index == 0)
        return button == Pump_Button::ON ? 1838 : 1844;
    if (index == 1)
        return button == Pump_Button::ON ? 1839 : 1845;
    return 0;
}

void boil::Timer1_Timer()
{
    Refocus();
    // Inverted on every tick, flashing or not, so a full flash takes two refreshes.
    Boil_Blink = !Boil_Blink;
    // START steady while 392 is "1"; flashing while only 309 is; else STOP.
    if (State_Char(392) == '1') {
        Fill(this, "Shape14", Green);
        Fill(this, "Shape12", White);
    } else if (State_Char(309) == '1') {
        Fill(this, "Shape14", Boil_Blink ? Green : White);
        Fill(this, "Shape12", White);
    } else {
        // Reached when neither digit is "1". Each branch fills both lamps, so no colour is left
        // over from the state before.
        Fill(this, "Shape12", Green);
        Fill(this, "Shape14", White);
    }
    for (const Lamp_Row &l : Lamps)
        Fill(this, l.shape, Lit(l.digit) ? l.lit : White);
    // One digit drives both lamps in opposite senses, so exactly one of MANUAL and AUTO is green.
    Fill(this, "Shape16", Lit(391) ? Green : White);
    Fill(this, "Shape15", Lit(391) ? White : Green);
}
