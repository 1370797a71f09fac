// The throttle trips and cut-backs window: a companion window opened by name
// beside its opener, the selectors' inputs with rights and their silence
// without, the trip lamps and their alarm rows, the cut-back, speed feedback
// and mode colours with the flash, the set-point texts, "x", and the window
// on the stand-in plant at sea.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "FormLayouts.h"
#include "Screenshots.h"
#include "turbines/Throttle_Trips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Colours carry red in the lowest byte, so 0xFFFF is red plus green, which makes yellow, and
// 0x8080FF is a pale red. The bare literals further down read the same way: 0xFF is red and 0xFF00
// green.
constexpr int32_t Grey = 0xC0C0C0;
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Off_Red = 0x8080FF;

// SetUp opens the window through a real opener before each test body, so a test starts with w
// loaded but not yet refreshed. From there a test sets the plant arrays, calls Refresh and reads
// texts and colours back, or clicks and reads what the sender collected.
class ThrottleTrips : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // A plain widget takes the set-point editor's name, so a test can tell that it was opened
        // by looking the panel up, and can tell for which alarm from the four Setpoint_Alarm
        // globals.
        Register_Panel("Alarm_set_point", [] {
            auto *w = new QWidget;
            w->setObjectName("Alarm_set_point");
            return w;
        });
        // These globals outlive a test. A row left from an earlier one would spoil the checks that
        // expect zeros, so they are cleared here and again in TearDown.
        Setpoint_Alarm_HH = Setpoint_Alarm_H = Setpoint_Alarm_L = Setpoint_Alarm_LL = 0;
        Open_Trips();
    }
    void TearDown() override
    {
        Setpoint_Alarm_HH = Setpoint_Alarm_H = Setpoint_Alarm_L = Setpoint_Alarm_LL = 0;
        Panel_Fixture::TearDown();
    }
    // Also called in mid-test to load the window a second time. It returns void because ASSERT_NE
    // leaves by a plain return; when SetUp is the caller, that failure also keeps the test body
    // from running with a null w.
    void Open_Trips()
    {
        QWidget *opener = Load_Panel("Lube_Oil_and_Purifier");
        // A left edge that a window would hardly get by chance, so the position check shows that
        // it was taken from the opener.
        Set_Left(opener, 1815);
        Open_Throttle_Trips(opener);
        w = Panel_As<Throttle_Trips>("Throttle_Trips");
        ASSERT_NE(w, nullptr);
    }
    // A missing control gives -1, which equals none of the expected colours, so the check fails
    // instead of reading through a null pointer.
    static int32_t Back(QWidget *c) { return c ? Get_BackColor(c) : -1; }
    // The order is HH, H, L, LL. Comparing the four as one list proves the named row and the
    // emptiness of the others together.
    QStringList Rows() const
    {
        return {QString::number(Setpoint_Alarm_HH), QString::number(Setpoint_Alarm_H),
                QString::number(Setpoint_Alarm_L), QString::number(Setpoint_Alarm_LL)};
    }

    // Set by Open_Trips. Once "x" has unloaded the window this pointer is stale until Open_Trips
    // runs again.
    Throttle_Trips *w = nullptr;
};

} // namespace

TEST_F(ThrottleTrips, OpensByNameAtItsOpenersLeftAndNavigationLeavesItRunning)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Throttle Trips and Cut-Backs"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Timer1_Enabled(w));
    EXPECT_EQ(w->Timer1->Interval(), 500);
    // The tolerance accepts 1740 to 1890 around the opener's 1815.
    EXPECT_NEAR(Left_Of(w), 1815, 75);
    EXPECT_TRUE(Form_Layouts[39].Recorded);
    // Hiding the panels must pass this window by: it stays visible and its timer keeps running.
    Hide_All_Panels();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Timer1_Enabled(w));

    // The padding blanks belong to the captions and are compared too.
    const QStringList captions = {"Turbine Overspeed",     "    VAC   Low",
                                  " Condenser Level High", "Lube Oil Pressure Low",
                                  "Boiler Pressure Low",   "Valve Over-Travel",
                                  "Manual Throttle Open",  "Boiler Drum Level",
                                  "VIAX High"};
    for (int i = 0; i < Throttle_Trips::Trips; ++i)
        EXPECT_EQ(w->TRIP[i]->text(), captions[i]);
    // No Refresh has run yet, so these are the texts the window loads with. The flash test uses
    // the first of them to recognise a newly loaded window.
    EXPECT_EQ(w->GOV_pos->text(), QStringLiteral("Output        0 %"));
    EXPECT_EQ(w->Speed_set_rpm->text(), QStringLiteral("Set Point     100 rpm Astern"));
    EXPECT_EQ(w->MANOUVER_cmd->text(), QStringLiteral("MANOEUVER"));
}

TEST_F(ThrottleTrips, SelectorsSendTheirInputsWithRights)
{
    // The last AUTO and OFF pair runs the other way round from the first three: AUTO[3] is 295 and
    // OFF[3] is 294.
    const struct {
        QPushButton *button;
        int input;
    } cases[] = {
        {w->AUTO[0], 313},  {w->OFF[0], 314},      {w->AUTO[1], 315},    {w->OFF[1], 316},
        {w->AUTO[2], 317},  {w->OFF[2], 318},      {w->AUTO[3], 295},    {w->OFF[3], 294},
        {w->MANOUVER_cmd, 320}, {w->NORMAL_cmd, 321}, {w->PORT_cmd, 322}, {w->BOTH_cmd, 323},
        {w->STBD_cmd, 324},
    };
    // Each pass grants exactly one right: trainer 0 goes with Instructor_PC -1, and trainer -1
    // with Instructor_PC 0.
    for (int trainer : {0, -1}) {
        Instructor_PC = trainer ? 0 : -1; // either right will do
        Part_Task_Trainer = int16_t(trainer);
        for (const auto &c : cases) {
            sender.sent.clear();
            QTest::mouseClick(c.button, Qt::LeftButton);
            EXPECT_EQ(Pressed(), QStringList{Pcdi(c.input)}) << c.input;
        }
    }
    // Indexes 4 and -1 lie just outside the four selectors. The trainer right is still set from
    // the last pass, so the silence comes from the index and not from missing rights.
    sender.sent.clear();
    w->AUTO_Click(4);
    w->OFF_Click(-1);
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(ThrottleTrips, WithoutRightsSelectorsAreSilentYetTheFocusMovesAndTripsOpenTheirAlarm)
{
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    w->activateWindow();
    QTest::mouseClick(w->AUTO[0], Qt::LeftButton);
    QTest::mouseClick(w->STBD_cmd, Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    // The click just marks the focus as due to move; the next refresh hands it to dummybox and
    // clears the mark.
    EXPECT_TRUE(w->Refocus_Pending);
    Refresh(w);
    EXPECT_FALSE(w->Refocus_Pending);
    EXPECT_EQ(w->focusWidget(), w->dummybox);

    // Trip lamps ask for no rights, so the alarm opens on the same station where the selectors
    // stay silent.
    QTest::mouseClick(w->TRIP[1], Qt::LeftButton);
    EXPECT_EQ(Rows(), (QStringList{"0", "0", "149", "0"})) << "the LOW row of 149 alone";
    EXPECT_TRUE(Panel("Alarm_set_point")->isVisible());
}

TEST_F(ThrottleTrips, EachTripLampOpensItsAlarmRowAndThreeOpenNothing)
{
    // A zero means that side has no alarm row. Lamps 5, 6 and 8 have neither, so clicking them
    // must leave the editor unopened.
    const struct {
        int lamp;
        int16_t high, low;
    } cases[] = {
        {0, 148, 0}, {1, 0, 149}, {2, 150, 0}, {3, 0, 151}, {4, 0, 152},
        {5, 0, 0},   {6, 0, 0},   {7, 155, 0}, {8, 0, 0},
    };
    for (const auto &c : cases) {
        Unload_Panel("Alarm_set_point"); // as the editor's unloading does
        Setpoint_Alarm_H = Setpoint_Alarm_L = 0;
        QTest::mouseClick(w->TRIP[c.lamp], Qt::LeftButton);
        EXPECT_EQ(Setpoint_Alarm_H, c.high) << c.lamp;
        EXPECT_EQ(Setpoint_Alarm_L, c.low) << c.lamp;
        EXPECT_EQ(Panel("Alarm_set_point") != nullptr, c.high || c.low) << c.lamp;
    }
    // The list is not cleared in the loop, so this covers all nine clicks.
    EXPECT_TRUE(sender.sent.isEmpty());
}

TEST_F(ThrottleTrips, LampsCutBacksFlashAndModesFollowTheirLogicals)
{
    // Logicals 139 and 146 light trip lamps 0 and 7, while 152 and 154 turn NORMAL and BOTH green.
    // The third cut-back gets neither an active nor a requested flag, so its OFF button is the one
    // that shows red.
    STEAM_logicals[139] = 255;
    STEAM_logicals[146] = 255;
    STEAM_logicals[148] = 255; // drum level active ...
    VRX_logicals[22] = 255;    // ... and requested: steady
    VRX_logicals[23] = 255;    // boiler pressure requested only: flashing
    STEAM_logicals[152] = 255;
    STEAM_logicals[154] = 255;
    QList<int32_t> auto1;
    // Four refreshes take the flash through two full cycles, and the steady buttons are checked in
    // both phases.
    for (int tick = 0; tick < 4; ++tick) {
        Refresh(w);
        EXPECT_EQ(Back(w->AUTO[0]), Yellow);
        EXPECT_EQ(Back(w->OFF[0]), Grey);
        EXPECT_EQ(Back(w->OFF[1]), Grey);
        EXPECT_EQ(Back(w->AUTO[1]), Throttle_Trips_Flash ? Yellow : Grey);
        auto1 << Back(w->AUTO[1]);
        EXPECT_EQ(Back(w->AUTO[2]), Grey);
        EXPECT_EQ(Back(w->OFF[2]), Off_Red);
    }
    // This proves the a, b, a, b order but would also hold for a constant colour, which is why the
    // two phases are compared with each other further down.
    EXPECT_EQ(auto1, (QList<int32_t>{auto1[0], auto1[1], auto1[0], auto1[1]}));
    // One more refresh if needed, so that the picture catches the requested cut-back in its yellow
    // phase.
    if (!Throttle_Trips_Flash)
        Refresh(w);
    Save_Screenshot(w, "Throttle_Trips_active_requested_off");
    EXPECT_NE(auto1[0], auto1[1]);
    for (int i = 0; i < Throttle_Trips::Trips; ++i)
        EXPECT_EQ(Back(w->TRIP[i]), i == 0 || i == 7 ? 0xFF : 0x808080) << i;
    EXPECT_EQ(Back(w->MANOUVER_cmd), Grey);
    EXPECT_EQ(Back(w->NORMAL_cmd), 0xFF00);
    EXPECT_EQ(Back(w->PORT_cmd), Grey);
    EXPECT_EQ(Back(w->BOTH_cmd), 0xFF00);
    EXPECT_EQ(Back(w->STBD_cmd), Grey);

    // The flash flag lives outside the window: a new window goes on from it.
    const int16_t flash = Throttle_Trips_Flash;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(Panel("Throttle_Trips"), nullptr) << "x unloads";
    Open_Trips();
    EXPECT_EQ(w->GOV_pos->text(), QStringLiteral("Output        0 %")) << "loaded afresh";
    Refresh(w);
    // The flag was left set for the screenshot, so one refresh of the new window must bring it to
    // 0. A flag that began again at 0 with the window would read -1 here.
    EXPECT_EQ(Throttle_Trips_Flash, flash ? 0 : -1);
}

TEST_F(ThrottleTrips, SpeedFeedbackAndItsTexts)
{
    // Beyond 0.5 either way the sign becomes the word Ahead or Astern and the number loses it:
    // -120 reads "120 rpm Astern". Within the band blanks take the place of the unit and
    // direction, so 0.3 and -0.3 give the same text.
    const struct {
        float s;
        const char *text;
    } cases[] = {
        {0.3f, "Set Point     0           "},   {-0.3f, "Set Point     0           "},
        // 0.5 is not above 0.5, and Format rounds it away from zero.
        {0.5f, "Set Point     1           "},   {0.51f, "Set Point     1 rpm Ahead"},
        {-120, "Set Point     120 rpm Astern"}, {85.4f, "Set Point     85 rpm Ahead"},
        {-0.51f, "Set Point     1 rpm Astern"},
    };
    // This logical both lights AUTO[3] and shows the two feedback texts; clearing it below hides
    // them and turns OFF[3] red.
    VRX_logicals[99] = 255;
    STEAM_reals[841] = 78.54f;
    for (const auto &c : cases) {
        STEAM_reals[842] = c.s;
        Refresh(w);
        EXPECT_EQ(w->Speed_set_rpm->text(), QString::fromLatin1(c.text)) << c.s;
    }
    EXPECT_EQ(w->GOV_pos->text(), QStringLiteral("Output        78.5 %"));
    EXPECT_TRUE(w->GOV_pos->isVisibleTo(w));
    EXPECT_EQ(Back(w->AUTO[3]), Yellow);
    EXPECT_EQ(Back(w->OFF[3]), Grey);

    // New values go in together with the cleared logical, so the check can tell a text that is
    // hidden but still written from one that is left alone.
    VRX_logicals[99] = 0;
    STEAM_reals[841] = 12;
    STEAM_reals[842] = -120;
    Refresh(w);
    EXPECT_FALSE(w->GOV_pos->isVisibleTo(w));
    EXPECT_FALSE(w->Speed_set_rpm->isVisibleTo(w));
    EXPECT_EQ(w->GOV_pos->text(), QStringLiteral("Output        12.0 %")) << "still updated";
    EXPECT_EQ(Back(w->AUTO[3]), Grey);
    EXPECT_EQ(Back(w->OFF[3]), Off_Red);
}

TEST_F(ThrottleTrips, AtSeaTheCutBacksAreInAutoAndAModeButtonReachesThePlant)
{
    Start_Plant_At_Sea();
    I_am_running_model = -1;
    Refresh(w);
    // Just the first three selectors are cut-backs; AUTO[3] belongs to the speed feedback and is
    // left out.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Back(w->AUTO[i]), Yellow) << i;
    for (int i = 0; i < Throttle_Trips::Trips; ++i)
        EXPECT_EQ(Back(w->TRIP[i]), 0x808080) << i;
    EXPECT_EQ(w->Speed_set_rpm->text(), QStringLiteral("Set Point     82 rpm Ahead"));
    EXPECT_EQ(Back(w->NORMAL_cmd), 0xFF00);
    Save_Screenshot(w, "Throttle_Trips_at_sea");

    // The trip alarm's limit is there for the set-point editor.
    QTest::mouseClick(w->TRIP[0], Qt::LeftButton);
    // The number the lamp hands to the editor is also the second index of alarm_HILO, where the
    // running plant holds a limit of 95.
    EXPECT_EQ(Setpoint_Alarm_H, 148);
    EXPECT_FLOAT_EQ(alarm_HILO(1, 148), 95.0f);
}
