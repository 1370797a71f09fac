// The Mollier chart on the real window: its ticks from the plant arrays or
// the test bench, the grid in both units, the points inside the axis limits,
// and its buttons.
#include "Mollier.h"
#include "Mollier_Points.h"
#include "Test_Model_Library.h"
#include "TestBenchState.h"
#include "Trend_Fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <cstring>
#include <functional>

namespace {

const QString Deg = QString(QChar(176));

// The five turbine states at sea: P bar, h kJ/kg, T degC, dryness.
const float At_Sea[5][4] = {
    {57.5f, 3420, 505, 1}, {17.5f, 3105, 335, 1},       {4.6f, 2880, 215, 1},
    {0.75f, 2640, 92, 0.990f}, {0.065f, 2350, 38, 0.909f},
};

class Mollier_Test : public Trend_Fixture
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(Load_Test_Model_Library());
    }
    void SetUp() override
    {
        Trend_Fixture::SetUp();
        Bench_Running = 0;
        for (int i = 1; i <= 5; ++i) {
            STEAM_reals[59 + i] = At_Sea[i - 1][0];
            STEAM_reals[64 + i] = At_Sea[i - 1][1];
            STEAM_reals[69 + i] = At_Sea[i - 1][2];
            STEAM_reals[74 + i] = At_Sea[i - 1][3];
        }
        Open();
    }
    void TearDown() override
    {
        Bench_Running = 0;
        Trend_Fixture::TearDown();
    }
    void Open()
    {
        chart = qobject_cast<Mollier *>(Load_Panel(QStringLiteral("Mollier")));
        ASSERT_NE(chart, nullptr);
        chart->show();
    }
    void Tick() { emit chart->Timer1->fired(); }
    QString cell(int row, int col) const { return chart->MSFlexGrid1->item(row, col)->text(); }
    void click(const char *name)
    {
        auto *w = Control<QAbstractButton>(chart, QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    static bool Same(const Mollier_Point_Table_Type &a, const Mollier_Point_Table_Type &b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    Mollier *chart = nullptr;
};

TEST_F(Mollier_Test, AtSeaTheImperialGridListsAndPlotsAllSixStates)
{
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Mollier Chart"));
    EXPECT_EQ(chart->Timer1->Interval(), 2000);
    EXPECT_FALSE(chart->Check1->isChecked());
    EXPECT_EQ(chart->Check1->text(), QStringLiteral("SI Units"));
    EXPECT_EQ(chart->Check2->text(), QStringLiteral("Grid Lines"));
    EXPECT_EQ(Control<QPushButton>(chart, QStringLiteral("Command1"))->text(),
              QStringLiteral("Command1"));
    Tick();
    const QStringList titles = {"Constant Entropy", "HP Inlet", "HP Bleed", "IP", "LP Bleed",
                                "LP Outlet"};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(cell(j + 1, 0), titles[j]);
    const QStringList imperial = {"", "Enthalpy (Btu/lb)", "Entropy (Btu/lb" + Deg + "R)",
                                  "Pressure (psi)", "Temperature(" + Deg + "F)", "Dryness "};
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(cell(0, c), imperial[c]);
    // h x 0.4299 "##0", P x 14.502 "##0.000", T x 1.8 + 32 ("##0.0" in rows 4 and 5).
    EXPECT_EQ(cell(2, 1), QStringLiteral("1470"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("833.865"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("941"));
    EXPECT_EQ(cell(5, 4), QStringLiteral("197.6"));
    EXPECT_EQ(cell(6, 4), QStringLiteral("100.4"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("0.682"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("100"));  // the LP outlet's temperature
    EXPECT_EQ(cell(5, 5), QStringLiteral("0.990"));
    EXPECT_EQ(cell(6, 5), QStringLiteral("0.909"));
    // Entropy rises along the expansion; the end point shares the inlet's.
    EXPECT_EQ(cell(1, 2), cell(2, 2));
    EXPECT_LT(cell(2, 2).toDouble(), cell(6, 2).toDouble());
    for (int j = 0; j < 6; ++j)
        EXPECT_TRUE(chart->Plotted[j]) << j;
    EXPECT_EQ(chart->Display_Option, 1);
    // The enthalpy divisions count from the axis' lower end.
    const QVector<double> ticks = chart->Graph1->yAxis->tickVector();
    ASSERT_FALSE(ticks.isEmpty());
    EXPECT_DOUBLE_EQ(ticks.front(), 850);
    EXPECT_DOUBLE_EQ(ticks.back(), 1540);
    EXPECT_EQ(chart->Graph1->xAxis->tickVectorLabels().join(QLatin1Char(',')),
              QStringLiteral("1.4,1.6,1.8,2.0,2.2,2.4"));

    // "SI Units" shows at the next tick only; the table itself stays SI.
    click("Check1");
    EXPECT_EQ(Mollier_SI_Units, -1);
    EXPECT_EQ(cell(0, 1), imperial[1]);
    EXPECT_EQ(cell(2, 1), QStringLiteral("1470"));
    Tick();
    const QStringList si = {"", "Enthalpy (kJ/kg)", "Entropy (kJ/kg" + Deg + "K)",
                            "Pressure (Bar)", "Temperature(" + Deg + "C)", "Dryness"};
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(cell(0, c), si[c]);
    EXPECT_EQ(cell(2, 1), QStringLiteral("3420"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("57.500"));
    EXPECT_EQ(cell(6, 4), QStringLiteral("38.0"));
    EXPECT_EQ(chart->Display_Option, 1);
    EXPECT_FLOAT_EQ(Mollier_Point_Table.Mollier_Enthalpy[1], 3420.0f);
}

// While the bench runs, the ticks leave rows 1..5 as last written, and no
// value is converted twice; Command1's reference expansion stays.
TEST_F(Mollier_Test, WhileTheBenchRunsTheTicksKeepItsRows)
{
    Bench_Running = 1;
    click("Command1");
    const float reference[5][4] = {{62.09f, 503.7f, 3427, 1},     {17.18f, 339.5f, 3120, 1},
                                   {3.81f, 179.6f, 2819, 1},      {0.55f, 83.7f, 2524, 0.946f},
                                   {0.05f, 32.9f, 2254, 0.873f}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(Mollier_Point_Table.Mollier_Pressure[i], reference[i - 1][0]);
        EXPECT_FLOAT_EQ(Mollier_Point_Table.Mollier_Temperature[i], reference[i - 1][1]);
        EXPECT_FLOAT_EQ(Mollier_Point_Table.Mollier_Enthalpy[i], reference[i - 1][2]);
    }
    Tick();
    const Mollier_Point_Table_Type first = Mollier_Point_Table;
    const QString h1 = cell(2, 1), p0 = cell(1, 3);
    EXPECT_EQ(h1, QStringLiteral("1473"));  // 3427 x 0.4299
    for (int n = 0; n < 2; ++n) {
        Tick();
        EXPECT_TRUE(Same(Mollier_Point_Table, first)) << "tick " << n + 2;
        EXPECT_EQ(cell(2, 1), h1);
        EXPECT_EQ(cell(1, 3), p0);
    }
    EXPECT_FLOAT_EQ(Mollier_Point_Table.Mollier_Dryness[4], 0.946f);
    EXPECT_EQ(chart->Display_Option, 1);

    // Without the bench the plant's states come back at the next tick.
    Bench_Running = 0;
    Tick();
    EXPECT_EQ(cell(2, 1), QStringLiteral("1470"));
}

TEST_F(Mollier_Test, ARowOutsideTheLimitsIsListedNotPlotted)
{
    const struct {
        bool si;
        int real;
        float value;
        int row;
        const char *listed;
    } cases[] = {
        {false, 69, 1500, 5, "645"},   // LP outlet enthalpy below 850 Btu/lb
        {true, 65, 3700, 1, "3700"},   // HP inlet above 3600 kJ/kg
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listed);
        Mollier_SI_Units = c.si ? -1 : 0;
        const float before = STEAM_reals[c.real];
        STEAM_reals[c.real] = c.value;
        Tick();
        EXPECT_EQ(cell(c.row + 1, 1), QString::fromLatin1(c.listed));
        EXPECT_FALSE(chart->Plotted[c.row]);
        EXPECT_EQ(chart->Display_Option, 0);
        STEAM_reals[c.real] = before;
        Tick();
        EXPECT_EQ(chart->Display_Option, 1);
    }
}

TEST_F(Mollier_Test, NoHPInletStateLeavesRowZero)
{
    Tick();
    const float h0 = Mollier_Point_Table.Mollier_Enthalpy[0];
    const QString listed = cell(1, 1);
    STEAM_reals[65] = 0;
    STEAM_reals[74] = 45;  // the LP outlet's temperature would move T(0)
    Tick();
    EXPECT_EQ(Mollier_Point_Table.Mollier_Enthalpy[0], h0);
    EXPECT_FLOAT_EQ(Mollier_Point_Table.Mollier_Temperature[0], 38.0f);
    EXPECT_EQ(cell(1, 1), listed);
}

TEST_F(Mollier_Test, ClosedAndReopenedStartsImperialAndEmpty)
{
    click("Check1");
    Tick();
    ASSERT_EQ(cell(0, 3), QStringLiteral("Pressure (Bar)"));
    chart->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel(QStringLiteral("Mollier")), nullptr);
    EXPECT_EQ(Mollier_SI_Units, 0);
    EXPECT_TRUE(Same(Mollier_Point_Table, Mollier_Point_Table_Type{}));
    Open();
    EXPECT_FALSE(chart->Check1->isChecked());
    Tick();
    EXPECT_EQ(cell(0, 3), QStringLiteral("Pressure (psi)"));
}

TEST_F(Mollier_Test, GridLinesAndSteamCalc)
{
    click("Check2");
    EXPECT_EQ(chart->Graph1->Grid_Style(), Plot_Chart::Grid::Both);
    click("Check2");
    EXPECT_EQ(chart->Graph1->Grid_Style(), Plot_Chart::Grid::None);

    Set_Left(chart, 3000);
    click("Steam_Calc_command");
    QWidget *calc = Panel(QStringLiteral("Steam_Calculator"));
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_NEAR(Left_Of(calc), 3000, 15);
}

} // namespace

// The chart replots only what changed at a tick: nothing while the plant
// stands, the points' layer alone when a state moves, the whole chart when
// the units (and so the axes) change.
TEST_F(Mollier_Test, ATickReplotsOnlyWhatChanged)
{
    Tick();
    QCoreApplication::processEvents();
    int replots = 0;
    QObject::connect(chart->Graph1, &QCustomPlot::afterReplot, [&] { ++replots; });
    const struct {
        const char *what;
        std::function<void()> change;
        int redraws;
        int whole;
    } cases[] = {
        {"the plant standing", [] {}, 0, 0},
        {"the HP inlet moving", [] { STEAM_reals[65] += 20; }, 1, 0},
        {"SI units", [this] { click("Check1"); }, 1, 1},
        {"standing in SI units", [] {}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const int redraws = chart->Graph1->Redraw_Count();
        replots = 0;
        Tick();
        EXPECT_EQ(chart->Graph1->Redraw_Count() - redraws, c.redraws);
        EXPECT_EQ(replots, c.whole);
    }
}
