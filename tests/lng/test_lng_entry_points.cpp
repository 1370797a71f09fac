// What the steam model and the alarm scan take from the LNG plant.
#include "LNGBlocks.h"
#include "LNGModel.h"
#include "LNGState.h"

#include <gtest/gtest.h>

TEST(LNGPlant, HandsTheSteamModelItsThirteenValuesInOrder) {
    Init_LNG_Model();
    // The readings' commands hand them on as the leak settings.
    for (int16_t n = 5; n <= 8; ++n)
        Apply_LNG_Real(n, 6.0f + n);
    LNG_Valve_State[65] = 3;
    Run_LNG_Model();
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
