#pragma once
// A running LNG plant for the network, purge and ledger tests: the cold start
// in a scratch installation, ambient 20 degrees C, the extraction fans'
// supply on (without it the fans of slot 30 stop and the master fuel-gas
// trip shuts the master gas valve), the mass books at zero, and valves put
// straight at an end position.
#include "LNG_Test_Support.h"

#include <initializer_list>

// The State_String character of the extraction fans' supply: "1" lets them run.
constexpr int Fans_Supply_Item = 468;

class LNG_Plant_Test : public LNG_Store_Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Valves fully open (state 3, travel 2.0) or closed, with no command pending.
void Put_Open(std::initializer_list<int> valves);
void Put_Closed(std::initializer_list<int> valves);

// Every value of gas nodes 1..6, the flows and the compressors is finite,
// and every node pressure and mass positive.
::testing::AssertionResult Network_Sound();
