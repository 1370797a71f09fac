/*
 * Checks that plant state packed into LNG_REALS and LNG_INTEGERS reaches a station that runs no
 * model, and that commands are sent as text or applied on the spot depending on
 * I_am_running_model. The round-trip tests pack, copy the blocks aside, wipe the globals, put the
 * copies back and unpack, so the old values cannot pass for received ones. Everything here works
 * on shared global arrays, so each test clears them first.
 */
#include "LNGBlocks.h"
#include "LNGState.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "RecordingSender.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Zeroes both blocks and part of the state packed into them. LNG_Valve_Travel, the purge percents
// and I_am_running_model are left alone, so a test that changes those has to reset them itself.
void Clear_LNG()
{
    std::memset(LNG_INTEGERS, 0, sizeof LNG_INTEGERS);
    std::memset(LNG_REALS, 0, sizeof LNG_REALS);
    std::memset(LNG_Valve_State, 0, sizeof LNG_Valve_State);
    std::memset(FG_Trip_Cause, 0, sizeof FG_Trip_Cause);
    FG_Trip = 0;
    std::memset(Stbd_Gas_Trip_Cause, 0, sizeof Stbd_Gas_Trip_Cause);
    std::memset(LD_State, 0, sizeof LD_State);
    std::memset(LNG_Valve_Open_Cmd, 0, sizeof LNG_Valve_Open_Cmd);
    std::memset(BOG_Auto, 0, sizeof BOG_Auto);
}
} // namespace

TEST(LngBlocks, FlagWordsPackAndUnpackBitByBit)
{
    Clear_LNG();
    // Causes 1 and 3 land in bits 0 and 2 and FG_Trip in bit 8, which gives 1 + 4 + 256 = 261. A
    // set flag is -1 in memory but takes one bit in the word.
    FG_Trip_Cause[1] = FG_Trip_Cause[3] = FG_Trip = -1;
    Pack_LNG_Integers();
    EXPECT_EQ(LNG_INTEGERS[18], 261);

    Clear_LNG();
    LNG_INTEGERS[18] = 261;
    // 2056 is 2048 + 8. With the single bit of word 38 that makes three more flags:
    // Gas_Vent_Trip[1], Vent_Fan_Running[1] and BOG_Auto[2]. Their neighbours must read 0.
    LNG_INTEGERS[39] = 2056;
    LNG_INTEGERS[38] = 2;
    Unpack_LNG_Integers();
    EXPECT_EQ(FG_Trip_Cause[1], -1);
    EXPECT_EQ(FG_Trip_Cause[2], 0);
    EXPECT_EQ(FG_Trip_Cause[3], -1);
    EXPECT_EQ(FG_Trip, -1);
    EXPECT_EQ(Stbd_Gas_Trip_Cause[1], 0);
    EXPECT_EQ(Gas_Vent_Trip[1], -1);
    EXPECT_EQ(Vent_Fan_Running[1], -1);
    EXPECT_EQ(Gas_Vent_Trip[2] | Gas_Hood_Trip[1] | Gas_Hood_Trip[2] | Gas_Vent_Alarm[1]
                  | Gas_Vent_Alarm[2] | Gas_Hood_Alarm[1] | Gas_Hood_Alarm[2]
                  | Vent_Fan_Running[2] | Hood_Fan_Running[1] | Hood_Fan_Running[2],
              0);
    EXPECT_EQ(BOG_Auto[1], 0);
    EXPECT_EQ(BOG_Auto[2], -1);
}

TEST(LngBlocks, EveryValveStateReachesAStationWithoutAModel)
{
    Clear_LNG();
    // The states run 0, 3, 2, 1 and repeat, so all four values occur and a shift by one valve
    // would show.
    for (int v = 0; v <= 100; ++v)
        LNG_Valve_State[v] = int16_t((v * 7) % 4);
    LNG_Valve_Travel[65] = 1.25f;
    Pack_LNG_Reals();
    Pack_LNG_Integers();
    // What the other station gets back: the real block, and words 0..79 only.
    float reals[101];
    std::memcpy(reals, LNG_REALS, sizeof reals);
    int16_t words[80];
    std::memcpy(words, LNG_INTEGERS, sizeof words);
    Clear_LNG();
    LNG_Valve_Travel[65] = 0;
    std::memcpy(LNG_REALS, reals, sizeof reals);
    std::memcpy(LNG_INTEGERS, words, sizeof words);
    Unpack_LNG_Reals();
    Unpack_LNG_Integers();
    for (int v = 0; v <= 100; ++v)
        ASSERT_EQ(LNG_Valve_State[v], (v * 7) % 4) << "valve " << v;
    EXPECT_FLOAT_EQ(LNG_Valve_Travel[65], 1.25f);
}

TEST(LngBlocks, EveryPurgePercentReachesAStationWithoutAModel)
{
    Clear_LNG();
    for (int v = 39; v <= 100; ++v)
        LNG_Valve_State[v] = 3; // the packed states fill 72..77 to the brim
    Main_Line_Purge_Percent = 99;
    Header_Purge_Percent[1] = 40;
    Header_Purge_Percent[2] = 12.5f;
    for (int i = 1; i <= 4; ++i)
        Burner_Purge_Percent[i] = float(10 * i);
    Pack_LNG_Reals();
    float reals[101];
    std::memcpy(reals, LNG_REALS, sizeof reals);
    Main_Line_Purge_Percent = Header_Purge_Percent[1] = Header_Purge_Percent[2] = 0;
    for (int i = 1; i <= 4; ++i)
        Burner_Purge_Percent[i] = 0;
    Clear_LNG();
    std::memcpy(LNG_REALS, reals, sizeof reals);
    Unpack_LNG_Reals();
    // LNG_INTEGERS is still all zero here, because only the reals were copied back. Valve 100 must
    // therefore get its 3 from the reals, and this call must not overwrite it.
    Unpack_LNG_Integers();
    EXPECT_EQ(Main_Line_Purge_Percent, 99.0f);
    EXPECT_EQ(Header_Purge_Percent[1], 40.0f);
    EXPECT_EQ(Header_Purge_Percent[2], 12.5f);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Burner_Purge_Percent[i], float(10 * i)) << i;
    EXPECT_EQ(LNG_Valve_State[100], 3) << "the valve states beside it are kept";
    Main_Line_Purge_Percent = Header_Purge_Percent[1] = Header_Purge_Percent[2] = 0;
    for (int i = 1; i <= 4; ++i)
        Burner_Purge_Percent[i] = 0;
}

TEST(LngBlocks, CommandsAreSentWithoutAModelAndAppliedWithOne)
{
    Clear_LNG();
    RecordingSender sender;
    I_am_running_model = 0;
    // The item number is padded to five digits and the value to six characters with two decimals,
    // so 12.5 goes out as 012.50. For the other two commands -1 becomes TRUE and 0 becomes FALSE.
    Send_LNG_Real(5, 12.5f);
    Send_LNG_Valve(18, -1);
    Send_LNG_Logical(11, 0);
    EXPECT_EQ(sender.sent, (QStringList{"#SET_LNG_REAL#00005#012.50#", "#SET_LNG_VALVE#00018#TRUE#",
                                        "#SET_LNG#00011#FALSE#"}));

    I_am_running_model = -1;
    sender.sent.clear();
    Send_LNG_Valve(18, -1);
    Send_LNG_Real(5, 12.5f);
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(LNG_Valve_Open_Cmd[18], -1);
    EXPECT_FLOAT_EQ(Gas_Vent_LEL[1], 12.5f);
    EXPECT_FLOAT_EQ(Gas_Leak_Setting[1], 12.5f);

    // Standby only with both valves of the compressor open.
    LNG_Valve_State[53] = 3;
    // With valve 53 at 3 and valve 55 at 1 the request leaves LD_State[1] at 0; once both are at 3
    // the same request sets it to 2.
    LNG_Valve_State[55] = 1;
    Apply_LNG_Logical(11, 0);
    EXPECT_EQ(LD_State[1], 0);
    LNG_Valve_State[55] = 3;
    Apply_LNG_Logical(11, 0);
    EXPECT_EQ(LD_State[1], 2);
    // Out-of-range valve numbers never index past the arrays.
    Apply_LNG_Valve(101, -1);
    Apply_LNG_Valve(-1, -1);
    I_am_running_model = 0;
}
