// The boiler test bench in the real program on the running stand-in at sea:
// the port boiler panel's "Command1" and the starboard panel's small button
// show the bench window, which while halted lists the plant model's values
// and opens the condenser panel and the Mollier chart. With /BOILTEST the
// single-boiler window shows after Accept; its valves open the bench's stop
// valves, and the bench, started from cold and fired in fast time, raises
// steam into the header, turns its shaft forwards and draws its own turbine
// states, and their expansion line, on the Mollier chart until it is halted.
//
// With LNGSIM_SCREENSHOT_DIR set, the tests also save the whole screen.
#include "Program_Fixture.h"

#include "Bench_Model.h"
#include "Boil_test.h"
#include "Boilers.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Mollier.h"
#include "Mollier_Point_Table.h"
#include "PlantArrays.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <iostream>
#include <sstream>

namespace {

constexpr int16_t Stbd_Boiler_Entry = 29;
constexpr int16_t Port_Boiler_Entry = 30;

// The bench window from a boiler panel's button, refreshed twice.
Boilers *Open_Bench(const Running_Program &program, int16_t entry, const char *button)
{
    QWidget *panel = program.Show_From_Menu(entry);
    if (!panel)
        return nullptr;
    auto *b = Control<QPushButton>(panel, QString::fromLatin1(button));
    if (!b || !b->isVisible())
        return nullptr;
    QTest::mouseClick(b, Qt::LeftButton);
    auto *w = program.Window<Boilers>("Boilers");
    if (!w || !w->isVisible() || !Running_Program::Refreshed(w))
        return nullptr;
    return w;
}

void Reset_Bench()
{
    static_cast<Bench_Data &>(Bench()) = Bench_Data{};
    Bench().Bench_Running = 0;
}

} // namespace

TEST(Test_Bench_Program, TheBoilerPanelsShowTheBenchWhichListsThePlantAtSea)
{
    Reset_Bench();
    Running_Program program;
    ASSERT_TRUE(program.Accept_And_Run());
    Boilers *w = Open_Bench(program, Port_Boiler_Entry, "Command1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form1"));
    EXPECT_FLOAT_EQ(STEAM_reals[786], 35.0f);
    EXPECT_EQ(w->Label(QStringLiteral("V_attemp_pos"), 1)->text(),
              QStringLiteral("V_attemp_pos(1) = 35.00"));
    EXPECT_EQ(w->Label(QStringLiteral("F_evap"), 1)->text(), QStringLiteral("Fevap(1) = 12.3000"));
    auto *list8 = w->List(QStringLiteral("List8"));
    ASSERT_EQ(list8->count(), 13);
    EXPECT_EQ(list8->item(11)->text(), QStringLiteral("shaft power = 26200.0 kW"));
    Running_Program::Save_Screen(QStringLiteral("Boilers_halted"));

    // The starboard panel's small button shows it too, loaded afresh.
    w->close();
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return !program.Window("Boilers"); }));
    w = Open_Bench(program, Stbd_Boiler_Entry, "Command7");
    ASSERT_NE(w, nullptr);

    QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("Command16")), Qt::LeftButton);
    QWidget *condenser = program.Window("Main_Condenser");
    ASSERT_NE(condenser, nullptr);
    EXPECT_TRUE(condenser->isVisible());
    ASSERT_TRUE(w->Command22->isVisible()) << "a stand-alone station has instructor rights";
    QTest::mouseClick(w->Command22, Qt::LeftButton);
    auto *chart = program.Window<Mollier>("Mollier");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->Timer1->Enabled());
}

TEST(Test_Bench_Program, WithBoilTestTheBenchRaisesSteamAndTurnsItsShaft)
{
    Reset_Bench();
    Running_Program program(QStringLiteral("station"), {QStringLiteral("/BOILTEST")});
    ASSERT_TRUE(program.Accept_And_Run());
    Boil_test *single = nullptr;
    ASSERT_TRUE(Running_Program::Wait_Until([&] {
        single = program.Window<Boil_test>("Boil_test");
        return single && single->isVisible();
    }));
    for (int i = 1; i <= 2; ++i)
        QTest::mouseClick(single->Valve1[i], Qt::LeftButton);
    EXPECT_EQ(Bench().Bench_Valve_Open[1], 1);
    EXPECT_EQ(Bench().Bench_Valve_Open[2], 1);

    Boilers *w = Open_Bench(program, Port_Boiler_Entry, "Command1");
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
    for (int i = 1; i <= 2; ++i) {
        QTest::mouseClick(w->Burner_ON_OFF[i], Qt::LeftButton);
        w->VScroll1[i]->setValue(20000);
    }
    for (int i = 1; i <= 3; ++i)
        QTest::mouseClick(w->Pump2[i], Qt::LeftButton);
    w->VScroll3->setValue(1000);
    QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("Command7")), Qt::LeftButton);
    EXPECT_EQ(w->Timer1->Interval(), 10);
    QTest::mouseClick(w->Command22, Qt::LeftButton);
    auto *chart = program.Window<Mollier>("Mollier");
    ASSERT_NE(chart, nullptr);

    // Within 30 s of real time: the drums' first air and steam fill the
    // header, which holds them with their enthalpy and passes them on, the
    // shaft turns forwards, and the chart's rows are the bench's turbine
    // nodes, not the plant's.
    QElapsedTimer clock;
    clock.start();
    const auto state = [] {
        std::ostringstream s;
        s << "drum 1 " << Bench().Pdrum[1] << " bar, header " << Bench().Psteam[6] << " bar "
          << Bench().Msteam[6] << " kg " << Bench().Hsteam[6] << " kJ/kg, condenser "
          << Bench().Psteam[14] << " bar, shaft " << Bench().shaft_rpm << " rpm";
        return s.str();
    };
    ASSERT_TRUE(Running_Program::Wait_Until([] {
        const Mollier_Point_Table_Type &t = Mollier_Point_Table;
        return Bench().Msteam[6] > 1 && Bench().Hsteam[6] > 0 && Bench().shaft_rpm > 0.05f &&
               t.Mollier_Enthalpy[1] > 0 && std::abs(t.Mollier_Pressure[1] - STEAM_reals[60]) > 1;
    })) << state();
    EXPECT_GT(Bench().Twater[1], 20.5f) << "drum 1 warming";
    EXPECT_GT(Bench().Twater[101], 20.5f) << "drum 2 warming";
    const qint64 first = clock.elapsed();

    // Once the drums raise steam itself (some 14 model minutes from cold,
    // about as long again in real time), the condenser draws its vacuum,
    // the shaft runs up, and every turbine state stands on the chart: its
    // expansion line draws.
    ASSERT_TRUE(Running_Program::Wait_Until([&] {
        return Bench().Hsteam[6] > 2600 && Bench().Psteam[14] < 0.1f && Bench().shaft_rpm > 10 &&
               chart->Display_Option == 1;
    }, 120000)) << state() << " after " << clock.elapsed() << " ms";
    EXPECT_NE(Bench().Bench_Running, 0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_GT(Mollier_Point_Table.Mollier_Enthalpy[i], 2000) << "row " << i;
    std::cout << "bench: header filled, shaft turning after " << first
              << " ms; expansion line after " << clock.elapsed() << " ms\n";
    ASSERT_TRUE(Running_Program::Refreshed(chart));
    chart->raise();
    Running_Program::Save_Screen(QStringLiteral("Mollier_bench_running"));
    Running_Program::Refreshed(w, 12);
    w->raise();
    w->activateWindow();
    Running_Program::Save_Screen(QStringLiteral("Boilers_running"));

    // HALT: the plant model's values again, on the chart and in the lists.
    QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("Command12")), Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] {
        return Mollier_Point_Table.Mollier_Pressure[1] == STEAM_reals[60];
    }, Long_Wait_Ms));
    ASSERT_TRUE(Running_Program::Refreshed(w));
    EXPECT_EQ(w->Label(QStringLiteral("V_attemp_pos"), 1)->text(),
              QStringLiteral("V_attemp_pos(1) = ") + Format(STEAM_reals[786], QStringLiteral("#####0.00")));

    // The single-boiler window's own run, from cold, fired.
    w->close();
    chart->close();
    single->raise();
    // Burner 1 is the one the two-boiler window lit: its button here puts it
    // out, and lights it again.
    QTest::mouseClick(Control<QPushButton>(single, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(Bench().Burner_On[1], 255);
    QTest::mouseClick(single->Burn_cmd, Qt::LeftButton);
    EXPECT_EQ(Bench().Burner_On[1], 0);
    QTest::mouseClick(single->Burn_cmd, Qt::LeftButton);
    EXPECT_EQ(Bench().Burner_On[1], 255);
    single->VScroll1->setValue(20000);
    QTest::mouseClick(single->Pump2, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(single, 4));
    EXPECT_EQ(single->List(4)->count(), 10);
    EXPECT_EQ(single->Label(QStringLiteral("Q_steel"), 1)->text(),
              QStringLiteral("Qsteel(1)  = 19000 kW"));
    Running_Program::Save_Screen(QStringLiteral("Boil_test_running"));
    Reset_Bench();
}
