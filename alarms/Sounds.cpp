/*
 * Decides from the plant model's values which sound channels are on and at what frequency, and
 * drives the installed sound control to match. InitialiseSounds opens the device, reads the
 * configuration and sets up the channels; after that each SoundWhenModelRunning call writes the
 * triggers' results into the shared on and frequency tables and hands these to the control channel
 * by channel. Those tables go by set and slot, which Sound_Channel_Table gives for a channel
 * number. Set-up failures raise a message box, while failures during ticks go to standard error.
 */
#include "Sounds.h"

#include "LP_Logicals.h"
#include "MessageBox.h"
#include "ModelLibrary.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "SoundConfig.h"
#include "SoundOpenAL.h"
#include "StationState.h"

#include <QDebug>
#include <QPointer>
#include <QSet>

#include <cmath>
#include <functional>

// The index is the channel number, and row 0 only fills the place before channel 1. Set and slot
// address the frequency, volume and on tables: channel 18 is set 0, slot 18, but channel 19 is set
// 1, slot 1.
const Sound_Channel_Row Sound_Channel_Table[Sound_Channel_Count + 1] = {
    {"", false, 0, 0, 0, "Spare"},
    {"Diesel Alternator.wav", true, -10000, 0, 1, "SSDG"},
    {"Turbo Alternator.wav", true, -10000, 0, 2, "SSTG #1"},
    {"Turbo Alternator.wav", true, -10000, 0, 3, "SSTG #2"},
    {"Pump.wav", true, -10000, 0, 4, "Pump"},
    {"Drum Safety Valve Blowing.wav", true, -10000, 0, 5, "Drum Safety Valve Blowing"},
    {"FD Fan.wav", true, -10000, 0, 6, "FD Fan #1"},
    {"FD Fan.wav", true, -10000, 0, 7, "FD Fan #2"},
    {"Propshaft.wav", true, -10000, 0, 8, "Propshaft"},
    {"Compressor.wav", false, -10000, 0, 9, "Compressor"},
    {"Big Breaker.wav", false, +10000, 0, 10, "Main Circuit Breaker "},
    {"Small Breaker.wav", false, +10000, 0, 11, "Small Circuit Breaker"},
    {"Superheater Vent.wav", true, -10000, 0, 12, "Superheater Vent"},
    {"Superheater Safety Valve Blowing.wav", false, -10000, 0, 13,
     "Superheater Safety Valve Blowing"},
    {"BELL_General.wav", true, -10000, 0, 14, "General Alarm Bell"},
    {"Main Turbine.wav", true, -10000, 0, 15, "Main Turbine"},
    {"BELL_EOT.wav", true, -10000, 0, 16, "EOT Bell"},
    {"BELL_Transfer_Request.wav", true, -10000, 0, 17, "Transfer Request Bell"},
    {"BELL_Lub_Oil.wav", true, -10000, 0, 18, "Lub Oil Bell"},
    {"Turbo Feed Pump.wav", true, -10000, 1, 1, "# 1 Turbo Feed Pump"},
    {"Turbo Feed Pump.wav", true, +10000, 1, 2, "# 2 Turbo Feed Pump"},
};

namespace {

// Not owned here. The pointer turns null by itself when the control is destroyed, so it has to be
// tested again after anything that lets events run.
QPointer<Sound_Control> Control;
QSet<QString> Reported_Failures;

// ---- Sound_Trigger_Table ------------------------------------------------------
// The plant values are Singles and so are the thresholds and the frequency
// arithmetic; the result goes into the Double table.

bool Logical(int n) { return STEAM_logicals[n] != 0; }

// With the hook present the stored state is refreshed first, pump 5 from State_Char(255) and pump
// 17 from State_Char(267); without it the last stored state counts.
int16_t Decoded_Pump_State(int16_t pump)
{
    const Sound_Engine_Services &h = Sound_Engine_Hooks();
    if (h.Pump_State_Code)
        Pump_State[pump] = h.Pump_State_Code(State_Char(250 + pump));
    return Pump_State[pump];
}

bool Fan_Running(int16_t pump)
{
    const int16_t state = Decoded_Pump_State(pump);
    return state == 2 || state == 3;
}

bool Superheater_Vent_Open()
{
    const Sound_Engine_Services &h = Sound_Engine_Hooks();
    // Both codes are brought up to date before either is tested, since the test below may stop at
    // its first half.
    if (h.Update_Status_Code) {
        h.Update_Status_Code(444);
        h.Update_Status_Code(474);
    }
    return (Status_Code[444] == 3 && STEAM_reals[127] > 2.0f)
           || (Status_Code[474] == 3 && STEAM_reals[128] > 2.0f);
}

bool Bell(int word) { return Part_Task_Trainer != 0 && STEAM_words[word] == 1; }

float Shaft_Speed() { return std::fabs(STEAM_reals[80]); }

// A channel's rule for sounding. For example, channel 1 is on above 10 and plays at 21 times the
// value, so 60 gives 1260 Hz; channel 8 at a shaft speed of 10 gives 10 * 50 + 2000 = 2500 Hz. Row
// 0 has a null On and must not be evaluated.
struct Sound_Trigger {
    bool (*On)();
    float (*Frequency)(); // nullptr: the configured frequency
    int16_t Resets[2];    // logicals cleared while on; 0 none
};

// Row n is channel n.
const Sound_Trigger Sound_Trigger_Table[Sound_Channel_Count + 1] = {
    {nullptr, nullptr, {}},
    {[] { return STEAM_reals[45] > 10.0f; }, [] { return STEAM_reals[45] * 21.0f; }, {}},
    {[] { return STEAM_reals[47] > 100.0f; }, [] { return STEAM_reals[47] * 9.0f / 8.0f; }, {}},
    {[] { return STEAM_reals[46] > 100.0f; }, [] { return STEAM_reals[46] * 9.0f / 8.0f; }, {}},
    {[] { return Logical(100); }, [] { return 24000.0f; }, {}},
    {[] { return Logical(80) || Logical(81) || Logical(89) || Logical(90); }, nullptr, {}},
    // The fans' states tell 2 from 3, but both play at the configured rate.
    {[] { return Fan_Running(5); }, nullptr, {}},
    {[] { return Fan_Running(17); }, nullptr, {}},
    {[] { return Shaft_Speed() > 1.0f; }, [] { return Shaft_Speed() * 50.0f + 2000.0f; }, {}},
    {[] { return Model_Sound_Integers[5] >= 1 || Model_Sound_Integers[6] >= 1; }, nullptr, {}},
    {[] { return Logical(188); }, nullptr, {188, 0}},
    {[] { return Logical(99); }, nullptr, {99, 0}},
    {Superheater_Vent_Open, nullptr, {}},
    {[] { return Logical(91) || Logical(92); }, nullptr, {91, 92}},
    {[] { return STEAM_words[18] == 1; }, nullptr, {}},
    {[] { return Shaft_Speed() > 5.0f; }, [] { return Shaft_Speed() * 280.0f + 2000.0f; }, {}},
    {[] { return Bell(4); }, nullptr, {}},
    {[] { return Bell(5); }, nullptr, {}},
    {[] { return Bell(6); }, nullptr, {}},
    {[] { return STEAM_reals[398] > 0.02f; }, [] { return STEAM_reals[398] * 9000.0f; }, {}},
    {[] { return STEAM_reals[399] > 0.02f; }, [] { return STEAM_reals[399] * 9000.0f; }, {}},
};

// The one-shot events are cleared in this station's own copy of the model,
// straight through the library (not the command path).
void Reset_Logical(int16_t n)
{
    // The library call takes addresses, so the zero has to stand in a variable.
    Work_Logical_Value = 0;
    Model().set_STEAM_logicals(&n, &Work_Logical_Value);
}

void Evaluate_Triggers()
{
    for (int n = 1; n <= Sound_Channel_Count; ++n) {
        const Sound_Trigger &t = Sound_Trigger_Table[n];
        const Sound_Channel_Row &row = Sound_Channel_Table[n];
        const bool on = t.On();
        // Any value other than 0 counts as on when the channel is driven. A channel that is off
        // keeps its last frequency in the table.
        Sound_Channel_On[row.Set][row.Slot] = on ? -1 : 0;
        if (!on)
            continue;
        if (t.Frequency)
            Sound_Frequency[row.Set][row.Slot] = double(t.Frequency());
        // On has been read by now, so clearing the event does not lose this tick's start. Channel
        // 13 starts on either of two logicals and clears both.
        for (int16_t logical : t.Resets) {
            if (logical != 0)
                Reset_Logical(logical);
        }
    }
}

// ---- the control's operations during ticks and the stop loop --------------------
// A failure there is not shown: it goes to standard error once for each
// operation and channel, and the tick goes on.

bool Ticked(bool ok, const char *operation, int16_t channel)
{
    if (ok)
        return true;
    // The key is operation and channel, such as "volume 4". It stays until Reset_Sound_Engine, so
    // a later failure of the same pair is not reported even if its reason differs.
    const QString key = QStringLiteral("%1 %2").arg(QLatin1String(operation)).arg(channel);
    if (!Reported_Failures.contains(key)) {
        Reported_Failures.insert(key);
        qWarning().noquote() << "Sound channel" << channel << operation
                             << "failed:" << (Control ? Control->Failure() : QString());
    }
    return false;
}

void Drive_Channel(Sound_Control &c, int16_t n)
{
    const Sound_Channel_Row &row = Sound_Channel_Table[n];
    // The operations below act on the selected channel; going on after a failed selection would
    // change some other channel.
    if (!Ticked(c.Channel(n), "select", n))
        return;
    Ticked(c.Frequency(Sound_Frequency[row.Set][row.Slot]), "frequency", n);
    // The table holds attenuation as a positive number: 600 becomes -600 hundredths of a dB, a
    // gain of about 0.5.
    Ticked(c.Volume(-int32_t(Sound_Volume[row.Set][row.Slot])), "volume", n);
    if (Sound_Channel_On[row.Set][row.Slot] != 0) {
        // Starting from 0 means that a failed status query still leads to a play command. A wave
        // that does not loop and has run out is likewise started again while its flag stays on.
        int32_t status = 0;
        Ticked(c.Status(status), "status", n);
        if (status != 1)
            Ticked(c.Command(Play_Channel), "play", n);
    } else {
        Ticked(c.Command(Stop_Channel), "stop", n);
    }
}

// ---- set-up ----------------------------------------------------------------------

void Show_Set_Up_Failure(const QString &path)
{
    MsgBox(QStringLiteral("There was an error reading ") + path + QLatin1Char('\n')
               + QStringLiteral("this sound will not be available"),
           MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Initialization Error"));
}

void Set_Up_Step(bool ok, const QString &path)
{
    if (!ok)
        Show_Set_Up_Failure(path);
}

// The steps of one channel, in order. While a message box is up the host's
// timers go on and may select other channels, so after a failure the channel
// is selected again before the next step.
void Set_Up_Channel(int16_t n)
{
    const Sound_Channel_Row &row = Sound_Channel_Table[n];
    // Volume and frequency are taken before the first message box can appear, so ticks running
    // behind it do not alter what this set-up sends.
    const int32_t volume = -int32_t(Sound_Volume[row.Set][row.Slot]);
    const double frequency = Sound_Frequency[row.Set][row.Slot];
    const QString path = Sound_File_Path(QString::fromLatin1(row.Wave_File));
    // Selection comes first because the other steps act on the selected channel, and the path must
    // be given before Load_File, which takes no path itself.
    const std::function<bool(Sound_Control &)> steps[] = {
        [n](Sound_Control &c) { return c.Channel(n); },
        [&row](Sound_Control &c) { return c.Loop(row.Loops); },
        [&path](Sound_Control &c) { return c.File(path); },
        [](Sound_Control &c) { return c.Command(Load_File); },
        [&row](Sound_Control &c) { return c.Pan(row.Pan); },
        [volume](Sound_Control &c) { return c.Volume(volume); },
        [frequency](Sound_Control &c) { return c.Frequency(frequency); },
    };
    for (const auto &step : steps) {
        if (!Control)
            return;
        if (step(*Control))
            continue;
        // The box names the wave file whichever step failed, and the remaining steps are still
        // tried.
        Show_Set_Up_Failure(path);
        if (Control)
            Control->Channel(n);
    }
}

} // namespace

QString Sound_File_Path(const QString &waveFile)
{
    return Paths::Install_File(QStringLiteral("Sounds\\") + waveFile);
}

Sound_Control *Installed_Sound_Control() { return Control.data(); }

void Install_Sound_Control(Sound_Control *control) { Control = control; }

// Returns a reference, so a caller can replace the maker. The default creates a control without a
// parent, which leaves its ownership to the caller.
Sound_Control_Factory &Sound_Control_Maker()
{
    static Sound_Control_Factory maker = []() -> Sound_Control * {
        return new OpenAL_Sound_Control;
    };
    return maker;
}

// The hooks are tested before each use here, so any of them may stay unset.
Sound_Engine_Services &Sound_Engine_Hooks()
{
    static Sound_Engine_Services services;
    return services;
}

void Clear_Sound_Channel_Flags()
{
    // Changes the flags alone; the control is told nothing until the channels are next driven.
    for (auto &set : Sound_Channel_On) {
        for (int slot = 1; slot <= Sound_Slots; ++slot)
            set[slot] = 0;
    }
}

void InitialiseSounds()
{
    // The control is looked at only after this hook, so one installed by the hook is used.
    if (Sound_Engine_Hooks().Load_Sound_Window)
        Sound_Engine_Hooks().Load_Sound_Window();
    // The control may go with its window while a message box is up.
    if (Control)
        Set_Up_Step(Control->Mode(2), QString());
    if (Control)
        Set_Up_Step(Control->Command(Open_Device), QString());
    // One box says so; the channels are set up all the same, and only a wave
    // file that cannot be read is named (the control reads each one).
    if (Control && Control->Error_Code() > 0)
        MsgBox(QString::fromLatin1(No_Sound_Device_Text), MsgButtons::OK, MsgIcon::Information);
    // Must come before the channels are set up, which read their volume and frequency from the
    // tables.
    Read_Sound_Config();
    for (int16_t n = 1; n <= Sound_Channel_Count; ++n)
        Set_Up_Channel(n);
}

void SoundWhenModelRunning()
{
    // With sounds off the flags are cleared but the channels are still driven below, which stops
    // those playing. The triggers are not evaluated, so one-shot logicals are not cleared here
    // meanwhile.
    if (Sounds_On == 0) {
        for (int slot = 1; slot <= 20; ++slot)
            Sound_Channel_On[0][slot] = 0;
        Sound_Channel_On[1][1] = Sound_Channel_On[1][2] = 0;
    } else {
        Evaluate_Triggers();
    }
    // Tested after the triggers, so the tables and the event resets are kept up even without a
    // control.
    Sound_Control *c = Installed_Sound_Control();
    if (!c)
        return;
    for (int16_t n = 1; n <= Sound_Channel_Count; ++n)
        Drive_Channel(*c, n);
}

void Stop_Sound_Channel(int16_t channel)
{
    Sound_Control *c = Installed_Sound_Control();
    if (!c)
        return;
    // The channel's on flag is left alone, so a later tick that finds it on starts the channel
    // again.
    if (Ticked(c->Channel(channel), "select", channel))
        Ticked(c->Command(Stop_Channel), "stop", channel);
}

void Reset_Sound_Engine()
{
    // The control is forgotten, not deleted. The hooks and the maker keep their settings.
    Control = nullptr;
    Reported_Failures.clear();
    Sounds_On = 0;
    Sound_Mixer_Open = 0;
    for (int set = 0; set < Sound_Sets; ++set) {
        for (int slot = 0; slot <= Sound_Slots; ++slot) {
            Sound_Frequency[set][slot] = 0;
            Sound_Volume[set][slot] = 0;
            Sound_Channel_On[set][slot] = 0;
        }
    }
}
