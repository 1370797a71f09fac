// The start-up order the display units rely on: the host window's start
// (which sets SI_Units := 0) runs to its end before the menus and the
// instructor menu load, so a station file that forces SI units gives SI units
// from the first screen on.
#include "DisplayUnits.h"
#include "ExerciseLog.h"
#include "FakeModel.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "RecordingMessageBox.h"
#include "Register_Windows.h"
#include "StationState.h"
#include "TempInstall.h"
#include "frm_intro_LNG.h"

#include <gtest/gtest.h>

namespace {

class Quiet_Intro : public frm_intro_LNG
{
public:
    Quiet_Intro() { End_Program = [] {}; }

protected:
    QRect Work_Area() const override { return {0, 0, 1920, 1040}; }
    QRect Screen_Rect() const override { return {0, 0, 1920, 1080}; }
    int Desktop_Width_Pixels() const override { return 1920; }
};

TEST(StartUpUnits, TheHostWindowStartsBeforeTheMenusSoTheStationFileHolds)
{
    const struct {
        const char *forceSi, *mpa;
        int16_t si;
        const char *press;
    } cases[] = {
        {"yes", "no", -1, " Bar"},
        {"yes", "yes", -1, " MPa"},
        {"no", "yes", 0, " psi  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.forceSi) + " " + c.mpa);
        TempInstall install;
        RecordingMessageBox boxes;
        FakeModel model;
        Reset_Station_State();
        Reset_Exercise_Log();
        Unload_Every_Window();
        Register_All_Windows();
        install.writeStationFile("PC_config.ini", "PC00\r\n");
        install.writeStationFile("Steam.ini", QByteArray("Drive:U\r\nno\r\n") + c.forceSi
                                                  + "\r\nno\r\n" + c.mpa + "\r\n");
        SI_Units = c.si ? 0 : -1; // the opposite of what is to come
        auto intro = std::make_unique<Quiet_Intro>();
        ASSERT_TRUE(intro->Form_Load({}));
        intro->Timer3_Timer();
        EXPECT_EQ(SI_Units, c.si);
        EXPECT_EQ(Press_Unit, c.press);

        const QList<QWidget *> order = Open_Windows();
        auto at = [&](const char *name) { return order.indexOf(Panel(name)); };
        ASSERT_GE(at("frm_HOST_NOT_MDI"), 0);
        EXPECT_LT(at("frm_HOST_NOT_MDI"), at("Menus_form"));
        EXPECT_LT(at("frm_HOST_NOT_MDI"), at("Menus_Instructor"));
        intro.reset();
        Unload_Every_Window();
    }
    Reset_Station_State();
    Apply_Imperial_Set();
    Instructor_Menu_Shown = false;
}

} // namespace
