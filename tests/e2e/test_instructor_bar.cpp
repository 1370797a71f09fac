// The instructor bar of a stand-alone station as the instructor uses it, in
// the real program on the stand-in model: the units items change what a
// panel shows, the time scale lights as the model reports it, and the
// parameter page sends a parameter that the model reports back.
#include "Program_Fixture.h"
#include "Waits.h"

#include "Instrp_VRX.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "ModelCycle.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "UpDown.h"
#include "VB.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

using M = Menus_Instructor;

class InstructorBar : public Program_Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Program_Test::SetUp());
        bar = program.Window<Menus_Instructor>("Menus_Instructor");
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
    }
    void Click(int16_t item)
    {
        QWidget *label = bar->Item_Label(item);
        ASSERT_TRUE(label && label->isVisible()) << item;
        QTest::mouseClick(label, Qt::LeftButton);
    }

    Menus_Instructor *bar = nullptr;
};

TEST_F(InstructorBar, UnitsItemsChangeWhatAPanelShows)
{
    // "Comb Air" of the main menu opens its panel through the bar's opener.
    auto *menu = program.Window<Navigation_Menu>("Menus_form");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Entry(34), Qt::LeftButton);
    QWidget *panel = program.Window("Forced_Draft");
    ASSERT_TRUE(panel && panel->isVisible());
    auto windbox = [panel] {
        auto *box = qobject_cast<QLineEdit *>(Find_Control(panel, "TFD_windbox", 1));
        return box ? box->text() : QString();
    };
    const QString degree = QString(QChar(0xB0));

    ASSERT_TRUE(Wait_For_Timer(panel));
    const QString imperial = windbox();
    EXPECT_TRUE(imperial.endsWith(degree + "F")) << imperial.toStdString();
    Click(M::SI_Units_Item);
    ASSERT_TRUE(Wait_For_Timer(panel));
    const QString si = windbox();
    EXPECT_TRUE(si.endsWith(degree + "C")) << si.toStdString();
    // The same temperature both ways, to the panel's whole degrees.
    EXPECT_NEAR(Val(imperial), Val(si) * 1.8 + 32, 1.5);
    Click(M::Imperial_Units);
    ASSERT_TRUE(Wait_For_Timer(panel));
    EXPECT_EQ(windbox(), imperial);
    ASSERT_TRUE(Wait_For_Timer(bar));
    EXPECT_NE(Menu_Label_Lit[M::Imperial_Units], 0);
    EXPECT_EQ(Menu_Label_Lit[M::SI_Units_Item], 0);
}

TEST_F(InstructorBar, TheTimeScaleLightsAsTheModelReportsIt)
{
    Click(M::Slow_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Slow_Time] != 0; }));
    // "Normal Time" sends only logical 5 := 0; the stand-in then ends slow time.
    Click(M::Normal_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Normal_Time] != 0; }));
    EXPECT_EQ(STEAM_logicals[121], 0);
    EXPECT_EQ(Menu_Label_Lit[M::Slow_Time], 0);
    Click(M::Fast_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Fast_Time] != 0; }));
    Click(M::Normal_Time);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return Menu_Label_Lit[M::Normal_Time] != 0; }));
}

TEST_F(InstructorBar, TheParameterPageSendsAndShowsTheModelsAnswer)
{
    Click(M::Parameters);
    auto *page = program.Window<Instrp_VRX>("Instrp_VRX");
    ASSERT_TRUE(page && page->isVisible());
    EXPECT_NEAR(Top_Of(page), Top_Of(program.Window("Menus_form")) + Instructor_Menu_Height, 60);
    auto *wind = qobject_cast<QLineEdit *>(Find_Control(page, "Parameter", 4));
    ASSERT_NE(wind, nullptr);
    const int before = int(Val(wind->text()));
    UpDown *arrows = page->Arrows(4);
    const QPoint downArrow(arrows->width() / 2, arrows->height() - 2);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, downArrow);
    const int expected = std::max(before - 1, -10);
    // The slow refresh a second later shows what the model took.
    ASSERT_TRUE(Wait_For_Timer(page, "Timer1"));
    EXPECT_EQ(int(Val(wind->text())), expected);
    EXPECT_FLOAT_EQ(STEAM_reals[558], float(expected));
}

} // namespace
