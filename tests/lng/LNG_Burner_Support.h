#pragma once
// The running LNG plant of LNG_Plant_Test on the station that runs the model,
// for the burner, flow-controller and steam-dump tests: the steam side's
// arrays that these read (STEAM_reals, STEAM_integers, FO_Flame) come back as
// they were after each test, and a recording model library takes the oil
// burners' push buttons.
#include "FakeModel.h"
#include "LNG_Network_Support.h"

#include <vector>

class LNG_Burner_Test : public LNG_Plant_Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Control air for the BOG valves: 5 bar and valve 14 open.
    void Give_Control_Air();
    // The push buttons pressed since the last call, in order.
    std::vector<int16_t> Pressed();

    FakeModel model;

private:
    std::vector<float> m_reals;
    std::vector<int16_t> m_integers;
    std::vector<int16_t> m_foFlames;
    int16_t m_running = 0;
};
