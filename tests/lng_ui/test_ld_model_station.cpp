// The LD compressor panel on the station that runs the model, over the
// stand-in model at sea and the LNG plant from its cold state: a start
// against closed valves trips the compressor, the resets clear the trip
// buttons, and standby with both valves open starts the compressor
// at the next step, the header being far below its start pressure.
#include "LNG_Model_Station.h"

#include "LD_Compressor.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

class LD_Model_Station : public LNG_Model_Station<LD_Compressor>
{
protected:
    void Click(const char *name, int index = -1)
    {
        QTest::mouseClick(Control<QWidget>(panel, name, index), Qt::LeftButton);
    }
    int32_t Back(const char *name, int index) const
    {
        return Get_BackColor(Control<QWidget>(panel, name, index));
    }
    void Open_Valve(int v)
    {
        Click("BV", v);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        ASSERT_NE(popup, nullptr) << v;
        QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    }
};

TEST_F(LD_Model_Station, AStartFromColdTripsAndStandbyWithOpenValvesStartsAtTheNextStep)
{
    constexpr int32_t Face = VB_Button_Face;
    using P = LD_Compressor;
    Half_Second();
    ASSERT_EQ(LD_State[1], 0);
    ASSERT_EQ(LNG_Valve_State[53], 0);
    EXPECT_EQ(Back("LD_stop", 1), P::Red);
    EXPECT_EQ(Back("LP_Trip", 1), Face);
    EXPECT_EQ(Control<QLabel>(panel, "P_A_lbl", 3)->text(), "101.325 kPa A");
    EXPECT_EQ(Control<QLabel>(panel, "T_C_lbl", 1)->text(), QStringLiteral("20.000\u00B0C"));

    // START against closed valves: running until the next step trips it.
    Click("LD_start", 1);
    EXPECT_EQ(LD_State[1], 3);
    Refresh(panel);
    EXPECT_EQ(Back("LD_start", 1), P::Green);
    Half_Second();
    EXPECT_EQ(LD_State[1], 0);
    EXPECT_EQ(Back("LP_Trip", 1), P::Red);
    EXPECT_EQ(Back("HP_Trip", 1), P::Red);
    EXPECT_EQ(Back("LD_stop", 1), P::Red);
    EXPECT_EQ(Back("LD_start", 1), Face);
    EXPECT_EQ(Back("LP_Trip", 2), Face) << "the other compressor stopped all along";

    Click("LP_Trip", 1);
    Click("HP_Trip", 1);
    Half_Second();
    EXPECT_EQ(Back("LP_Trip", 1), Face);
    EXPECT_EQ(Back("HP_Trip", 1), Face);

    // S/B with a valve closed: refused, the colours stay.
    Click("LD_sby", 1);
    Half_Second();
    EXPECT_EQ(LD_State[1], 0);
    EXPECT_EQ(Back("LD_sby", 1), Face);

    Open_Valve(53);
    Open_Valve(55);
    Unload_Panel(QStringLiteral("Valve_Control"));
    ASSERT_TRUE(Run_Until([] { return LNG_Valve_State[53] == 3 && LNG_Valve_State[55] == 3; },
                          120));
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "BV", 55)->ColourOpen(), RGB(0, 250, 0));

    Click("LD_sby", 1);
    ASSERT_EQ(LD_State[1], 2);
    Refresh(panel);
    EXPECT_EQ(Back("LD_stop", 1), P::Red);
    EXPECT_EQ(Back("LD_sby", 1), P::Yellow);
    EXPECT_EQ(Back("LD_start", 1), Face);

    // The next step: node 3 far below 150 kPa starts it from standby.
    ASSERT_LT(Gas_Node_Pressure[3], 150.0f);
    Half_Second();
    ASSERT_EQ(LD_State[1], 1);
    EXPECT_EQ(Back("LD_start", 1), P::Green);
    EXPECT_EQ(Back("LD_sby", 1), P::Yellow);
    EXPECT_EQ(Back("LD_stop", 1), Face);

    // S/B on a running compressor changes nothing.
    Click("LD_sby", 1);
    EXPECT_EQ(LD_State[1], 1);
}
