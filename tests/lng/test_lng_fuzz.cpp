// Random operation of the LNG plant: every LNG command and gas reading (out of
// range and not finite included), valve, compressor, BOG-valve and purge
// commands at random moments, the steam side moving under it (ambient from -20
// to 50 degrees C, control air, the heater's steam, the dump's steam and
// condenser, the boilers' demands, the oil flames and the model library's
// boiler trips, the extraction fans' supply), the oil burners answering their
// push buttons, each fast-time mode, over simulated days. Whatever is done,
// every value stays finite, every pressure positive, and the mass books close.
#include "LNG_Scenario_Support.h"
#include "LNGBlocks.h"
#include "LNGMassLedger.h"
#include "LNGModel.h"
#include "LNGTanks.h"
#include "ModelCycle.h"
#include "PlantArrays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

class LNGFuzz : public LNG_Scenario_Test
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

    // A command number: mostly those in use, sometimes any 16-bit one.
    int16_t Item(int lo, int hi)
    {
        if (Chance(0.05))
            return int16_t(Pick(-32768, 32767));
        return int16_t(Pick(lo, hi));
    }

    // A value as an LNG real may carry: in range, far out, or not finite.
    float Real_Value()
    {
        switch (Pick(0, 9)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return Chance(0.5) ? INFINITY : -INFINITY;
        case 2: return Between(-1e30f, 1e30f);
        case 3: return Between(-200, 200);
        case 4: return std::numeric_limits<float>::denorm_min();
        default: return Between(0, 100) / (Chance(0.5) ? 100.0f : 1.0f);
        }
    }

    void Act()
    {
        switch (Pick(0, 14)) {
        case 0: case 1: case 2: case 3:
            Apply_LNG_Valve(Chance(0.9) ? int16_t(Pick(0, 65)) : Item(-5, 110),
                            Chance(0.6) ? -1 : 0);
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
        case 9:
            Gas_Flame[Pick(1, 4)] = Chance(0.5) ? -1 : 0;
            break;
        case 10:
            // Any LNG logical, with any flag value.
            Apply_LNG_Logical(Item(0, 41), Chance(0.1)   ? int16_t(Pick(1, 5))
                                           : Chance(0.5) ? int16_t(-1)
                                                         : int16_t(0));
            break;
        case 11:
            // Any LNG real: set points, manual outputs and gas readings.
            Apply_LNG_Real(Item(0, 9), Real_Value());
            break;
        case 12: {
            // The steam side the dump, the controllers and the burners read.
            static const int reals[] = {381, 3, 326, 193, 194, 535, 536, 279, 281};
            static const float ranges[][2] = {{55, 66}, {0, 0.4f}, {20, 80},  {0, 100}, {0, 100},
                                              {0, 255}, {0, 255},  {0, 255}, {0, 255}};
            const int k = Pick(0, 8);
            STEAM_reals[reals[k]] = Between(ranges[k][0], ranges[k][1]);
            STEAM_integers[Pick(37, 38)] = int16_t(Pick(1, 4));
            break;
        }
        case 13: {
            // Oil flames, and the model library's boiler trips now and then.
            static const int logicals[] = {1, 2, 3, 4, 45, 46, 47, 49, 52, 53, 54, 56};
            const int n = logicals[Pick(0, 11)];
            STEAM_logicals[n] = (n <= 4 ? Chance(0.7) : Chance(0.1)) ? 255 : 0;
            break;
        }
        default:
            // The extraction fans' supply, mostly on.
            State_String[467] = Chance(0.9) ? '1' : '0';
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

} // namespace

TEST_F(LNGFuzz, RandomOperationInEveryFastTimeModeKeepsThePlantSoundAndTheBooksClosed)
{
    constexpr int Trials = 120;
    constexpr int Calls = 300;
    double worstShare = 0;
    double simulated = 0; // s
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
            const double before = Node_Resolution();
            Half_Second();
            resolution += LNG_Loop_Count * std::max(before, Node_Resolution());
            simulated += LNG_Loop_Count * LNG_Time_Step;
            ASSERT_TRUE(Network_Sound()) << "call " << call;
            ASSERT_TRUE(Tanks_Sound()) << "call " << call;
            ASSERT_TRUE(LNG_Store_Finite()) << "call " << call;
            for (float v : LNG_VARS)
                ASSERT_TRUE(std::isfinite(v)) << "call " << call;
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
    RecordProperty("simulated_days", std::to_string(simulated / 86400));
}
