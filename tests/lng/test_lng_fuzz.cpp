// Random operation of the LNG plant: valve, compressor, BOG-valve and purge
// commands at random moments, ambient from -20 to 50 degrees C, each fast-time
// mode. Whatever is done, every value stays finite, every pressure positive,
// and the mass books close.
#include "LNG_Network_Support.h"
#include "LNGBlocks.h"
#include "LNGMassLedger.h"
#include "LNGModel.h"
#include "LNGTanks.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

class LNGFuzz : public LNG_Plant_Test
{};

struct Operator {
    std::mt19937 random;

    explicit Operator(unsigned seed) : random(seed) {}

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    float Between(float lo, float hi)
    {
        return std::uniform_real_distribution<float>(lo, hi)(random);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    void Act()
    {
        switch (Pick(0, 9)) {
        case 0: case 1: case 2: case 3:
            Apply_LNG_Valve(int16_t(Pick(0, 65)), Chance(0.6) ? -1 : 0);
            break;
        case 4:
            // Start, stop or standby of either compressor (commands 7..12).
            Apply_LNG_Logical(int16_t(Pick(7, 12)), -1);
            break;
        case 5:
            BOG_Valve_Position[Pick(1, 2)] = Chance(0.2) ? 100.0f : Between(0, 100);
            break;
        case 6:
            STEAM_reals[57] = Between(-20, 50);
            break;
        case 7:
            Apply_LNG_Logical(int16_t(Pick(18, 24)), -1); // a purge, unchecked
            break;
        case 8:
            STEAM_reals[380] = Between(0, 12);
            STEAM_reals[322] = Between(0, 6);
            break;
        default:
            Gas_Flame[Pick(1, 4)] = Chance(0.5) ? -1 : 0;
            break;
        }
    }
};

::testing::AssertionResult Tanks_Sound()
{
    for (int i = 0; i < 4; ++i) {
        const double values[] = {Tank_Liquid_Temp[i], Tank_Liquid_Mass[i], Tank_Pressure[i],
                                 Tank_Vapour_Mass[i], Tank_Vapour_Temp[i], Tank_Header_Flow[i],
                                 Tank_Vent_Flow[i]};
        for (double v : values) {
            if (!std::isfinite(v))
                return ::testing::AssertionFailure() << "tank " << i + 1 << " holds " << v;
        }
        if (!(Tank_Pressure[i] > 0))
            return ::testing::AssertionFailure() << "tank " << i + 1 << " at " << Tank_Pressure[i];
    }
    return ::testing::AssertionSuccess();
}

// kg: the most one pass can round away in the single masses of the five
// nodes, half a unit in the last place of each. A flow smaller than that in
// a pass leaves a node's mass as it was while the books take it.
double Node_Resolution()
{
    double half = 0;
    for (int n : {1, 3, 4, 5, 6}) {
        const float m = Gas_Node_Mass[n];
        half += (std::nextafter(m, INFINITY) - m) / 2.0;
    }
    return half;
}

} // namespace

TEST_F(LNGFuzz, RandomOperationInEveryFastTimeModeKeepsThePlantSoundAndTheBooksClosed)
{
    constexpr int Trials = 120;
    constexpr int Calls = 300;
    double worstShare = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        const unsigned seed = 7919u * unsigned(trial) + 17u;
        SCOPED_TRACE(testing::Message() << "trial " << trial << " seed " << seed);
        Init_LNG_Model();
        Reset_LNG_Ledger();
        Operator op(seed);
        Set_Tank_Temperature(op.Between(-162, -155));
        STEAM_reals[57] = op.Between(-20, 50);
        Fast_Time_Mode = int16_t(trial % 3);
        const double balance = LNG_Mass_Balance();
        const double transit = LNG_Mass_In_Transit();
        double resolution = 0; // kg the single node masses can miss
        for (int call = 0; call < Calls; ++call) {
            while (op.Chance(0.5))
                op.Act();
            if (op.Chance(0.01))
                Fast_Time_Mode = int16_t(op.Pick(0, 2));
            for (int control = 0; control < 5; ++control)
                Run_LNG_Controls();
            const double before = Node_Resolution();
            Run_LNG_Model();
            resolution += LNG_Loop_Count * std::max(before, Node_Resolution());
            ASSERT_TRUE(Network_Sound()) << "call " << call;
            ASSERT_TRUE(Tanks_Sound()) << "call " << call;
        }
        const double unbooked = (LNG_Mass_Balance() - balance)
                                - LNG_Time_Step * (LNG_Mass_In_Transit() - transit);
        const double moved = std::abs(Mass_To_Atmosphere) + Mass_To_Burners + Node_Guard_Mass
                             + Tank_Guard_Mass;
        EXPECT_LT(std::abs(unbooked), 1e-4 * moved + resolution + 1e-6)
            << "moved " << moved << " kg, resolution " << resolution << " kg";
        worstShare = std::max(worstShare, std::abs(unbooked) / (moved + 1));
    }
    RecordProperty("worst_unbooked_share", std::to_string(worstShare));
}
