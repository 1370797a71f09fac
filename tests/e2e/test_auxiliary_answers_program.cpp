// The stand-in's auxiliary services answer the trainee in the real program at
// sea: STOP in the distiller's sea-water feed pump pop-up stops its make and
// the distilled water tank falls; the bilge pump started on an open well
// empties it into the holding tank and stops at empty; STOP in the control
// air compressor's pop-up lets the receivers fall.
//
// With LNGSIM_SCREENSHOT_DIR set, each window is saved before and after.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DeviVuzPump.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Distiller_Entry = 1;
constexpr int16_t Bilge_Entry = 3;
constexpr int16_t Control_Air_Entry = 7;

// START (on) or STOP in the pump pop-up of a panel's pump symbol.
void Pump_Button(Running_Program &program, QWidget *symbol, bool on)
{
    ASSERT_NE(symbol, nullptr);
    QTest::mouseClick(symbol, Qt::LeftButton);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_TRUE(popup && popup->isVisible());
    QTest::mouseClick(on ? popup->ONpump[0] : popup->OFFpump[0], Qt::LeftButton);
    Unload_Panel(QStringLiteral("Pump_Control"));
}

QString Text(QWidget *panel, const char *box)
{
    auto *b = Control<QLineEdit>(panel, QString::fromLatin1(box));
    return b ? b->text() : QString();
}

class Auxiliary_Answers_Program : public Program_Test
{
};

} // namespace

TEST_F(Auxiliary_Answers_Program, TheDistillersFeedPumpStoppedStopsItsMake)
{
    QWidget *distil = program.Show_From_Menu(Distiller_Entry, QStringLiteral("Distil_at_sea"));
    ASSERT_NE(distil, nullptr);
    EXPECT_EQ(Text(distil, "F_FWG_DWT"), QStringLiteral("0.8 lb/s"));
    EXPECT_EQ(Text(distil, "Z_DWT"), QStringLiteral("72.0 %"));

    Pump_Button(program, Control<DeviVuzPump>(distil, QStringLiteral("TamskPump1"), 0), false);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 38) == '0'; }, Long_Wait_Ms));
    // The make goes in half a minute; the shore tank's make-up stays.
    ASSERT_TRUE(program.Within_Model_Ticks(
        [distil] { return Text(distil, "F_FWG_DWT") == QStringLiteral("0.1 lb/s"); }, 180))
        << Text(distil, "F_FWG_DWT").toStdString();
    ASSERT_TRUE(Running_Program::Wait_Until(
        [distil] { return Text(distil, "Z_DWT") == QStringLiteral("71.9 %"); }))
        << Text(distil, "Z_DWT").toStdString();
    EXPECT_GT(STEAM_reals[552], 0.04f) << "the shore make-up still reaches the tank";
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(distil, QStringLiteral("Distil_feed_pump_stopped")));
}

TEST_F(Auxiliary_Answers_Program, ABilgePumpEmptiesItsWellIntoTheHoldingTank)
{
    QWidget *bilge = program.Show_From_Menu(Bilge_Entry, QStringLiteral("Bilge_OWS_at_sea"));
    ASSERT_NE(bilge, nullptr);
    EXPECT_EQ(Text(bilge, "zbs40"), QStringLiteral("14 %"));
    const float holding = STEAM_reals[338];

    // OPEN in the pop-up of the starboard for'd well's suction valve (526).
    auto *valve = Control<TamskValveV1_2>(bilge, QStringLiteral("valve"), 526);
    ASSERT_NE(valve, nullptr);
    QTest::mouseClick(valve, Qt::LeftButton);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_TRUE(popup && popup->isVisible());
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    Unload_Panel(QStringLiteral("Valve_Control"));
    Pump_Button(program, Control<Pump>(bilge, QStringLiteral("Pump1"), 0), true);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 11) == '3'; }, Long_Wait_Ms));

    // The bilge pump and the GS pump on its bilge suction: the well is empty
    // in about half a minute and stays so.
    ASSERT_TRUE(program.Within_Model_Ticks([] { return STEAM_reals[334] == 0; }, 240))
        << STEAM_reals[334];
    ASSERT_TRUE(Running_Program::Refreshed(bilge));
    EXPECT_EQ(Text(bilge, "zbs40"), QStringLiteral("0 %"));
    EXPECT_GT(STEAM_reals[338], holding + 0.3f) << "into the holding tank";
    ASSERT_TRUE(program.Wait_Model_Ticks(8));
    EXPECT_EQ(STEAM_reals[334], 0) << "stops at empty";
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(bilge, QStringLiteral("Bilge_OWS_well_pumped")));
}

TEST_F(Auxiliary_Answers_Program, TheControlAirCompressorStoppedLetsTheReceiversFall)
{
    QWidget *air = program.Show_From_Menu(Control_Air_Entry, QStringLiteral("Control_Air_at_sea"));
    ASSERT_NE(air, nullptr);
    const QString receiver = Text(air, "PCA_pump_out");
    const QString bottle = Text(air, "PCA_bottle");
    EXPECT_EQ(receiver, QStringLiteral("116 psi"));

    // The compressor's pop-up is its button's, inside its enclosure.
    Pump_Button(program, Control<QPushButton>(air, QStringLiteral("Command2")), false);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 33) == '0'; }, Long_Wait_Ms));
    ASSERT_TRUE(Running_Program::Wait_Until(
        [&] { return Text(air, "PCA_pump_out") != receiver && Text(air, "PCA_bottle") != bottle; },
        15000))
        << Text(air, "PCA_pump_out").toStdString() << " " << Text(air, "PCA_bottle").toStdString();
    EXPECT_LT(STEAM_reals[320], 8.0f);
    EXPECT_LT(STEAM_reals[321], 7.5f);
    EXPECT_EQ(Text(air, "PCA_70"), QStringLiteral("70 psi")) << "the station holds its line";
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(air, QStringLiteral("Control_Air_compressor_stopped")));
}
