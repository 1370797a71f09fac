// The burner panel and its permissive panels on a student station whose
// copy of the LNG plant is on a laden voyage, burning gas in all four
// burners (with LNGSIM_SCREENSHOT_DIR set, each is also saved as a picture).
#include "LNG_Panel_Fixture.h"

#include "BOP_Panel.h"
#include "Laden_Voyage.h"
#include "N2_Purge_Permissives.h"
#include "Screenshots.h"
#include "Start_Burner_Permissives.h"

#include <QLabel>
#include <QPushButton>

class LNG_Panels_At_Work : public LNG_Panel_Fixture
{
protected:
    void SetUp() override
    {
        LNG_Panel_Fixture::SetUp();
        Laden_Voyage(0);
    }
};

TEST_F(LNG_Panels_At_Work, TheBurnerPanelShowsGasInAllFourBurners)
{
    ASSERT_TRUE(Gas_Flame[1] && Gas_Flame[2] && Gas_Flame[3] && Gas_Flame[4]);
    auto *panel = Open<BOP_Panel>("BOP_Panel");
    ASSERT_NE(panel, nullptr);
    Refresh(panel, 2);
    emit panel->Timer3->fired();
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Control<Shape>(panel, "BNR_shape_GAS", i)->FillColor(), BOP_Panel::Green);
        EXPECT_EQ(Control<Shape>(panel, "BNR_shape_FO", i)->FillColor(), BOP_Panel::Green);
        EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "BNR_ON_cmd", i)), BOP_Panel::Green);
    }
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "B_AUTO_cmd", k)),
                  BOP_Panel::Light_Magenta);
        EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "DUAL_mode_cmd", k)),
                  BOP_Panel::Ochre);
        EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "FG_EMERG_Open_cmd", k)),
                  BOP_Panel::Green);
        EXPECT_EQ(Control<QLabel>(panel, "V_fuel_pos", k)->text(), QStringLiteral("62 %"));
    }
    EXPECT_EQ(Get_BackColor(Control<QPushButton>(panel, "MGV_Open_cmd")), BOP_Panel::Green);
    Save_Screenshot(panel, "BOP_laden_voyage");
}

TEST_F(LNG_Panels_At_Work, ThePermissivePanelsShowTheVoyagesConditions)
{
    auto *purge = Open<N2_Purge_Permissives>("N2_Purge_Permissives");
    Refresh(purge);
    // Burners alight: "FG Burner Flame Not Detected" fails for each.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Control<Shape>(purge, "BNR_Purge_Permissive", 8 * (i - 1))->FillColor(),
                  0x0000FF)
            << i;
    Save_Screenshot(purge, "N2_Purge_Permissives_laden_voyage");
    auto *start = Open<Start_Burner_Permissives>("Start_Burner_Permissives");
    Refresh(start);
    // The master gas valve is open, and conditions 14 and 15 always hold.
    for (int i = 1; i <= 4; ++i) {
        for (int c : {1, 14, 15})
            EXPECT_EQ(Control<Shape>(start, "BNR_Start_Permissive", 15 * (i - 1) + c - 1)
                          ->FillColor(),
                      0x00FF00)
                << i << " " << c;
    }
    Save_Screenshot(start, "Start_Burner_Permissives_laden_voyage");
}
