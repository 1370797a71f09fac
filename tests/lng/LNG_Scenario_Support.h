#pragma once
// The whole LNG plant driven as the program drives it, for scenarios over
// simulated hours: the steam side it reads (reals, integers, logicals and
// State_String character 468) from one table, the fuel-oil burners of the
// model library played by a stub behind the recording fake model, and the
// host's timers as plain loops: every 0.5 s five 100 ms control calls and
// one model step, after which the step's thirteen values go to LNG_VARS as
// the host hands them to the model library.
#include "LNG_Burner_Support.h"

#include <functional>
#include <vector>

// One value of the steam side the LNG plant reads.
struct Steam_Value {
    enum Kind { Real, Integer, Logical } kind;
    int element;
    float value;
};

// The steam side at sea, full away, both boilers firing oil on both burners:
// ambient, control air, the BOG heater's steam, the desuperheated steam and
// the condenser, the boilers' demands and oil valves with their controllers
// in AUTO, the oil flames, and none of the model library's boiler trips.
const std::vector<Steam_Value> &Steam_At_Sea();

class LNG_Scenario_Test : public LNG_Burner_Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Half a second of the host: the oil burners act on the push buttons of
    // the previous step (START lights, STOP puts out the oil flame), then
    // five control calls, one model step and LNG_VARS.
    void Half_Second();
    // Half-seconds for that long (s) of simulated time; check() after each
    // returns false to stop early. False when check() stopped it.
    bool Run_For(double seconds, const std::function<bool()> &check = {});
    // Half-seconds until done() holds, for at most seconds; false if never.
    bool Run_Until(const std::function<bool()> &done, double seconds);

    // Every oil-burner push button pressed so far, in order.
    std::vector<int16_t> oilInputs;

private:
    std::vector<uint8_t> m_logicals;
    char m_fansSupply = 0;
};

// Every real of the LNG store is finite (the snapshot layout walked whole).
::testing::AssertionResult LNG_Store_Finite();

// kg: the most that one balance pass can round away in the single masses of
// the five stepped gas nodes, half a unit in the last place of each.
double Node_Resolution();
