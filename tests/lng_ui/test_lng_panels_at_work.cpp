// The burner panel, its permissive panels, the LD compressor panel and the
// flow controller faceplates on a student station whose copy of the LNG
// plant is on a laden voyage, burning gas in all four burners (with
// LNGSIM_SCREENSHOT_DIR set, each is also saved as a picture).
#include "LNG_Panel_Fixture.h"

#include "BOG_Faceplate.h"
#include "BOP_Panel.h"
#include "EdgeGaugectl.h"
#include "LD_Compressor.h"
#include "Laden_Voyage.h"
#include "N2_Purge_Permissives.h"
#include "Screenshots.h"
#include "Start_Burner_Permissives.h"
#include "TamskValveV1_2.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>

// Puts the plant on a laden voyage, opens operator panels over it and checks what their controls
// show. The working fixture runs the base set-up first and then the voyage, so its tests start
// from the same plant state. A test opens its panel, refreshes it so that it draws the plant's
// globals, and reads back colours, texts and gauge values. Some tests then write new values
// straight into the globals and refresh again, with no model tick between. The second fixture
// leaves the voyage out, for a test that starts the plant cold.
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
    // The greens below mean something only with the flames lit, so a voyage that leaves a burner
    // out stops the test here.
    ASSERT_TRUE(Gas_Flame[1] && Gas_Flame[2] && Gas_Flame[3] && Gas_Flame[4]);
    auto *panel = Open<BOP_Panel>("BOP_Panel");
    ASSERT_NE(panel, nullptr);
    Refresh(panel, 2);
    // Emitting the signal by hand runs what is connected to Timer3 at once, without waiting for
    // real time.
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
    // The lights stand in one array, eight to a burner, so burners 1 to 4 have their first light
    // at 0, 8, 16 and 24.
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
        // Fifteen lights to a burner, with conditions counted from 1: burner 2's condition 14 is
        // light 15 + 14 - 1 = 28.
        for (int c : {1, 14, 15})
            EXPECT_EQ(Control<Shape>(start, "BNR_Start_Permissive", 15 * (i - 1) + c - 1)
                          ->FillColor(),
                      0x00FF00)
                << i << " " << c;
    }
    Save_Screenshot(start, "Start_Burner_Permissives_laden_voyage");
}

TEST_F(LNG_Panels_At_Work, TheCompressorPanelShowsCompressor1RunningAnd2FromStandby)
{
    // The voyage put compressor 2 on standby, and the header's demand has
    // started it: START green with S/B yellow.
    ASSERT_EQ(LD_State[1], 3);
    ASSERT_EQ(LD_State[2], 1);
    auto *panel = Open<LD_Compressor>("LD_Compressor");
    ASSERT_NE(panel, nullptr);
    Refresh(panel);
    // Asking for a plain QWidget lets one helper read buttons of different names; n is the
    // compressor's number in the control array.
    auto back = [panel](const char *name, int n) {
        return Get_BackColor(Control<QWidget>(panel, name, n));
    };
    EXPECT_EQ(back("LD_start", 1), LD_Compressor::Green);
    // States 3 and 1 both give a green START, so S/B is what tells the two compressors apart here.
    EXPECT_EQ(back("LD_sby", 1), VB_Button_Face);
    EXPECT_EQ(back("LD_start", 2), LD_Compressor::Green);
    EXPECT_EQ(back("LD_sby", 2), LD_Compressor::Yellow);
    EXPECT_EQ(back("LP_Trip", 1), VB_Button_Face);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 53)->ColourOpen(), RGB(0, 250, 0));
    Save_Screenshot(panel, "LD_Compressors_laden_voyage");

    // Compressor 2 back on standby, as this copy shows it until it starts.
    LD_State[2] = 2;
    // The state was written directly, so the panel shows it only after this refresh; S/B stays
    // yellow while START goes grey and STOP red.
    Refresh(panel);
    EXPECT_EQ(back("LD_start", 2), VB_Button_Face);
    EXPECT_EQ(back("LD_stop", 2), LD_Compressor::Red);
    EXPECT_EQ(back("LD_sby", 2), LD_Compressor::Yellow);
    Save_Screenshot(panel, "LD_Compressors_laden_voyage_2_standby");
}

TEST_F(LNG_Panels_At_Work, TheFaceplatesShowTheFlowInAutoAndTheValveInMan)
{
    auto *stbd = Open<BOG_Faceplate>("Controller_BOG_STBD");
    auto *port = Open<BOG_Faceplate>("Controller_BOG_PORT");
    ASSERT_TRUE(stbd && port);
    Refresh(stbd);
    Refresh(port);
    for (BOG_Faceplate *f : {stbd, port}) {
        const int k = f->BOG().k;
        SCOPED_TRACE(k);
        EXPECT_EQ(f->EdgeGaugectl1->Title(), "kg/s");
        // The gauges run from 0 to 255, so half scale is 127.5.
        EXPECT_FLOAT_EQ(f->EdgeGaugectl1->Value(), 0.5f * 255);
        // Flow readings for the faceplates begin after item 3: k = 1 reads Gas_Flow[4].
        EXPECT_EQ(f->EdgeGaugectl2->Value(), BOG_Faceplate::Flow_Gauge_Value(Gas_Flow[3 + k]));
        // Without this, a dead flow would pass the line above with zero on both sides.
        EXPECT_GT(f->EdgeGaugectl2->Value(), 0);
    }
    Save_Screenshot(stbd, "BOG_Controller_STBD_auto");
    Save_Screenshot(port, "BOG_Controller_PORT_auto");
    // Both controllers go to manual together; the first gauge's title then changes from kg/s to %.
    BOG_Auto[1] = BOG_Auto[2] = 0;
    BOG_Manual_Output[1] = BOG_Manual_Output[2] = 0.4f;
    Refresh(stbd);
    Refresh(port);
    for (BOG_Faceplate *f : {stbd, port}) {
        const int k = f->BOG().k;
        EXPECT_EQ(f->EdgeGaugectl1->Title(), "%");
        // The valve position is in percent, so 40 gives 40 * 2.55 = 102; the clamp keeps the
        // expected value on the gauge's scale.
        EXPECT_FLOAT_EQ(f->EdgeGaugectl2->Value(),
                        std::clamp(BOG_Valve_Position[k] * 2.55f, 0.0f, 255.0f));
    }
    Save_Screenshot(stbd, "BOG_Controller_STBD_man");
    Save_Screenshot(port, "BOG_Controller_PORT_man");
}

// No SetUp of its own: the test calls the cold start itself, before the panel opens.
class LNG_Panels_Cold : public LNG_Panel_Fixture
{
};

TEST_F(LNG_Panels_Cold, TheCompressorPanelShowsTheColdPlant)
{
    LNG_Cold_Start(0);
    auto *panel = Open<LD_Compressor>("LD_Compressor");
    ASSERT_NE(panel, nullptr);
    Refresh(panel);
    // 101.325 kPa absolute is one standard atmosphere.
    EXPECT_EQ(Control<QLabel>(panel, "P_A_lbl", 1)->text(), "101.325 kPa A");
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "LD_stop", 1)), LD_Compressor::Red);
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 53)->ColourOpen(), RGB(255, 0, 0));
    Save_Screenshot(panel, "LD_Compressors_cold");
}
