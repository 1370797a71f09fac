// The sea water services, the LP steam generator and the air-ejector plant's
// gland seal panel in the real program on the running stand-in at sea: the
// menu's "Cooling" shows the sea-water panel, START in the pop-up of service
// pump 13 (on standby at sea) runs it and its symbol follows; "LP Steam Gen"
// shows the steam-steam generator; with the air-ejector option "Gland Seal"
// shows the air-ejector plant's gland panel. The FW header's regulating
// valve, its valve(37), opens its own valve's pop-up and, shut there, shuts
// the header and leaves the control air's 20 psi line; the distiller's
// sea-water inlet shut on this panel shows shut on the distiller's.
//
// With LNGSIM_SCREENSHOT_DIR set, each is saved in imperial and SI units.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "InstructorParameters.h"
#include "PlantArrays.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Valve_Control.h"
#include "Value_Box.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Cooling_Entry = 0;
constexpr int16_t Distiller_Entry = 1;
constexpr int16_t Control_Air_Entry = 7;
constexpr int16_t Gland_Seal_Entry = 31;
constexpr int16_t LP_Steam_Gen_Entry = 42;

class Sea_Water_Program : public Program_Test
{
};

QString Text(QWidget *panel, const char *box)
{
    auto *b = Control<Value_Box>(panel, QString::fromLatin1(box));
    return b ? b->text() : QString();
}

TamskValveV1_2 *Valve_Symbol(QWidget *panel, int index)
{
    return Control<TamskValveV1_2>(panel, QStringLiteral("valve"), index);
}

// The valve symbol clicked as a mouse does, then CLOSE in the pop-up it
// opens; the pop-up's caption.
QString Shut_From_Its_Symbol(Running_Program &program, QWidget *panel, int index)
{
    TamskValveV1_2 *symbol = Valve_Symbol(panel, index);
    if (!symbol)
        return {};
    QTest::mouseClick(symbol, Qt::LeftButton);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    if (!popup || !popup->isVisible())
        return {};
    const QString caption = popup->DI_Text_label->text();
    QTest::mouseClick(popup->Left_arrow, Qt::LeftButton);
    Unload_Panel(QStringLiteral("Valve_Control"));
    return caption;
}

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

TEST_F(Sea_Water_Program, TheHeaderRegulatorIsItsOwnValveAndTheDistillersInletIsThisPanels)
{
    QWidget *panel = program.Show_From_Menu(Cooling_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "ZFW_header"), QStringLiteral("55.0 %"));
    const QString fresh = Text(panel, "PFW_out");
    EXPECT_EQ(Shut_From_Its_Symbol(program, panel, 37),
              QStringLiteral("Sea Water FW Header Regulating Valve V598 (598)"));
    // The header shut: the panel draws it shut and the FW pumps run against
    // their shut-off head.
    EXPECT_TRUE(Running_Program::Wait_Until([panel] {
        return Text(panel, "ZFW_header") == QStringLiteral("0.0 %")
               && Valve_Symbol(panel, 37)->Level() == 0;
    })) << Text(panel, "ZFW_header").toStdString();
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return Text(panel, "PFW_out") != fresh; }))
        << Text(panel, "PFW_out").toStdString();
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(panel, QStringLiteral("Salt_Water_NEW_header_shut")));

    // The control air's 20 psi line keeps its reducing valve's inlet (37).
    QWidget *air = program.Show_From_Menu(Control_Air_Entry);
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(Valve_Position[37], 99);
    EXPECT_EQ(Text(air, "PCA_20"), QStringLiteral("20 psi"));
    EXPECT_EQ(alarm_[31], 0);

    // The distiller's sea-water inlet, shut on this panel: the distiller's
    // panel draws its inlet shut, its brine overboard open.
    panel = program.Show_From_Menu(Cooling_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shut_From_Its_Symbol(program, panel, 348), QStringLiteral("Sea Water Valve V348 (348)"));
    QWidget *distil = program.Show_From_Menu(Distiller_Entry);
    ASSERT_NE(distil, nullptr);
    EXPECT_TRUE(Running_Program::Wait_Until(
        [distil] { return Valve_Symbol(distil, 5)->ColourClosed() == RGB(255, 0, 0); }))
        << Valve_Symbol(distil, 5)->ColourClosed();
    EXPECT_EQ(Valve_Symbol(distil, 6)->ColourClosed(), RGB(3, 252, 0)) << "open, 99 % as packed";
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(distil, QStringLiteral("Distil_inlet_shut")));
}
