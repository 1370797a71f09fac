/*
 * Gives five buttons that each press one digital input and five text boxes, three of which the
 * timer keeps up to date. The buttons do not touch the boxes; an effect shows when the timer next
 * fetches the texts. Form_Load must have filled Text before the timer runs.
 */
#include "comp_air.h"

#include "CommandPath.h"
#include "Controls.h"
#include "Engineering_Tests.h"

#include <QLineEdit>
#include <QPushButton>

comp_air::comp_air()
    : Companion_Window(QStringLiteral("comp_air"), QStringLiteral("Compressed Air"), 500,
                       Form_Width, Form_Height)
{}

void comp_air::Form_Load()
{
    QWidget *c = TamskStretch1;
    const struct {
        const char *caption;
        // Entry 0 is a filler, so that k is both the table index and the number in the button's
        // name.
        int16_t input; // 0: the "CA08 valve" table's input, read at the click
    } buttons[6] = {{nullptr, 0},
                    {"PCDI(161) = CA08 valve", 161},
                    {"PCDI(33) = Comp#1 ON/OFF", 33},
                    {"PCDI(19) = MELO#1 Start/Stop", 19},
                    {"PCDI(724) =  MSTARTSW(1)", 724},
                    {"CA08 valve", 0}};
    for (int k = 1; k <= 5; ++k) {
        auto *b = Make_Control<QPushButton>(c, QStringLiteral("Command%1").arg(k));
        b->setText(QString::fromLatin1(buttons[k].caption));
        Place_Twips(b, 240, 240 + (k - 1) * 600, 3000, 495);
        Set_Font_Size(b, 8);
        // Copied for the lambda, as the table ends with Form_Load.
        const int16_t input = buttons[k].input;
        connect(b, &QPushButton::clicked, this, [input] {
            // An input of 0 is the unfilled table's: nothing to press.
            const int16_t n = input != 0 ? input : CA08_Valve_Input;
            if (n != 0)
                Send_PC_Digital_Input(n);
        });
        Command[k] = b;
    }
    // Text1, Text2, Text4 and Text5 beside the first four buttons, Text3
    // under the buttons across the window.
    const struct {
        int box;
        double left, top, width;
    } boxes[] = {{1, 3480, 330, 3120}, {2, 3480, 930, 3120}, {4, 3480, 1530, 3120},
                 {5, 3480, 2130, 3120}, {3, 240, 3300, 6360}};
    // Each of the first four boxes is 315 high beside a button of 495, so it starts 90 twips
    // lower: 330 against 240.
    for (const auto &p : boxes) {
        auto *t = Make_Control<QLineEdit>(c, QStringLiteral("Text%1").arg(p.box));
        t->setText(QStringLiteral("Text%1").arg(p.box));
        Place_Twips(t, p.left, p.top, p.width, 315);
        Set_Font_Size(t, 8);
        Text[p.box] = t;
    }
}

void comp_air::Timer1_Timer()
{
    const QString texts[] = {Comp_Air_Text1(), Comp_Air_Text3(), Comp_Air_Text5()};
    QLineEdit *shown[] = {Text[1], Text[3], Text[5]};
    // Boxes 2 and 4 are not refreshed and keep what is typed there, while an entry in 1, 3 or 5 is
    // replaced at the next tick.
    for (int k = 0; k < 3; ++k)
        if (shown[k]->text() != texts[k])
            shown[k]->setText(texts[k]);
}
