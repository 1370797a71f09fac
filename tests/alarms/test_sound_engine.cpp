// The sound engine on the recording sound control: its set-up, the trigger
// table, the one-shot resets, the running and halted ticks and its failures.
#include "test_sound_fixture.h"

#include "Controls.h"
#include "PanelRegistry.h"
#include "Sound_Windows.h"
#include "frmHiddenSounds.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Not a number marks "no frequency given" in the trigger table. It compares unequal even to
// itself, so it has to be tested with std::isnan and not with ==.
constexpr double Configured = std::numeric_limits<double>::quiet_NaN();

// Runs the engine against a sound control that logs what it is told. A test sets plant values,
// ticks, and compares three things: the engine's on flag, the control's playing state and the
// logged operations. In that log "command 3" starts a wave and "command 4" stops it. An ASSERT
// that fails in SetUp keeps the test body from running.
class SoundEngine : public Sound_Fixture
{
protected:
    void SetUp() override
    {
        Sound_Fixture::SetUp();
        // Filled with the character '0', not with zero bytes, because the states are kept as
        // characters.
        std::memset(State_String, '0', sizeof State_String);
        Initialise();
        ASSERT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.value(0).text.toStdString();
    }
};

// Counts states from 1, so state 255 is at index 254.
void Set_State(int n, char c) { State_String[n - 1] = c; }

} // namespace

TEST_F(SoundEngine, SetUpLoadsEveryChannelFromTheShippedInstallation)
{
    // Set up again to see the whole sequence.
    InitialiseSounds();
    ASSERT_GE(snd.log.size(), 3);
    // These three come before the first channel is touched.
    EXPECT_EQ(snd.log.mid(0, 3), (QStringList{"mode 2", "command 1", "error code"}));
    const QString pump = Sound_File_Path("Pump.wav");
    EXPECT_TRUE(QFile::exists(pump));
    // The file is named before "command 2", and pan, volume and frequency follow it. The volume is
    // the configured 1200 with its sign turned.
    EXPECT_EQ(Ops_Of(4), (QStringList{"loop 1", "file " + pump, "command 2", "pan -10000",
                                      "volume -1200", "frequency 24000"}));
    for (int n = 1; n <= Sound_Channel_Count; ++n) {
        const Sound_Channel_Row &row = Sound_Channel_Table[n];
        EXPECT_EQ(snd.channels[n].file, Sound_File_Path(row.Wave_File)) << n;
        EXPECT_EQ(snd.channels[n].loop, row.Loops) << n;
        EXPECT_EQ(snd.channels[n].pan, row.Pan) << n;
        EXPECT_EQ(snd.channels[n].volume, -Sound_Volume[row.Set][row.Slot]) << n;
        EXPECT_EQ(snd.channels[n].frequency, Sound_Frequency[row.Set][row.Slot]) << n;
        EXPECT_GT(snd.channels[n].frequency, 0) << n;
        EXPECT_FALSE(Playing(n)) << n;
    }
    // Right side: the breakers and the second turbo feed pump.
    EXPECT_EQ(snd.channels[10].pan, 10000);
    EXPECT_EQ(snd.channels[20].pan, 10000);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(SoundEngine, TriggerTable)
{
    // Each case changes the plant from a cleared state and checks a single channel, so a plant
    // value that drives two channels, such as the shaft, has a case for each.
    struct Case {
        const char *what;
        std::function<void()> plant;
        int channel;
        bool on;
        double hertz; // Configured: the file's value stays
    };
    // The limits themselves do not trigger: 100 is off and 101 is on. Driven frequencies follow
    // the plant value: diesel 60 * 21 = 1260, alternator turbine 101 * 1.125 = 113.625, feed pump
    // 0.5 * 9000 = 4500. The propshaft's 5 and -20 give 2250 and 3000, which is 2000 plus 50 times
    // the speed without its sign.
    const Case cases[] = {
        {"diesel at 10 rpm", [] { STEAM_reals[45] = 10; }, 1, false, Configured},
        {"diesel at 60 rpm", [] { STEAM_reals[45] = 60; }, 1, true, 1260},
        {"TA 1 at 100", [] { STEAM_reals[47] = 100; }, 2, false, Configured},
        {"TA 1 at 7200", [] { STEAM_reals[47] = 7200; }, 2, true, 8100},
        {"TA 2 at 101", [] { STEAM_reals[46] = 101; }, 3, true, 113.625},
        {"pump logical", [] { STEAM_logicals[100] = 255; }, 4, true, 24000},
        {"drum safety valve 89", [] { STEAM_logicals[89] = 255; }, 5, true, Configured},
        {"drum safety valve 81", [] { STEAM_logicals[81] = 1; }, 5, true, Configured},
        {"FD fan 1 state 1", [] { Set_State(255, '1'); }, 6, false, Configured},
        {"FD fan 1 state 2", [] { Set_State(255, '2'); }, 6, true, Configured},
        {"FD fan 1 state 3", [] { Set_State(255, '3'); }, 6, true, Configured},
        {"FD fan 2 state 2", [] { Set_State(267, '2'); }, 7, true, Configured},
        {"FD fan 2 state 1", [] { Set_State(267, '1'); }, 7, false, Configured},
        {"shaft at 1", [] { STEAM_reals[80] = 1; }, 8, false, Configured},
        {"shaft at -1", [] { STEAM_reals[80] = -1; }, 8, false, Configured},
        {"shaft at 5: propshaft", [] { STEAM_reals[80] = 5; }, 8, true, 2250},
        {"shaft at 5: no turbine", [] { STEAM_reals[80] = 5; }, 15, false, Configured},
        {"shaft astern 20: propshaft", [] { STEAM_reals[80] = -20; }, 8, true, 3000},
        {"shaft astern 20: turbine", [] { STEAM_reals[80] = -20; }, 15, true, 7600},
        {"compressor 2", [] { Model_Sound_Integers[6] = 1; }, 9, true, Configured},
        {"compressor off", [] { Model_Sound_Integers[5] = 0; }, 9, false, Configured},
        {"superheater vent stbd",
         [] {
             // The vent sounds only with both the valve code at 3 and the pressure above 2; the
             // cases after this one take away one condition at a time.
             Packed_Valve_Positions[194] = 3;
             STEAM_reals[127] = 2.5f;
         },
         12, true, Configured},
        {"superheater vent stbd at 2 bar",
         [] {
             Packed_Valve_Positions[194] = 3;
             STEAM_reals[127] = 2;
         },
         12, false, Configured},
        {"superheater vent port",
         [] {
             Packed_Valve_Positions[224] = 3;
             STEAM_reals[128] = 60;
         },
         12, true, Configured},
        {"superheater vent closed", [] { STEAM_reals[128] = 60; }, 12, false, Configured},
        {"general alarm bell", [] { STEAM_words[18] = 1; }, 14, true, Configured},
        {"general alarm bell 2", [] { STEAM_words[18] = 2; }, 14, false, Configured},
        {"EOT bell", [] { STEAM_words[4] = 1; }, 16, true, Configured},
        {"EOT bell, no PTT",
         [] {
             // The loop sets this flag to -1 before each case, so only the cases that clear it
             // here run without it.
             Part_Task_Trainer = 0;
             STEAM_words[4] = 1;
         },
         16, false, Configured},
        {"transfer bell, no PTT",
         [] {
             Part_Task_Trainer = 0;
             STEAM_words[5] = 1;
         },
         17, false, Configured},
        {"lub oil bell", [] { STEAM_words[6] = 1; }, 18, true, Configured},
        {"lub oil bell, no PTT",
         [] {
             Part_Task_Trainer = 0;
             STEAM_words[6] = 1;
         },
         18, false, Configured},
        {"feed pump 1 at 0.02", [] { STEAM_reals[398] = 0.02f; }, 19, false, Configured},
        {"feed pump 1 at 0.5", [] { STEAM_reals[398] = 0.5f; }, 19, true, 4500},
        {"feed pump 2 at 0.5", [] { STEAM_reals[399] = 0.5f; }, 20, true, 4500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Clear_Plant_Arrays();
        std::memset(State_String, '0', sizeof State_String);
        Part_Task_Trainer = -1;
        // Brings back the file's frequencies, since one computed from the model in an earlier case
        // would otherwise stay. The configured value must be taken after this and before the tick.
        Read_Sound_Config();
        const double configured = Frequency_Of(c.channel);
        // A channel still playing from the case before would get no new "command 3", and the last
        // check of the loop would fail.
        for (int n = 1; n <= Sound_Channel_Count; ++n)
            snd.channels[n].playing = false;
        c.plant();
        Tick();
        EXPECT_EQ(On(c.channel), c.on);
        EXPECT_EQ(Playing(c.channel), c.on);
        const double expected = std::isnan(c.hertz) ? configured : c.hertz;
        // The engine's own value and the one that reached the control are checked apart.
        EXPECT_EQ(Frequency_Of(c.channel), expected);
        EXPECT_EQ(snd.channels[c.channel].frequency, expected);
        EXPECT_TRUE(Ops_Of(c.channel).contains(c.on ? "command 3" : "command 4"));
    }
}

TEST_F(SoundEngine, FanStatesAreStoredAndVentCodesRefreshed)
{
    Set_State(255, '2');
    // A character that is no digit: 'x' is stored as state 3.
    Set_State(267, 'x');
    Packed_Valve_Positions[194] = 1234;
    Packed_Valve_Positions[224] = 3;
    Tick();
    // The pump states lie 250 below their place in the state string, 255 to 5 and 267 to 17. The
    // status codes lie 250 above their valve, 194 to 444 and 224 to 474.
    EXPECT_EQ(Pump_State[5], 2);
    EXPECT_EQ(Pump_State[17], 3);
    EXPECT_EQ(Status_Code[444], 1234);
    EXPECT_EQ(Status_Code[474], 3);
}

TEST_F(SoundEngine, TickDrivesEveryChannelInOrderAndLeavesAPlayingOneAlone)
{
    STEAM_logicals[100] = 255;
    Tick();
    // Frequency and volume are sent on every tick. A channel that should sound is asked for its
    // status before it is started; one that should not is stopped without asking.
    EXPECT_EQ(Ops_Of(4), (QStringList{"frequency 24000", "volume -1200", "status", "command 3"}));
    EXPECT_EQ(Ops_Of(5), (QStringList{"frequency 22050", "volume -300", "command 4"}));
    // Picks only the channel selections out of the log. Equal lists mean that every channel is
    // chosen once a tick, in rising order.
    QStringList selections;
    for (const QString &op : snd.log) {
        if (op.startsWith("channel "))
            selections << op;
    }
    QStringList expected;
    for (int n = 1; n <= Sound_Channel_Count; ++n)
        expected << QStringLiteral("channel %1").arg(n);
    EXPECT_EQ(selections, expected);
    // The looping wave plays on: no restart on the next ticks.
    for (int i = 0; i < 3; ++i) {
        Tick();
        EXPECT_EQ(Ops_Of(4), (QStringList{"frequency 24000", "volume -1200", "status"}));
    }
}

TEST_F(SoundEngine, ModelDrivenFrequencyStaysAfterItsTriggerGoes)
{
    STEAM_reals[45] = 60;
    STEAM_reals[80] = -20;
    Tick();
    // With both triggers gone the channels stop but keep the last computed frequency. The diesel
    // stays at 60 * 21 = 1260 and does not go back to the file's value.
    STEAM_reals[45] = 0;
    STEAM_reals[80] = 0;
    Tick();
    EXPECT_FALSE(Playing(1));
    EXPECT_EQ(Frequency_Of(1), 1260);
    EXPECT_EQ(Frequency_Of(8), 3000);
    EXPECT_EQ(Frequency_Of(15), 7600);
    EXPECT_EQ(Ops_Of(1), (QStringList{"frequency 1260", "volume -600", "command 4"}));
}

TEST_F(SoundEngine, OneShotsResetTheirLogicalsUntilTheyReadClear)
{
    struct Case {
        int channel;
        int16_t logical;
        // The logicals the engine must write, in order, each with its new value. Either of 91 and
        // 92 resets both.
        std::vector<std::pair<int16_t, int>> resets;
    };
    const Case cases[] = {
        {10, 188, {{188, 0}}},
        {11, 99, {{99, 0}}},
        {13, 91, {{91, 0}, {92, 0}}},
        {13, 92, {{91, 0}, {92, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.logical);
        STEAM_logicals[c.logical] = 255;
        // Emptied before each tick, so that the comparison sees the resets of that tick alone.
        Logicals_Set().clear();
        Tick();
        EXPECT_TRUE(Playing(c.channel));
        EXPECT_EQ(Logicals_Set(), c.resets);
        // The station's copy still reads set: reset again, the channel left alone.
        Logicals_Set().clear();
        Tick();
        EXPECT_EQ(Logicals_Set(), c.resets);
        // The logical still reads set, so the channel is not stopped, and it is still playing, so
        // it is not started again.
        EXPECT_FALSE(Ops_Of(c.channel).contains("command 3"));
        EXPECT_FALSE(Ops_Of(c.channel).contains("command 4"));
        EXPECT_TRUE(Playing(c.channel));
        // The first clear tick stops it, though its wave has not ended.
        STEAM_logicals[c.logical] = 0;
        Logicals_Set().clear();
        Tick();
        EXPECT_TRUE(Logicals_Set().empty());
        EXPECT_TRUE(Ops_Of(c.channel).contains("command 4"));
        EXPECT_FALSE(Playing(c.channel));
    }
}

TEST_F(SoundEngine, CompressorStartsAgainAfterItsWaveEnded)
{
    Model_Sound_Integers[5] = 1;
    Tick();
    EXPECT_TRUE(Playing(9));
    // The wave runs out by itself while the compressor is still on. The next tick finds the
    // channel silent and starts it again.
    snd.End_Wave(9);
    Tick();
    EXPECT_EQ(Ops_Of(9).last(), "command 3");
    EXPECT_TRUE(Playing(9));
}

TEST_F(SoundEngine, SoundsOffStopsEveryChannelAndClearsTheFlags)
{
    STEAM_logicals[100] = 255;
    STEAM_reals[45] = 60;
    STEAM_reals[398] = STEAM_reals[399] = 0.5f;
    Tick();
    // Makes sure that there is something to stop; otherwise the checks below would hold without
    // any work by the engine.
    ASSERT_TRUE(Playing(4) && Playing(19));
    Sounds_On = 0;
    Tick();
    for (int n = 1; n <= Sound_Channel_Count; ++n) {
        EXPECT_FALSE(Playing(n)) << n;
        EXPECT_FALSE(On(n)) << n;
        // The stop must be the last operation, so nothing starts the channel again within the same
        // tick.
        EXPECT_EQ(Ops_Of(n).last(), "command 4") << n;
    }
    for (int slot = 1; slot <= 20; ++slot)
        EXPECT_EQ(Sound_Channel_On[0][slot], 0) << slot;
}

TEST_F(SoundEngine, HaltedTheHostStopsEveryChannelUnlessTheMixerHoldsThem)
{
    Housekeeping_Services &house = Housekeeping_Hooks();
    // The hooks are shared by the whole program, so a copy is kept and put back at the end. An
    // ASSERT added in between could leave the test before that happens.
    const Housekeeping_Services saved = house;
    // Emptied first, so that the host's timer has just the three sound hooks set below to call.
    house = Housekeeping_Services{};
    house.SoundWhenModelRunning = SoundWhenModelRunning;
    house.Sound_Mixer_Open = [] { return Sound_Mixer_Open != 0; };
    house.Stop_Sound_Channel = Stop_Sound_Channel;

    STEAM_logicals[100] = 255;
    Run_Flag_A = 255;
    snd.log.clear();
    Timer2_Tick();
    EXPECT_TRUE(Playing(4));

    Run_Flag_A = 0;
    // Two halted ticks, because the stops are sent again on each one and not just on the change
    // from running to halted.
    for (int tick = 0; tick < 2; ++tick) {
        snd.log.clear();
        Timer2_Tick();
        QStringList expected;
        for (int n = 1; n <= Sound_Channel_Count; ++n)
            expected << QStringLiteral("channel %1").arg(n) << "command 4";
        // The whole log is compared: a halted tick sends stops and no frequency, volume or status.
        EXPECT_EQ(snd.log, expected);
        EXPECT_FALSE(Playing(4));
    }
    // With the mixer open a halted tick must not touch the control, or it would cut off the sounds
    // being tried there.
    Sound_Mixer_Open = -1;
    snd.log.clear();
    Timer2_Tick();
    EXPECT_TRUE(snd.log.isEmpty());
    house = saved;
}

// Without a device one box says so; a channel's set-up is shown only for a
// wave file that cannot be read, the device's want being said already.
TEST_F(SoundEngine, WithoutADeviceOneMessageAndOnlyUnreadableFilesNamed)
{
    const QString fan = Sound_File_Path("FD Fan.wav");
    const struct {
        const char *failing; // a wave that cannot be read, or none
        QStringList named;
    } cases[] = {{nullptr, {}}, {"FD Fan.wav", {fan, fan}}}; // channels 6 and 7 share it
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing ? c.failing : "every wave whole");
        Reset_Sound_Engine();
        boxes.boxes.clear();
        Sounds_On = 255;
        // Lives only for this turn of the loop, so the fixture's own control is installed again
        // before the turn ends.
        Recording_Sound_Control dead;
        dead.Open_Error = 1;
        if (c.failing)
            dead.Failing_Files = {c.failing};
        Install_Sound_Control(&dead);
        InitialiseSounds();
        // One box for the device, plus one for each channel whose file cannot be read: 1 in the
        // first case, 3 in the second.
        ASSERT_EQ(boxes.boxes.size(), 1 + c.named.size());
        EXPECT_EQ(boxes.boxes[0].text, "No sound device could be opened.\n"
                                       "The exercise runs without sound.");
        EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::OK);
        for (qsizetype i = 0; i < c.named.size(); ++i) {
            const RecordingMessageBox::Box &box = boxes.boxes[1 + i];
            EXPECT_EQ(box.text,
                      "There was an error reading " + c.named[i] + "\nthis sound will not be available");
            EXPECT_EQ(box.title, "Initialization Error");
            EXPECT_EQ(box.icon, MsgIcon::Critical);
        }
        // Every channel is still set up, the configuration read, and the
        // plant runs on silently.
        for (int n = 1; n <= Sound_Channel_Count; ++n)
            EXPECT_EQ(dead.channels[n].pan, Sound_Channel_Table[n].Pan) << n;
        EXPECT_EQ(Sound_Frequency[0][1], 18900);
        STEAM_logicals[100] = 255;
        dead.log.clear();
        SoundWhenModelRunning();
        // The engine still sends the start; it is the control without a device that plays nothing.
        EXPECT_TRUE(dead.log.contains("command 3"));
        EXPECT_FALSE(dead.channels[4].playing);
        // The tick added no box, so a missing device does not interrupt the exercise.
        EXPECT_EQ(boxes.boxes.size(), 1 + c.named.size());
        Install_Sound_Control(&snd);
    }
}

TEST_F(SoundEngine, AMissingWaveSilencesItsChannelsOnly)
{
    const QString fan = Sound_File_Path("FD Fan.wav");
    ASSERT_TRUE(QFile::remove(fan));
    Recording_Sound_Control fresh;
    Install_Sound_Control(&fresh);
    InitialiseSounds();
    // One box per channel, not per file.
    ASSERT_EQ(boxes.boxes.size(), 2); // channels 6 and 7 share the file
    for (const RecordingMessageBox::Box &box : boxes.boxes)
        EXPECT_EQ(box.text, "There was an error reading " + fan
                                + "\nthis sound will not be available");
    // The remaining steps of the channel still ran.
    EXPECT_EQ(fresh.channels[6].pan, -10000);
    EXPECT_EQ(fresh.channels[7].frequency, 22050);
    // Both fans are triggered and so is the pump, to show that the missing file silences channels
    // 6 and 7 while channel 4 still plays.
    Set_State(255, '3');
    Set_State(267, '3');
    STEAM_logicals[100] = 255;
    fresh.log.clear();
    SoundWhenModelRunning();
    EXPECT_TRUE(fresh.log.contains("command 3"));
    EXPECT_FALSE(fresh.channels[6].playing);
    EXPECT_FALSE(fresh.channels[7].playing);
    EXPECT_TRUE(fresh.channels[4].playing);
    Install_Sound_Control(&snd);
}

TEST_F(SoundEngine, FailuresDuringTicksAreSkippedAndReportedOnceOnStderr)
{
    // Static because a Qt message handler is a plain function pointer: the lambda may not capture
    // anything but can reach a static. It outlives the test, so it is cleared first in case the
    // test is repeated in the same run.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            warnings << text;
        });
    snd.Failing_Operations = {"frequency", "command 4"};
    STEAM_logicals[100] = 255;
    Tick();
    // The second tick meets the same refusals and must add no warnings.
    Tick();
    Run_Flag_A = 0;
    // During the ticks the 19 idle channels had their stop refused. Channel 4 was playing, so its
    // stop is first tried, and refused, here.
    for (int16_t n = 1; n <= Sound_Channel_Count; ++n)
        Stop_Sound_Channel(n);
    // Put back before the checks, so their own output does not pass through the handler.
    qInstallMessageHandler(previous);

    EXPECT_TRUE(Playing(4)); // the tick went on past the failed step
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // Once for each operation and channel: 20 frequencies and 20 stops.
    EXPECT_EQ(warnings.size(), 40);
    EXPECT_EQ(warnings.filter("frequency").size(), 20);
    EXPECT_TRUE(warnings.first().contains("frequency refused"));
}

TEST_F(SoundEngine, TheHiddenWindowHoldsTheControlAndClearsTheFlagsAtItsLoad)
{
    Reset_Sound_Engine();
    const Sound_Control_Factory saved = Sound_Control_Maker();
    Sound_Control_Maker() = [] { return new Recording_Sound_Control; };
    Register_Sound_Windows();
    // Flags left set in both sets, up to the last slot, for the window's load to clear.
    Sound_Channel_On[0][4] = Sound_Channel_On[1][2] = Sound_Channel_On[1][31] = -1;

    InitialiseSounds();
    // A QPointer turns null when its widget is destroyed, which is what the check after the unload
    // relies on.
    QPointer<QWidget> hidden = Panel("frmHiddenSounds");
    ASSERT_FALSE(hidden.isNull());
    EXPECT_EQ(hidden->windowTitle(), "Sound Code (Hidden)");
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(hidden->windowState() & Qt::WindowMinimized);
    auto *control = qobject_cast<Recording_Sound_Control *>(Find_Control(hidden, "snd"));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(Installed_Sound_Control(), control);
    EXPECT_EQ(control->log.mid(0, 2), (QStringList{"mode 2", "command 1"}));
    EXPECT_EQ(control->channels[20].file, Sound_File_Path("Turbo Feed Pump.wav"));
    EXPECT_EQ(Sound_Channel_On[0][4], 0);
    EXPECT_EQ(Sound_Channel_On[1][2], 0);
    EXPECT_EQ(Sound_Channel_On[1][31], 0);

    // Gone with its window: the engine and the host's loop find no control.
    Unload_Panel("frmHiddenSounds");
    // The window is deleted through a posted event. No event loop runs here, so the event is
    // delivered by hand; without this the window and its control would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hidden.isNull());
    EXPECT_EQ(Installed_Sound_Control(), nullptr);
    // Neither call may need a control: both have to return quietly when none is installed.
    SoundWhenModelRunning();
    Stop_Sound_Channel(1);
    Sound_Control_Maker() = saved;
}
