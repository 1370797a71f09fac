#pragma once
// The stand-in plant at sea on the shipped initial condition, stepped in
// 250 ms model steps with both run flags set: every model valve n opens on
// input 5000 + n and closes on 5600 + n, the pumps take their START and STOP
// inputs from the push-button tables the program fills.
#include "PlantArrays.h"
#include "Test_Model_Library.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

class Stand_In_At_Sea : public ::testing::Test
{
public:
    static constexpr int16_t Open_Base = 5000;
    static constexpr int16_t Close_Base = 5600;

protected:
    static void SetUpTestSuite()
    {
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        ASSERT_TRUE(Load_Test_Model_Library());
    }
    void SetUp() override { Restart(); }

public:
    // The initial condition again, with the tables handed over.
    void Restart()
    {
        Clear_Plant_Arrays();
        Model().set_valves(valves.data());
        Model().INIT_VRX();
        Fill_Push_Button_Tables();
        Run(0.25f);
    }
    // Real time in 250 ms steps, then the read-out.
    static void Run(float seconds)
    {
        uint8_t b[14] = {};
        b[10] = b[11] = 255;
        for (int i = 0; i < int(std::lround(seconds / 0.25f)); ++i)
            Model().D_MODEL_VRX(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8],
                                &b[9], &b[10], &b[11], &b[12], &b[13]);
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
    }
    // Steps the plant until done holds, for at most seconds of it.
    static bool Run_Until(const std::function<bool()> &done, float seconds)
    {
        for (float t = 0; t < seconds; t += 0.25f) {
            if (done())
                return true;
            Run(0.25f);
        }
        return done();
    }
    static void Press(int16_t input) { Model().set_PCDI_VRX(&input); }
    static void Start(int pump) { Press(Pump_DI_Table(1, pump)); }
    static void Stop(int pump) { Press(Pump_DI_Table(3, pump)); }
    // STBY: a stopped pump goes on stand-by, one on stand-by comes off it.
    static void Standby(int pump) { Press(Pump_DI_Table(4, pump)); }
    static void Open(int valve) { Press(int16_t(Open_Base + valve)); }
    static void Close(int valve) { Press(int16_t(Close_Base + valve)); }
    static void Logical(int16_t n, uint8_t v) { Model().set_STEAM_logicals(&n, &v); }
    // The turbo alternators' own low-vacuum trips (the instructor's
    // parameters 72, 73, "T/A Vacuum Trips") at 0, none set: a test of
    // something else that loses the condenser's vacuum keeps the board live,
    // which at their shipped 22 inHg would black out (model/README.md,
    // Consumers, "Turbo alternators").
    static void Alternator_Vacuum_Trips_Off()
    {
        for (int16_t n : {int16_t(72), int16_t(73)}) {
            int16_t none = 0;
            Model().set_EXECI_VRX(&n, &none);
        }
    }
    static bool Running(int pump)
    {
        const char c = State_String[249 + pump];
        return c == '2' || c == '3';
    }

private:
    static std::vector<int16_t> Valve_Table()
    {
        std::vector<int16_t> t(600 * 14, 0);
        for (int n = 1; n <= 600; ++n) {
            t[size_t(n - 1)] = int16_t(n);
            t[size_t(600 + n - 1)] = int16_t(Open_Base + n);
            t[size_t(1200 + n - 1)] = int16_t(Close_Base + n);
        }
        return t;
    }
    std::vector<int16_t> valves = Valve_Table();
};
