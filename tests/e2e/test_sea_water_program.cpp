// The sea water services, the LP steam generator and the air-ejector plant's
// gland seal panel in the real program on the running stand-in at sea: the
// menu's "Cooling" shows the sea-water panel, START in the pop-up of service
// pump 13 (on standby at sea) runs it and its symbol follows; "LP Steam Gen"
// shows the steam-steam generator; with the air-ejector option "Gland Seal"
// shows the air-ejector plant's gland panel.
//
// With LNGSIM_SCREENSHOT_DIR set, each is saved in imperial and SI units.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "InstructorParameters.h"
#include "PlantArrays.h"
#include "Pump.h"
#include "Pump_Control.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Cooling_Entry = 0;
constexpr int16_t Gland_Seal_Entry = 31;
constexpr int16_t LP_Steam_Gen_Entry = 42;

class Sea_Water_Program : public Program_Test
{
};

} // namespace

TEST_F(Sea_Water_Program, CoolingRunsPump13AndTheSteamGeneratorAndGlandSealShow)
{
    QWidget *panel = program.Show_From_Menu(Cooling_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Salt_Water_NEW"));
    auto *pump = Control<Pump>(panel, QStringLiteral("Pump1"), 1);
    ASSERT_NE(pump, nullptr);
    EXPECT_NE(pump->State(), 4) << "pump 13 on standby at sea";
    EXPECT_EQ(Control<Pump>(panel, QStringLiteral("Pump1"), 0)->State(), 4) << "pump 1 runs";
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(panel, QStringLiteral("Salt_Water_NEW")));

    QTest::mouseClick(pump, Qt::LeftButton);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([pump] { return pump->State() == 4; }))
        << "state " << pump->State();

    QWidget *generator = program.Open_From_Menu(LP_Steam_Gen_Entry);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->objectName(), QStringLiteral("Stm_Stm_Generator"));
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(generator, QStringLiteral("Stm_Stm_Generator")));

    Send_Air_Ejector_Option(true);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_words[19] == 1; }));
    QWidget *gland = program.Open_From_Menu(Gland_Seal_Entry);
    ASSERT_NE(gland, nullptr);
    EXPECT_EQ(gland->objectName(), QStringLiteral("Gland_Steam_Full_away"));
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(gland, QStringLiteral("Gland_Steam_Full_away")));
    Send_Air_Ejector_Option(false);
}
