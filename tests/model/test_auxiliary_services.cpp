// The stand-in's auxiliary services on the shipped initial condition: the
// distiller, bilge and control-air balances with their directions and stops,
// and a walk over every pump and valve symbol of the lube-oil, distiller,
// control-air, bilge, fire-main and ballast windows (their numbers taken from
// the window classes where they carry them): turned over on the plant as
// shipped, each changes a value its window shows, as the window shows it,
// within a minute, or model/README.md names it as one the stand-in leaves
// still, and why.
#include "auxiliary/Ballast_BULK.h"
#include "auxiliary/Bilge_OWS.h"
#include "auxiliary/Control_Air_System.h"
#include "auxiliary/Distil.h"
#include "auxiliary/Fire_Main.h"
#include "feed/Salt_Water_NEW.h"
#include "PlantArrays.h"
#include "Stand_In_At_Sea.h"
#include "Test_Model_Library.h"
#include "Value_Box.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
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

void Bottle_Outlet_Shut()
{
    Auxiliary_Services::Alternator_Vacuum_Trips_Off();
    Auxiliary_Services::Close({6});
}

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
    {"separator's outlet shut (536): its pressure rises to its feed's shut-off head",
     [] { Auxiliary_Services::Close({536}); }, 30, [] { return Real(335); }, 2.95f, 3.0f},
    {"separator's outlet shut (536): the holding tank stands once the valve has shut",
     [] { Auxiliary_Services::Close({536}); }, 600, [] { return Real(338); }, 40.36f, 40.37f},
    {"separator's feed shut (534): its pressure falls", [] { Auxiliary_Services::Close({534}); },
     30, [] { return Real(335); }, 0, 0.01f},
    {"bilge pump by hand, then AUTO: the separator runs again",
     [] {
         Auxiliary_Services::Start(11);
         Auxiliary_Services::Run(20);
         Auxiliary_Services::Standby(11);
     },
     20, [] { return Real(335); }, 2.04f, 2.06f},

    // Control air: 116 / 109 / 70 / 20 psi at sea. (With the bottle's outlet
    // shut the turbine regulators lose their air, the glands the vacuum and,
    // at the turbo alternators' 22 inHg vacuum trips, the ship her board,
    // which stops the compressor: the trips off here, the Consumers table
    // has that chain.)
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
     Bottle_Outlet_Shut, 30, [] { return Psi(321); }, 114.5f, 116.1f},
    {"bottle outlet shut (6): the 70 psi line falls", Bottle_Outlet_Shut,
     30, [] { return Psi(323); }, 5, 20},
    {"bottle outlet shut (6): the 20 psi line falls to nothing",
     Bottle_Outlet_Shut, 30, [] { return Psi(322); }, 0, 1},
    {"bottle outlet shut (6): the receiver holds", Bottle_Outlet_Shut, 30,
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

namespace {

// A valve of one panel moves what that panel draws it on, and nothing of the
// panel that draws another valve under the same number; a panel's link to
// another (the central cooling to the LO cooler, the sea-water main to the
// distiller) moves the other's values.
struct Own_Panel {
    const char *what;
    std::function<void()> act;
    int real; // a value of the panel the valve or pump is drawn on, or of its link
    float lo, hi; // after a minute
    std::vector<int> stays; // values of the other panel
};

float Fahrenheit(int n) { return STEAM_reals[n] * 1.8f + 32; }

} // namespace

TEST_F(Auxiliary_Services, EachValveNumberMovesWhatItsOwnPanelDraws)
{
    using A = Auxiliary_Services;
    const Own_Panel cases[] = {
        {"sea water services' Main LO (56): the LO cooler's outlet up to its sump's oil",
         [] { A::Close({56}); }, 206, 51, 53.5f, {552, 553, 885, 452}},
        {"sea water services' Feed p/p 1 LO (57): the feed pump's LO warms",
         [] { A::Close({57}); }, 155, 50, 90, {552, 553, 885, 452}},
        {"sea water services' T/A 1 Alt Windg (544): the alternator's cooling air warms",
         [] { A::Close({544}); }, 533, 42, 70, {552}},
        {"control air's 20 psi reducing valve inlet (37): the 20 psi line under its 15 psi",
         [] {
             A::Alternator_Vacuum_Trips_Off(); // the board live, as for 6 above
             A::Close({37});
         },
         322, 0, 15 / 14.5f, {895, 212, 213, 206, 745}},
        {"sea water services' FW header regulator (its valve(37)): the LO cooler warms",
         [] { A::Close({Salt_Water_NEW::Header_Regulator}); }, 206, 51, 53.5f, {322, 552}},
        {"sea water services' FW header regulator (its valve(37)): the panel's opening at 0",
         [] { A::Close({Salt_Water_NEW::Header_Regulator}); }, 745, 0, 0, {322, 323}},
        {"sea water services' FW header regulator opened full: the fresh water's pressure falls",
         [] { A::Open({Salt_Water_NEW::Header_Regulator}); }, 895, 2.2f, 3.3f, {322, 552}},
        {"sea water services' distiller inlet (348, the distiller's valve(5)): the shore make-up alone",
         [] { A::Close({348}); }, 552, 0.05f, 0.051f, {322, 895}},
        {"sea water services' distiller branch (350): the shore make-up alone",
         [] { A::Close({350}); }, 552, 0.05f, 0.051f, {322, 895}},
        {"sea water services' distiller overboard (349, the distiller's valve(6)): the shore make-up alone",
         [] { A::Close({349}); }, 552, 0.05f, 0.051f, {322, 895}},
        {"distiller's feed pump suction (54): the shore make-up alone",
         [] { A::Close({54}); }, 552, 0.05f, 0.051f, {212, 213, 895, 206}},
        {"FW cooling pump No 1 stopped, No 2 off stand-by: the LO cooler warms",
         [] {
             A::Standby(44);
             A::Stop(43);
         },
         206, 51, 53.5f, {552}},
        {"FW cooling pump No 1 stopped, No 2 off stand-by: the bearings warm",
         [] {
             A::Standby(44);
             A::Stop(43);
         },
         211, 60, 67, {552}},
        {"both SW service pumps stopped: the distiller's make falls with the main",
         [] {
             A::Standby(13);
             A::Stop(1);
         },
         552, 0.06f, 0.1f, {322}},
        {"both SW service pumps stopped: the coolers' fresh water warms the LO",
         [] {
             A::Standby(13);
             A::Stop(1);
         },
         206, 50, 68, {322}},
    };
    for (const Own_Panel &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        std::vector<float> before;
        for (int n : c.stays)
            before.push_back(Real(n));
        c.act();
        Run(60);
        EXPECT_GE(Real(c.real), c.lo) << "real " << c.real;
        EXPECT_LE(Real(c.real), c.hi) << "real " << c.real;
        for (size_t k = 0; k < c.stays.size(); ++k)
            EXPECT_NEAR(Real(c.stays[k]), before[k], 1e-3f * std::max(1.0f, before[k]))
                << "real " << c.stays[k] << " of the other panel";
    }
    // The bearings' alarm follows their oil, which the sump's tonnes warm
    // slowly: the cooler's outlet alarm first, in minutes, the bearings'
    // within the hour (in fast time).
    SetUp();
    Close({56});
    Run(1);
    int16_t fast = 5;
    uint8_t on = 255;
    Model().set_STEAM_logicals(&fast, &on);
    float minutes = 0;
    while ((alarm_INTEGER[120] & 1) == 0 && minutes < 90) {
        Run(6); // a minute of the plant
        minutes += 1;
        if (minutes < 4)
            EXPECT_EQ(alarm_INTEGER[126] & 1, 0) << minutes << " min";
    }
    EXPECT_GT(minutes, 20);
    EXPECT_LT(minutes, 90);
    EXPECT_GT(Fahrenheit(211), 185);
    EXPECT_NE(alarm_INTEGER[126] & 1, 0);
}

// The distiller's valves of its tanks and the condensate panel's valves of
// the same numbers are valves of their own, each read by the balance of the
// line its own panel draws it on: the condensate panel's auxiliary exhaust
// (16) shut leaves the DWT standing, its DWT dump inlet (20) shut fills it;
// the distiller's outlets to the feed system shut fill it and leave the
// condensate panel's valves open; its shore tank drain empties the shore tank.
TEST_F(Auxiliary_Services, TheDistillersTankValvesAndTheCondensatePanelsAreValvesOfTheirOwn)
{
    const auto position = [](int valve) {
        const int word = Packed_Valve_Positions[(valve + 1) / 2];
        return valve % 2 ? word / 100 : word % 100;
    };
    const struct {
        const char *what;
        std::function<void()> act;
        int real;
        float lo, hi; // the change after a minute
        std::vector<int> open; // valves of the other panel, open still
    } cases[] = {
        {"the condensate panel's auxiliary exhaust into the de-aerator (16) shut: the DWT stands",
         [] { Close({16}); }, 452, -0.001f, 0.001f, {565, 566, 567}},
        {"the condensate panel's DFT dump isolating valve (15) shut: the DWT stands",
         [] { Close({15}); }, 452, -0.001f, 0.001f, {565, 566}},
        {"the condensate panel's CDT pump suction (18) shut: the DWT stands",
         [] { Close({18}); }, 452, -0.001f, 0.001f, {567}},
        {"the condensate panel's DWT dump inlet (20) shut: the DWT fills",
         [] { Close({20}); }, 452, 0.15f, 0.25f, {565, 566, 567}},
        {"the distiller's outlet to the feed system (565, its valve(15)) shut: the DWT fills",
         [] { Close({565}); }, 452, 0.06f, 0.12f, {15, 16, 18, 20}},
        {"the distiller's outlet to the feed system (566, its valve(16)) shut: the DWT fills",
         [] { Close({566}); }, 452, 0.06f, 0.12f, {15, 16, 18, 20}},
        {"the distiller's vent (567, its valve(18)) shut: the DWT stands",
         [] { Close({567}); }, 452, -0.001f, 0.001f, {15, 16, 18, 20}},
        {"the distiller's shore tank drain (568, its valve(20)) opened: the shore tank falls",
         [] { Open({568}); }, 561, -0.75f, -0.5f, {15, 16, 18, 20}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.act();
        const float acted = Real(c.real);
        Run(60);
        const float change = Real(c.real) - acted;
        EXPECT_GE(change, c.lo);
        EXPECT_LE(change, c.hi);
        for (int v : c.open)
            EXPECT_EQ(position(v), 99) << "valve " << v << " of the other panel";
    }
}

// At sea the balances hold the initial condition; only the separator, in
// automatic, empties the holding tank slowly, and the shore tank gives its
// make-up unfilled.
// A snapshot reloads the FW header's regulator as it was saved: one saved
// shut comes back shut, and one saved before the regulator was a valve of
// its own (the valve at 0 beside the opening it reported at 745) comes back
// at that opening, not with the cooling shut off.
TEST_F(Auxiliary_Services, ASnapshotBringsTheHeaderRegulatorBackAsSaved)
{
    constexpr int Regulator = Salt_Water_NEW::Header_Regulator;
    const float atSea = STEAM_reals[745];
    ASSERT_GT(atSea, 0);
    Close({Regulator});
    ASSERT_EQ(STEAM_reals[745], 0);
    int16_t shut = 1, older = 2, mode = 1, shared = 0;
    Model().VRX_SNAP(&shut, &mode, &shared);

    // The older stand-in's state: the valve number unused, its opening
    // where the header stood.
    std::string frame(8004, 'x');
    std::memcpy(frame.data(), "SSLO", 4);
    Model().get_R_string_VRX(frame.data());
    std::memcpy(frame.data() + 6 + 745 * sizeof(float), &atSea, sizeof atSea);
    Model().set_R_string_VRX(frame.data());
    Model().VRX_SNAP(&older, &mode, &shared);

    Model().VRX_RELSNAP(&older, &mode, &shared);
    Run(0.25f);
    EXPECT_FLOAT_EQ(STEAM_reals[745], atSea);
    Model().VRX_RELSNAP(&shut, &mode, &shared);
    Run(0.25f);
    EXPECT_EQ(STEAM_reals[745], 0);
}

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

// A value a window shows, as it shows it on the plant as shipped (the
// station's imperial units): a change that does not change this text is no
// change to a trainee.
struct Shown {
    int real;
    QString (*text)(float);
};

QString As_Pressure(float bar) { return Pressure_Text(bar); }
QString As_Temperature(float c) { return Temperature_Text(c, QStringLiteral("##0")); }
QString As_Flow(float kgPerSecond) { return Mass_Flow_Text(kgPerSecond, QStringLiteral("###0.0")); }
QString Tenths(float v) { return Value_Text(v, QStringLiteral("##0.0"), QString()); }
QString Whole(float v) { return Value_Text(v, QStringLiteral("##0"), QString()); }
// A ballast tank's fraction of its volume, in tenths of a percent.
QString Tank_Percent(float fraction) { return Tenths(std::min(fraction, 1.0f) * 100); }

std::vector<Shown> Shown_As(QString (*text)(float), std::initializer_list<int> reals)
{
    std::vector<Shown> v;
    for (int n : reals)
        v.push_back({n, text});
    return v;
}

std::vector<Shown> operator+(std::vector<Shown> a, const std::vector<Shown> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Window_Walk {
    const char *window;
    std::vector<Symbol> symbols;
    std::vector<Shown> shown;
    // The symbols the README names as waiting on a pump or a path: with the
    // window's line-up and what the symbol needs beside it, each moves what
    // the window shows.
    std::function<void()> lined_up;
    std::map<std::string, std::function<void()>> waits;
};

Symbol Valve(int n) { return {Symbol::Valve, n, "valve " + std::to_string(n)}; }
Symbol Pump(int n) { return {Symbol::Pump, n, "pump " + std::to_string(n)}; }

std::vector<Window_Walk> Walks()
{
    using A = Auxiliary_Services;
    std::vector<Window_Walk> walks;

    // The lube-oil window keeps its symbol lists inside its drawing code:
    // the model valves of its symbols, as it draws them.
    {
        Window_Walk w{"Lube_Oil_and_Purifier", {},
                      Shown_As(As_Pressure, {200, 201, 217, 744})
                          + Shown_As(As_Temperature, {205, 206, 211})
                          + Shown_As(As_Flow, {202, 203, 204, 209, 700, 701, 702, 703, 740})
                          + Shown_As(Tenths, {207, 208, 210, 736, 737})
                          + Shown_As(Whole, {218, 738, 739}),
                      {}, {}};
        for (int n : {241, 242, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258,
                      550, 551, 553, 554, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 570,
                      590})
            w.symbols.push_back(Valve(n));
        for (int n : {7, 19, 22})
            w.symbols.push_back(Pump(n));
        w.symbols.push_back({Symbol::Pump, 0, "throttle hydraulic pump"});
        // Pump No 2's valves carry oil with No 2 running in place of No 1.
        const auto no2 = [] {
            A::Stop(7);
            A::Start(19);
        };
        // No 2 answers, started, once No 1 no longer runs.
        const auto no1_stopped = [] {
            A::Standby(19);
            A::Stop(7);
        };
        // The gravity tank feeds the bearings once both pumps are lost.
        const auto both_stopped = [] {
            A::Standby(19);
            A::Stop(7);
        };
        // The purifier's tank suctions carry oil with its three-way valve
        // to the tanks (the console's switch, input 287) and the rest of
        // their path open.
        const auto tanks = [](std::vector<int> others) {
            return [others] {
                A::Press(287);
                for (int v : others)
                    A::Open({v});
            };
        };
        w.waits = {{"valve 253", no2},
                   {"valve 254", no2},
                   {"pump 19", no1_stopped},
                   {"valve 249", both_stopped},
                   {"valve 257", both_stopped},
                   {"valve 551", tanks({558})},
                   {"valve 556", tanks({559, 551})},
                   {"valve 558", tanks({551})},
                   {"valve 559", tanks({556, 551})}};
        walks.push_back(w);
    }
    {
        Window_Walk w{"Distil", {},
                      Shown_As(Tenths, {452, 554, 561, 885})
                          + Shown_As(As_Flow, {552, 553, 555, 556, 562})
                          + Shown_As(Whole, {454, 455, 456, 457}),
                      {}, {}};
        for (int i = 0; i <= 13; ++i)
            w.symbols.push_back(Valve(Distil::Model_Valve(i)));
        // The tanks' valves and the ejector's steam.
        for (int n : {15, 16, 18, 20, 105})
            w.symbols.push_back(Valve(Distil::Model_Valve(n)));
        for (int16_t pump : Distil::Pumps)
            w.symbols.push_back(Pump(pump));
        for (const Distil::Bypass &b : {Distil::DFT_Bypass, Distil::DWT_Bypass})
            w.symbols.push_back(
                {Symbol::Regulator, b.channel, "symbol " + std::to_string(b.symbol)});
        w.waits = {{"valve 60", [] {
                        A::Fault(705);
                        A::Run(30);
                    }}};
        walks.push_back(w);
    }
    {
        Window_Walk w{"Control_Air_System", {}, Shown_As(As_Pressure, {320, 321, 322, 323}), {},
                      {}};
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
        w.waits = {{"valve 32", [] { A::Close({30}); }},
                   {"valve 576", [] { A::Start(Control_Air_System::Compressors[1]); }},
                   {"pump 29", [] { A::Open({576}); }},
                   {"valve 578", [] { A::Stop(Control_Air_System::Compressors[0]); }}};
        walks.push_back(w);
    }
    {
        // The bilge pump's line-up: started by hand on the port for'd well.
        Window_Walk w{"Bilge_OWS", {},
                      Shown_As(As_Pressure, {335})
                          + Shown_As(Whole, {331, 332, 333, 334, 337, 338, 339}),
                      [] {
                          A::Open({525});
                          A::Start(Bilge_OWS::Bilge_Pump);
                      },
                      {}};
        for (int n = Bilge_OWS::First_Valve; n <= Bilge_OWS::Last_Valve; ++n)
            w.symbols.push_back(Valve(n));
        w.symbols.push_back(Pump(Bilge_OWS::Bilge_Pump));
        w.symbols.push_back(Pump(Bilge_OWS::GS_Pump));
        for (int n : {529, 530, 531, 532})
            w.waits["valve " + std::to_string(n)] = {};
        w.waits["pump 37"] = {};
        // Overboard, with the other valve of the pair open and the holding
        // tank's shut.
        w.waits["valve 538"] = [] {
            A::Open({539});
            A::Close({530});
        };
        w.waits["valve 539"] = [] {
            A::Open({538});
            A::Close({530});
        };
        walks.push_back(w);
    }
    {
        Window_Walk w{"Fire_Main", {}, Shown_As(As_Pressure, {336}),
                      [] { A::Start(Fire_Main::Fire_Pump); }, {}};
        for (int k = 0; k < Fire_Main::Valve_Count; ++k)
            w.symbols.push_back(Valve(Fire_Main::Valve_At(k)));
        w.symbols.push_back(Pump(Fire_Main::Fire_Pump));
        w.waits = {{"valve 490", {}}, {"valve 491", {}}};
        walks.push_back(w);
    }
    {
        // Both pumps from the sea into every tank on both mains.
        Window_Walk w{"Ballast_BULK", {}, Shown_As(Tank_Percent, {843, 844, 845, 846, 847, 848, 849, 850}),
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
        for (const Symbol &s : w.symbols)
            w.waits[s.name] = {};
        w.waits["valve 366"] = [] { A::Close({363}); };
        // The overboard is open only with both its valves.
        w.waits["valve 312"] = [] { A::Open({313}); };
        w.waits["valve 313"] = [] { A::Open({312}); };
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

// Turns the symbol over as its pop-up does; the plant runs on from there.
void Toggle(const Symbol &s)
{
    using A = Auxiliary_Services;
    switch (s.kind) {
    case Symbol::Valve:
        if (Position(s.n) > 50)
            Stand_In_At_Sea::Close(s.n);
        else
            Stand_In_At_Sea::Open(s.n);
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

// What the window shows after a minute: its values' texts and the states of
// its pumps but the one turned over (one on stand-by that started shows it).
std::vector<QString> Shown_After_A_Minute(const Window_Walk &w, const Symbol *turned)
{
    Auxiliary_Services::Run(60);
    std::vector<QString> texts;
    for (const Shown &s : w.shown)
        texts.push_back(QStringLiteral("%1 %2").arg(s.real).arg(s.text(STEAM_reals[s.real])));
    for (const Symbol &p : w.symbols) {
        const bool toggled = turned && turned->kind == Symbol::Pump && p.n == turned->n;
        if (p.kind == Symbol::Pump && p.n > 0 && !toggled)
            texts.push_back(QStringLiteral("pump %1 %2").arg(p.n).arg(State_String[249 + p.n]));
    }
    return texts;
}

// Turned over on the plant as prepare leaves it, the symbol changes what the
// window shows a minute later against the same plant untouched; what changed.
std::string What_Moves(const std::function<void()> &restart, const Window_Walk &w,
                       const Symbol &s, const std::function<void()> &prepare)
{
    const auto from_sea = [&] {
        restart();
        prepare();
        Auxiliary_Services::Run(0.25f);
    };
    from_sea();
    const std::vector<QString> untouched = Shown_After_A_Minute(w, &s);
    from_sea();
    Toggle(s);
    const std::vector<QString> turned = Shown_After_A_Minute(w, &s);
    std::string moved;
    for (size_t k = 0; k < turned.size(); ++k) {
        if (turned[k] != untouched[k])
            moved += " [" + untouched[k].toStdString() + " -> " + turned[k].toStdString() + "]";
    }
    return moved;
}

} // namespace

// Each window's pump and valve symbols, turned over on the plant as shipped,
// at sea: a minute later some value the window shows reads otherwise than on
// the same plant untouched, unless the README names the symbol as left still
// (and then nothing it shows changes, and a symbol it names as waiting on a
// pump or a path moves what the window shows once that line-up is made).
TEST_F(Auxiliary_Services, EverySymbolMovesAValueItsWindowShowsOrIsNamedLeftStill)
{
    const std::set<std::string> still = Left_Still();
    const auto restart = [this] { SetUp(); };
    std::set<std::string> walked, windows;
    for (const Window_Walk &w : Walks()) {
        windows.insert(w.window);
        for (const Symbol &s : w.symbols) {
            const std::string key = std::string(w.window) + " / " + s.name;
            walked.insert(key);
            const bool named = still.count(key) != 0;
            if (s.n <= 0) {
                EXPECT_TRUE(named) << key << ": no model item and no README line";
                continue;
            }
            const std::string moved = What_Moves(restart, w, s, [] {});
            if (!named) {
                EXPECT_FALSE(moved.empty()) << key << " moves nothing its window shows";
                continue;
            }
            EXPECT_TRUE(moved.empty()) << key << " is named left still, yet moves" << moved;
            const auto waits = w.waits.find(s.name);
            if (waits == w.waits.end())
                continue;
            const std::string lined_up = What_Moves(restart, w, s, [&w, &waits] {
                if (w.lined_up)
                    w.lined_up();
                if (waits->second)
                    waits->second();
            });
            EXPECT_FALSE(lined_up.empty())
                << key << " waits on its line-up, yet moves nothing with it";
        }
    }
    for (const std::string &key : still) {
        const std::string window = key.substr(0, key.find(" / "));
        if (windows.count(window))
            EXPECT_TRUE(walked.count(key)) << "README names " << key << ", no symbol of its window";
    }
}
