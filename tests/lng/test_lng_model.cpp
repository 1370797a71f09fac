// The LNG model's start (slot 30, then the values it always sets) and the
// simulated clock with its fast time.
#include "LNG_Test_Support.h"
#include "LNGModel.h"
#include "LNGTanks.h"

#include <cstdlib>
#include <ctime>

namespace {

// Checks what Init_LNG_Model leaves in the store and how Run_LNG_Model then moves the simulated
// clock. The tests work on the plant's global arrays: they dirty them, call the init or the reset,
// and read back what was kept and what was overwritten. The clock tests start from an init, then
// make successive calls in which the pass count and the accumulator carry over from one call to
// the next. Globals set outside the LNG store, such as the ambient reading and the time zone, are
// put back by the test that changed them.
class LNGModel : public LNG_Store_Test
{};

} // namespace

TEST_F(LNGModel, InitStartsFromSlot30AndClosesEveryValveAndSetsNodesToAmbient)
{
    for (int v = 0; v <= 100; ++v) {
        LNG_Valve_State[v] = 3;
        LNG_Valve_Travel[v] = 2;
        LNG_Valve_Open_Cmd[v] = -1;
        LNG_Valve_Close_Cmd[v] = -1;
    }
    for (int n = 0; n <= 10; ++n) {
        Gas_Node_Volume[n] = 30.0f + n;
        Gas_Node_Mass[n] = 5.0f + n;
        Gas_Node_Temp[n] = -40;
        Gas_Node_Pressure[n] = 250;
    }
    FG_Trip_Cause[2] = -1;
    BOG_PID_Integral[1] = 42;
    Fast_Time_Mode = 2;
    LNG_Loop_Count = 1000;
    // The dirty values go into slot 30 and the store is then zeroed, so whatever shows after the
    // init was either loaded from the slot or set by the init itself.
    Take_LNG_Snap(30);
    Reset_LNG_Store();

    Init_LNG_Model();
    for (int v = 0; v <= 100; ++v) {
        ASSERT_EQ(LNG_Valve_State[v], 0) << v;
        ASSERT_EQ(LNG_Valve_Travel[v], 0.0f) << v;
        ASSERT_EQ(LNG_Valve_Open_Cmd[v], 0) << v;
        ASSERT_EQ(LNG_Valve_Close_Cmd[v], 0) << v;
    }
    EXPECT_EQ(FG_Trip_Cause[2], -1); // from slot 30
    EXPECT_EQ(BOG_PID_Integral[1], 42.0f);
    EXPECT_EQ(Fast_Time_Mode, 0);
    EXPECT_EQ(LNG_Loop_Count, 1);
    EXPECT_EQ(LNG_Time_Step, 0.5f);
    EXPECT_EQ(Gas_Constant, 0.5196);
    EXPECT_EQ(Ambient_Temp, 20.0);
    EXPECT_EQ(Atmos_Pressure, 101.325);
    EXPECT_EQ(Tank_Liquid_Temp[0], -160.5);
    EXPECT_NEAR(Tank_Pressure[3], 113.109, 0.0005);
    // Nodes 1 to 6 lose their saved volume and mass: the gas law at 20 degrees C gives 101325 * 20
    // / (293.2 * 519.6), about 13.3 kg.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(Gas_Node_Volume[n], 20.0f) << n;
        EXPECT_NEAR(Gas_Node_Mass[n], 101325.0 * 20 / (293.2 * 519.6), 1e-4) << n;
        EXPECT_NEAR(Gas_Node_Pressure[n], 101.325, 1e-4) << n;
        EXPECT_NEAR(Gas_Node_Temp[n], 20, 1e-4) << n;
        EXPECT_NEAR(Gas_Node_Temp_K[n], 293.2, 1e-3) << n;
    }
    // Nodes 7 to 10 take ambient temperature and pressure but keep the slot's volume and mass, for
    // example 37 and 12 for node 7.
    for (int n = 7; n <= 10; ++n) {
        EXPECT_EQ(Gas_Node_Volume[n], 30.0f + n) << n;
        EXPECT_EQ(Gas_Node_Mass[n], 5.0f + n) << n;
        EXPECT_EQ(Gas_Node_Temp[n], 20.0f) << n;
        EXPECT_EQ(Gas_Node_Pressure[n], 101.325f) << n;
        EXPECT_EQ(Gas_Node_Pressure_Pa[n], 101325.0f) << n;
    }
}

TEST_F(LNGModel, WithoutSlot30InitGoesOnFromTheStoreAsItIs)
{
    QFile::remove(Install_Snapshots() + "/LNG_SNAP_30.txt");
    LD_State[2] = 2;
    Captured_Warnings warnings;
    Init_LNG_Model();
    EXPECT_EQ(warnings.lines.size(), 1);
    // The 2 set before the init survives, so a missing slot does not zero the store, while the
    // constants below are still set.
    EXPECT_EQ(LD_State[2], 2);
    EXPECT_EQ(LNG_Cp, 3.481);
    EXPECT_EQ(Tank_Vapour_Volume[1], 690.0);
}

namespace {
// Each row starts from the state the row before left, so their order matters. A pass is 0.5 s:
// mode 1 advances 100 * 0.5 = 50 s, and the half second left in the accumulator waits until the
// next normal call completes the second.
struct Clock_Row {
    int16_t mode;
    int seconds;          // the clock's advance in this call
    int16_t passes;       // LNG_Loop_Count after it
    float accumulator;    // Sim_Clock_Accumulator after it
};
// In order: normal time needs two calls for a second; fast time keeps the
// accumulator; mode 3 keeps the count in force and stops the clock.
const Clock_Row Clock_Rows[] = {
    {0, 0, 1, 0.5f}, {0, 1, 1, 0}, {0, 0, 1, 0.5f}, {1, 50, 100, 0.5f},
    {2, 500, 1000, 0.5f}, {3, 0, 1000, 0.5f}, {0, 1, 1, 0}, {3, 0, 1, 0},
};
} // namespace

TEST_F(LNGModel, TheClockAndThePassCountFollowFastTimeMode)
{
    Init_LNG_Model();
    STEAM_reals[57] = 20;
    const QDateTime start(QDate(2024, 6, 1), QTime(12, 0, 0), Qt::UTC);
    Sim_Date_Time = start;
    qint64 elapsed = 0;
    int row = 0;
    for (const Clock_Row &c : Clock_Rows) {
        SCOPED_TRACE(row++);
        Fast_Time_Mode = c.mode;
        const double before = Tank_Liquid_Temp[0];
        // Liquid warming expected in one pass, about 1.3e-6 degrees C at the start. Even 1000
        // passes barely change the temperature difference, so dividing the measured rise by this
        // rate counts the passes.
        const double rate = (Ambient_Temp - before) * 0.715 / 3.481 / 14662500 * 0.5;
        Run_LNG_Model();
        elapsed += c.seconds;
        EXPECT_EQ(Sim_Date_Time, start.addSecs(elapsed));
        EXPECT_EQ(LNG_Loop_Count, c.passes);
        EXPECT_EQ(Sim_Clock_Accumulator, c.accumulator);
        // The balances ran as many passes as the count says.
        EXPECT_NEAR((Tank_Liquid_Temp[0] - before) / rate, c.passes, c.passes * 0.01);
    }
    // The steam array is global, so the ambient reading is put back for the tests that follow.
    STEAM_reals[57] = 0;
}

TEST_F(LNGModel, TheClockNeverMeetsADaylightSavingJump)
{
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", "Europe/London");
    // The C library rereads TZ here; London's clocks jump from 1:00 to 2:00 on the date used
    // below.
    tzset();
    Init_LNG_Model();
    // The reset sets the clocks to the present local time.
    Sim_Date_Time = QDateTime(QDate(2024, 3, 31), QTime(0, 55, 0), Qt::LocalTime);
    Fast_Time_Mode = 2;
    // Twelve calls of 500 s make 6000 s, which carries the clock across the jump; local-time
    // arithmetic would end at 3:35.
    for (int call = 0; call < 12; ++call)
        Run_LNG_Model();
    EXPECT_EQ(Sim_Date_Time.timeSpec(), Qt::UTC);
    EXPECT_EQ(Sim_Date_Time.date(), QDate(2024, 3, 31));
    EXPECT_EQ(Sim_Date_Time.time(), QTime(2, 35, 0)); // 0:55 + 6000 s, no hour lost
    // A null value means TZ was unset, which differs from set but empty, so it is removed rather
    // than written back.
    if (savedTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", savedTz);
    tzset();
}

TEST_F(LNGModel, AFreshStoreIsZeroWithItsClocksAtTheZeroDate)
{
    LNG_Valve_Travel[100] = 1;
    Tank_Level_Percent[4] = 3;
    Burner_Purge_Permissive[4][8] = -1;
    Sim_Date_Time = QDateTime::currentDateTime();
    Reset_LNG_Store();
    EXPECT_EQ(LNG_Valve_Travel[100], 0.0f);
    EXPECT_EQ(Tank_Level_Percent[4], 0.0);
    EXPECT_EQ(Burner_Purge_Permissive[4][8], 0);
    EXPECT_EQ(Sim_Date_Time, QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(Sail_Date_Time, LNG_Zero_Date());
}
