// The boiler controller group in the real program on the running stand-in at
// sea: "Boiler  Ctrlls" shows the seven windows ticking; MAN on the starboard
// drum level lights MAN, its held output key moves the output the model
// reports; "PID Settings" opens the editor on that controller.
//
// With LNGSIM_SCREENSHOT_DIR set, the whole screen is saved for a person to
// look at (modes mixed, one faceplate highlighted, the editor open).
#include "Program_Fixture.h"

#include "Controller_Faceplate.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

constexpr int16_t Boiler_Controllers_Entry = 43;

class Faceplates_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept());
        auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar->Item_Label(Menus_Instructor::Run), Qt::LeftButton);
        ASSERT_TRUE(Running_Program::Wait_Until([] { return Run_Flag_A == 255; }));
        ASSERT_TRUE(program.Wait_Model_Ticks(6));
    }
    static void Save_Screen(const QString &name)
    {
        const QString dir = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR");
        QScreen *screen = QGuiApplication::primaryScreen();
        if (dir.isEmpty() || !screen)
            return;
        QDir().mkpath(dir);
        const QSize s = screen->size();
        screen->grabWindow(0).save(
            QStringLiteral("%1/%2_%3x%4.png").arg(dir, name).arg(s.width()).arg(s.height()));
    }
    Controller_Faceplate *Face(const char *name) const
    {
        return program.Window<Controller_Faceplate>(name);
    }
    Running_Program program;
};

} // namespace

TEST_F(Faceplates_Program, BoilerGroupSwitchesModesRampsTheOutputAndOpensTheEditor)
{
    auto *menu = program.Window<Navigation_Menu>("Menus_form");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Entry(Boiler_Controllers_Entry), Qt::LeftButton);
    auto *dls = Face("Controller_Drum_level_STBD");
    ASSERT_NE(dls, nullptr);
    for (const char *n : {"Controller_FEED_PUMP_STBD", "Controller_FEED_PUMP_PORT",
                          "Controller_feed_pump_Balance", "Controller_Drum_level_PORT",
                          "Controller_Temp_STBD", "Controller_Temp_PORT"}) {
        EXPECT_TRUE(program.Window(n)->isVisible()) << n;
        EXPECT_TRUE(Timer1_Enabled(program.Window(n))) << n;
    }

    // MAN lights once the model has taken the input.
    QTest::mouseClick(dls->Mode_cmd[0], Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([dls] {
        return Get_BackColor(dls->Mode_cmd[0]) == Controller_Faceplate::Lamp_On;
    }));
    // The held output key: the model's output rises, and stays where the
    // model took it after release.
    const float before = STEAM_reals[517];
    QTest::mousePress(dls->Keys[Controller_Faceplate::Output_Up], Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([before] { return STEAM_reals[517] >= before + 5; }));
    QTest::mouseRelease(dls->Keys[Controller_Faceplate::Output_Up], Qt::LeftButton);
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    const float taken = STEAM_reals[517];
    ASSERT_TRUE(Running_Program::Wait_Until([dls, taken] {
        return dls->Local_Output == CInt(taken);
    }));

    // Mixed modes and a highlighted faceplate for the picture.
    QTest::mouseClick(Face("Controller_Temp_STBD")->Mode_cmd[2], Qt::LeftButton);
    QTest::mouseClick(Face("Controller_Drum_level_PORT")->Mode_cmd[3], Qt::LeftButton);
    QTest::mouseClick(Face("Controller_FEED_PUMP_PORT")->Mode_cmd[0], Qt::LeftButton);
    Opened_Controller_Code = 6;
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    EXPECT_TRUE(Running_Program::Wait_Until([this] {
        return STEAM_integers[35] == 3 && STEAM_integers[34] == 4 && STEAM_integers[44] == 1;
    }));

    QTest::mouseClick(dls->Command3, Qt::LeftButton);
    QWidget *editor = program.Window("PID_constants");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    auto *title = Control<QLabel>(editor, "Title_label");
    ASSERT_TRUE(Running_Program::Wait_Until([title] {
        return title->text() == QStringLiteral("Drum Level STBD");
    }));
    auto *ti = Control<QLabel>(editor, "Ti_label");
    EXPECT_TRUE(Running_Program::Wait_Until([ti] { return ti->text() == "25.0 sec"; }));
    QTest::qWait(300);
    Save_Screen(QStringLiteral("Boiler_Ctrlls"));
}
