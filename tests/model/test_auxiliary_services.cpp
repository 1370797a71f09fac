// The stand-in's auxiliary services on the shipped initial condition: the
// distiller, bilge and control-air balances with their directions and stops,
// and a walk over every pump and valve symbol of the lube-oil, distiller,
// control-air, bilge, fire-main and ballast windows (their numbers taken from
// the window classes where they carry them): toggled on the running plant,
// each moves a value its window shows within a minute, or model/README.md
// names it as one the stand-in leaves still.
#include "auxiliary/Ballast_BULK.h"
#include "auxiliary/Bilge_OWS.h"
#include "auxiliary/Control_Air_System.h"
#include "auxiliary/Distil.h"
#include "auxiliary/Fire_Main.h"
#include "PlantArrays.h"
#include "Stand_In_At_Sea.h"
#include "Test_Model_Library.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class Auxiliary_Services : public Stand_In_At_Sea
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(snaps.isValid());
        qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(snaps.path()));
        Stand_In_At_Sea::SetUp();
    }

public:
    static void Standby(int pump) { Press(Pump_DI_Table(4, pump)); }
    // Opens or closes the valves and lets them travel to the end (10 s).
    static void Open(std::initializer_list<int> list)
    {
        for (int v : list)
            Press(int16_t(Open_Base + v));
        Run(10.25f);
    }
    static void Close(std::initializer_list<int> list)
    {
        for (int v : list)
            Press(int16_t(Close_Base + v));
        Run(10.25f);
    }
    static void Pot(int16_t channel, int16_t v) { Model().set_AI_VRX(&channel, &v); }
    static void Fault(int16_t fault)
    {
        int16_t enter = 1;
        Model().set_FAULT_VRX(&enter, &fault);
    }

    QTemporaryDir snaps;
};

float Real(int n) { return STEAM_reals[n]; }
// The control-air pressures as the window shows them, psi.
float Psi(int n) { return STEAM_reals[n] * 14.5f; }

struct Answer {
    const char *what;
    std::function<void()> act;
    float seconds;
    std::function<float()> value;
    float lo, hi;
};

const Answer Answers[] = {
    // Distiller: the make follows its feed and steam in 10 s; the DWT (8 t)
    // its make and its draw.
    {"feed pump stopped: the distillate to the DWT after 30 s, the shore make-up alone",
     [] { Auxiliary_Services::Stop(38); }, 30, [] { return Real(552); }, 0.06f, 0.07f},
    {"feed pump stopped: the DWT falls below 72.0 % in 30 s",
     [] { Auxiliary_Services::Stop(38); }, 30, [] { return Real(452); }, 71.88f, 71.95f},
    {"heating steam shut (51): no make after a minute", [] { Auxiliary_Services::Close({51}); },
     60, [] { return Real(552); }, 0.05f, 0.051f},
    {"distillate pump stopped: the shore make-up alone", [] { Auxiliary_Services::Stop(39); },
     60, [] { return Real(552); }, 0.05f, 0.051f},
    {"line to the DWT shut (62): nothing reaches it", [] { Auxiliary_Services::Close({62}); },
     60, [] { return Real(552); }, 0, 0.005f},
    {"the dump (fault 705) with the bilge line open: to the bilge",
     [] {
         Auxiliary_Services::Fault(705);
         Auxiliary_Services::Open({60});
     },
     30, [] { return Real(562); }, 0.34f, 0.36f},
    {"DWT dump by-pass full open: the DWT stops empty",
     [] { Auxiliary_Services::Pot(9, 250); }, 4000, [] { return Real(452); }, 0, 0},
    {"DFT dump by-pass full open: the DWT stops full",
     [] { Auxiliary_Services::Pot(10, 250); }, 1500, [] { return Real(452); }, 100, 100},
    {"shore filling open (63): into the shore tank", [] { Auxiliary_Services::Open({63}); },
     10, [] { return Real(555); }, 1.99f, 2.0f},
    {"ejector steam shut (105): the vacuum falls", [] { Auxiliary_Services::Close({105}); }, 30,
     [] { return Real(885); }, 0, 5},

    // Bilge: the bilge pump, 12 m3/h from 1.5 m3 wells into the 20 m3 holding
    // tank, beside the GS pump running at sea on its bilge suction, 10 m3/h
    // to the fire main.
    {"bilge pump, port for'd well open: the well after 40 s",
     [] {
         Auxiliary_Services::Open({525});
         Auxiliary_Services::Start(11);
     },
     40, [] { return Real(333); }, 7.5f, 10},
    {"bilge pump, port for'd well open: the holding tank after 40 s",
     [] {
         Auxiliary_Services::Open({525});
         Auxiliary_Services::Start(11);
     },
     40, [] { return Real(338); }, 40.8f, 41.2f},
    {"bilge pump: the well stops empty",
     [] {
         Auxiliary_Services::Open({525});
         Auxiliary_Services::Start(11);
     },
     200, [] { return Real(333); }, 0, 0},
    {"bilge pump: the holding tank stops with the bilge pump's share of the well",
     [] {
         Auxiliary_Services::Open({525});
         Auxiliary_Services::Start(11);
     },
     400, [] { return Real(338); }, 41.2f, 41.6f},
    {"bilge pump on all four wells: the holding tank takes its share of them all",
     [] {
         Auxiliary_Services::Open({525, 526, 527, 528});
         Auxiliary_Services::Start(11);
     },
     600, [] { return Real(338); }, 43.3f, 43.9f},
    {"bilge pump overboard with the holding tank shut: the tank stands",
     [] {
         Auxiliary_Services::Close({530});
         Auxiliary_Services::Open({538, 539, 526});
         Auxiliary_Services::Start(11);
     },
     40, [] { return Real(338); }, 40.2f, 40.4f},
    {"bilge pump with its discharges shut: the well stands",
     [] {
         Auxiliary_Services::Close({530, 531});
         Auxiliary_Services::Open({526});
         Auxiliary_Services::Start(11);
     },
     40, [] { return Real(334); }, 14, 14},
    {"separator (bilge pump in automatic): the holding tank falls, the oil tank rises",
     [] { Auxiliary_Services::Open({541}); }, 600,
     [] { return Real(338) < 40.4f && Real(337) > 35.2f ? 1.0f : 0.0f; }, 1, 1},
    {"bilge pump by hand: the separator stops and its pressure falls",
     [] { Auxiliary_Services::Start(11); }, 20, [] { return Real(335); }, 0, 0.01f},

    // Control air: 116 / 109 / 70 / 20 psi at sea.
    {"compressor stopped: the receiver falls", [] { Auxiliary_Services::Stop(33); }, 30,
     [] { return Psi(320); }, 98, 106},
    {"compressor stopped: the bottle falls", [] { Auxiliary_Services::Stop(33); }, 30,
     [] { return Psi(321); }, 92, 100},
    {"compressor stopped: the 70 psi line holds while the bottle gives it",
     [] { Auxiliary_Services::Stop(33); }, 30, [] { return Psi(323); }, 69.5f, 70},
    {"compressor stopped then started: the receiver back at 116 psi",
     [] {
         Auxiliary_Services::Stop(33);
         Auxiliary_Services::Run(30);
         Auxiliary_Services::Start(33);
     },
     60, [] { return Psi(320); }, 115.5f, 116.1f},
    {"compressor stopped: the receivers fall to nothing and stop",
     [] { Auxiliary_Services::Stop(33); }, 3000, [] { return Psi(320) + Psi(321); }, 0, 2},
    {"bottle outlet shut (6): the bottle rises to the receiver",
     [] { Auxiliary_Services::Close({6}); }, 30, [] { return Psi(321); }, 114.5f, 116.1f},
    {"bottle outlet shut (6): the 70 psi line falls", [] { Auxiliary_Services::Close({6}); },
     30, [] { return Psi(323); }, 5, 20},
    {"bottle outlet shut (6): the 20 psi line falls to nothing",
     [] { Auxiliary_Services::Close({6}); }, 30, [] { return Psi(322); }, 0, 1},
    {"bottle outlet shut (6): the receiver holds", [] { Auxiliary_Services::Close({6}); }, 30,
     [] { return Psi(320); }, 115.9f, 116.1f},
    {"20 psi line's valve shut (7): the 70 psi line holds",
     [] { Auxiliary_Services::Close({7}); }, 30, [] { return Psi(323); }, 69.5f, 70},
    {"20 psi line's valve shut (7): the 20 psi line falls", [] { Auxiliary_Services::Close({7}); },
     30, [] { return Psi(322); }, 0, 1},
    {"service compressor on its valve (576): the receiver rises",
     [] {
         Auxiliary_Services::Open({576});
         Auxiliary_Services::Start(29);
     },
     30, [] { return Psi(320); }, 119.5f, 120.4f},
    {"70 psi station's by-pass open (36): the line rises toward the bottle",
     [] { Auxiliary_Services::Open({36}); }, 30, [] { return Psi(323); }, 80, 110},
};

} // namespace

TEST_F(Auxiliary_Services, AnswersWithTheirDirectionsAndStops)
{
    for (const Answer &a : Answers) {
        SetUp();
        a.act();
        Run(a.seconds);
        const float v = a.value();
        EXPECT_TRUE(v >= a.lo && v <= a.hi)
            << a.what << ": " << v << " after " << a.seconds << " s, not in " << a.lo << ".."
            << a.hi;
    }
}

// At sea the balances hold the initial condition; only the separator, in
// automatic, empties the holding tank slowly, and the shore tank gives its
// make-up unfilled.
TEST_F(Auxiliary_Services, AtSeaTheBalancesHold)
{
    const std::vector<float> before(STEAM_reals, STEAM_reals + 900);
    Run(120);
    for (int n : {552, 553, 555, 556, 562, 885, 320, 321, 322, 323, 331, 332, 333, 334,
                  335, 339, 200, 201, 744})
        EXPECT_NEAR(STEAM_reals[n], before[size_t(n)], 1e-3f) << "real " << n;
    EXPECT_NEAR(STEAM_reals[452], before[452], 2e-3f);
    EXPECT_LT(STEAM_reals[338], before[338]);
    EXPECT_GT(STEAM_reals[338], before[338] - 1);
    EXPECT_LT(STEAM_reals[561], before[561]);
    EXPECT_GT(STEAM_reals[561], before[561] - 0.05f);
}

// A holding tank near full: the bilge pump fills it to full and then moves
// nothing more, the well keeping what is left; the overboard opened, it
// empties the well.
TEST_F(Auxiliary_Services, TheBilgePumpStopsAtAFullHoldingTank)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("InitialCondition.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("service bilge\n"
               "state 1 512 0\n"
               "state 261 261 3\n"
               "real 333 50\n"
               "real 338 99\n"
               "valve 525 100\n"
               "valve 529 100\n"
               "valve 530 100\n");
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
    Run(120);
    EXPECT_EQ(Real(338), 100);
    const float kept = Real(333);
    EXPECT_NEAR(kept, 50 - 0.2f / 1.5f * 100, 0.5f) << "the well gave the tank's last 0.2 m3";
    Run(60);
    EXPECT_EQ(Real(333), kept);
    Open({538, 539});
    Run(180);
    EXPECT_EQ(Real(333), 0);
    EXPECT_EQ(Real(338), 100);
}

namespace {

// A pump or valve symbol of a window and what a toggle does to it.
struct Symbol {
    enum Kind { Valve, Pump, Regulator } kind;
    int n;            // model valve, pump, or potentiometer channel
    std::string name; // as model/README.md names it
};

struct Window_Walk {
    const char *window;
    std::vector<Symbol> symbols;
    std::vector<int> shown; // the STEAM_reals the window shows
    std::function<void()> running; // the plant as it runs for the walk
    // What a symbol needs beside the running plant to show its effect.
    std::map<std::string, std::function<void()>> besides;
};

Symbol Valve(int n) { return {Symbol::Valve, n, "valve " + std::to_string(n)}; }
Symbol Pump(int n) { return {Symbol::Pump, n, "pump " + std::to_string(n)}; }

std::vector<int> Range(int first, int last)
{
    std::vector<int> v;
    for (int n = first; n <= last; ++n)
        v.push_back(n);
    return v;
}

std::vector<Window_Walk> Walks()
{
    using A = Auxiliary_Services;
    std::vector<Window_Walk> walks;

    // The lube-oil window keeps its symbol lists inside its drawing code:
    // the model valves of its symbols, as it draws them.
    {
        Window_Walk w{"Lube_Oil_and_Purifier", {}, {200, 201, 202, 203, 204, 205, 206, 207, 208,
                                                      209, 210, 211, 217, 218, 700, 701, 702,
                                                      703, 736, 737, 738, 739, 740, 744},
                      [] {}, {}};
        for (int n : {241, 242, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258,
                      550, 551, 553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 570,
                      590})
            w.symbols.push_back(Valve(n));
        for (int n : {7, 19, 22})
            w.symbols.push_back(Pump(n));
        w.symbols.push_back({Symbol::Pump, 0, "throttle hydraulic pump"});
        // Pump No 2 and its valves act with No 1 stopped and No 2 running.
        const auto no2 = [] {
            A::Stop(7);
            A::Start(19);
        };
        // No 2 off its stand-by, so that it stands still till it is started.
        const auto no2_stopped = [] {
            A::Standby(19);
            A::Stop(7);
        };
        w.besides = {{"valve 253", no2}, {"valve 254", no2}, {"pump 19", no2_stopped}};
        walks.push_back(w);
    }
    {
        Window_Walk w{"Distil", {}, {452, 454, 455, 456, 457, 552, 553, 554, 555, 556, 561, 562,
                                     885},
                      [] {}, {}};
        for (int i = 0; i <= 13; ++i)
            w.symbols.push_back(Valve(Distil::Model_Valve(i)));
        // The valves it draws under their own numbers.
        for (int n : {15, 16, 18, 20, 105})
            w.symbols.push_back(Valve(n));
        for (int16_t pump : Distil::Pumps)
            w.symbols.push_back(Pump(pump));
        for (const Distil::Bypass &b : {Distil::DFT_Bypass, Distil::DWT_Bypass})
            w.symbols.push_back(
                {Symbol::Regulator, b.channel, "symbol " + std::to_string(b.symbol)});
        w.besides = {{"valve 60", [] {
                          A::Fault(705);
                          A::Run(30);
                      }}};
        walks.push_back(w);
    }
    {
        Window_Walk w{"Control_Air_System", {}, {320, 321, 322, 323}, [] {}, {}};
        for (int i = 0; i <= Control_Air_System::Last_Inert; ++i) {
            const int16_t n = Control_Air_System::Model_Valve(i);
            if (n > 0)
                w.symbols.push_back(Valve(n));
            else if (i >= 2)
                w.symbols.push_back({Symbol::Valve, 0, "symbol " + std::to_string(i)});
        }
        for (int16_t pump : Control_Air_System::Compressors)
            w.symbols.push_back(Pump(pump));
        w.symbols.push_back({Symbol::Valve, 0, "symbol BV 13"});
        w.symbols.push_back({Symbol::Valve, 0, "symbol BV 14"});
        w.besides = {{"valve 32", [] { A::Close({30}); }},
                     {"valve 576", [] { A::Start(Control_Air_System::Compressors[1]); }},
                     {"pump 29", [] { A::Open({576}); }},
                     {"valve 578", [] { A::Stop(Control_Air_System::Compressors[0]); }}};
        walks.push_back(w);
    }
    {
        Window_Walk w{"Bilge_OWS", {}, {331, 332, 333, 334, 335, 337, 338, 339},
                      [] {
                          A::Open({525});
                          A::Start(Bilge_OWS::Bilge_Pump);
                      },
                      {}};
        for (int n = Bilge_OWS::First_Valve; n <= Bilge_OWS::Last_Valve; ++n)
            w.symbols.push_back(Valve(n));
        w.symbols.push_back(Pump(Bilge_OWS::Bilge_Pump));
        w.symbols.push_back(Pump(Bilge_OWS::GS_Pump));
        // The separator's valves act with the bilge pump back in automatic.
        const auto automatic = [] { A::Standby(Bilge_OWS::Bilge_Pump); };
        for (int n : {534, 535, 536, 537, 540, 541})
            w.besides["valve " + std::to_string(n)] = automatic;
        w.besides["valve 538"] = [] { A::Open({539}); };
        w.besides["valve 539"] = [] { A::Open({538}); };
        walks.push_back(w);
    }
    {
        Window_Walk w{"Fire_Main", {}, {336}, [] { A::Start(Fire_Main::Fire_Pump); }, {}};
        for (int k = 0; k < Fire_Main::Valve_Count; ++k)
            w.symbols.push_back(Valve(Fire_Main::Valve_At(k)));
        w.symbols.push_back(Pump(Fire_Main::Fire_Pump));
        // The GS pump's discharge to the main acts with the fire pump stopped.
        w.besides["valve 521"] = [] { A::Stop(Fire_Main::Fire_Pump); };
        walks.push_back(w);
    }
    {
        // Both pumps from the sea into every tank on both mains.
        Window_Walk w{"Ballast_BULK", {}, Range(843, 850),
                      [] {
                          A::Open({302, 304, 305, 308, 310, 322, 323, 324, 325, 363, 326, 327,
                                   328, 329, 314, 315, 316, 317, 318, 319, 320, 321});
                          A::Start(Ballast_BULK::Pump_1);
                          A::Start(Ballast_BULK::Pump_2);
                      },
                      {}};
        for (int i = 0; i <= Ballast_BULK::Last_Symbol; ++i) {
            if (!Ballast_BULK::Disabled(i) && i != 0)
                w.symbols.push_back(Valve(Ballast_BULK::Model_Valve(i)));
        }
        w.symbols.push_back(Pump(Ballast_BULK::Pump_1));
        w.symbols.push_back(Pump(Ballast_BULK::Pump_2));
        w.besides["valve 366"] = [] { A::Close({363}); };
        // The overboard is open only with both its valves.
        w.besides["valve 312"] = [] { A::Open({313}); };
        w.besides["valve 313"] = [] { A::Open({312}); };
        walks.push_back(w);
    }
    return walks;
}

// The rows "| Window | symbol | why |" of the README's symbols left still.
std::set<std::string> Left_Still()
{
    QFile readme(QStringLiteral(LNGSIM_SOURCE_DIR "/model/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    std::set<std::string> rows;
    const QRegularExpression row(QStringLiteral("^\\| (\\w+) \\| ([^|]+?) \\| .+ \\|$"));
    for (const QByteArray &line : readme.readAll().split('\n')) {
        const auto m = row.match(QString::fromUtf8(line));
        if (m.hasMatch())
            rows.insert(m.captured(1).toStdString() + " / " + m.captured(2).toStdString());
    }
    return rows;
}

// Model valve n's position from the packed words (2i - 1 and 2i in word i).
int Position(int n)
{
    const int w = Packed_Valve_Positions[(n + 1) / 2];
    return n % 2 ? w / 100 : w % 100;
}

void Toggle(const Symbol &s)
{
    using A = Auxiliary_Services;
    switch (s.kind) {
    case Symbol::Valve:
        if (Position(s.n) > 50)
            A::Close({s.n});
        else
            A::Open({s.n});
        break;
    case Symbol::Pump:
        if (A::Running(s.n))
            A::Stop(s.n);
        else
            A::Start(s.n);
        break;
    case Symbol::Regulator:
        A::Pot(int16_t(s.n), 250);
        break;
    }
}

} // namespace

// Each window's pump and valve symbols, toggled on the running plant: after a
// minute some value the window shows differs from the same plant untouched,
// unless the README names the symbol as left still (and then it names it
// with a reason, and the symbol is one of the window's).
TEST_F(Auxiliary_Services, EverySymbolMovesAValueItsWindowShowsOrIsNamedLeftStill)
{
    const std::set<std::string> still = Left_Still();
    std::set<std::string> walked, windows;
    for (const Window_Walk &w : Walks()) {
        windows.insert(w.window);
        for (const Symbol &s : w.symbols) {
            const std::string key = std::string(w.window) + " / " + s.name;
            walked.insert(key);
            if (still.count(key))
                continue;
            ASSERT_GT(s.n, 0) << key << ": no model item and no README line";
            const auto besides = w.besides.find(s.name);
            const auto prepare = [&] {
                SetUp();
                w.running();
                if (besides != w.besides.end())
                    besides->second();
                Run(0.25f);
            };
            // What the window shows: its values and the states of its other
            // pumps (one on stand-by that started shows it).
            const auto pumps = [&w, &s] {
                std::string states;
                for (const Symbol &p : w.symbols) {
                    const bool toggled = s.kind == Symbol::Pump && p.n == s.n;
                    if (p.kind == Symbol::Pump && p.n > 0 && !toggled)
                        states += State_String[249 + p.n];
                }
                return states;
            };
            prepare();
            Run(60);
            std::vector<float> untouched;
            for (int n : w.shown)
                untouched.push_back(STEAM_reals[n]);
            const std::string untouchedPumps = pumps();
            prepare();
            Toggle(s);
            Run(50);
            float moved = 0;
            for (size_t k = 0; k < w.shown.size(); ++k)
                moved = std::max(moved, std::abs(STEAM_reals[w.shown[k]] - untouched[k]));
            EXPECT_TRUE(moved > 1e-4f || pumps() != untouchedPumps)
                << key << " moves nothing its window shows";
        }
    }
    for (const std::string &key : still) {
        const std::string window = key.substr(0, key.find(" / "));
        if (windows.count(window))
            EXPECT_TRUE(walked.count(key)) << "README names " << key << ", no symbol of its window";
    }
}
