/*
 * Runs the engine-room counterpart of Frm_EOT with the word pairs swapped: the levers follow
 * STEAM_words 1 and 0, and the instructor values show 2 and 3. Each tick carries changed words
 * into the dial; lever moves go back through Send_AI only while Part_Task_Trainer is set.
 */
#include "Frm_EOT_MECD.h"

#include "CommandPath.h"
#include "EOTctl_DQL.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Telegraph.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QLabel>

namespace {
constexpr int32_t Engine_Room_Scale = RGB(255, 255, 0);
constexpr int32_t White = RGB(255, 255, 255);
const QString Caption_Text = QStringLiteral("MECD Telegraph");
} // namespace

Frm_EOT_MECD::Frm_EOT_MECD() : Telegraph_Panel("Frm_EOT_MECD", Caption_Text, 6000, 7800) {}

void Frm_EOT_MECD::Form_Load()
{
    Build_Telegraph(1200, 240, 3600, 4260, 4680, 5520, {306, 307, 308});
    connect(EOTctl_DQL1, &EOTctl_DQL::LeverMoved, this, &Frm_EOT_MECD::EOTctl_DQL1_LeverMoved);
    // Two labels of the design without a role.
    for (const char *name : {"Label2", "Label3"}) {
        auto *l = Make_Control<QLabel>(this, QString::fromLatin1(name));
        l->setText(QString::fromLatin1(name));
        l->hide();
    }

    if (Part_Task_Trainer) {
        EOTctl_DQL1->setTelegraphValue(STEAM_words[1]);
        EOTctl_DQL1->setThrottleVAlue(STEAM_words[0]);
    }
    EOTctl_DQL1->setBackColor(VRX_logicals[96] ? Engine_Room_Scale : White);
    Reset_Telegraph_Last_Words();
    Relayout_Pending = true;
}

void Frm_EOT_MECD::EOTctl_DQL1_LeverMoved()
{
    if (Part_Task_Trainer) {
        const int telegraph = EOTctl_DQL1->TelegraphValue();
        // One signal serves both levers, so comparing with the current words picks out what moved:
        // with word 0 at 40 and word 1 at 3, a throttle of 55 and a telegraph still at 3 send
        // input 0 alone.
        if (telegraph != STEAM_words[1])
            Send_AI(1, static_cast<int16_t>(telegraph));
        const int throttle = EOTctl_DQL1->ThrottleVAlue();
        if (throttle != STEAM_words[0])
            Send_AI(0, static_cast<int16_t>(throttle));
    }
    Relayout_Pending = true;
}

void Frm_EOT_MECD::Timer1_Timer()
{
    if (windowTitle() != Caption_Text)
        setWindowTitle(Caption_Text);
    Refocus();
    // Pumps 12 and 25 match Pump_Numbers in the base class, so each frame's picture and buttons
    // concern the same pump.
    Show_TamskPump_State(this, 0, 12);
    Show_TamskPump_State(this, 1, 25);
    const int throttle = STEAM_words[0];
    // Slots are numbered one above the words: slot 1 remembers word 0 and slot 2 word 1. An
    // unchanged word leaves its lever where it stands.
    if (throttle != Telegraph_Last_Words[1]) {
        Telegraph_Last_Words[1] = throttle;
        EOTctl_DQL1->setThrottleVAlue(throttle);
    }
    const int telegraph = STEAM_words[1];
    if (telegraph != Telegraph_Last_Words[2]) {
        Telegraph_Last_Words[2] = telegraph;
        EOTctl_DQL1->setTelegraphValue(Telegraph_Dial_Value(telegraph));
    }
    EOTctl_DQL1->setInstructorTelegarphValue(STEAM_words[2]);
    EOTctl_DQL1->setInstructorThrottleVAlue(STEAM_words[3]);
    Relayout_On_Change(throttle, telegraph);
    EOTctl_DQL1->setBackColor(VRX_logicals[96] ? Engine_Room_Scale : White);
    Show_Lamps();
}
