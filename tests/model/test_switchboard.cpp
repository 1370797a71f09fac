// The stand-in's main switchboard at sea: a breaker closed out of step with
// the live busbar trips at once and raises its machine's alarm, one closed in
// step holds; the machines on the busbar share its load, a machine off it
// carries nothing, and a busbar with nothing on it is dead.
#include "ModelLibrary.h"
#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

constexpr int DA = 1, TA2 = 2, TA1 = 3;
constexpr int16_t Closing_Phase_Input = 35;
constexpr int16_t TA2_Governor_Pot = 45;
constexpr float Bus_Kilowatts = 1090, Bus_Amperes = 1650;
// Alarms of a tripped breaker, by machine.
constexpr int Trip_Alarm[4] = {0, 370, 387, 351};

class Switchboard : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        QString error;
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
    }
    void SetUp() override
    {
        Clear_Plant_Arrays();
        Model().INIT_VRX();
        Fill_Push_Button_Tables();
        Step();
    }
    // n running steps, then the read-outs.
    static void Step(int n = 1)
    {
        uint8_t b[14] = {};
        b[10] = b[11] = 255;
        for (int i = 0; i < n; ++i)
            Model().D_MODEL_VRX(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7],
                                &b[8], &b[9], &b[10], &b[11], &b[12], &b[13]);
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
        Split_Alarm_Words();
    }
    static void Press(int16_t input) { Model().set_PCDI_VRX(&input); }
    static void Analogue(int16_t n, int16_t v) { Model().set_AI_VRX(&n, &v); }
    static char Breaker(int m) { return State_String[429 + m - 1]; }
    // The synchroscope's phase at an angle from in phase, as the CLOSE
    // button sends it (255 a turn, 127.5 in phase).
    static int16_t Phase_At(double degrees) { return int16_t(127.5 + degrees * 255 / 360 + 0.5); }
    static float Kilowatts(int m) { return STEAM_reals[17 + m]; }
    static float Amperes(int m) { return STEAM_reals[13 + m]; }
};

TEST_F(Switchboard, AtSeaBothTurboAlternatorsShareTheBusbarsLoad)
{
    for (int m : {TA2, TA1}) {
        EXPECT_EQ(Breaker(m), '1') << m;
        EXPECT_FLOAT_EQ(Kilowatts(m), Bus_Kilowatts / 2) << m;
        EXPECT_FLOAT_EQ(Amperes(m), Bus_Amperes / 2) << m;
        EXPECT_NEAR(STEAM_reals[885 + m], 380.4, 0.1) << "kVAr at 0.82";
    }
    EXPECT_FLOAT_EQ(Kilowatts(DA), 0) << "stopped, off the busbar";
    EXPECT_FLOAT_EQ(STEAM_reals[30], 450);
    EXPECT_FLOAT_EQ(STEAM_reals[38], 60);
}

TEST_F(Switchboard, AMachineOffTheBusbarCarriesNothingAndTheOtherTakesItsLoad)
{
    Press(ACB_Open_DI[TA2]);
    Step(2);
    EXPECT_EQ(Breaker(TA2), '0');
    EXPECT_FLOAT_EQ(Kilowatts(TA2), 0);
    EXPECT_FLOAT_EQ(Amperes(TA2), 0);
    EXPECT_FLOAT_EQ(STEAM_reals[23], 0) << "no power factor off the busbar";
    EXPECT_FLOAT_EQ(STEAM_reals[887], 0);
    EXPECT_FLOAT_EQ(STEAM_reals[11], 450) << "still running, its volts stand";
    EXPECT_FLOAT_EQ(Kilowatts(TA1), Bus_Kilowatts);
    EXPECT_FLOAT_EQ(Amperes(TA1), Bus_Amperes);
    EXPECT_FLOAT_EQ(STEAM_reals[32], Bus_Kilowatts) << "the busbar's load is unchanged";

    // T/A 1 off as well: nothing holds the busbar, it is dead.
    Press(ACB_Open_DI[TA1]);
    Step(2);
    EXPECT_FLOAT_EQ(Kilowatts(TA1), 0);
    for (int real : {30, 31, 32, 38})
        EXPECT_FLOAT_EQ(STEAM_reals[real], 0) << real;

    // A close onto the dead busbar needs no synchronising: it holds whatever
    // the phase, the busbar takes the machine's frequency and carries what
    // runs on it: the ship's other consumers, not the motors the dead busbar
    // stopped.
    Analogue(Closing_Phase_Input, Phase_At(170));
    Press(ACB_Close_DI[TA2]);
    Step(2);
    EXPECT_EQ(Breaker(TA2), '1');
    EXPECT_FLOAT_EQ(STEAM_reals[38], 60);
    EXPECT_FLOAT_EQ(STEAM_reals[30], 450);
    EXPECT_FLOAT_EQ(Kilowatts(TA2), STEAM_reals[32]);
    EXPECT_GT(STEAM_reals[32], 0);
    EXPECT_LT(STEAM_reals[32], Bus_Kilowatts - 100);
    EXPECT_EQ(elec_alarm[Trip_Alarm[TA2] - 350], 0);
}

TEST_F(Switchboard, ACloseOutOfStepWithTheLiveBusbarTripsTheBreakerAndRaisesTheAlarm)
{
    const struct {
        double degrees;
        int16_t pot; // T/A 2's governor: 60 + (pot - 128) / 50 Hz
        bool holds;
    } cases[] = {
        {5, 128, true},    {-5, 128, true},  {14, 148, true},   // 0.4 Hz slip
        {40, 128, false},  {-40, 128, false}, {16, 128, false},
        {5, 158, false},   // 0.6 Hz slip
        {5, 100, false},   // -0.56 Hz
        {180, 128, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees, pot " << c.pot);
        SetUp();
        Press(ACB_Open_DI[TA2]);
        Analogue(TA2_Governor_Pot, c.pot);
        Step();
        ASSERT_EQ(Breaker(TA2), '0');
        Analogue(Closing_Phase_Input, Phase_At(c.degrees));
        Press(ACB_Close_DI[TA2]);
        Step();
        EXPECT_EQ(Breaker(TA2), c.holds ? '1' : '2');
        EXPECT_EQ(alarm_[Trip_Alarm[TA2]], c.holds ? 0 : 255);
        EXPECT_EQ(elec_alarm[Trip_Alarm[TA2] - 350], c.holds ? 0 : 255);
        EXPECT_FLOAT_EQ(Kilowatts(TA2), c.holds ? Bus_Kilowatts / 2 : 0);
        EXPECT_FLOAT_EQ(Kilowatts(TA1), c.holds ? Bus_Kilowatts / 2 : Bus_Kilowatts);
    }
    // The tripped breaker's alarm stands until the breaker is opened.
    Press(ACB_Open_DI[TA2]);
    Step();
    EXPECT_EQ(alarm_[Trip_Alarm[TA2]], 0);
}

TEST_F(Switchboard, EveryMachinesTripRaisesItsOwnAlarmAndAStoppedMachineCannotBeClosedOn)
{
    // The reverse-power trip of each turbo alternator.
    for (int m : {TA2, TA1}) {
        SetUp();
        Press(Reverse_Power_DI[m]);
        Step();
        EXPECT_EQ(Breaker(m), '2') << m;
        for (int k : {DA, TA2, TA1})
            EXPECT_EQ(alarm_[Trip_Alarm[k]], k == m ? 255 : 0) << m << " " << k;
    }
    // The stopped D/A closed onto the live busbar: no voltage, no frequency,
    // the breaker trips.
    SetUp();
    Analogue(Closing_Phase_Input, Phase_At(0));
    Press(ACB_Close_DI[DA]);
    Step();
    EXPECT_EQ(Breaker(DA), '2');
    EXPECT_EQ(alarm_[Trip_Alarm[DA]], 255);
}

} // namespace
