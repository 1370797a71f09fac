// The controller groups in the real program on the running stand-in at sea.
// "Boiler  Ctrlls" shows the seven windows ticking; MAN on the starboard
// drum level lights MAN, its held output key moves the output the model
// reports; "PID Settings" opens the editor on that controller. "Comb Ctrlls"
// shows the nine combustion windows; a held balance key on the starboard
// fuel/air faceplate moves the model's balance and the gauge follows it;
// "Low Fire Setting" shows alarm 254's limit; "Status" opens the status page,
// whose plant master row follows the instructor bar's units.
//
// With LNGSIM_SCREENSHOT_DIR set, the whole screen is saved for a person to
// look at (modes mixed, one faceplate highlighted, the editor open).
#include "Program_Fixture.h"

#include "AlarmSetPoint.h"
#include "Alarm_set_point.h"
#include "Controller_Faceplate.h"
#include "DisplayUnits.h"
#include "HGauge.h"
#include "controllers/Balance_Faceplate.h"
#include "controllers/Combustion_Faceplate.h"
#include "controllers/Controller_PLANT_MASTER.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Boiler_Controllers_Entry = 43;
constexpr int16_t Combustion_Controllers_Entry = 44;

class Faceplates_Program : public Program_Test
{
protected:
    Controller_Faceplate *Face(const char *name) const
    {
        return program.Window<Controller_Faceplate>(name);
    }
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
    Running_Program::Save_Screen(QStringLiteral("Boiler_Ctrlls"));
}

TEST_F(Faceplates_Program, CombustionGroupStepsABalanceShowsTheLowFireSettingAndTheStatus)
{
    auto *menu = program.Window<Navigation_Menu>("Menus_form");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Entry(Combustion_Controllers_Entry), Qt::LeftButton);
    for (const char *n : {"Controller_PLANT_MASTER", "Controller_MASTER_STBD",
                          "Controller_MASTER_PORT", "Controller_FUEL_STBD", "Controller_FUEL_PORT",
                          "Controller_AIR_STBD", "Controller_AIR_PORT", "Controller_FUEL_AIR_STBD",
                          "Controller_FUEL_AIR_PORT"}) {
        ASSERT_NE(program.Window(n), nullptr) << n;
        EXPECT_TRUE(program.Window(n)->isVisible()) << n;
        EXPECT_TRUE(Timer1_Enabled(program.Window(n))) << n;
    }

    // The balance key held: the model's balance rises, and after release the
    // gauge shows what the model took.
    auto *fas = program.Window<Balance_Faceplate>("Controller_FUEL_AIR_STBD");
    ASSERT_NE(fas, nullptr);
    const float before = STEAM_reals[295];
    QTest::mousePress(fas->Keys[Controller_Faceplate::Output_Up], Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([before] { return STEAM_reals[295] >= before + 3; }));
    QTest::mouseRelease(fas->Keys[Controller_Faceplate::Output_Up], Qt::LeftButton);
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    const float taken = STEAM_reals[295];
    EXPECT_TRUE(Running_Program::Wait_Until([fas, taken] {
        return fas->H_gauge->Value() == Balance_Faceplate::Gauge_Byte(taken);
    }));

    // The low-fire setting of the starboard master: the LOW row of alarm 254
    // with the model's limit.
    auto *ms = program.Window<Combustion_Faceplate>("Controller_MASTER_STBD");
    ASSERT_NE(ms, nullptr);
    QTest::mouseClick(ms->Command4, Qt::LeftButton);
    auto *editor = program.Window<Alarm_set_point>("Alarm_set_point");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Label1[2]->isVisible());
    EXPECT_FALSE(editor->Label1[1]->isVisible());
    EXPECT_FLOAT_EQ(alarm_HILO(2, 254), 25.0f);
    EXPECT_TRUE(Running_Program::Wait_Until([editor] {
        return editor->Alarm_No[2]->text() == "254"
               && editor->Label2[2]->text().trimmed().startsWith("25");
    })) << editor->Label2[2]->text().toStdString();

    Unload_Panel("Alarm_set_point");
    // The group for the picture: the port fuel faceplate highlighted.
    Opened_Controller_Code = 2;
    Running_Program::Save_Screen(QStringLiteral("Comb_Ctrlls"));

    // The status page beside the menu, showing the modes at sea.
    auto *pm = program.Window<Controller_PLANT_MASTER>("Controller_PLANT_MASTER");
    ASSERT_NE(pm, nullptr);
    QTest::mouseClick(pm->Command4, Qt::LeftButton);
    QWidget *status = program.Window("Controller_Status");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    auto *fuel_port = Control<QLabel>(status, "Man_Auto_lbl", 7);
    ASSERT_NE(fuel_port, nullptr);
    EXPECT_TRUE(Running_Program::Wait_Until([fuel_port] { return fuel_port->text() == "A"; }));
    QTest::mouseClick(Face("Controller_FUEL_PORT")->Mode_cmd[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([fuel_port] { return fuel_port->text() == "M"; }));
    Running_Program::Save_Screen(QStringLiteral("Controller_Status"));

    // The instructor bar's units: the plant master row follows on the page's
    // next tick, its letter stays "A"; the page in SI for the picture.
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    auto *master_rh = Control<QLabel>(status, "RH_scale", 10);
    ASSERT_NE(master_rh, nullptr);
    EXPECT_EQ(master_rh->text(), " 0 to 1500 psi ");
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::SI_Units_Item), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([master_rh] {
        return master_rh->text() == " 0 to 104 Bar ";
    }));
    EXPECT_EQ(Control<QLabel>(status, "Auto_lbl")->text(), "A");
    Running_Program::Save_Screen(QStringLiteral("Controller_Status_SI"));
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Imperial_Units), Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([master_rh] {
        return master_rh->text() == " 0 to 1500 psi ";
    }));
    QTest::mouseClick(Control<QPushButton>(status, "Exit"), Qt::LeftButton);
    Opened_Controller_Code = 0;
}
