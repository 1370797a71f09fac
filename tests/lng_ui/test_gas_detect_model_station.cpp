// The gas detection and steam dump panels on the station that runs the
// model, over the stand-in model at sea and the LNG plant from its cold
// state: a leak slider lights its lamps at the next LNG step at the
// thresholds and not below, a START runs the fan the plant's supply allows,
// and the dump panel shows the stand-in's condenser and pumps.
#include "LNG_Model_Station.h"

#include "Gas_Detect.h"
#include "Steam_Dump.h"
#include "TamskValveV1_2.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>

class Gas_Model_Station : public LNG_Model_Station<Gas_Detect>
{
protected:
    void SetUp() override
    {
        LNG_Model_Station::SetUp();
        if (HasFatalFailure())
            return;
        Tick(8); // past the ticks after a reset in which the LNG model rests
        Refresh(panel);
    }
    // Two model ticks (one LNG step), then the panel's refresh.
    void Step()
    {
        Tick(2);
        Refresh(panel);
    }
    int32_t Lamp(const char *name, int i) const
    {
        return Control<Shape>(panel, name, i)->FillColor();
    }
};

TEST_F(Gas_Model_Station, ALeakLightsTheAlarmLampFromThirtyAndTheTripLampFromFifty)
{
    constexpr int32_t R = Gas_Detect::Red, DR = Gas_Detect::Dark_Red;
    const struct {
        const char *slider;
        int index;
        const char *alarm, *trip;
        int value;
        int32_t alarmLamp, tripLamp;
    } cases[] = {
        {"Vent_slider", 1, "Gas_Vent_Alarm", "Gas_Vent_Trip", 29, DR, DR},
        {"Vent_slider", 1, "Gas_Vent_Alarm", "Gas_Vent_Trip", 30, R, DR},
        {"Vent_slider", 1, "Gas_Vent_Alarm", "Gas_Vent_Trip", 49, R, DR},
        {"Vent_slider", 1, "Gas_Vent_Alarm", "Gas_Vent_Trip", 50, R, R},
        {"Vent_slider", 1, "Gas_Vent_Alarm", "Gas_Vent_Trip", 0, DR, DR},
        {"Hood_slider", 2, "Gas_Hood_Alarm", "Gas_Hood_Trip", 30, R, DR},
        {"Hood_slider", 2, "Gas_Hood_Alarm", "Gas_Hood_Trip", 50, R, R},
    };
    int32_t shownAlarm = DR, shownTrip = DR; // the lamps of the detector moved last
    const char *last = "";
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.slider << "(" << c.index << ") " << c.value);
        if (QLatin1String(last) != QLatin1String(c.alarm))
            shownAlarm = shownTrip = DR;
        last = c.alarm;
        Control<QSlider>(panel, c.slider, c.index)->setValue(c.value);
        EXPECT_EQ(Pressed(), QStringList{}) << "applied here, not sent";
        Refresh(panel);
        EXPECT_EQ(Lamp(c.alarm, c.index), shownAlarm) << "not before the step";
        EXPECT_EQ(Lamp(c.trip, c.index), shownTrip);
        Step();
        EXPECT_EQ(Lamp(c.alarm, c.index), c.alarmLamp);
        EXPECT_EQ(Lamp(c.trip, c.index), c.tripLamp);
        shownAlarm = c.alarmLamp;
        shownTrip = c.tripLamp;
    }
    EXPECT_EQ(Lamp("Gas_Vent_Alarm", 2), DR) << "the other detectors stay dark";
    EXPECT_EQ(Lamp("Gas_Hood_Alarm", 1), DR);
}

TEST_F(Gas_Model_Station, StopAndStartActHereAndTheStandInsSupplyKeepsTheFanRunning)
{
    ASSERT_EQ(State_Char(468), '1');
    Click_Control(panel, "Hood_Fan_Stop_cmd", 2);
    EXPECT_EQ(Hood_Fan_Running[2], 0) << "at once on the model station";
    Step();
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Hood_Fan_Stop_cmd", 2)), Gas_Detect::Red);
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Hood_Fan_Start_cmd", 2)),
              Gas_Detect::Dark_Green);
    Click_Control(panel, "Hood_Fan_Start_cmd", 2);
    EXPECT_NE(Hood_Fan_Running[2], 0);
    Step();
    EXPECT_NE(Hood_Fan_Running[2], 0) << "supplied: the step leaves it running";
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Hood_Fan_Start_cmd", 2)), Gas_Detect::Green);
    EXPECT_EQ(Pressed(), QStringList{});
}

TEST_F(Gas_Model_Station, TheDumpPanelShowsTheStandInsCondenserAndPumpsAtSea)
{
    auto *dump = Open<Steam_Dump>("Steam_Dump");
    ASSERT_NE(dump, nullptr);
    Tick(2);
    Refresh(dump);
    EXPECT_EQ(Control<QLineEdit>(dump, "P_875_desup_OUT")->text(), "873 psi");
    EXPECT_EQ(Control<Shape>(dump, "DUMP_shape", 0)->FillColor(), Steam_Dump::Red)
        << "both boilers on oil after the reset";
    EXPECT_EQ(Control<Shape>(dump, "DUMP_shape", 1)->FillColor(), Steam_Dump::Green);
    EXPECT_EQ(Control<Shape>(dump, "DUMP_shape", 2)->FillColor(), Steam_Dump::Green);
    EXPECT_EQ(Control<TamskValveV1_2>(dump, "Hotwell_tank")->Level(), 52);
    EXPECT_EQ(Pump_State[23], 3) << "running";
    EXPECT_EQ(Pump_State[24], 1) << "on standby";
    EXPECT_EQ(Get_BackColor(Control<QWidget>(dump, "ONpump", 2)), 0x00FF00);
    EXPECT_EQ(Get_BackColor(Control<QWidget>(dump, "sbyPUMP", 3)), 0x00FFFF);
}
