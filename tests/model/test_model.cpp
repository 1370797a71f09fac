// The stand-in plant model, loaded the way the program loads it, and the
// plant arrays it fills.

#include "IF97.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

// STEAM_reals but the levels the plant at sea moves by itself: the bilge
// holding tank (338), which the separator in automatic empties, the shore
// supply tank (561), which gives the distiller's make-up, and the HO
// settling tanks (249, 250), which the burners draw.
std::vector<float> Reals_Not_Moving_At_Sea()
{
    std::vector<float> reals(STEAM_reals, STEAM_reals + 900);
    reals[338] = reals[561] = reals[249] = reals[250] = 0;
    return reals;
}

constexpr int16_t Valve_Open_Input = 3201;
constexpr int16_t Valve_Close_Input = 3202;
constexpr int Test_Valve = 21; // packed word 11, first position

// A valve table in the program's column-major layout with one virtual valve.
std::vector<int16_t> Valve_Table()
{
    std::vector<int16_t> t(600 * 14, 0);
    auto at = [&](int n, int c) -> int16_t & { return t[(c - 1) * 600 + (n - 1)]; };
    at(Test_Valve, 1) = Test_Valve;
    at(Test_Valve, 2) = Valve_Open_Input;
    at(Test_Valve, 3) = Valve_Close_Input;
    at(Test_Valve, 4) = 3203;
    return t;
}

struct Flags {
    uint8_t b[14] = {};
    void run(bool on) { b[10] = b[11] = on ? 255 : 0; }
    void init(bool on) { for (int i = 6; i <= 9; ++i) b[i] = on ? 255 : 0; }
};

void Step(const ModelApi &m, Flags &f)
{
    m.D_MODEL_VRX(&f.b[0], &f.b[1], &f.b[2], &f.b[3], &f.b[4], &f.b[5], &f.b[6], &f.b[7],
                  &f.b[8], &f.b[9], &f.b[10], &f.b[11], &f.b[12], &f.b[13]);
}

// One start-up of a model: tables, initialisation, one running step, halted.
void Start(const ModelApi &m, std::vector<int16_t> &valves)
{
    m.set_valves(valves.data());
    m.INIT_VRX();
    Flags f;
    f.init(true);
    Step(m, f);
    f.init(false);
    f.run(true);
    Step(m, f);
}

// Everything the two read-outs give, as bytes, for comparing two models.
struct ReadOut {
    std::vector<float> reals = std::vector<float>(900), hilo = std::vector<float>(900),
                       plot = std::vector<float>(8), lng = std::vector<float>(100);
    std::string state = std::string(512, ' ');
    std::vector<int16_t> ints = std::vector<int16_t>(450 + 100 + 32 + 128 + 32 + 8 + 48 + 350 +
                                                     100 + 500);
    std::vector<uint8_t> bytes = std::vector<uint8_t>(100 + 200);

    explicit ReadOut(const ModelApi &m)
    {
        uint8_t ran = 255;
        m.get_reals_VRX(&ran, reals.data(), hilo.data(), plot.data(), lng.data());
        int16_t *i = ints.data();
        m.get_integers_VRX(255, state.data(), i, i + 450, bytes.data(), i + 550, i + 582,
                           i + 710, i + 742, i + 750, i + 798, bytes.data() + 100, i + 1148,
                           i + 1248);
    }
    bool operator==(const ReadOut &o) const
    {
        return std::memcmp(reals.data(), o.reals.data(), 900 * 4) == 0 && hilo == o.hilo &&
               plot == o.plot && lng == o.lng && state == o.state && ints == o.ints &&
               bytes == o.bytes;
    }
};

class ModelTest : public ::testing::Test {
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
        ASSERT_TRUE(snaps.isValid());
        qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(snaps.path()));
        Clear_Plant_Arrays();
        Start(Model(), valves);
        Fill_Push_Button_Tables();
    }
    void Run_Ticks(int n, bool running = true)
    {
        Flags f;
        f.run(running);
        for (int i = 0; i < n; ++i)
            Step(Model(), f);
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
    }
    void Press(int16_t input) { Model().set_PCDI_VRX(&input); }

    QTemporaryDir snaps;
    std::vector<int16_t> valves = Valve_Table();
};

int Test_Valve_Position()
{
    return Packed_First(Packed_Valve_Positions[(Test_Valve + 1) / 2]);
}

TEST_F(ModelTest, ValveOpenInputRaisesPackedPositionTickByTick)
{
    EXPECT_EQ(VV_Open_DI[Test_Valve], Valve_Open_Input);
    EXPECT_EQ(VV_Close_DI[Test_Valve], Valve_Close_Input);
    Run_Ticks(1);
    ASSERT_EQ(Test_Valve_Position(), 0);

    Press(VV_Open_DI[Test_Valve]);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Run_Ticks(1);
        seen.push_back(Test_Valve_Position());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 5, 7, 10})); // 2.5 % a tick, whole percent packed

    Run_Ticks(60);
    EXPECT_EQ(Test_Valve_Position(), 99); // fully open packs as 99

    Press(VV_Close_DI[Test_Valve]);
    Run_Ticks(2);
    EXPECT_EQ(Test_Valve_Position(), 95);
}

TEST_F(ModelTest, HaltedModelDoesNotMoveAndReleaseStopsTheValve)
{
    Press(Valve_Open_Input);
    Run_Ticks(8, false);
    EXPECT_EQ(Test_Valve_Position(), 0);

    Run_Ticks(4); // the press made while halted acts at the first running step
    EXPECT_EQ(Test_Valve_Position(), 10);
    int16_t in = Valve_Open_Input;
    Model().set_PCDI_VRX_false(&in);
    Run_Ticks(4);
    EXPECT_EQ(Test_Valve_Position(), 10);
}

TEST_F(ModelTest, PushButtonTablesMatchThePointTexts)
{
    EXPECT_EQ(Pump_DI_Table(1, 42), 3031); // ballast pump 2 START
    EXPECT_EQ(Pump_DI_Table(3, 42), 3030);
    EXPECT_EQ(Pump_DI_Table(1, 4), 3001);  // FO transfer pump 1 START
    EXPECT_EQ(Pump_DI_Table(3, 4), 3000);
    EXPECT_EQ(Pump_DI_Table(4, 4), 3002);
    EXPECT_EQ(Pump_DI_Table(1, 45), 3067); // main vacuum pump 1 ON
    for (int b = 1; b <= 66; ++b) {
        EXPECT_NE(Breaker_DI_Table(0, b), 0);
        EXPECT_NE(Breaker_DI_Table(0, b), Breaker_DI_Table(1, b));
    }
    EXPECT_NE(Gen_Start_DI[2], 0);
    EXPECT_NE(Reverse_Power_DI[4], 0);
    EXPECT_NE(Synchroscope_On_DI, 0);
}

TEST_F(ModelTest, PumpBreakerAndModeInputsChangeTheStateAtTheNextStep)
{
    struct Case {
        int16_t input;
        int position;
        char before, after;
    };
    Run_Ticks(1);
    const Case cases[] = {
        {Pump_DI_Table(1, 42), 250 + 42, '0', '3'},          // START
        {Pump_DI_Table(3, 1), 250 + 1, '3', '0'},            // STOP
        {Pump_DI_Table(4, 4), 250 + 4, '0', '1'},            // STBY of a stopped pump
        {Breaker_DI_Table(1, 5), 433 + 5, '1', '0'},         // open
        {Breaker_DI_Table(2, 6), 433 + 6, '1', '2'},         // trip
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(State_Char(c.position), c.before);
        Press(c.input);
        EXPECT_EQ(State_Char(c.position), c.before); // nothing before the step
        Run_Ticks(1);
        EXPECT_EQ(State_Char(c.position), c.after);
    }
    Press(Breaker_DI_Table(0, 6)); // a tripped breaker closes again
    int16_t b = 7;
    uint8_t trip = 255;
    Model().set_TRIP_BREAKER(&b, &trip);
    Run_Ticks(1);
    EXPECT_EQ(State_Char(433 + 6), '1');
    EXPECT_EQ(State_Char(433 + 7), '2');

    Press(52); // drum level stbd MAN
    Run_Ticks(1);
    EXPECT_EQ(STEAM_integers[33], 1);
}

TEST_F(ModelTest, InstructorValuesAreKeptAndReported)
{
    int32_t constant = 3;
    float pitch = 1.25f;
    Model().set_CONSTANT(&constant, &pitch);
    int16_t scroll = 23, value = 640;
    Model().set_VSCROLL(&scroll, &value);
    int16_t logical = 7;
    uint8_t on = 255;
    Model().set_STEAM_logicals(&logical, &on);
    int16_t alarm = 3;
    float limit = 150.0f;
    Model().set_HILO_VRX(&alarm, &limit);
    int16_t lowAlarm = 11;
    float lowLimit = 90.0f;
    Model().set_HILO_VRX(&lowAlarm, &lowLimit);
    int16_t channels[8] = {80, 30, 0, 0, 0, 0, 0, 857};
    Model().set_plot_channels_VRX(channels);
    int16_t fault = 12;
    float severity = 40.0f, back = 0;
    Model().set_FAULT_severity(&fault, &severity);
    Model().get_FAULT_severity(&fault, &back);
    Run_Ticks(1);

    EXPECT_FLOAT_EQ(STEAM_reals[857], 1.25f);
    EXPECT_EQ(STEAM_integers[45 + 23], 640);
    EXPECT_EQ(STEAM_logicals[7], 255);
    EXPECT_FLOAT_EQ(alarm_HILO(1, 3), 150.0f);
    EXPECT_FLOAT_EQ(alarm_HILO(2, 11), 90.0f);
    EXPECT_FLOAT_EQ(alarm_HILO(1, 11), 999.999f);
    EXPECT_FLOAT_EQ(Plot_Values[1], STEAM_reals[80] * 255.0f / 100.0f); // plot 80 80 0 100
    EXPECT_FLOAT_EQ(Plot_Values[8], 0.0f); // 857 has no plot line
    EXPECT_FLOAT_EQ(back, 40.0f);
}

TEST_F(ModelTest, PlotValuesAreTheVariablesOnTheTrendScale)
{
    // Damper 438 (0..12), regulator 483 (0..100 %, analogue input 4), a
    // variable without a line, a free channel and one below 1.
    int16_t channels[8] = {438, 483, 857, 0, -3, 38, 0, 0};
    Model().set_plot_channels_VRX(channels);
    const struct {
        int16_t damperInput; // 107 STBD (0), 108 BOTH (6), 109 PORT (12)
        int16_t ai;          // regulator input 0..255, reported as v / 2.5 %
        float damper, regulator;
    } cases[] = {
        {108, 125, 127.5f, 127.5f},
        {109, 255, 255.0f, 255.0f}, // 102 %: held to 255
        {107, 0, 0.0f, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.damperInput);
        Press(c.damperInput);
        int16_t input = 4, value = c.ai;
        Model().set_AI_VRX(&input, &value);
        Run_Ticks(30);
        EXPECT_FLOAT_EQ(Plot_Values[1], c.damper);
        EXPECT_FLOAT_EQ(Plot_Values[2], c.regulator);
        EXPECT_FLOAT_EQ(Plot_Values[3], 0.0f);
        EXPECT_FLOAT_EQ(Plot_Values[4], 0.0f);
        EXPECT_FLOAT_EQ(Plot_Values[5], 0.0f);
        EXPECT_FLOAT_EQ(Plot_Values[6], (STEAM_reals[38] - 50.0f) / 20.0f * 255.0f);
    }
}

// The five turbine states at sea carry the dryness the steam tables give at
// their pressure and enthalpy: the LP bleed and exhaust are wet.
TEST_F(ModelTest, TurbineStatesCarryTheirDryness)
{
    Run_Ticks(1);
    for (int i = 1; i <= 5; ++i) {
        const double P = STEAM_reals[59 + i], h = STEAM_reals[64 + i];
        const if97::plant::Saturation sat = if97::plant::saturation(P);
        const double x = if97::plant::tsteam(P, sat.Tsat, h, sat.hf, sat.hfg).x;
        EXPECT_NEAR(STEAM_reals[74 + i], x, 0.0005) << "point " << i;
    }
    EXPECT_LT(STEAM_reals[78], 1.0f);
    EXPECT_LT(STEAM_reals[79], 0.95f);
}

TEST_F(ModelTest, InsertedFaultRaisesAnAlarmThatCanBeAccepted)
{
    Run_Ticks(1);
    Split_Alarm_Words();
    ASSERT_EQ(alarm_[20], 0);

    int16_t insert = 1, number = 20;
    Model().set_FAULT_VRX(&insert, &number);
    Run_Ticks(1);
    Split_Alarm_Words();
    EXPECT_EQ(Active_Faults[1], 20);
    EXPECT_EQ(alarm_[20], 255);
    EXPECT_EQ(alarm_FLASH[20], -1);

    Press(93); // ACCEPT
    Run_Ticks(1);
    Split_Alarm_Words();
    EXPECT_EQ(alarm_FLASH[20], 0);
    EXPECT_EQ(alarm_STEADY[20], -1);

    int16_t clear = 0;
    Model().set_FAULT_VRX(&clear, &number);
    Run_Ticks(1);
    EXPECT_EQ(alarm_INTEGER[20], 0);
    EXPECT_EQ(Active_Faults[1], 0);
}

TEST_F(ModelTest, FrameRoundTripBetweenTwoLibraryInstances)
{
    // A second file gives the dynamic loader a second, independent instance.
    QTemporaryDir dir;
    const QString copy = dir.filePath("liblngmodel_second.so");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LNGSIM_MODEL_PATH), copy));
    ModelApi other;
    QString error;
    ASSERT_TRUE(Open_Model_Library(copy, &other, &error)) << error.toStdString();
    std::vector<int16_t> otherValves = Valve_Table();
    Start(other, otherValves);

    // Give the serving model a state of its own, LNG blocks included.
    Press(Pump_DI_Table(1, 42));
    Press(Valve_Open_Input);
    int16_t insert = 1, number = 30;
    Model().set_FAULT_VRX(&insert, &number);
    float lngReals[100];
    for (int i = 0; i < 100; ++i)
        lngReals[i] = 0.5f * i + 1;
    Model().set_LNG_Network_REALS(lngReals);
    int16_t lngInts[480] = {};
    for (int i = 0; i < 480; ++i)
        lngInts[i] = static_cast<int16_t>(3 * i + 1);
    Model().set_LNG_Network_INTEGERS(lngInts);
    Run_Ticks(3);
    ASSERT_FALSE(ReadOut(Model()) == ReadOut(other));

    std::string r(8004, 'x'), i(4802, 'x');
    std::memcpy(r.data(), "SSLO", 4);
    std::memcpy(r.data() + 7997, "007_END", 7);
    std::memcpy(i.data(), "SSLO", 4);
    std::memcpy(i.data() + 4798, "_END", 4);
    const std::string rBefore = r, iBefore = i;
    Model().get_R_string_VRX(r.data());
    Model().get_I_string_VRX(i.data());
    EXPECT_EQ(r.substr(0, 4), "SSLO");
    EXPECT_EQ(r.substr(7997), "007_END"); // station number and marker left alone
    EXPECT_EQ(i.substr(0, 4), "SSLO");
    EXPECT_EQ(i.substr(4798), "_END");
    EXPECT_NE(r, rBefore);
    EXPECT_NE(i, iBefore);

    other.set_R_string_VRX(r.data());
    other.set_I_string_VRX(i.data());
    const ReadOut served(Model()), received(other);
    EXPECT_TRUE(served == received);
    EXPECT_FLOAT_EQ(received.lng[99], lngReals[99]);
    EXPECT_EQ(received.ints[1248 + 20], lngInts[0]);  // LNG word 0 in STEAM_words 20
    EXPECT_EQ(received.ints[1248 + 99], lngInts[79]); // LNG word 79 in STEAM_words 99
    EXPECT_EQ(received.state[250 + 42 - 1], '3');

    // A frame of another kind is ignored; the state stays.
    std::string wrong = i;
    wrong[4] = 'Q';
    other.set_I_string_VRX(wrong.data());
    EXPECT_TRUE(ReadOut(other) == received);
}

TEST_F(ModelTest, SnapshotReloadRestoresTheSavedState)
{
    Press(Pump_DI_Table(1, 42));
    Press(Valve_Open_Input);
    Model().set_AI_VRX(std::array<int16_t, 1>{9}.data(), std::array<int16_t, 1>{77}.data());
    int16_t channels[8] = {80, 0, 0, 0, 0, 0, 0, 0}; // a pen on "plot 80 80 0 100"
    Model().set_plot_channels_VRX(channels);
    Run_Ticks(4);
    const ReadOut saved(Model());
    int16_t slot = 3, mode = 1, shared = 0;
    Model().VRX_SNAP(&slot, &mode, &shared);
    EXPECT_TRUE(QFile::exists(QDir(snaps.path()).filePath("SNAP_03.dat")));
    EXPECT_FALSE(QFile::exists(QDir(snaps.path()).filePath("SNAP_03.dat.tmp")));

    Press(Pump_DI_Table(3, 42));
    Run_Ticks(4);
    ASSERT_FALSE(ReadOut(Model()) == saved);

    Model().VRX_RELSNAP(&slot, &mode, &shared);
    EXPECT_TRUE(ReadOut(Model()) == saved);
    uint8_t ai[256] = {};
    Model().get_AI_Reloads(ai);
    EXPECT_EQ(ai[9], 77);
    Run_Ticks(1); // the valve goes on opening from where it was saved
    EXPECT_GT(Test_Valve_Position(), Packed_First(saved.ints[798 + 10]));
    // The pen still follows its variable on the trend scale.
    EXPECT_GT(Plot_Values[1], 0.0f);
    EXPECT_FLOAT_EQ(Plot_Values[1], STEAM_reals[80] * 255.0f / 100.0f);
}

TEST_F(ModelTest, MissingOrCorruptSnapshotChangesNothing)
{
    int16_t mode = 1, shared = 0, good = 5;
    Model().VRX_SNAP(&good, &mode, &shared);
    QFile file(QDir(snaps.path()).filePath("SNAP_05.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    QByteArray flipped = bytes;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    const QByteArray variants[] = {flipped, bytes.left(bytes.size() - 10), "not a snapshot"};

    Press(Pump_DI_Table(1, 42));
    Run_Ticks(2);
    const ReadOut before(Model());
    int16_t slot = 6;
    for (const QByteArray &v : variants) {
        QFile bad(QDir(snaps.path()).filePath("SNAP_06.dat"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(v);
        bad.close();
        Model().VRX_RELSNAP(&slot, &mode, &shared);
        EXPECT_TRUE(ReadOut(Model()) == before);
    }
    int16_t missing = 7, outOfRange = 26;
    Model().VRX_RELSNAP(&missing, &mode, &shared);
    Model().VRX_RELSNAP(&outOfRange, &mode, &shared);
    EXPECT_TRUE(ReadOut(Model()) == before);
}

TEST(PlantArrays, AlarmWordsSplitIntoTheirFlags)
{
    struct Case {
        int16_t word;
        uint8_t present;
        int16_t flash, steady, critical;
    };
    const Case cases[] = {{9, 255, 0, 0, -1}, {3, 255, -1, 0, 0}, {5, 255, 0, -1, 0},
                          {2, 0, -1, 0, 0},   {0, 0, 0, 0, 0},    {15, 255, -1, -1, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        alarm_INTEGER[450] = c.word;
        elec_alarm_INTEGER[100] = c.word;
        Split_Alarm_Words();
        EXPECT_EQ(alarm_[450], c.present);
        EXPECT_EQ(alarm_FLASH[450], c.flash);
        EXPECT_EQ(alarm_STEADY[450], c.steady);
        EXPECT_EQ(alarm_CRITICAL[450], c.critical);
        EXPECT_EQ(elec_alarm[100], c.present);
        EXPECT_EQ(elec_alarm_FLASH[100], c.flash);
    }
}

TEST(PlantArrays, PackedValveWordHoldsTwoPositions)
{
    EXPECT_EQ(Packed_First(4599), 45);
    EXPECT_EQ(Packed_Second(4599), 99);
    EXPECT_EQ(Packed_First(9900), 99);
    EXPECT_EQ(Packed_Second(9900), 0);
    EXPECT_EQ(Packed_First(7), 0);
    EXPECT_EQ(Packed_Second(7), 7);
}

TEST(PlantArrays, TablesKeepThePlantLayout)
{
    // The library writes the words of one item one after the other.
    Clear_Plant_Arrays();
    Pump_DI_Table.first()[15 * 41 + 1] = 3031;
    EXPECT_EQ(Pump_DI_Table(1, 42), 3031);
    alarm_HILO.first()[2 * 9 + 1] = 7.5f;
    EXPECT_EQ(alarm_HILO(2, 10), 7.5f);
    EXPECT_EQ(sizeof(Pump_DI_Table), 15u * 51 * 2);
    EXPECT_EQ(sizeof(Breaker_DI_Table), 11u * 66 * 2);
    EXPECT_EQ(sizeof(alarm_HILO), 900u * 4);
}

TEST_F(ModelTest, PotentiometerChangeFlagsOncePerChange)
{
    Run_Ticks(1);
    Detect_Pot_Changes();
    std::fill(std::begin(Pot_Changed), std::end(Pot_Changed), 0);
    std::fill(std::begin(Pot_Changed_2), std::end(Pot_Changed_2), 0);

    int16_t pot = 5, value = 100;
    Model().set_AI_VRX(&pot, &value);
    int16_t scroll = 33, pos = 400;
    Model().set_VSCROLL(&scroll, &pos);
    Run_Ticks(1);
    Detect_Pot_Changes();
    EXPECT_EQ(Pot_Changed[5], -1);
    EXPECT_EQ(Pot_Changed_2[33], -1);
    Pot_Changed[5] = 0; // the panel that shows it clears the flag
    Pot_Changed_2[33] = 0;
    for (int i = 0; i < 3; ++i) {
        Run_Ticks(1);
        Detect_Pot_Changes();
    }
    EXPECT_EQ(Pot_Changed[5], 0);
    EXPECT_EQ(Pot_Changed_2[33], 0);
    EXPECT_EQ(Pot_Changed[4], 0);
}

// The initial condition's "ai 4 483" and "ai 5 484": a regulator pop-up's
// ramp on analogue input 4 or 5 (0..250) shows, one step later, as the
// auxiliary-feed valve's position in percent; an input no row names moves no
// real, and a value beyond the byte is held at 255.
TEST_F(ModelTest, AnalogueInputsAppearAsPercentAtTheirReals)
{
    Run_Ticks(1);
    const struct {
        int16_t input, value;
        int real;
        float percent;
    } cases[] = {{4, 125, 483, 50.0f}, {5, 250, 484, 100.0f}, {4, 0, 483, 0.0f},
                 {5, 300, 484, 102.0f}, {5, -7, 484, 0.0f}};
    for (const auto &c : cases) {
        const float before = STEAM_reals[c.real];
        int16_t n = c.input, v = c.value;
        Model().set_AI_VRX(&n, &v);
        Run_Ticks(0);
        EXPECT_EQ(STEAM_reals[c.real], before) << "before the step, input " << c.input;
        Run_Ticks(1);
        EXPECT_FLOAT_EQ(STEAM_reals[c.real], c.percent) << "input " << c.input << " = " << c.value;
        EXPECT_EQ(Pot_Positions[c.input], std::clamp<int>(c.value, 0, 255));
    }
    const std::vector<float> reals = Reals_Not_Moving_At_Sea();
    int16_t other = 20, v = 200;
    Model().set_AI_VRX(&other, &v);
    Run_Ticks(1);
    EXPECT_EQ(Reals_Not_Moving_At_Sea(), reals);
}

// The turbines panel's regulators: a reversed potentiometer ("ai 16 375
// reversed") shows (250 - v) / 2.5, a set-point scroll ("scroll 25 373")
// v / 10, both one step later; a scroll no row names still reaches its
// integer only.
TEST_F(ModelTest, ReversedInputsAndScrollsAppearAsPercentAtTheirReals)
{
    Run_Ticks(1);
    const struct {
        bool scroll;
        int16_t number, value;
        int real;
        float percent;
    } cases[] = {{false, 16, 230, 375, 8.0f}, {false, 16, 0, 375, 100.0f},
                 {false, 17, 250, 81, 0.0f},  {true, 25, 100, 373, 10.0f},
                 {true, 23, 1000, 369, 100.0f}, {true, 28, 1200, 379, 100.0f},
                 {true, 28, -5, 379, 0.0f}};
    for (const auto &c : cases) {
        int16_t n = c.number, v = c.value;
        if (c.scroll)
            Model().set_VSCROLL(&n, &v);
        else
            Model().set_AI_VRX(&n, &v);
        Run_Ticks(1);
        EXPECT_FLOAT_EQ(STEAM_reals[c.real], c.percent) << c.number << " = " << c.value;
        if (c.scroll)
            EXPECT_EQ(STEAM_integers[45 + c.number], std::clamp<int>(c.value, 0, 1000));
    }
    const std::vector<float> reals = Reals_Not_Moving_At_Sea();
    int16_t other = 30, v = 500;
    Model().set_VSCROLL(&other, &v);
    Run_Ticks(1);
    EXPECT_EQ(Reals_Not_Moving_At_Sea(), reals);
    EXPECT_EQ(STEAM_integers[75], 500);
}

TEST(ModelLibraryLoading, MissingLibraryOrOperationIsNamed)
{
    ModelApi api;
    QString error;
    EXPECT_FALSE(Open_Model_Library(QStringLiteral("/nonexistent/liblngmodel.so"), &api, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("liblngmodel.so"))) << error.toStdString();

    // A real shared library that is not a plant model lacks the first operation.
    QString other;
    for (const char *p : {"/lib/x86_64-linux-gnu/libm.so.6", "/usr/lib/x86_64-linux-gnu/libm.so.6",
                          "/lib64/libm.so.6"}) {
        if (QFile::exists(QString::fromLatin1(p))) {
            other = QString::fromLatin1(p);
            break;
        }
    }
    if (other.isEmpty())
        GTEST_SKIP() << "no libm to probe";
    error.clear();
    EXPECT_FALSE(Open_Model_Library(other, &api, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("has no operation INIT_VRX")))
        << error.toStdString();
}

} // namespace

// The salinometer's point inputs: each selects its point alone, the test
// position none; at sea the hotwell is selected.
TEST_F(ModelTest, SalinometerInputsSelectOneSamplingPoint)
{
    Run_Ticks(1);
    auto selected = [] {
        std::vector<int> on;
        for (int i = 0; i < 6; ++i)
            if (STEAM_logicals[156 + i] != 0)
                on.push_back(i);
        return on;
    };
    EXPECT_EQ(selected(), std::vector<int>{0});
    const struct {
        int16_t input;
        std::vector<int> on;
    } cases[] = {{182, {4}}, {179, {1}}, {183, {5}}, {184, {}}, {178, {0}}, {177, {0}}};
    for (const auto &c : cases) {
        Press(c.input);
        Run_Ticks(1);
        EXPECT_EQ(selected(), c.on) << c.input;
    }
}
