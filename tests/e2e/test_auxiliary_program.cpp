// The distiller and control air panels in the real program on the running
// stand-in at sea: "Distiller" from the menu, the overview, the condensate and
// the turbines panels shows the real panel; the model's salinity dump turns
// the salinity red and "Reset" green again; the DFT dump by-pass opens from
// its regulator pop-up; "Salinometer" brings the salinometer. "Control Air"
// from the menu: START in the service air compressor's pop-up runs it, and
// OPEN in LNG valve 14's pop-up moves the valve and its colour.
//
// With LNGSIM_SCREENSHOT_DIR set, each panel is saved in imperial and SI
// units, with advanced mode off and on.
#include "Program_Fixture.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "DisplayUnits.h"
#include "LNGState.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Valve_Control_POTS.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Distiller_Entry = 1;
constexpr int16_t Control_Air_Entry = 7;
constexpr int16_t Condensate_Entry = 24;
constexpr int16_t Turbines_Entry = 47;
constexpr int32_t Red = 0xFF;
constexpr int32_t Green = 0xFF00;

class Auxiliary_Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
        ASSERT_TRUE(program.Accept_And_Run());
    }
    void TearDown() override
    {
        Advanced_Mode = 0;
        Set_SI_Units(false);
    }
    static void Click(QWidget *w, const char *name, int index = -1)
    {
        QWidget *c = Control<QWidget>(w, QString::fromLatin1(name), index);
        ASSERT_NE(c, nullptr) << name << index;
        QTest::mouseClick(c, Qt::LeftButton);
    }
    // The window as a trainee sees it, imperial and SI, advanced off and on.
    static void Save_All(QWidget *panel, const QString &name)
    {
        for (bool si : {false, true}) {
            for (int16_t advanced : {0, -1}) {
                Set_SI_Units(si);
                Advanced_Mode = advanced;
                ASSERT_TRUE(Running_Program::Refreshed(panel));
                Running_Program::Save_Screen(name + (si ? QStringLiteral("_SI")
                                                        : QStringLiteral("_imperial"))
                                             + (advanced ? QStringLiteral("_advanced")
                                                         : QString()));
            }
        }
        Set_SI_Units(false);
        Advanced_Mode = 0;
    }
    static bool Shows_Distil(QWidget *w)
    {
        return w && w->objectName() == QLatin1String("Distil") && w->isVisible()
               && Control<QLineEdit>(w, QStringLiteral("FWG_salinity")) != nullptr;
    }

    Running_Program program;
};

} // namespace

TEST_F(Auxiliary_Program, TheDistillerFromEveryOpenerItsSalinityDumpByPassAndSalinometer)
{
    QWidget *panel = program.Open_From_Menu(Distiller_Entry);
    ASSERT_TRUE(Shows_Distil(panel)) << "the real panel, not a placeholder";
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    auto *salinity = Control<QLineEdit>(panel, QStringLiteral("FWG_salinity"));
    EXPECT_EQ(Get_BackColor(salinity), Green);
    EXPECT_TRUE(Control<DeviVuzPump>(panel, QStringLiteral("TamskPump1"), 0)->PumpOn());
    EXPECT_TRUE(Control<DeviVuzPump>(panel, QStringLiteral("TamskPump1"), 1)->PumpOn());
    Save_All(panel, QStringLiteral("Distil"));

    // The model dumps the distillate: red within two refreshes; "Reset"
    // clears the dump and it turns green again.
    Send_STEAM_Logical(119, 255);
    EXPECT_TRUE(Running_Program::Wait_Until(
        [salinity] { return Get_BackColor(salinity) == Red; }, Long_Wait_Ms));
    Running_Program::Save_Screen(QStringLiteral("Distil_salinity_dump"));
    Click(panel, "Reset_command");
    EXPECT_TRUE(Running_Program::Wait_Until(
        [salinity] { return Get_BackColor(salinity) == Green; }, Long_Wait_Ms));
    EXPECT_EQ(STEAM_logicals[119], 0);

    // The DFT dump by-pass, shut at sea, from its regulator pop-up.
    EXPECT_EQ(STEAM_reals[455], 0.0f);
    Click(panel, "valve", 21);
    auto *pots = program.Window<Valve_Control_POTS>("Valve_Control_POTS");
    ASSERT_NE(pots, nullptr);
    ASSERT_TRUE(pots->isVisible());
    QTest::mouseClick(pots->Right_arrow, Qt::LeftButton);
    auto *bypass = Control<QLabel>(panel, QStringLiteral("DFT_dump_bypass"));
    ASSERT_NE(bypass, nullptr);
    EXPECT_TRUE(Running_Program::Wait_Until(
        [bypass] { return STEAM_reals[455] > 0 && bypass->text() != "0 %"; }, Long_Wait_Ms))
        << bypass->text().toStdString();
    QTest::mouseClick(pots->STOP_label, Qt::LeftButton);
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));

    // "Salinometer": in front, the distiller still shown.
    auto *salinometer_button = Control<QPushButton>(panel, QStringLiteral("Command1"));
    ASSERT_NE(salinometer_button, nullptr);
    if (salinometer_button->isVisible()) {
        QTest::mouseClick(salinometer_button, Qt::LeftButton);
        QWidget *s = program.Window("SALINOMETER");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(panel->isVisible());
        Running_Program::Save_Screen(QStringLiteral("Distil_salinometer"));
        Unload_Panel(QStringLiteral("SALINOMETER"));
    } else {
        ADD_FAILURE() << "the program's station has the rights; the salinometer shows";
    }

    // The overview's, the condensate panel's and the turbines panel's buttons.
    QWidget *overview = program.Window("OverView");
    ASSERT_NE(overview, nullptr);
    Hide_All_Panels();
    overview->show();
    Click(overview, "Command15");
    EXPECT_TRUE(Shows_Distil(program.Window("Distil"))) << "from the overview";
    QWidget *condensate = program.Open_From_Menu(Condensate_Entry);
    ASSERT_NE(condensate, nullptr);
    Click(condensate, "Command2");
    EXPECT_TRUE(Shows_Distil(program.Window("Distil"))) << "from the condensate panel";
    QWidget *turbines = program.Open_From_Menu(Turbines_Entry);
    ASSERT_NE(turbines, nullptr);
    Click(turbines, "Command5");
    EXPECT_TRUE(Shows_Distil(program.Window("Distil"))) << "from the turbines panel";
}

TEST_F(Auxiliary_Program, ControlAirRunsTheServiceCompressorAndMovesLngValve14)
{
    QWidget *panel = program.Open_From_Menu(Control_Air_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Control_Air_System"));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_EQ(Control<QLineEdit>(panel, QStringLiteral("PCA_20"))->text(),
              QStringLiteral("20 psi"));
    Save_All(panel, QStringLiteral("Control_Air_System"));

    // START in the service air compressor's pop-up.
    auto *service = Control<DeviVuzPump>(panel, QStringLiteral("TamskPump1"), 1);
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->PumpOn());
    Click(panel, "Command1");
    auto *pumps = program.Window<Pump_Control>("Pump_Control");
    ASSERT_NE(pumps, nullptr);
    ASSERT_TRUE(pumps->isVisible());
    EXPECT_EQ(Popup_Pump, 29);
    QTest::mouseClick(pumps->ONpump[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([service] { return service->PumpOn(); }));
    Unload_Panel(QStringLiteral("Pump_Control"));

    // OPEN in LNG valve 14's pop-up: the valve travels and its symbol greens.
    auto *bv = Control<TamskValveV1_2>(panel, QStringLiteral("BV"), 14);
    ASSERT_NE(bv, nullptr);
    ASSERT_TRUE(bv->isVisible()) << "the LNG edition";
    const int32_t before = bv->ColourOpen();
    const float travel = LNG_Valve_Travel[14];
    EXPECT_LT(travel, 0.1f) << "shut in the cold initial state";
    QTest::mouseClick(bv, Qt::LeftButton);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until(
        [travel] { return std::abs(LNG_Valve_Travel[14] - travel) > 0.4f; }, Long_Wait_Ms));
    EXPECT_TRUE(Running_Program::Wait_Until([bv, before] { return bv->ColourOpen() != before; },
                                            3000));
    Running_Program::Save_Screen(QStringLiteral("Control_Air_System_LNG_valve_14"));
    Unload_Panel(QStringLiteral("Valve_Control"));
}

// The edition without the LNG plant: the LNG valves, their lines, arrows and
// labels stay hidden; the service air line shows.
TEST(Auxiliary_Program_No_LNG, ControlAirHidesTheLngPlantsValves)
{
    Running_Program program(QStringLiteral("station"), {QStringLiteral("/NOLNG")});
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());
    QWidget *panel = program.Open_From_Menu(Control_Air_Entry);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    for (const char *name : {"BV", "Purple_Line", "Arrow_Img", "Label_Dump", "Label_Gas"}) {
        for (QObject *o : Form_Controls(panel)) {
            if (o->objectName() == QLatin1String(name))
                EXPECT_FALSE(qobject_cast<QWidget *>(o)->isVisible()) << name;
        }
    }
    EXPECT_TRUE(Control<QWidget>(panel, QStringLiteral("Service_lbl"))->isVisible());
    for (bool si : {false, true}) {
        Set_SI_Units(si);
        ASSERT_TRUE(Running_Program::Refreshed(panel));
        Running_Program::Save_Screen(si ? QStringLiteral("Control_Air_System_NOLNG_SI")
                                        : QStringLiteral("Control_Air_System_NOLNG_imperial"));
    }
    Set_SI_Units(false);
}
