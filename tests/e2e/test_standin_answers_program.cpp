// The stand-in answers the controls a trainee touches, in the real program at
// sea: a throttle-trips selector lights its button, STOP answered on the
// engine-room telegraph brings the shaft to rest, the fire pump raises the
// fire main's pressure and an open hydrant lowers it, each salinometer point
// reads its own salinity and the distiller's leak raises the distillate's,
// and (without the LNG plant) a ballast pump fills the tank its valves lead
// to.
//
// With LNGSIM_SCREENSHOT_DIR set, each window is saved after each action.
#include "Program_Fixture.h"
#include "Throttle_Trips_Steps.h"

#include "CommandPath.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "EOTctl_DQL.h"
#include "Frm_EOT_MECD.h"
#include "HGauge.h"
#include "ModelCycle.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Distiller_Entry = 1;
constexpr int16_t Fire_Main_Entry = 2;
constexpr int16_t Telegraph_Entry = 22;
constexpr int16_t Ballast_Entry = 53;
constexpr int32_t Green = 0xFF00;
constexpr int32_t Grey = 0xC0C0C0;

void Shot(QWidget *front, const QString &name)
{
    front->raise();
    ASSERT_TRUE(Running_Program::Refreshed(front, 1));
    Running_Program::Save_Screen(name);
}

// START in the pump pop-up of a panel's pump symbol.
void Start_Pump(Running_Program &program, QWidget *symbol)
{
    QTest::mouseClick(symbol, Qt::LeftButton);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_TRUE(popup && popup->isVisible());
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    Unload_Panel(QStringLiteral("Pump_Control"));
}

// OPEN in the valve pop-up of a panel's valve symbol; the valve travels on.
void Open_Valve(Running_Program &program, QWidget *panel, int symbol)
{
    QWidget *v = Control<TamskValveV1_2>(panel, QStringLiteral("valve"), symbol);
    ASSERT_NE(v, nullptr) << symbol;
    QTest::mouseClick(v, Qt::LeftButton);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_TRUE(popup && popup->isVisible()) << symbol;
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
}

class Standin_Answers_Program : public Program_Test
{
};

} // namespace

TEST_F(Standin_Answers_Program, ThrottleTripsSelectorsLightOneOfEachGroup)
{
    Throttle_Trips *trips = nullptr;
    ASSERT_NO_FATAL_FAILURE(Open_Throttle_Trips(program, trips));
    EXPECT_EQ(Get_BackColor(trips->NORMAL_cmd), Green);
    EXPECT_EQ(Get_BackColor(trips->MANOUVER_cmd), Grey);
    Shot(trips, QStringLiteral("Throttle_Trips_at_sea"));

    const struct {
        QPushButton *button;
        QPushButton *lit;
        std::vector<QPushButton *> dark;
        const char *shot;
    } selectors[] = {
        {trips->MANOUVER_cmd, trips->MANOUVER_cmd, {trips->NORMAL_cmd}, "Throttle_Trips_MANOEUVER"},
        {trips->STBD_cmd, trips->STBD_cmd, {trips->PORT_cmd, trips->BOTH_cmd}, "Throttle_Trips_STBD"},
        {trips->PORT_cmd, trips->PORT_cmd, {trips->BOTH_cmd, trips->STBD_cmd}, "Throttle_Trips_PORT"},
        {trips->NORMAL_cmd, trips->NORMAL_cmd, {trips->MANOUVER_cmd}, "Throttle_Trips_NORMAL"},
    };
    for (const auto &s : selectors) {
        QTest::mouseClick(s.button, Qt::LeftButton);
        ASSERT_TRUE(Running_Program::Wait_Until(
            [&s] { return Get_BackColor(s.lit) == Green; }, Long_Wait_Ms)) << s.shot;
        for (QPushButton *d : s.dark)
            EXPECT_EQ(Get_BackColor(d), Grey) << s.shot;
        Shot(trips, QString::fromLatin1(s.shot));
    }

    // The drum level cut-back OFF, then AUTO again; the speed feedback OFF
    // hides the governor's output and set point.
    QTest::mouseClick(trips->OFF[0], Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [trips] { return Get_BackColor(trips->OFF[0]) == 0x8080FF; }, Long_Wait_Ms));
    EXPECT_EQ(Get_BackColor(trips->AUTO[0]), Grey);
    QTest::mouseClick(trips->OFF[3], Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until(
        [trips] { return !trips->GOV_pos->isVisibleTo(trips); }, Long_Wait_Ms));
    Shot(trips, QStringLiteral("Throttle_Trips_cut_back_and_feedback_OFF"));
    QTest::mouseClick(trips->AUTO[0], Qt::LeftButton);
    QTest::mouseClick(trips->AUTO[3], Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([trips] {
        return Get_BackColor(trips->AUTO[0]) == 0xFFFF && trips->GOV_pos->isVisibleTo(trips);
    }, Long_Wait_Ms));
}

TEST_F(Standin_Answers_Program, StopShutsTheThrottleAndAsternOnTheEngineRoomTelegraphBringsTheShaftToRest)
{
    auto *desk = qobject_cast<Frm_EOT_MECD *>(program.Open_From_Menu(Telegraph_Entry));
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(desk, 1));
    EXPECT_FLOAT_EQ(STEAM_reals[80], 82);

    // A release in the middle of a cell of the engine room's lever: STOP
    // first, then DEAD SLOW astern (two cells below it, past FINISHED WITH
    // ENGINES).
    EOTctl_DQL *eot = desk->EOTctl_DQL1;
    const auto release_at = [eot](int label) {
        const Telegraph_Geometry &g = eot->State();
        const float y = g.Line_Y(label) + g.Cell_Height / 2;
        QTest::mouseClick(eot->picture2(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(2, static_cast<int>(std::lrint(y / 15))));
        return eot->TelegraphValue();
    };
    int answer = release_at(5);
    ASSERT_TRUE(Running_Program::Wait_Until([answer] { return STEAM_words[1] == answer; }));
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[842] == 0; }, Long_Wait_Ms))
        << "STOP orders no shaft speed";

    // STOP shuts the ahead throttle; the ship's way still turns the
    // propeller, and the shaft slows as she does (20 s: 80 steps).
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(program.Wait_Model_Ticks(4));
    EXPECT_LT(STEAM_reals[2], 1) << "the ahead throttle shut";
    EXPECT_LT(STEAM_reals[80], 65) << "the shaft slowing";
    EXPECT_GT(STEAM_reals[80], 5) << "the shaft windmilling";
    Shot(desk, QStringLiteral("Frm_EOT_MECD_stopped"));

    // Astern steam brakes it: two minutes of model time at most, 480 steps.
    answer = release_at(7);
    ASSERT_TRUE(Running_Program::Wait_Until([answer] { return STEAM_words[1] == answer; }));
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[842] < 0; }, Long_Wait_Ms))
        << "an astern order";
    int ticks = 0;
    while (STEAM_reals[80] >= 5 && ticks < 480) {
        ASSERT_TRUE(program.Wait_Model_Ticks(4));
        ticks += 4;
    }
    EXPECT_LT(STEAM_reals[80], 5) << "after " << ticks << " steps";
    EXPECT_LT(STEAM_reals[54], 19) << "the ship slowing";
    Shot(desk, QStringLiteral("Frm_EOT_MECD_astern"));
}

TEST_F(Standin_Answers_Program, TheFirePumpRaisesTheFireMainAndAHydrantLowersIt)
{
    QWidget *fire = program.Show_From_Menu(Fire_Main_Entry);
    ASSERT_NE(fire, nullptr);
    auto *pressure = Control<QLineEdit>(fire, QStringLiteral("pfire3"));
    ASSERT_NE(pressure, nullptr);
    const QString at_sea = pressure->text();
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(fire, QStringLiteral("Fire_Main_at_sea")));

    Start_Pump(program, Control<DeviVuzPump>(fire, QStringLiteral("TamskPump1"), 0));
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[336] > 10.3f; }));
    ASSERT_TRUE(Running_Program::Refreshed(fire));
    EXPECT_NE(pressure->text(), at_sea) << pressure->text().toStdString();
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(fire, QStringLiteral("Fire_Main_fire_pump")));

    Open_Valve(program, fire, 496);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_reals[336] < 9.4f; }));
    Unload_Panel(QStringLiteral("Valve_Control"));
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(fire, QStringLiteral("Fire_Main_hydrant")));
}

TEST_F(Standin_Answers_Program, EachSalinometerPointReadsItsOwnAndTheDistillersLeakRaisesOne)
{
    QWidget *distil = program.Open_From_Menu(Distiller_Entry);
    ASSERT_NE(distil, nullptr);
    QTest::mouseClick(Control<QPushButton>(distil, QStringLiteral("Command1")), Qt::LeftButton);
    QWidget *s = program.Window("SALINOMETER");
    ASSERT_TRUE(s && s->isVisible());
    auto *gauge = Control<HGauge>(s, QStringLiteral("Salinometer_gauge"));
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(s));
    Shot(s, QStringLiteral("SALINOMETER_hotwell"));

    const struct {
        int button;
        int gauge; // 5 ppm fills the 255 of the gauge
        const char *shot;
    } points[] = {{2, 82, "SALINOMETER_stbd_drum"},       // 1.6 ppm
                  {4, 51, "SALINOMETER_distilling_plant"}, // 1.0 ppm
                  {6, 128, "SALINOMETER_test"},            // 2.5 ppm
                  {1, 20, "SALINOMETER_drain_tank"}};      // 0.4 ppm
    for (const auto &p : points) {
        QTest::mouseClick(Control<QPushButton>(s, QStringLiteral("SALLY"), p.button),
                          Qt::LeftButton);
        ASSERT_TRUE(Running_Program::Wait_Until(
            [&] { return gauge->Value() == p.gauge; }, Long_Wait_Ms)) << p.shot << " " << gauge->Value();
        Shot(s, QString::fromLatin1(p.shot));
    }

    QTest::mouseClick(Control<QPushButton>(s, QStringLiteral("SALLY"), 4), Qt::LeftButton);
    Send_Fault(1, 705);
    // Above 5 ppm the gauge is full; above 10 ppm the distillate is dumped.
    ASSERT_TRUE(program.Within_Model_Ticks(
        [gauge] { return gauge->Value() == 255 && STEAM_logicals[119] != 0; }, 240))
        << STEAM_reals[554] << " ppm";
    Shot(s, QStringLiteral("SALINOMETER_distiller_leak"));
}

class Standin_Answers_Program_No_LNG : public Program_Test
{
protected:
    Standin_Answers_Program_No_LNG() : Program_Test(QStringLiteral("station"), {QStringLiteral("/NOLNG")}) {}
};

TEST_F(Standin_Answers_Program_No_LNG, ABallastPumpFillsTheTankItsValvesLeadTo)
{
    QWidget *ballast = program.Show_From_Menu(Ballast_Entry);
    ASSERT_NE(ballast, nullptr);
    auto *tank = Control<QLabel>(ballast, QStringLiteral("Z_wing_port"), 1);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->text(), QStringLiteral("12.0 %"));
    Shot(ballast, QStringLiteral("Ballast_BULK_at_sea"));

    // The sea suction, pump No 2's suction and discharge, the port main and
    // the port No 1 D/B tank's valve (symbols 2, 8, 10, 22, 14).
    for (int symbol : {2, 8, 10, 22, 14})
        Open_Valve(program, ballast, symbol);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[314] >= 99; }));
    Unload_Panel(QStringLiteral("Valve_Control"));
    Shot(ballast, QStringLiteral("Ballast_BULK_valves_open"));
    EXPECT_EQ(tank->text(), QStringLiteral("12.0 %")) << "no pump runs";

    Start_Pump(program, Control<DeviVuzPump>(ballast, QStringLiteral("TamskPump1"), 1));
    ASSERT_TRUE(Running_Program::Wait_Until(
        [tank] { return tank->text() != QStringLiteral("12.0 %"); }));
    EXPECT_GT(STEAM_reals[843], 0.12f);
    EXPECT_EQ(Control<QLabel>(ballast, QStringLiteral("Z_wing_port"), 2)->text(),
              QStringLiteral("45.0 %")) << "a tank whose valve is shut stays";
    Shot(ballast, QStringLiteral("Ballast_BULK_filling"));
}
