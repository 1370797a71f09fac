// The Mollier chart and the steam calculator in the real program on the
// running stand-in at sea: in advanced mode the turbines panel's "Mollier
// Diagram" shows the chart at the panel's left with its timer running, its
// grid lists the at-sea states with all six plotted, and its "Steam Calc"
// opens the calculator at the chart's left, whose buttons answer from the
// model library's steam tables.
//
// With LNGSIM_SCREENSHOT_DIR set, the test also saves the whole screen.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Mollier.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "Steam_Calculator.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
constexpr int16_t Turbines_Entry = 47;
}

TEST(Mollier_Program, TheTurbinesPanelOpensTheChartAndTheChartTheCalculator)
{
    Running_Program program;
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());
    QWidget *panel = program.Open_From_Menu(Turbines_Entry);
    ASSERT_NE(panel, nullptr);
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QWidget *advanced = bar->Item_Label(Menus_Instructor::Advanced_Mode_Item);
    ASSERT_TRUE(advanced && advanced->isVisible());
    QTest::mouseClick(advanced, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Refreshed(panel));

    auto *open = Control<QPushButton>(panel, QStringLiteral("Mollier_Command"));
    ASSERT_TRUE(open && open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    auto *chart = program.Window<Mollier>("Mollier");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->Timer1->Enabled());
    EXPECT_NEAR(Left_Of(chart), Left_Of(panel), 15);

    // The first tick lists the plant's states, every one on the chart.
    auto cell = [chart](int r, int c) { return chart->MSFlexGrid1->item(r, c)->text(); };
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return !cell(2, 1).isEmpty(); }, Long_Wait_Ms));
    EXPECT_EQ(cell(2, 1), Format(float(STEAM_reals[65] * 0.4299), QStringLiteral("##0")));
    EXPECT_EQ(cell(6, 5), Format(STEAM_reals[79], QStringLiteral("##0.000")));
    EXPECT_LT(STEAM_reals[79], 0.95f);  // the LP outlet is wet
    EXPECT_EQ(chart->Display_Option, 1);
    for (int j = 0; j < 6; ++j)
        EXPECT_TRUE(chart->Plotted[j]) << j;
    Running_Program::Save_Screen(QStringLiteral("Mollier_imperial"));

    QTest::mouseClick(chart->Check1, Qt::LeftButton, {}, QPoint(8, chart->Check1->height() / 2));
    QTest::mouseClick(chart->Check2, Qt::LeftButton, {}, QPoint(8, chart->Check2->height() / 2));
    ASSERT_TRUE(Running_Program::Wait_Until(
        [&] { return cell(0, 3) == QStringLiteral("Pressure (Bar)"); }, Long_Wait_Ms));
    EXPECT_EQ(cell(2, 1), Format(STEAM_reals[65], QStringLiteral("##0")));
    EXPECT_EQ(chart->Display_Option, 1);
    Running_Program::Save_Screen(QStringLiteral("Mollier_SI"));

    QTest::mouseClick(Control<QPushButton>(chart, QStringLiteral("Steam_Calc_command")),
                      Qt::LeftButton);
    auto *calc = program.Window<Steam_Calculator>("Steam_Calculator");
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_NEAR(Left_Of(calc), Left_Of(chart), 15);
    Running_Program::Save_Screen(QStringLiteral("Steam_Calculator_opened"));
    const QString Deg = QString(QChar(176));
    const struct {
        const char *button;
        int box;
        QString shown;
    } presses[] = {
        {"Command9", 2, QStringLiteral("350.3 ") + Deg + QStringLiteral("C ")},
        {"Command1", 6, QStringLiteral(" 1.000  [Super-heated Steam]")},
        {"Command2", 9, QStringLiteral("39.96 Bar")},
        {"Command3", 11, QString()},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.button);
        QTest::mouseClick(Control<QPushButton>(calc, QString::fromLatin1(p.button)),
                          Qt::LeftButton);
        if (!p.shown.isEmpty())
            EXPECT_EQ(calc->Text1[p.box]->text(), p.shown);
        Running_Program::Save_Screen(QStringLiteral("Steam_Calculator_") +
                                     QString::fromLatin1(p.button));
    }
    EXPECT_TRUE(calc->Text1[11]->text().startsWith(QStringLiteral("250.")));
}
