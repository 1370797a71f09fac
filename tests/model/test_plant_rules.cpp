// The stand-in's answers to the controls a trainee touches, at sea on the
// shipped initial condition: each input (a selector, a telegraph answer, a
// pump, a valve, a sampling point, a fault, a console switch or
// potentiometer) and the plant value that follows, read after a stated
// stretch of model time, so that each case also shows the rule's rate or
// time constant.
#include "PlantArrays.h"
#include "Test_Model_Library.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Every model valve n opens on input 5000 + n and closes on 5600 + n.
constexpr int16_t Open_Base = 5000;

std::vector<int16_t> Valve_Table()
{
    std::vector<int16_t> t(600 * 14, 0);
    for (int n = 1; n <= 600; ++n) {
        t[n - 1] = int16_t(n);
        t[600 + n - 1] = int16_t(Open_Base + n);
        t[1200 + n - 1] = int16_t(Open_Base + 600 + n);
    }
    return t;
}

// The console cards as the program's Timer_IO hands them to the model: the
// same images again at every cycle.
struct Console {
    std::array<uint8_t, 4001> di{};
    std::array<uint8_t, 201> ai{};
    bool fitted = false;
};

class Plant_Rules : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        ASSERT_TRUE(Load_Test_Model_Library());
    }
    void SetUp() override
    {
        ASSERT_TRUE(snaps.isValid());
        qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(snaps.path()));
        Clear_Plant_Arrays();
        Model().set_valves(valves.data());
        Model().INIT_VRX();
        Fill_Push_Button_Tables();
        console = Console{};
        Run(0.25f);
    }

public:
    // Model time in 250 ms steps, each after a console cycle when fitted.
    void Run(float seconds)
    {
        uint8_t b[14] = {};
        b[10] = b[11] = 255;
        for (int i = 0; i < int(std::lround(seconds / 0.25f)); ++i) {
            if (console.fitted) {
                Model().set_steam_DI(console.di.data());
                Model().set_steam_AI(console.ai.data());
            }
            Model().D_MODEL_VRX(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7],
                                &b[8], &b[9], &b[10], &b[11], &b[12], &b[13]);
        }
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
    }
    static void Press(int16_t input) { Model().set_PCDI_VRX(&input); }
    static void Start(int pump) { Press(Pump_DI_Table(1, pump)); }
    static void Stop(int pump) { Press(Pump_DI_Table(3, pump)); }
    // Opens the valves and lets them travel to full (10 s).
    void Open(std::initializer_list<int> list)
    {
        for (int v : list)
            Press(int16_t(Open_Base + v));
        Run(10.25f);
    }
    void Close(std::initializer_list<int> list)
    {
        for (int v : list)
            Press(int16_t(Open_Base + 600 + v));
        Run(10.25f);
    }
    static void Lever(int16_t ai1)
    {
        int16_t n = 1;
        Model().set_AI_VRX(&n, &ai1);
    }
    // 1 when the logicals of on are set and those of off clear.
    static float Lit(std::initializer_list<int> on, std::initializer_list<int> off = {},
                     bool vrx = false)
    {
        const uint8_t *l = vrx ? VRX_logicals : STEAM_logicals;
        for (int n : on)
            if (!l[n])
                return 0;
        for (int n : off)
            if (l[n])
                return 0;
        return 1;
    }
    static std::array<uint8_t, 501> Meters()
    {
        std::array<uint8_t, 501> ao{};
        Model().get_steam_AO(ao.data());
        return ao;
    }
    static std::array<uint8_t, 4001> Lamps()
    {
        std::array<uint8_t, 4001> lamps{};
        Model().get_steam_DO(lamps.data());
        return lamps;
    }
    void Console_Switch(int di, bool closed)
    {
        console.fitted = true;
        console.di[size_t(di)] = closed ? 255 : 0;
    }
    void Console_Pot(int ai, uint8_t v)
    {
        console.fitted = true;
        console.ai[size_t(ai)] = v;
    }

    QTemporaryDir snaps;
    std::vector<int16_t> valves = Valve_Table();
    Console console;
};

struct Case {
    const char *what;
    std::function<void(Plant_Rules &)> act; // the input
    float seconds;                          // model time after it
    std::function<float()> value;           // the plant value that follows
    float lo, hi;                           // where it then lies
};

float Real(int n) { return STEAM_reals[n]; }

// Ballast: pump No 2 (42) on its own valves (308, 310) from the sea suction
// (302), its discharge along the port main; a tank's path is opened by the case.
void Ballast_From_Sea(Plant_Rules &t, std::initializer_list<int> tankPath)
{
    t.Open({302, 308, 310});
    t.Open(tankPath);
    Plant_Rules::Start(42);
}
void Ballast_Overboard(Plant_Rules &t, std::initializer_list<int> tankPath)
{
    t.Open({313, 312, 304, 305});
    t.Open(tankPath);
    Plant_Rules::Start(27);
}

const Case Cases[] = {
    // Throttle trips window: one of each group lit, at the next step.
    {"MANOEUVER 320", [](Plant_Rules &) { Plant_Rules::Press(320); }, 0.25f,
     [] { return Plant_Rules::Lit({151}, {152}); }, 1, 1},
    {"NORMAL 321 after MANOEUVER",
     [](Plant_Rules &t) { Plant_Rules::Press(320); t.Run(0.25f); Plant_Rules::Press(321); },
     0.25f, [] { return Plant_Rules::Lit({152}, {151}); }, 1, 1},
    {"STBD 324", [](Plant_Rules &) { Plant_Rules::Press(324); }, 0.25f,
     [] { return Plant_Rules::Lit({155}, {153, 154}); }, 1, 1},
    {"PORT 322", [](Plant_Rules &) { Plant_Rules::Press(322); }, 0.25f,
     [] { return Plant_Rules::Lit({153}, {154, 155}); }, 1, 1},
    {"drum level cut-back OFF 314: out of service",
     [](Plant_Rules &) { Plant_Rules::Press(314); }, 0.25f,
     [] { return Plant_Rules::Lit({}, {148}); }, 1, 1},
    {"drum level cut-back OFF 314: no request",
     [](Plant_Rules &) { Plant_Rules::Press(314); }, 0.25f,
     [] { return Plant_Rules::Lit({}, {22}, true); }, 1, 1},
    {"VIAX cut-back AUTO 317 after OFF 318",
     [](Plant_Rules &t) { Plant_Rules::Press(318); t.Run(0.25f); Plant_Rules::Press(317); },
     0.25f, [] { return Plant_Rules::Lit({150}) * Plant_Rules::Lit({24}, {}, true); }, 1, 1},
    {"speed feedback OFF 294", [](Plant_Rules &) { Plant_Rules::Press(294); }, 0.25f,
     [] { return Plant_Rules::Lit({}, {99}, true); }, 1, 1},

    // Telegraph: the engine room's answer sets the shaft speed, which the
    // shaft takes at 2.5 rpm a second with steam on the turbines; at STOP the
    // throttles shut and the shaft windmills with the way on, and astern
    // steam brakes it; the ship follows the propeller's thrust, and with none
    // coasts, losing half her speed in 10 minutes.
    {"STOP answered: the set point", [](Plant_Rules &) { Plant_Rules::Lever(127); }, 0.25f,
     [] { return Real(842); }, 0, 0},
    {"STOP answered: the shaft after 10 s, braked by the propeller",
     [](Plant_Rules &) { Plant_Rules::Lever(127); }, 10.0f, [] { return Real(80); }, 54, 55},
    {"STOP answered: the shaft after 35 s, windmilling with the way on",
     [](Plant_Rules &) { Plant_Rules::Lever(127); }, 35.0f, [] { return Real(80); }, 40.5f,
     42},
    {"STOP answered: no astern steam on the windmilling shaft",
     [](Plant_Rules &) { Plant_Rules::Lever(127); }, 35.0f, [] { return Real(1); }, 0, 0},
    {"DEAD SLOW ASTERN answered at full way: astern steam brakes the shaft",
     [](Plant_Rules &) { Plant_Rules::Lever(80); }, 30.0f, [] { return Real(80); }, 5.5f, 7.5f},
    {"DEAD SLOW ASTERN answered at full way: the astern throttle shows it",
     [](Plant_Rules &) { Plant_Rules::Lever(80); }, 10.0f, [] { return Real(1); }, 6.5f, 8.5f},
    {"STOP answered: the ahead throttle after 35 s",
     [](Plant_Rules &) { Plant_Rules::Lever(127); }, 35.0f, [] { return Real(2); }, 0, 0},
    {"STOP answered: the turbine's steam flow after 35 s",
     [](Plant_Rules &) { Plant_Rules::Lever(127); }, 35.0f, [] { return Real(88); }, 0, 0},
    {"STOP answered: the ship after 2 minutes", [](Plant_Rules &) { Plant_Rules::Lever(127); },
     120.0f, [] { return Real(54); }, 15.5f, 17.5f},
    {"HALF AHEAD answered: the shaft", [](Plant_Rules &) { Plant_Rules::Lever(220); }, 20.0f,
     [] { return Real(80); }, 60, 60},
    // A throttle opens for its power as far as the main steam's pressure
    // asks: a little less than the power's share of full away's on the
    // steam a lighter load leaves higher.
    {"HALF AHEAD answered: the ahead throttle with the power",
     [](Plant_Rules &) { Plant_Rules::Lever(220); }, 20.0f, [] { return Real(2); }, 29.5f,
     30.3f},
    {"FULL ASTERN answered: the shaft", [](Plant_Rules &) { Plant_Rules::Lever(10); }, 60.0f,
     [] { return Real(80); }, -55, -55},
    {"FULL ASTERN answered: the astern throttle",
     [](Plant_Rules &) { Plant_Rules::Lever(10); }, 60.0f, [] { return Real(1); }, 77.5f, 80},
    {"FULL ASTERN answered: the ship going astern",
     [](Plant_Rules &) { Plant_Rules::Lever(10); }, 900.0f, [] { return Real(54); }, -8.0f,
     -7.6f},
    {"the bridge in control: its STOP shuts the throttle, whatever the engine room's lever",
     [](Plant_Rules &) {
         int16_t bridge = 93, order = 127;
         uint8_t on = 255;
         Model().set_VRX_logicals(&bridge, &on);
         int16_t out = 131;
         Model().set_AO_VRX(&out, &order);
     },
     35.0f, [] { return Real(2); }, 0, 0},

    // Fire main: the strongest running pump on an open path, 2 s.
    {"fire pump START: the main after 2 s", [](Plant_Rules &) { Plant_Rules::Start(10); },
     2.0f, [] { return Real(336); }, 9.2f, 9.3f},
    {"fire pump START: the main after 12 s", [](Plant_Rules &) { Plant_Rules::Start(10); },
     12.0f, [] { return Real(336); }, 10.47f, 10.5f},
    {"fire pump with hydrant 496 open", [](Plant_Rules &t) {
         Plant_Rules::Start(10);
         t.Open({496});
     },
     10.0f, [] { return Real(336); }, 9.29f, 9.31f},
    {"GS pump STOP, no pump on the main", [](Plant_Rules &) { Plant_Rules::Stop(37); }, 20.0f,
     [] { return Real(336); }, 0, 0.01f},
    {"fire pump START with its discharge 491 shut",
     [](Plant_Rules &t) {
         t.Close({491});
         Plant_Rules::Start(10);
     },
     12.0f, [] { return Real(336); }, 7.09f, 7.11f},

    // Salinometer: each sampling point its own reading, at the next step.
    {"sampling point 1, atmospheric drain tank",
     [](Plant_Rules &) { Plant_Rules::Press(179); }, 0.25f, [] { return Real(585); }, 0.4f,
     0.4f},
    {"sampling point 2, starboard drum", [](Plant_Rules &) { Plant_Rules::Press(180); }, 0.25f,
     [] { return Real(585); }, 1.6f, 1.6f},
    {"sampling point 4, the distillate", [](Plant_Rules &) { Plant_Rules::Press(182); }, 0.25f,
     [] { return Real(585); }, 1.0f, 1.0f},
    {"the test position", [](Plant_Rules &) { Plant_Rules::Press(184); }, 0.25f,
     [] { return Real(585); }, 2.5f, 2.5f},
    {"the distiller's leak (fault 705): the distillate in 30 s",
     [](Plant_Rules &) {
         int16_t enter = 1, fault = 705;
         Model().set_FAULT_VRX(&enter, &fault);
         Plant_Rules::Press(182);
     },
     30.0f, [] { return Real(585); }, 12.9f, 13.1f},
    {"the distiller's leak dumps the distillate",
     [](Plant_Rules &) {
         int16_t enter = 1, fault = 705;
         Model().set_FAULT_VRX(&enter, &fault);
     },
     30.0f, [] { return Plant_Rules::Lit({119}); }, 1, 1},

    // Ballast: 3000 m3/h a pump, the level a fraction of the tank.
    {"ballasting port No 1 D/B (2500 m3) for a minute",
     [](Plant_Rules &t) { Ballast_From_Sea(t, {322, 314}); }, 60.0f, [] { return Real(843); },
     0.1395f, 0.1405f},
    {"ballasting stbd No 1 wing through the pipe tunnel",
     [](Plant_Rules &t) { Ballast_From_Sea(t, {322, 363, 326, 327, 319}); }, 60.0f,
     [] { return Real(848); }, 0.4560f, 0.4575f},
    {"ballasting with the tank's valve shut", [](Plant_Rules &t) { Ballast_From_Sea(t, {322}); },
     60.0f, [] { return Real(843); }, 0.12f, 0.12f},
    {"ballasting port No 2 wing stops full", [](Plant_Rules &t) {
         Ballast_From_Sea(t, {322, 323, 324, 316});
     },
     1800.0f, [] { return Real(845); }, 1, 1},
    {"deballasting port No 1 wing (3000 m3) for a minute",
     [](Plant_Rules &t) { Ballast_Overboard(t, {322, 323, 315}); }, 60.0f,
     [] { return Real(844); }, 0.4328f, 0.4339f},
    {"deballasting port No 1 D/B stops empty",
     [](Plant_Rules &t) { Ballast_Overboard(t, {322, 314}); }, 600.0f,
     [] { return Real(843); }, 0, 0},
    {"both the sea suction and the overboard open: no flow",
     [](Plant_Rules &t) {
         t.Open({313, 312});
         Ballast_From_Sea(t, {322, 314});
     },
     60.0f, [] { return Real(843); }, 0.12f, 0.12f},

    // Console switches act as the screen's push buttons, pots as its sliders.
    {"console alarm accept (DI 93)",
     [](Plant_Rules &t) {
         int16_t enter = 1, fault = 3;
         Model().set_FAULT_VRX(&enter, &fault);
         t.Run(0.5f);
         t.Console_Switch(93, true);
     },
     0.5f, [] { return float(alarm_INTEGER[3] & 7); }, 5, 5},
    {"console cross-over damper PORT (DI 109)",
     [](Plant_Rules &t) { t.Console_Switch(109, true); }, 3.5f, [] { return Real(438); }, 12,
     12},
    {"console transfer request (DI 307)", [](Plant_Rules &t) { t.Console_Switch(307, true); },
     0.5f, [] { return Plant_Rules::Lit({94}, {}, true); }, 1, 1},
    {"console throttle mode MANOEUVER (DI 320)",
     [](Plant_Rules &t) { t.Console_Switch(320, true); }, 0.5f,
     [] { return Plant_Rules::Lit({151}, {152}); }, 1, 1},
    {"console D/A governor raise held a second (DI 944)",
     [](Plant_Rules &t) { t.Console_Switch(944, true); }, 1.0f,
     [] { return float(Pot_Positions[46]); }, 132, 132},
    {"console pot AI 4, the starboard auxiliary-feed valve",
     [](Plant_Rules &t) { t.Console_Pot(4, 125); }, 0.5f, [] { return Real(483); }, 50, 50},
    {"console pot AI 17, the manual throttle ahead (reversed)",
     [](Plant_Rules &t) { t.Console_Pot(17, 25); }, 0.5f, [] { return Real(81); }, 90, 90},
    {"card 2 meter AO 260, T/A 2 volts", [](Plant_Rules &) {}, 0.25f,
     [] { return float(Plant_Rules::Meters()[260]); }, 230, 230},
    {"card 2 meter AO 266, T/A 1 kilowatts", [](Plant_Rules &) {}, 0.25f,
     [] { return float(Plant_Rules::Meters()[266]); }, 150, 150},
    {"card 2 lamp 1283, T/A 2 breaker closed", [](Plant_Rules &) {}, 0.25f,
     [] { return float(Plant_Rules::Lamps()[1283]); }, 255, 255},
    {"card 2 lamp 1285, the D/A's breaker open", [](Plant_Rules &) {}, 0.25f,
     [] { return float(Plant_Rules::Lamps()[1285]); }, 0, 0},
    {"card 2 lamp 1347, the emergency switchboard live", [](Plant_Rules &) {}, 0.25f,
     [] { return float(Plant_Rules::Lamps()[1347]); }, 255, 255},
};

} // namespace

TEST_F(Plant_Rules, EachInputAndThePlantValueThatFollows)
{
    for (const Case &c : Cases) {
        SetUp();
        c.act(*this);
        Run(c.seconds);
        const float v = c.value();
        EXPECT_TRUE(v >= c.lo && v <= c.hi)
            << c.what << ": " << v << " after " << c.seconds << " s, not in " << c.lo << ".."
            << c.hi;
    }
}

// At sea, full away, nothing moves: the rules hold the initial condition.
TEST_F(Plant_Rules, AtSeaTheRulesHoldTheInitialCondition)
{
    const std::vector<float> before(STEAM_reals, STEAM_reals + 900);
    Run(60);
    for (int n : {80, 54, 842, 2, 841, 88, 490, 336, 843, 850, 585, 554})
        EXPECT_EQ(STEAM_reals[n], before[size_t(n)]) << "real " << n;
    EXPECT_EQ(STEAM_reals[80], 82);
    EXPECT_EQ(STEAM_reals[336], 7.1f);
}

// A console switch held closed acts once, at its closing; a snapshot reload
// keeps the rules (they come with the initial condition).
TEST_F(Plant_Rules, AConsoleSwitchActsAsItClosesAndTheRulesOutliveASnapshotReload)
{
    Console_Switch(320, true);
    Run(0.5f);
    ASSERT_EQ(Lit({151}, {152}), 1);
    Press(321);
    Run(2);
    EXPECT_EQ(Lit({152}, {151}), 1) << "the held MANOEUVER does not act again";
    Console_Switch(320, false);
    Run(0.5f);
    Console_Switch(320, true);
    Run(0.5f);
    EXPECT_EQ(Lit({151}, {152}), 1) << "closed again, it acts again";

    int16_t slot = 3, shared = 0, unused = 0;
    Model().VRX_SNAP(&slot, &unused, &shared);
    Model().VRX_RELSNAP(&slot, &unused, &shared);
    ASSERT_EQ(slot, 3);
    Start(10);
    Run(12);
    EXPECT_GT(STEAM_reals[336], 10.4f);
}

// Rule lines out of range or with a word of another kind are left out whole,
// beside good lines of each kind that act: no logical, switch, state
// position, real or lamp element outside the model's tables is reached (the
// lamp image has room past its last element, which stays dark).
TEST_F(Plant_Rules, BadRuleLinesAreLeftOutAndNothingOutOfRangeIsReached)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("InitialCondition.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("real 101 1\n"
               "selector 4000 +L12\n"
               "selector 4001 +L13 +L201\n"
               "selector 4002 +L14 junk\n"
               "selector 4003 +L15 +V101\n"
               "selector 4004 +L17\n"
               "selector 4005 +L18\n"
               "console_di 5 4004\n"
               "console_di 3072 4005\n"
               "lamp 2000 real 101 0\n"
               "lamp 2001 state 512 0\n"
               "lamp 2002 state 513 0\n"
               "lamp 2003 real 900 -1\n"
               "lamp 4001 real 101 0\n"
               "meter 500 101 0 1\n"
               "latch 101 0.5 21\n"
               "latch 101 0.5 201\n"
               "latch 900 0.5 22\n");
    file.close();
    struct Shipped_Again {
        ~Shipped_Again()
        {
            qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        }
    } shipped;
    qputenv("LNGMODEL_DATA_DIR", QFile::encodeName(dir.path()));
    Clear_Plant_Arrays();
    Model().INIT_VRX();
    Run(0.25f);

    for (int16_t input : {4000, 4001, 4002, 4003})
        Press(input);
    Console_Switch(5, true);
    Console_Switch(3072, true);
    Run(0.75f);
    EXPECT_EQ(Lit({12, 17, 21}), 1) << "the good selector, console switch and latch";
    for (int n : {13, 14, 15, 18, 22})
        EXPECT_EQ(STEAM_logicals[n], 0) << "logical " << n;

    std::array<uint8_t, 4100> lamps{};
    Model().get_steam_DO(lamps.data());
    EXPECT_EQ(lamps[2000], 255);
    EXPECT_EQ(lamps[2001], 255);
    EXPECT_EQ(lamps[2002], 0);
    EXPECT_EQ(lamps[2003], 0);
    for (size_t e = 4001; e < lamps.size(); ++e)
        ASSERT_EQ(lamps[e], 0) << "DO " << e;
    EXPECT_EQ(Meters()[500], 255);
}

// The shipped tables agree with the rules: every console switch that the
// point texts name (on the cards' switch ranges, DI 0..447 and 640..1023)
// has its push-button line, except the maintained ones and the switches
// named only by number; the bilge wells and tanks, shown in percent, have
// their alarms in percent.
TEST(Plant_Rules_Data, TheConsoleTableNamesEveryConsoleSwitchAndTheBilgeAlarmsArePercent)
{
    QFile texts(QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/text/DIText_2005.dat"));
    ASSERT_TRUE(texts.open(QIODevice::ReadOnly));
    const QByteArray records = texts.readAll();
    QFile ic(QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/model/InitialCondition.txt"));
    ASSERT_TRUE(ic.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<int> lines;
    for (const QByteArray &line : ic.readAll().split('\n')) {
        const QList<QByteArray> w = line.simplified().split(' ');
        if (w.size() >= 3 && w[0] == "console_di") {
            EXPECT_EQ(w[1], w[2]) << "the screen's push button of the same number";
            lines.push_back(w[1].toInt());
        }
    }
    int named = 0;
    for (int di = 1; di <= 1023; ++di) {
        if (di > 447 && di < 640)
            continue;
        const QByteArray text = records.mid((di - 1) * 100, 100).trimmed();
        const bool maintained = di == 753 || di == 938 || di == 939;
        if (text.isEmpty() || text.startsWith("Spare") || text.startsWith("MECD Switch")
            || text.startsWith("Electrical Panel Switch") || maintained)
            continue;
        ++named;
        EXPECT_NE(std::find(lines.begin(), lines.end(), di), lines.end())
            << "DI " << di << " " << text.toStdString();
    }
    EXPECT_EQ(int(lines.size()), named) << "a line for no named switch";

    QFile alarms(QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/text/E_Steam_LNG_AlarmText.txt"));
    ASSERT_TRUE(alarms.open(QIODevice::ReadOnly | QIODevice::Text));
    const QList<QByteArray> rows = alarms.readAll().split('\n');
    for (int n : {114, 115, 116, 117, 261, 265, 267, 271, 276, 277}) {
        ASSERT_GE(rows.size(), n);
        EXPECT_EQ(rows[n - 1].mid(5, 4), QByteArray("%   ")) << rows[n - 1].toStdString();
    }
}
