// What the steam model and the alarm scan take from the LNG plant.
#include "LNGModel.h"
#include "LNGState.h"

#include <gtest/gtest.h>

TEST(LNGPlant, HandsTheSteamModelItsThirteenValuesInOrder) {
    Init_LNG_Model();
    Gas_Vent_LEL[1] = 11;
    Gas_Vent_LEL[2] = 12;
    Gas_Hood_LEL[1] = 13;
    Gas_Hood_LEL[2] = 14;
    LNG_Valve_State[65] = 3;
    Run_LNG_Model(); // the leak settings mirror the detector readings
    // The step recomputes the flows, the burners' heat and the dump flows;
    // these stand for a step's results.
    Gas_Flow[4] = 1.5f;
    Gas_Flow[5] = 2.5f;
    Dump_Steam_Flow[1] = 7;
    Dump_Steam_Flow[2] = 8;
    for (int b = 1; b <= 4; ++b)
        Burner_Gas_Heat[b] = 10.0f * b;
    float vars[14];
    std::fill(std::begin(vars), std::end(vars), -1.0f);
    Fill_LNG_VARS(vars);
    const float expected[14] = {-1, 1.5f, 2.5f, 10, 20, 30, 40, 7, 8, 11, 12, 13, 14, 3};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(vars[i], expected[i]) << i;
    Init_LNG_Model();
}

TEST(LNGPlant, GasDetectorsAlarmAboveThirtyAndTripAboveFiftyPercent) {
    Init_LNG_Model();
    struct Reading {
        float lel;
        int16_t alarm, trip;
    };
    for (const Reading r : {Reading{30, 0, 0}, Reading{30.5f, -1, 0}, Reading{50, -1, 0},
                            Reading{50.5f, -1, -1}}) {
        Gas_Hood_LEL[2] = r.lel;
        Run_LNG_Model();
        EXPECT_EQ(Gas_Hood_Alarm[2], r.alarm) << r.lel;
        EXPECT_EQ(Gas_Hood_Trip[2], r.trip) << r.lel;
    }
    Gas_Hood_LEL[2] = 0;
    Init_LNG_Model();
}
