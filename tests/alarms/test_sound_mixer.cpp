// The sound mixer window driven with QTest on the recording sound control.
#include "test_sound_fixture.h"

#include "PanelRegistry.h"
#include "Screenshots.h"
#include "SoundMix.h"
#include "Sound_Windows.h"
#include "Waits.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Drives the sound mixer window with key presses and mouse clicks while its channel commands land
// in the fixture's recording control. A test opens the window, moves sliders or ticks boxes and
// then waits for a Timer1 tick, because a moved slider reaches the sound tables and the channels
// on the tick and not on the key press. The outcome is read in three places: the widgets, the
// global Sound_ tables, and the recorded log and channel states. The sound file is compared with
// its bytes from before the test.
class SoundMixer : public Sound_Fixture
{
protected:
    void SetUp() override
    {
        // Must come first: the base fixture swaps in a fresh hook table, which would wipe out
        // hooks set before it. Its TearDown puts the saved table back.
        Sound_Fixture::SetUp();
        Register_Sound_Windows();
        // The engine's hooks as the program has them, but no hidden window:
        // the fixture's recording control stands in for it.
        Sound_Engine_Hooks().Load_Sound_Window = nullptr;
        Initialise();
        // Taken before the test acts, so that a later File_Bytes() shows whether the window wrote
        // to the file.
        shipped = File_Bytes();
    }
    void TearDown() override
    {
        // Null when the test itself has closed the window and its deletion has run.
        if (mix)
            Unload_Window(mix);
        // Carries out the posted deletion now, while the fixture's hooks and recording control are
        // still in place for the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Sound_Fixture::TearDown();
    }
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves this helper, not the
    // calling test.
    void Open()
    {
        mix = qobject_cast<SoundMix *>(Load_Panel("SoundMix"));
        ASSERT_NE(mix.data(), nullptr);
        mix->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mix));
    }
    // Hides the fixture's Tick(), which runs the engine directly. This one waits for the window's
    // own timer, so the mixer's code does the work.
    bool Tick() { return Wait_For_Timer(mix, "Timer1"); }
    static QByteArray File_Bytes()
    {
        QFile f(Sound_Config_File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A user's move: click into the slider, then keys.
    static void Keys(QScrollBar *bar, Qt::Key key, int times = 1)
    {
        bar->setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(bar, key);
    }

    // A QPointer turns null when the window is destroyed, which is how the tests see that it is
    // gone.
    QPointer<SoundMix> mix;
    QByteArray shipped;
};

} // namespace

TEST_F(SoundMixer, OpensWithTheFileValuesAndChangesNothingUntilASliderMoves)
{
    // Switched off first, so that the 255 expected below can be put down to opening the window.
    Sounds_On = 0;
    Open();
    EXPECT_EQ(mix->windowTitle(), "Sound Mixer");
    EXPECT_EQ(mix->Frame1->title(), " Sound Mixer 0");
    EXPECT_EQ(Sounds_On, 255); // opening the mixer enables the sounds
    ASSERT_TRUE(Tick());
    EXPECT_EQ(Sound_Mixer_Open, -1);
    EXPECT_EQ(mix->Label5->text(), "0");
    // 22050 Hz stays 22050 Hz though the slider only shows 220 or 221.
    EXPECT_EQ(mix->scrSpeed0[5]->value(), 220);
    // Taking the value back from the slider would give 220 * 100 = 22000. The table and the
    // channel keep 22050 because the slider has not been moved.
    EXPECT_EQ(Sound_Frequency[0][5], 22050);
    EXPECT_EQ(mix->FreqVal0[5]->text(), "22050");
    EXPECT_EQ(snd.channels[5].frequency, 22050);
    // Rows 19 and 20 start from their own slots like the others.
    EXPECT_EQ(mix->scrSpeed0[19]->value(), 81);
    EXPECT_EQ(mix->scrVolume0[20]->value(), 1100);
    EXPECT_EQ(mix->FreqVal0[20]->text(), "8100");
    // A Save right away writes back the very file.
    QTest::mouseClick(mix->CmdSave, Qt::LeftButton);
    EXPECT_EQ(File_Bytes(), shipped);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Save_Screenshot(mix, "SoundMix");
}

TEST_F(SoundMixer, FrequencySliderGivesHundredsOfHertz)
{
    Open();
    // Each case puts the slider at value and presses one key. In the first, 440 goes right to 441,
    // and 441 * 100 gives 44100 Hz. End goes to the slider's maximum of 1000, hence 100000 Hz.
    struct Case {
        int row;
        int value;
        Qt::Key key;
        double hertz;
        const char *text;
    } cases[] = {
        {2, 440, Qt::Key_Right, 44100, "44100"},
        {3, 0, Qt::Key_End, 100000, "100000"},
        {4, 1, Qt::Key_Left, 0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        mix->scrSpeed0[c.row]->setValue(c.value);
        Keys(mix->scrSpeed0[c.row], c.key);
        ASSERT_TRUE(Tick());
        EXPECT_EQ(Sound_Frequency[0][c.row], c.hertz);
        EXPECT_EQ(mix->FreqVal0[c.row]->text(), c.text);
        EXPECT_EQ(snd.channels[c.row].frequency, c.hertz);
    }
    // Volume: the channel receives the negated value.
    Keys(mix->scrVolume0[6], Qt::Key_End);
    Keys(mix->scrVolume0[7], Qt::Key_Home);
    ASSERT_TRUE(Tick());
    // The scale is an attenuation: the top of the slider, 5000, is the faintest setting and 0 the
    // loudest.
    EXPECT_EQ(Sound_Volume[0][6], 5000);
    EXPECT_EQ(snd.channels[6].volume, -5000);
    EXPECT_EQ(snd.channels[7].volume, 0);
    // The console item again: the same window, its sliders where they were.
    EXPECT_EQ(Load_Panel("SoundMix"), mix.data());
    EXPECT_EQ(mix->scrSpeed0[2]->value(), 441);
}

TEST_F(SoundMixer, TestBoxesPlayTheirChannelsWhileHalted)
{
    // Rows 16 to 20 are enabled when this is non-zero, and row 19 is used below.
    Part_Task_Trainer = -1;
    Open();
    // Clicks near the left edge, on the box itself. The default is the widget's middle, which can
    // lie beyond a short caption, where a check box ignores the click.
    QTest::mouseClick(mix->Check0[4], Qt::LeftButton, {}, QPoint(6, mix->Check0[4]->height() / 2));
    ASSERT_TRUE(mix->Check0[4]->isChecked());
    mix->Check0[19]->setCheckState(Qt::PartiallyChecked); // greyed counts as ticked
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(snd.channels[4].playing);
    EXPECT_TRUE(snd.channels[19].playing);
    EXPECT_EQ(snd.channels[19].frequency, 8100); // set-0 slot 19
    EXPECT_FALSE(snd.channels[5].playing);
    // Not restarted on the next tick.
    snd.log.clear();
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(snd.log.contains("command 3"));
    QTest::mouseClick(mix->Check0[4], Qt::LeftButton, {}, QPoint(6, mix->Check0[4]->height() / 2));
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(snd.channels[4].playing);

    // While the plant runs the engine plays; the mixer only sets the tables.
    Run_Flag_A = Run_Flag_B = 255;
    Keys(mix->scrSpeed0[8], Qt::Key_End);
    snd.log.clear();
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(snd.log.isEmpty());
    EXPECT_EQ(Sound_Frequency[0][8], 100000);

    // Sounds disabled: the timer does nothing.
    Run_Flag_A = Run_Flag_B = 0;
    Sounds_On = 0;
    Sound_Mixer_Open = 0;
    Keys(mix->scrSpeed0[9], Qt::Key_End);
    // The timer still has to fire here, otherwise the empty log would prove nothing.
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(snd.log.isEmpty());
    EXPECT_EQ(Sound_Mixer_Open, 0);
    // The slider stands at its end, yet the table keeps its old value because the tick did not
    // take it over.
    EXPECT_EQ(Sound_Frequency[0][9], 22050);
}

TEST_F(SoundMixer, PartTaskTrainerRowsAndTheEnginesFlags)
{
    for (int16_t ptt : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(ptt);
        Part_Task_Trainer = ptt;
        // Set before the window opens, since the boxes take their first ticks from these flags.
        // With ptt at 0, row 17 belongs to the disabled rows.
        Sound_Channel_On[0][2] = Sound_Channel_On[0][17] = -1;
        Open();
        EXPECT_TRUE(mix->Check0[2]->isChecked());
        EXPECT_TRUE(mix->Check0[17]->isChecked());
        EXPECT_FALSE(mix->Check0[3]->isChecked());
        for (int row = 16; row <= 18; ++row)
            EXPECT_EQ(mix->Check0[row]->text(),
                      ptt ? QString(Sound_Channel_Table[row].Mixer_Caption) : "Spare");
        EXPECT_EQ(mix->Check0[15]->text(), "Main Turbine");
        // Row 15 is enabled in both rounds, rows 16 to 20 in the second one alone.
        for (int row = 1; row <= 20; ++row)
            EXPECT_EQ(mix->Check0[row]->isEnabled(), ptt != 0 || row < 16) << row;
        // A disabled box keeps the state it was given.
        QTest::mouseClick(mix->Check0[18], Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_EQ(mix->Check0[18]->isChecked(), ptt != 0);
        ASSERT_TRUE(Tick());
        // Holds for ptt 0 as well: a box that is disabled but ticked still plays its channel.
        EXPECT_TRUE(snd.channels[17].playing);
        Unload_Window(mix);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(mix.isNull());
        // The flags are globals and outlive the window. Clearing them lets the next round start
        // from the two it sets itself.
        Clear_Sound_Channel_Flags();
    }
}

TEST_F(SoundMixer, LoadPutsTheFileValuesBack)
{
    Open();
    Keys(mix->scrSpeed0[1], Qt::Key_Home);
    Keys(mix->scrVolume0[1], Qt::Key_End);
    Keys(mix->scrSpeed0[20], Qt::Key_PageUp, 2);
    ASSERT_TRUE(Tick());
    // Makes sure the tick really took over the 0, so that 18900 below shows a reload and not an
    // untouched table.
    ASSERT_EQ(Sound_Frequency[0][1], 0);
    QTest::mouseClick(mix->CmdLoad, Qt::LeftButton);
    EXPECT_EQ(mix->scrSpeed0[1]->value(), 189);
    EXPECT_EQ(mix->scrVolume0[1]->value(), 600);
    EXPECT_EQ(mix->scrSpeed0[20]->value(), 81);
    ASSERT_TRUE(Tick());
    EXPECT_EQ(Sound_Frequency[0][1], 18900);
    EXPECT_EQ(Sound_Volume[0][1], 600);
    EXPECT_EQ(mix->FreqVal0[1]->text(), "18900");
}

TEST_F(SoundMixer, ExitWithoutSaveLeavesTheFileAndStopsChannels1To18)
{
    Open();
    Keys(mix->scrSpeed0[2], Qt::Key_PageUp);
    Keys(mix->scrVolume0[3], Qt::Key_PageUp, 3);
    ASSERT_TRUE(Tick());
    // Drops what the tick sent, leaving the commands of the exit alone in the log.
    snd.log.clear();
    QTest::mouseClick(mix->CmdExit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mix.isNull());
    EXPECT_EQ(Panel("SoundMix"), nullptr);
    EXPECT_EQ(File_Bytes(), shipped);
    // The tables keep what the last tick applied.
    EXPECT_EQ(Sound_Frequency[0][2], 9100);
    EXPECT_EQ(Sound_Volume[0][3], 1200);
    // The whole log is compared, so a stop for channel 19 or 20, a different order or any further
    // command would fail the test.
    QStringList stops;
    for (int n = 1; n <= 18; ++n)
        stops << QStringLiteral("channel %1").arg(n) << "command 4";
    EXPECT_EQ(snd.log, stops);
    EXPECT_EQ(Sound_Mixer_Open, 0);
}

TEST_F(SoundMixer, ClosingWhileRunningStopsNothing)
{
    Open();
    ASSERT_TRUE(Tick());
    // Set after the tick, so the window has worked on a halted plant but closes on a running one,
    // where the engine plays the channels.
    Run_Flag_A = Run_Flag_B = 255;
    Keys(mix->scrVolume0[4], Qt::Key_Home);
    snd.log.clear();
    mix->close(); // the window's own close box
    EXPECT_TRUE(snd.log.isEmpty());
    EXPECT_EQ(Sound_Volume[0][4], 0); // the volumes are taken on closing
    EXPECT_EQ(Sound_Mixer_Open, 0);
}

TEST_F(SoundMixer, ValuesBeyondASliderShowAtItsEndAndStayUntilMoved)
{
    Sound_Frequency[0][6] = 250000;
    Sound_Volume[0][6] = 6000;
    Sound_Volume[0][7] = -100;
    Write_Sound_Config();
    Open();
    // 250000 Hz would need position 2500, so the slider stops at 1000. Likewise 6000 shows as 5000
    // and -100 as 0.
    EXPECT_EQ(mix->scrSpeed0[6]->value(), 1000);
    EXPECT_EQ(mix->scrVolume0[6]->value(), 5000);
    EXPECT_EQ(mix->scrVolume0[7]->value(), 0);
    ASSERT_TRUE(Tick());
    EXPECT_EQ(Sound_Frequency[0][6], 250000);
    EXPECT_EQ(Sound_Volume[0][6], 6000);
    EXPECT_EQ(Sound_Volume[0][7], -100);
    EXPECT_EQ(mix->FreqVal0[6]->text(), "250000");
    Keys(mix->scrVolume0[6], Qt::Key_Left);
    ASSERT_TRUE(Tick());
    // The step counts from the position shown: 5000 - 1 = 4999, not 6000 - 1.
    EXPECT_EQ(Sound_Volume[0][6], 4999);
}

TEST_F(SoundMixer, AFailingControlEndsTheTickSilently)
{
    Open();
    // Row 3 is moved before row 1 on purpose: the tick goes by row number and not by the order of
    // the moves.
    Keys(mix->scrSpeed0[3], Qt::Key_End);
    Keys(mix->scrSpeed0[1], Qt::Key_End);
    snd.Failing_Operations = {"volume"};
    snd.log.clear();
    ASSERT_TRUE(Tick());
    // Row 1 failed: the tick ended there, before row 3's table was set.
    EXPECT_EQ(snd.log, (QStringList{"channel 1", "frequency 100000", "volume -600"}));
    // Row 1's frequency came before its volume, so it had already reached the table when the
    // volume call failed.
    EXPECT_EQ(Sound_Frequency[0][1], 100000);
    EXPECT_EQ(Sound_Frequency[0][3], 8100);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}
