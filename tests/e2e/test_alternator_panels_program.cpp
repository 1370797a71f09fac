// The generators' local panels in the real program on the running stand-in
// at sea: the menu's "Turbo Alts" and "Diesel Alt" show them, "Cooling" on
// either reaches the sea-water panel, and the electrical control panel,
// which nothing in the menus opens, shows by name.
//
// With LNGSIM_SCREENSHOT_DIR set, each is saved in imperial and SI units.
#include "Program_Fixture.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Value_Box.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr int16_t Diesel_Alt_Entry = 15;
constexpr int16_t Turbo_Alts_Entry = 16;

class Alternator_Program : public Program_Test
{
};

} // namespace

TEST_F(Alternator_Program, MenusShowTheLocalPanelsAndCoolingReachesTheSeaWaterPanel)
{
    const struct {
        int16_t entry;
        const char *name;
        const char *cooling;
    } panels[] = {{Turbo_Alts_Entry, "SSTG_NEW", "Command5"},
                  {Diesel_Alt_Entry, "SSDG_NEW_DA", "Command1"}};
    for (const auto &p : panels) {
        QWidget *panel = program.Show_From_Menu(p.entry);
        ASSERT_NE(panel, nullptr) << p.name;
        EXPECT_EQ(panel->objectName(), QString::fromLatin1(p.name));
        ASSERT_TRUE(Running_Program::Save_In_Both_Units(panel, QString::fromLatin1(p.name)));
        const int index = QByteArray(p.cooling) == "Command5" ? 0 : -1;
        auto *cooling = Control<QPushButton>(panel, QString::fromLatin1(p.cooling), index);
        ASSERT_NE(cooling, nullptr) << p.name;
        QTest::mouseClick(cooling, Qt::LeftButton);
        QWidget *sea = Panel(QStringLiteral("Salt_Water_NEW"));
        ASSERT_NE(sea, nullptr) << p.name;
        EXPECT_TRUE(sea->isVisible()) << p.name;
        EXPECT_FALSE(panel->isVisible()) << p.name;
    }
    // At sea the turbo alternators' values stand clear of their alarms.
    QWidget *sstg = Load_Panel(QStringLiteral("SSTG_NEW"));
    ASSERT_NE(sstg, nullptr);
    for (const char *box : {"plub3", "PLUB2", "TLUB3", "TLUB2", "Zsump3", "Zsump2"})
        EXPECT_EQ(Get_BackColor(Control<Value_Box>(sstg, QString::fromLatin1(box))), 0xFF00)
            << box;

    // Not among the windows the start-up loads.
    EXPECT_EQ(Panel(QStringLiteral("Elec_ctrl_VRX")), nullptr);
    EXPECT_EQ(Panel(QStringLiteral("EARTH_LEAK")), nullptr);
    QWidget *control = Load_Panel(QStringLiteral("Elec_ctrl_VRX"));
    ASSERT_NE(control, nullptr);
    control->show();
    ASSERT_TRUE(Running_Program::Refreshed(control));
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(control, QStringLiteral("Elec_ctrl_VRX")));
    control->close();
}
