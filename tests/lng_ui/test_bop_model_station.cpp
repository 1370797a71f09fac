// The Burner Operation Panel on the station that runs the model, over the
// stand-in model at sea and the LNG plant from its cold state: the
// main-line purge from the panel's buttons, its trip-cause lamp, its purged
// label and the shading of the main line.
#include "LNG_Model_Station.h"

#include "BOP_Panel.h"
#include "LNGValves.h"
#include "N2_Purge_Permissives.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class BOP_Model_Station : public LNG_Model_Station<BOP_Panel>
{
protected:
    // Half a second of the host, then the panel's shading.
    void Half_Second() override
    {
        LNG_Model_Station::Half_Second();
        emit panel->Timer3->fired();
    }
    void Click(const char *name)
    {
        QTest::mouseClick(Control<QPushButton>(panel, name), Qt::LeftButton);
    }
    int32_t Back(const char *name, int index = -1) const
    {
        return Get_BackColor(Control<QWidget>(panel, name, index));
    }
};

TEST_F(BOP_Model_Station, TheMainLinePurgeRunsFromTheN2SupplyToPurged)
{
    using P = BOP_Panel;
    Half_Second();
    ASSERT_EQ(LNG_Valve_State[17], 0);
    EXPECT_EQ(Back("ML_Purged"), P::Mid_Green);
    EXPECT_EQ(Control<Line>(panel, "Main_Line", 0)->BorderColor(), RGB(255, 255, 0));
    // The stand-in at sea: oil flames and open air registers, no igniters.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Control<Shape>(panel, "BNR_shape_FO", i)->FillColor(), P::Green);
        EXPECT_EQ(Control<Shape>(panel, "Air_Reg_shape", i)->FillColor(), P::Green);
        EXPECT_EQ(Control<Shape>(panel, "Ignition_Shape", i)->FillColor(), P::Dark_Grey);
        EXPECT_EQ(Control<Shape>(panel, "BNR_shape_GAS", i)->FillColor(), P::Red);
    }
    EXPECT_EQ(Control<QLabel>(panel, "V_fuel_pos", 2)->text(), QStringLiteral("62 %"));

    // No N2 yet: the purge is not permitted and the click does nothing.
    Click("N2_PURGE_main_line");
    Half_Second();
    EXPECT_EQ(Main_Line_Purge_Active, 0);

    Click("N2_Open");
    ASSERT_TRUE(Run_Until([] { return LNG_Valve_State[17] == 3 && Main_Line_Purge_Permitted; },
                          20));
    EXPECT_EQ(Back("N2_Open"), P::Green);
    Click("N2_PURGE_main_line");
    EXPECT_NE(Main_Line_Purge_Active, 0);
    Half_Second();
    EXPECT_EQ(Back("N2_PURGE_main_line"), P::Green);

    // While the main-line N2 valve passes, master cause 2 lights; it stays
    // latched after the purge.
    bool lampWhilePassing = false, midPurgeSaved = false;
    ASSERT_TRUE(Run_Until(
        [&] {
            if (LNG_Valve_Passing(18) && Back("Master_FG_Trip_cmd", 2) == P::Red)
                lampWhilePassing = true;
            if (!midPurgeSaved && Main_Line_Purge_Percent >= 50) {
                Save_Screenshot(panel, "BOP_mid_purge");
                midPurgeSaved = true;
            }
            return Main_Line_Purged != 0;
        },
        60));
    EXPECT_TRUE(lampWhilePassing);
    Half_Second();
    EXPECT_EQ(Main_Line_Purge_Active, 0);
    EXPECT_EQ(LNG_Valve_State[18], 0);
    EXPECT_EQ(Back("ML_Purged"), P::Green);
    EXPECT_EQ(Back("N2_PURGE_main_line"), P::Dark_Green);
    EXPECT_EQ(Main_Line_Purge_Percent, 99.0f);
    for (int n = 0; n <= 3; ++n)
        EXPECT_EQ(Control<Line>(panel, "Main_Line", n)->BorderColor(), RGB(3, 3, 0)) << n;
    EXPECT_EQ(Back("Master_FG_Trip_cmd", 2), P::Red);
    EXPECT_EQ(Back("MGV_Trip_cmd"), P::Red);

    Click("MGV_Trip_cmd");
    Half_Second();
    EXPECT_EQ(Back("Master_FG_Trip_cmd", 2), P::Dark_Red);

    // The permissive lamps follow the same plant.
    auto *permissives = Open<N2_Purge_Permissives>("N2_Purge_Permissives");
    Refresh(permissives);
    EXPECT_EQ(Control<Shape>(permissives, "ML_Purge_Permissive", 9)->FillColor(), 0x00FF00);
    EXPECT_EQ(Control<Shape>(permissives, "ML_Purge_Permissive", 0)->FillColor(), 0x00FF00);
}
