/*
 * Builds a telegraph window on Telegraph_Panel and keeps it in step with the plant arrays. Lever
 * moves go out through Send_AO; the timer tick brings STEAM_words, STEAM_reals and VRX_logicals
 * back into the dial, speed boxes, list and lamps. The base class owns the dial and the last-seen
 * words that decide when the dial is set again.
 */
#include "Frm_EOT.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "ConsoleImages.h"
#include "EOTctl_DQL.h"
#include "FaultTables.h"
#include "PlantArrays.h"
#include "Telegraph.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {
// The lit Bridge lamp in Telegraph_Panel has this same colour, and both follow VRX_logicals[93].
constexpr int32_t Bridge_Scale = RGB(255, 192, 192);
constexpr int32_t White = RGB(255, 255, 255);

void Set_Text(QLineEdit *box, const QString &text)
{
    if (box->text() != text)
        box->setText(text);
}
} // namespace

Frm_EOT::Frm_EOT() : Telegraph_Panel("Frm_EOT", "Bridge Telegraph", 6000, 9000)
{
    Left_At_Menu_Width = true;
}

void Frm_EOT::Form_Load()
{
    auto caption = [this](const char *name, const char *text, double top) {
        auto *l = Make_Control<QLabel>(TamskStretch1, QString::fromLatin1(name));
        l->setText(QString::fromLatin1(text));
        Place_Twips(l, 240, top, 1200, 285);
        Set_Font_Size(l, 8.25);
    };
    auto box = [this](const char *name, double top) {
        auto *b = Make_Control<QLineEdit>(TamskStretch1, QString::fromLatin1(name));
        b->setAlignment(Qt::AlignCenter);
        b->setReadOnly(true);
        Place_Twips(b, 1500, top, 1500, 315);
        Set_Font_Size(b, 8.25);
        return b;
    };
    caption("Label18", "Sea Speed", 150);
    Vship = box("Vship", 120);
    caption("Label2", "Shaft rpm", 525);
    Shaft_rpm = box("Shaft_rpm", 495);
    List1 = Make_Control<QListWidget>(TamskStretch1, QStringLiteral("List1"));
    Place_Twips(List1, 3600, 120, 2160, 690);
    Set_Font_Size(List1, 8.25);

    // Creates EOTctl_DQL1, so the connect must come after it. The tops keep the rows apart: the
    // dial ends at 960 + 4260 = 5220, the lamps run from 5400 to 6075, the steering frames start
    // at 6240.
    Build_Telegraph(1200, 960, 3600, 4260, 5400, 6240, {4402, 4401, 4403});
    connect(EOTctl_DQL1, &EOTctl_DQL::LeverMoved, this, &Frm_EOT::EOTctl_DQL1_LeverMoved);

    Throttle_Send = new QTimer(this);
    Throttle_Send->setSingleShot(true);
    Throttle_Send->setInterval(Throttle_Delay_Ms);
    connect(Throttle_Send, &QTimer::timeout, this, [this] {
        Send_AO(130, static_cast<int16_t>(EOTctl_DQL1->ThrottleVAlue()));
    });

    EOTctl_DQL1->setTelegraphValue(AO[131]);
    EOTctl_DQL1->setThrottleVAlue(AO[130]);
    EOTctl_DQL1->setBackColor(VRX_logicals[93] ? Bridge_Scale : White);
    Reset_Telegraph_Last_Words();
    // Makes the first tick lay the window out even if its words match the stored ones.
    Relayout_Pending = true;
}

// Output 131 goes at once; 130 once, 200 ms after the first of a run of
// moves, with the knob's value then, so that a drag never stalls the tick.
void Frm_EOT::EOTctl_DQL1_LeverMoved()
{
    // At 255 the order is withheld, yet the throttle below is still sent.
    if (Fault_Active[Telegraph_Fault] != 255)
        Send_AO(131, static_cast<int16_t>(EOTctl_DQL1->TelegraphValue()));
    // A running timer is not restarted: moves at 0, 50 and 190 ms give one send at 200 ms, where
    // restarting would postpone it for as long as the drag lasts.
    if (!Throttle_Send->isActive())
        Throttle_Send->start();
    Relayout_Pending = true;
}

void Frm_EOT::Timer1_Timer()
{
    Refocus();
    Set_Text(Vship, Format(STEAM_reals[54], QStringLiteral("##0.0")) + QStringLiteral(" Knots"));
    Set_Text(Shaft_rpm, Format(STEAM_reals[80], QStringLiteral("##0")) + QStringLiteral(" rpm"));
    const QString lines[2] = {QStringLiteral("AI(1)   ") + QString::number(STEAM_words[1]),
                              QStringLiteral("AO(131) ") + QString::number(STEAM_words[2])};
    for (int i = 0; i < 2; ++i) {
        if (List1->count() <= i)
            List1->addItem(lines[i]);
        else if (List1->item(i)->text() != lines[i])
            List1->item(i)->setText(lines[i]);
    }
    Show_TamskPump_State(this, 0, 12);
    Show_TamskPump_State(this, 1, 25);
    const int order = STEAM_words[2];
    // The dial is set only when the word changes, so the ticks in between don't pull back a lever
    // being moved.
    if (order != Telegraph_Last_Words[3]) {
        Telegraph_Last_Words[3] = order;
        EOTctl_DQL1->setTelegraphValue(Telegraph_Dial_Value(order));
    }
    EOTctl_DQL1->setInstructorTelegarphValue(STEAM_words[1]);
    EOTctl_DQL1->setInstructorThrottleVAlue(STEAM_words[0]);
    Relayout_On_Change(order, STEAM_words[3]);
    EOTctl_DQL1->setBackColor(VRX_logicals[93] ? Bridge_Scale : White);
    // Call it once per tick: while VRX_logicals[94] is set, each call swaps the transfer lamp's
    // two labels, and a second call would undo the blink.
    Show_Lamps();
}
