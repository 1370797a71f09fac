// The boiler mimics in the real program on the running stand-in at sea: the
// menu's "Stbd Boiler" shows the boiler, the air vent's pop-up opens the vent
// and the mimic draws it opening, the auxiliary feed's regulator pop-up ramps
// the valve open and its colour follows; "Port Boiler" and the starboard
// burner management from the menu, and the combustion diagrams by name.
//
// With LNGSIM_SCREENSHOT_DIR set, each test also saves the whole screen.
#include "Program_Fixture.h"

#include "PlantArrays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Valve_Control.h"
#include "Valve_Control_POTS.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr int16_t Stbd_Boiler_Entry = 29;
constexpr int16_t Port_Boiler_Entry = 30;
constexpr int16_t Burner_Management_Stbd_Entry = 45;

class Boiler_Mimics_Program : public Program_Test
{
protected:
    static TamskValveV1_2 *Valve(QWidget *panel, int n)
    {
        return Control<TamskValveV1_2>(panel, QStringLiteral("valve"), n);
    }
};

} // namespace

TEST_F(Boiler_Mimics_Program, ThePopUpsOpenTheAirVentAndRampTheAuxiliaryFeed)
{
    QWidget *panel = program.Show_From_Menu(Stbd_Boiler_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Stbd_Boiler"));
    EXPECT_EQ(Valve(panel, 441)->ColourClosed(), RGB(255, 0, 0)) << "the air vent shut at sea";
    EXPECT_EQ(Valve(panel, 438)->ColourClosed(), RGB(3, 252, 0)) << "main steam stop open";
    Running_Program::Save_Screen(QStringLiteral("Stbd_Boiler"));

    // OPEN in the valve pop-up: the stand-in moves the vent, the mimic follows.
    QTest::mouseClick(Valve(panel, 441), Qt::LeftButton);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[441] >= 20; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_NE(Valve(panel, 441)->ColourClosed(), RGB(255, 0, 0));
    Running_Program::Save_Screen(QStringLiteral("Stbd_Boiler_vent_pop_up"));

    // The auxiliary-feed regulating valve: ramped open from its pop-up on
    // channel 4, reported by the stand-in at STEAM_reals(483).
    QTest::mouseClick(Valve(panel, 449), Qt::LeftButton);
    auto *pots = program.Window<Valve_Control_POTS>("Valve_Control_POTS");
    ASSERT_NE(pots, nullptr);
    EXPECT_TRUE(pots->isVisible());
    EXPECT_EQ(Valve(panel, 449)->ColourClosed(), RGB(255, 0, 0));
    QTest::mouseClick(pots->Right_arrow, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[483] >= 10; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    const int32_t c = Valve(panel, 449)->ColourClosed();
    EXPECT_GT((c >> 8) & 0xFF, 20) << "green grows with the opening";
    Running_Program::Save_Screen(QStringLiteral("Stbd_Boiler_aux_feed_pop_up"));
    QTest::mouseClick(pots->STOP_label, Qt::LeftButton);
}

TEST_F(Boiler_Mimics_Program, PortBoilerBurnerManagementAndTheDiagrams)
{
    QWidget *port = program.Show_From_Menu(Port_Boiler_Entry);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->objectName(), QStringLiteral("Port_Boiler"));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(port, QStringLiteral("Psteam101"))), RGB(0, 255, 0));
    Running_Program::Save_Screen(QStringLiteral("Port_Boiler"));

    QWidget *bms = program.Show_From_Menu(Burner_Management_Stbd_Entry);
    ASSERT_NE(bms, nullptr);
    EXPECT_EQ(bms->objectName(), QStringLiteral("BRNR_MANAGEMENT_STBD"));
    EXPECT_FALSE(port->isVisible());
    EXPECT_EQ(Get_BackColor(Control<QWidget>(bms, QStringLiteral("Burner1_label"), 1)),
              RGB(0, 255, 0));
    Running_Program::Save_Screen(QStringLiteral("BRNR_MANAGEMENT_STBD"));

    for (const char *name : {"Controllers_combustion", "Controller_Stbd", "Key_form"}) {
        QWidget *w = Load_Panel(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        w->show();
        w->raise();
    }
    ASSERT_TRUE(Running_Program::Refreshed(Panel(QStringLiteral("Controller_Stbd"))));
    Running_Program::Save_Screen(QStringLiteral("Combustion_diagrams"));
}
