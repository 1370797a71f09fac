// The stand-in's main condenser and sea-water services answering their
// pumps and valves: direction and where each answer stops, at sea on the
// shipped initial condition.
#include "Stand_In_At_Sea.h"

#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Condenser_Model : public Stand_In_At_Sea
{
};

float In_Hg(float bar) { return bar * 29.527f - 29.527f; }
float Deg_F(float c) { return c * 9 / 5 + 32; }
float Psi(float bar) { return bar * 14.5f; }
bool Alarm_Present(int n) { return (alarm_INTEGER[n] & 1) != 0; }

} // namespace

// At sea: -27.6 inHg, 0.9 psi absolute, circulating 23 psi, LP exhaust
// 100 degF; the overboard valve shut stops the circulating water: the pump
// runs against its shut-off head, the exhaust warms and the vacuum falls
// towards the atmosphere, and the vacuum, vacuum-trip and exhaust-temperature
// alarms rise, and the vacuum trip shuts the throttle. Opened again, the
// vacuum pumps draw the condenser down; the trip reset, all come back to the
// state at sea. (The turbo alternators' own vacuum trips off, so that the
// board stays live: their blackout is the Consumers table's.)
TEST_F(Condenser_Model, TheOverboardShutLosesTheVacuumAndOpenAgainRestoresIt)
{
    Alternator_Vacuum_Trips_Off();
    Run(30);
    EXPECT_NEAR(In_Hg(STEAM_reals[3]), -27.6f, 0.05f);
    EXPECT_NEAR(Psi(STEAM_reals[3]), 0.94f, 0.01f);
    EXPECT_NEAR(Psi(STEAM_reals[792]), 23.2f, 0.1f);
    EXPECT_NEAR(Deg_F(STEAM_reals[74]), 100.4f, 0.1f);
    for (int alarm : {89, 91, 149, 97})
        EXPECT_FALSE(Alarm_Present(alarm)) << alarm;

    Close(276);
    Run(10);
    const float vacuum10 = In_Hg(STEAM_reals[3]);
    const float exhaust10 = STEAM_reals[74];
    Run(20); // 30 s after the valve began to shut
    EXPECT_EQ(STEAM_reals[327], 0) << "no circulating water";
    EXPECT_EQ(STEAM_reals[7], 0) << "nor scoop water";
    EXPECT_GT(Psi(STEAM_reals[792]), 30) << "the pump against its shut-off head";
    EXPECT_GT(In_Hg(STEAM_reals[3]), vacuum10);
    EXPECT_GT(STEAM_reals[74], exhaust10);
    EXPECT_GT(In_Hg(STEAM_reals[3]), -20.0f) << "the vacuum below the 20 inHg trip";
    EXPECT_GT(Deg_F(STEAM_reals[74]), 175.0f);
    EXPECT_GT(STEAM_reals[304], 60.0f) << "the hotwell with it";
    for (int alarm : {89, 91, 149})
        EXPECT_TRUE(Alarm_Present(alarm)) << alarm;
    EXPECT_EQ(STEAM_reals[2], 0) << "the vacuum trip shut the throttle";

    Run(300);
    EXPECT_EQ(STEAM_reals[74], 100.0f) << "stops at the atmospheric relief";
    EXPECT_LE(STEAM_reals[3], 1.01325f);
    EXPECT_GT(In_Hg(STEAM_reals[3]), -1.0f);

    // Opened again: the exhaust cools and the vacuum pumps, the one on
    // stand-by started as the vacuum fell, draw the condenser down within a
    // minute; the trip's alarm stands until its RESET.
    Open(276);
    Run(60);
    EXPECT_LT(In_Hg(STEAM_reals[3]), -20.0f);
    EXPECT_TRUE(Alarm_Present(149)) << "the trip holds its alarm";
    // The throttle's RESET, the telegraph brought to STOP and back to FULL;
    // the ship gathers her way again.
    Press(298);
    Run(0.5f);
    EXPECT_FALSE(Alarm_Present(149));
    int16_t lever = 1, stop = 127, full = 250;
    Model().set_AI_VRX(&lever, &stop);
    Run(20);
    Model().set_AI_VRX(&lever, &full);
    Run(1800);
    EXPECT_NEAR(In_Hg(STEAM_reals[3]), -27.6f, 0.05f);
    EXPECT_NEAR(Deg_F(STEAM_reals[74]), 100.4f, 0.1f);
    for (int alarm : {89, 91, 149})
        EXPECT_FALSE(Alarm_Present(alarm)) << alarm;
}

// Each answer's direction and where it stops (after 5 minutes).
TEST_F(Condenser_Model, EachAnswerItsDirectionAndItsStop)
{
    const struct {
        const char *what;
        std::function<void()> act;
        int real;
        int direction; // +1 rises, -1 falls
        float lo, hi;  // where it stands after 5 minutes
    } cases[] = {
        {"circulating pump 2 stopped: the scoop alone", [] { Stop(2); }, 792, -1, 0.79f, 0.81f},
        {"circulating pump 2 stopped: no pumped water", [] { Stop(2); }, 327, -1, 0, 0},
        {"circulating pump 2 stopped: the exhaust warms on the scoop's water",
         [] { Stop(2); }, 74, 1, 54, 54.5f},
        {"circulating pump 14 started too", [] { Start(14); }, 792, 1, 1.88f, 1.95f},
        {"the scoop's valve 269 shut: the scoop shut", [] { Close(269); }, 6, -1, 0, 0},
        {"the scoop's valve 269 shut: no scoop water", [] { Close(269); }, 7, -1, 0, 0},
        {"the sea suction shut: the pump draws nothing", [] { Close(260); }, 327, -1, 0, 0},
        {"the bilge injection opened: less suction loss", [] { Open(277); }, 792, 1, 1.65f,
         1.7f},
        {"STOP answered: the exhaust cools on the glands' steam, less the scoop's water",
         [] {
             int16_t lever = 1, stop = 127;
             Model().set_AI_VRX(&lever, &stop);
         },
         74, -1, 25.4f, 25.9f},
        {"condensate pump 23 stopped, No 2 off its stand-by: the hotwell fills past its trip",
         [] {
             Standby(24);
             Stop(23);
         },
         465, 1, 10, 12},
        {"condensate pump 24 started too: the hotwell draws down to half",
         [] { Start(24); }, 465, -1, 2.1f, 2.15f},
        {"the condensate discharge 274 shut: the hotwell fills past its trip",
         [] { Close(274); }, 465, 1, 10, 12},
        {"service pump 1 stopped, No 2 off its stand-by: the main on the sea's head",
         [] {
             Standby(13);
             Stop(1);
         },
         212, -1, 0.19f, 0.21f},
        {"service pump 13 started too", [] { Start(13); }, 212, 1, 2.75f, 2.85f},
        {"the sea chests' valve 336 shut: the pump draws nothing", [] { Close(336); }, 395, -1,
         0, 0},
        {"service pump 1's discharge shut: its shut-off head", [] { Close(338); }, 395, 1, 3.19f,
         3.21f},
        {"a second sea chest open", [] { Open(332); Open(333); }, 212, 1, 2.45f, 2.6f},
        {"both coolers' overboard valve shut: no flow to the LO cooler",
         [] { Close(346); }, 213, -1, 0, 0},
        {"the distiller's supply shut: more through the coolers", [] { Close(350); }, 213, 1,
         12.6f, 14},
        {"no sea water through the coolers: their outlet to its most",
         [] { Close(342); Close(344); }, 214, 1, 60, 60},
        {"FW pump 43 stopped, No 2 off its stand-by: the expansion tank's head",
         [] {
             Standby(44);
             Stop(43);
         },
         895, -1, 0.3f, 0.3f},
        {"FW pump 43 stopped, No 2 off its stand-by: the sea water leaves at the sea's temperature",
         [] {
             Standby(44);
             Stop(43);
         },
         214, -1, 24, 24.05f},
        {"FW pump 44 started too", [] { Start(44); }, 895, 1, 3.75f, 3.9f},
        {"a D/A consumer opened: the circuit's pressure falls", [] { Open(546); }, 895, -1, 3.0f,
         3.3f},
        {"the header's valve 360 shut: the shut-off head", [] { Close(360); }, 895, 1, 4.19f,
         4.21f},
        {"the coolers' by-pass opened", [] { Open(359); }, 895, -1, 2.5f, 3.3f},
    };
    for (const auto &c : cases) {
        Restart();
        const float before = STEAM_reals[c.real];
        c.act();
        Run(10);
        const float early = STEAM_reals[c.real];
        Run(290);
        const float v = STEAM_reals[c.real];
        EXPECT_TRUE(c.direction > 0 ? early > before : early < before)
            << c.what << ": " << before << " then " << early << " after 10 s";
        EXPECT_TRUE(v >= c.lo && v <= c.hi)
            << c.what << ": " << v << " after 5 minutes, not in " << c.lo << ".." << c.hi;
    }
}

// At sea, full away, the sea-water side holds the initial condition exactly.
TEST_F(Condenser_Model, AtSeaNothingMoves)
{
    const std::vector<float> before(STEAM_reals, STEAM_reals + 900);
    Run(120);
    for (int n : {3, 7, 74, 304, 327, 465, 792, 212, 213, 214, 395, 396, 895})
        EXPECT_EQ(STEAM_reals[n], before[size_t(n)]) << "real " << n;
}
