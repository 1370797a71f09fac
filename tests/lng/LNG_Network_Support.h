#pragma once
// A running LNG plant for the network, purge and ledger tests: the cold start
// in a scratch installation, ambient 20 degrees C, the mass books at zero,
// and valves put straight at an end position.
#include "LNG_Test_Support.h"

#include <initializer_list>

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
