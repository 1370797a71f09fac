// The group configuration window: clicks and the three buttons write the
// group table at once, the instructor station's entry moves only by its own
// column, and the grid follows the table and the connection flags.
#include "Controls.h"
#include "Screenshots.h"
#include "GroupTables.h"
#include "ModelCycle.h"
#include "PanelRegistry.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "VB.h"
#include "frm_config_NEW.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <QWindow>

#include <algorithm>
#include <array>

namespace {

// Each test gets a newly loaded window over reset tables. Clicks are sent as real mouse events and
// their effect is read straight from PC_Group_number, while the grid is redrawn by calling
// Timer1_Timer by hand.
class GroupConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload_Every_Window();
        Reset_Group_Tables();
        std::fill(std::begin(PC_is_CONNECTED), std::end(PC_is_CONNECTED), int16_t(0));
        Refresh_Instructor_Params = 0;
        // Registration comes first because Load_Panel finds the window by name. The cast gives
        // null for a panel of another type, and the failed assertion then keeps the test body from
        // running.
        Register_Group_Config_Window();
        window = qobject_cast<frm_config_NEW *>(Load_Panel("frm_config_NEW"));
        ASSERT_NE(window, nullptr);
        // isVisible is false for children of a window that is not shown, so the visibility checks
        // depend on this.
        window->show();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        Reset_Group_Tables();
        std::fill(std::begin(PC_is_CONNECTED), std::end(PC_is_CONNECTED), int16_t(0));
        Refresh_Instructor_Params = 0;
        This_PC_number = 0;
        I_am_running_model = 0;
    }
    // The first index is the station, a column of the grid, and the second is the group, a row.
    void Click_Cell(int n, int g) { QTest::mouseClick(window->PC[n][g], Qt::LeftButton); }
    void Click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    std::array<int16_t, 16> Groups() const
    {
        std::array<int16_t, 16> a{};
        std::copy(std::begin(PC_Group_number), std::end(PC_Group_number), a.begin());
        return a;
    }
    // Where station n's icon stands, -1 when not exactly one row has it.
    int Icon_Row(int n) const
    {
        int row = -1;
        for (int g = 0; g < 16; ++g) {
            const bool icon = window->PC[n][g]->hasPicture();
            EXPECT_TRUE(window->PC[n][g]->isVisible());
            // A cell shows either the station's icon or the circle, and the cell itself stays
            // visible in both cases so that it can be clicked.
            EXPECT_EQ(window->PC_shape[n][g]->isVisible(), !icon) << n << "," << g;
            if (icon)
                row = row < 0 ? g : -2;
        }
        return row < 0 ? -1 : row;
    }

    // Loaded and unloaded by the panel functions, not owned by the fixture, so it must not be used
    // once the window has closed.
    frm_config_NEW *window = nullptr;
};

TEST_F(GroupConfig, ACellClickPutsTheStationInThatGroup)
{
    struct Case {
        int station, group;
        bool refreshesInstructorParams;
    };
    // Only station 0's column may set the refresh flag, and it does so for group 0 as well as for
    // group 7.
    const Case cases[] = {
        {5, 3, false}, {15, 15, false}, {1, 0, false}, {0, 7, true}, {0, 0, true},
    };
    for (const Case &c : cases) {
        // Cleared before each click, so a flag left by the row before cannot pass for this one's.
        Refresh_Instructor_Params = 0;
        Click_Cell(c.station, c.group);
        EXPECT_EQ(PC_Group_number[c.station], c.group) << c.station;
        EXPECT_EQ(Refresh_Instructor_Params != 0, c.refreshesInstructorParams) << c.station;
    }
    // The cell that already shows the station's icon: nothing changes, and
    // station 0 still asks the instructor parameters to reload.
    window->Timer1_Timer();
    const auto before = Groups();
    Refresh_Instructor_Params = 0;
    Click_Cell(0, 0);
    Click_Cell(5, 3);
    EXPECT_EQ(Groups(), before);
    EXPECT_EQ(Refresh_Instructor_Params, VB_True);
}

TEST_F(GroupConfig, ButtonsRegroupTheStudentsAndLeaveTheInstructorStation)
{
    // The buttons are named by member pointer because the window itself exists only while a test
    // runs; groupOf gives the group expected for station n.
    struct Case {
        QPushButton *frm_config_NEW::*button;
        const char *caption;
        int (*groupOf)(int n);
    };
    const Case cases[] = {
        {&frm_config_NEW::GROUP_0_cmd, "ALL IN GROUP 0", [](int) { return 0; }},
        {&frm_config_NEW::GROUP_1_cmd, "ALL IN GROUP 1", [](int) { return 1; }},
        {&frm_config_NEW::GROUP_n_cmd, "ALL IN OWN GROUP", [](int n) { return n; }},
    };
    for (const Case &c : cases) {
        // As 7 and 16 share no factor, this spreads the stations over all sixteen groups: station
        // 1 in 7, station 2 in 14, station 3 in 5.
        for (int n = 0; n < 16; ++n)
            PC_Group_number[n] = int16_t((n * 7) % 16);
        // None of the buttons would give station 0 group 3, so any write to its entry would show.
        PC_Group_number[0] = 3;
        QPushButton *button = window->*c.button;
        EXPECT_EQ(button->text(), c.caption);
        Click(button);
        EXPECT_EQ(PC_Group_number[0], 3) << c.caption;
        for (int n = 1; n < 16; ++n)
            EXPECT_EQ(PC_Group_number[n], c.groupOf(n)) << c.caption << " station " << n;
    }
}

TEST_F(GroupConfig, AfterAllInOwnGroupEachStudentLeadsItsGroup)
{
    Click(window->GROUP_n_cmd);
    // PC_Group_Hosts is derived from the group numbers, so it is read only after a rebuild.
    Rebuild_Group_Tables();
    for (int n = 1; n < 16; ++n)
        EXPECT_EQ(PC_Group_Hosts[n], n) << n;
    Click(window->GROUP_1_cmd);
    Rebuild_Group_Tables();
    // With all students in group 1, station 1 leads it; the others lead nothing, which the table
    // shows as 0.
    EXPECT_EQ(PC_Group_Hosts[1], 1);
    for (int n = 2; n < 16; ++n)
        EXPECT_EQ(PC_Group_Hosts[n], 0) << n;
}

TEST_F(GroupConfig, GridFollowsTheTableAndTheConnections)
{
    // Puts each station in a row of its own, from station 0 in row 15 to station 15 in row 0, so a
    // mix-up of rows and columns would show.
    for (int n = 0; n < 16; ++n)
        PC_Group_number[n] = int16_t(15 - n);
    PC_is_CONNECTED[0] = 0; // station 0 is always drawn networked
    PC_is_CONNECTED[4] = -1;
    window->Timer1_Timer();
    // The expected icons are made at the cell's size, since the comparison is of whole images.
    const QImage net = Networked_Station_Icon(window->PC[0][0]->size()).toImage();
    const QImage alone = Alone_Station_Icon(window->PC[0][0]->size()).toImage();
    for (int n = 0; n < 16; ++n) {
        // Asserted before the picture is read, because the next line takes it from this very cell.
        ASSERT_EQ(Icon_Row(n), 15 - n) << n;
        const QImage shown = window->PC[n][15 - n]->Picture().toImage();
        EXPECT_EQ(shown, (n == 0 || n == 4) ? net : alone) << n;
    }
    // A link that reports an error draws the station alone again; a click
    // moves the icon at the next refresh.
    PC_is_CONNECTED[4] = 0;
    // The click writes the table only; the icon moves and changes its look together at the refresh
    // below.
    Click_Cell(4, 2);
    window->Timer1_Timer();
    EXPECT_EQ(Icon_Row(4), 2);
    EXPECT_EQ(window->PC[4][2]->Picture().toImage(), alone);

    EXPECT_EQ(window->PC_label[0]->text(), "INSTR PC00");
    EXPECT_EQ(window->PC_label[7]->text(), "        PC07");
    EXPECT_TRUE(window->PC_label[15]->isVisible());
    EXPECT_TRUE(window->windowTitle().isEmpty());
    // The title bar shows nothing, not the program's name in its place.
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->title(), QStringLiteral(" "));
    Save_Screenshot(window, "frm_config_NEW");
}

TEST_F(GroupConfig, CellsKeepTheirSpacingWithGroupZeroSetApart)
{
    // Reads the geometry in twips, the unit of the expected distances; each check allows 15 either
    // way.
    auto cell = [this](int n, int g) { return Get_Twips(window->PC[n][g]); };
    EXPECT_NEAR(cell(1, 5).Left - cell(0, 5).Left, 600, 15);
    // Measured across the whole grid with the same tolerance, so rounding must not add up from
    // column to column: 15 * 600 = 9000.
    EXPECT_NEAR(cell(15, 5).Left - cell(0, 5).Left, 15 * 600, 15);
    // Row 1 lies below row 2, so group numbers rise towards the top of the window.
    EXPECT_NEAR(cell(3, 1).Top - cell(3, 2).Top, 540, 15);
    EXPECT_NEAR(cell(3, 1).Top - cell(3, 15).Top, 14 * 540, 15);
    // Group 0 sits at the bottom, 780 below group 1 instead of 540, which leaves 240 more between
    // them.
    EXPECT_NEAR(cell(3, 0).Top - cell(3, 1).Top, 780, 15);
    // With 600 by 540 between cells, a cell of 555 by 495 leaves a gap of 45 in both directions.
    EXPECT_NEAR(cell(3, 0).Width, 555, 15);
    EXPECT_NEAR(cell(3, 0).Height, 495, 15);
    // Each circle on its cell's corner, behind the cell.
    for (int g : {0, 9}) {
        const TwipsRect c = Get_Twips(window->PC_shape[6][g]);
        EXPECT_NEAR(c.Left, cell(6, g).Left, 15);
        EXPECT_NEAR(c.Top, cell(6, g).Top, 15);
    }
    // The circle is a sibling of the cell, not its child. At the cell's centre the parent must
    // find the cell on top, or the circle would take the clicks.
    EXPECT_EQ(window->PC[6][9]->childAt(10, 10), nullptr);
    const QPoint centre = window->PC[6][9]->geometry().center();
    EXPECT_EQ(window->PC[6][9]->parentWidget()->childAt(centre), window->PC[6][9]);
}

TEST_F(GroupConfig, CancelRightAfterAClickKeepsTheAssignment)
{
    Click_Cell(9, 4);
    // The click has already written the table, so closing with this button has nothing left to
    // save and takes nothing back.
    Click(window->Command2);
    EXPECT_EQ(PC_Group_number[9], 4);
    // The window is gone from the panels at this point, so the test reads only the table and the
    // lookup by name.
    EXPECT_EQ(Panel("frm_config_NEW"), nullptr);
}

} // namespace
