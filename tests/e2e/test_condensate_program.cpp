// The condensate and main condenser panels in the real program on the running
// stand-in at sea: the menu's "Condensate" shows the panel of the plant
// variant, a by-pass regulator's pop-up ramps its by-pass until the panel's
// label shows it open, "Main Condnsr" shows the main condenser, and with the
// air-ejector option the same menu entry shows the air-ejector panel.
//
// With LNGSIM_SCREENSHOT_DIR set, each panel is also saved in imperial units
// and in SI units with advanced mode.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "InstructorParameters.h"
#include "PlantArrays.h"
#include "Valve_Control_POTS.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Condensate_Entry = 24;

class Condensate_Program : public Program_Test
{
protected:
    void TearDown() override
    {
        Advanced_Mode = 0;
        Program_Test::TearDown();
    }
    static void Click(QWidget *w, const char *name, int index = -1)
    {
        QWidget *c = Control<QWidget>(w, QString::fromLatin1(name), index);
        ASSERT_NE(c, nullptr) << name << index;
        QTest::mouseClick(c, Qt::LeftButton);
    }
    // The window as a trainee sees it in both display settings.
    static void Save_Both(QWidget *panel, const QString &name)
    {
        Set_SI_Units(false);
        Advanced_Mode = 0;
        ASSERT_TRUE(Running_Program::Refreshed(panel));
        Running_Program::Save_Screen(name + QStringLiteral("_imperial"));
        Set_SI_Units(true);
        Advanced_Mode = -1;
        ASSERT_TRUE(Running_Program::Refreshed(panel));
        Running_Program::Save_Screen(name + QStringLiteral("_SI_advanced"));
        Set_SI_Units(false);
        Advanced_Mode = 0;
    }
};

} // namespace

TEST_F(Condensate_Program, TheVariantsPanelItsByPassRegulatorAndTheMainCondenser)
{
    ASSERT_NE(STEAM_words[19], 1) << "the LNG edition runs vacuum pumps";
    QWidget *panel = program.Show_From_Menu(Condensate_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Condensate_with_VAC_Pumps"));
    Save_Both(panel, QStringLiteral("Condensate_with_VAC_Pumps"));

    // The DWT dump by-pass, shut at sea, opened from its regulator pop-up.
    auto *label = Control<QLabel>(panel, QStringLiteral("DWT_dump_bypass"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("0 %"));
    Click(panel, "valve", 17);
    auto *popup = program.Window<Valve_Control_POTS>("Valve_Control_POTS");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([label] { return label->text() != "0 %"; }, Long_Wait_Ms))
        << label->text().toStdString();
    Running_Program::Save_Screen(QStringLiteral("Condensate_by-pass_popup"));
    QTest::mouseClick(popup->STOP_label, Qt::LeftButton);
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));

    // "Main Condnsr".
    Click(panel, "Command10");
    QWidget *condenser = program.Window("Main_Condenser");
    ASSERT_NE(condenser, nullptr);
    EXPECT_TRUE(condenser->isVisible());
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(condenser));
    EXPECT_EQ(Control<QLineEdit>(condenser, QStringLiteral("Pactual3_Hg"))->text(),
              QStringLiteral("-27.6 inHg"));
    Save_Both(condenser, QStringLiteral("Main_Condenser"));

    // The air-ejector plant: the same entry shows its own panel.
    Send_Air_Ejector_Option(true);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return STEAM_words[19] == 1; }));
    QWidget *air = program.Show_From_Menu(Condensate_Entry);
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->objectName(), QStringLiteral("Condensate_4"));
    Save_Both(air, QStringLiteral("Condensate_4"));
    Send_Air_Ejector_Option(false);
}
