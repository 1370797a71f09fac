// The consumers of model/README.md's table "Consumers", one case a row, at
// sea, full away, on the shipped initial condition: the row's supply taken
// away, what the consumer does within the row's time and the alarms that
// follow; the supply given back and the trainee's restart as the panels give
// it, and the consumer back within its time.
#include "Stand_In_At_Sea.h"

#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int DA = 1, TA2 = 2, TA1 = 3;
constexpr int Shaft = 80, Ahead_Throttle = 2, Main_Steam = 788, Busbar_Volts = 30;
constexpr int Stbd_Drum = 754, Port_Drum = 771, Stbd_Level = 115, Port_Level = 116;
constexpr int Stbd_Steam = 490, Port_Steam = 491, Condenser = 3;
constexpr int16_t Throttle_Reset = 298;
constexpr int16_t Telegraph_Lever = 1;
constexpr int16_t Lever_Full = 250, Lever_Stop = 130;
// The boilers' push buttons as the burner management panels send them:
// firing START (sent once held 5 s), the oil burners' START, emergency TRIP.
constexpr int16_t Firing_Start[2] = {90, 171};
constexpr int16_t Burner_Start[2][2] = {{83, 81}, {164, 162}};
constexpr int16_t Emergency_Trip[2] = {89, 170};
// The emergency switchboard's START, AUTO and breaker; the turbo
// alternators' local RESETs.
constexpr int16_t EDA_Start = 746, EDA_Auto = 747, EDA_Breaker = 748;
constexpr int16_t TA1_Reset = 705, TA2_Reset = 707;
// The synchroscope's phase the breakers' CLOSE sends (analogue input 35),
// in phase.
constexpr int16_t Closing_Phase = 35, In_Phase = 128;
// The diesel alternator's jacket water cooler's supply (the central
// cooling's "D/A JCW"), shut at sea with the engine stopped, and its fuel
// valve; the drums' and the de-aerator's transmitters' control air.
constexpr int DA_Cooling = 547, DA_Fuel = 589, Transmitter_Air = 588;
constexpr int Deaerator = 451, Feed_1 = 398, Feed_2 = 399;
// The potentiometer of the DWT dump's by-pass (457), the make-up to the
// condenser, on the condensate panel's regulator pop-up.
constexpr int16_t Make_Up_Bypass = 9;
// The console's switch "LO Separator Three-Way Valve", the purifier's suction
// between the sump and its tanks.
constexpr int16_t Purifier_Three_Way = 287;
// The condenser's absolute pressure (bar) at the vacuum's low alarm, 24 inHg.
constexpr float Vacuum_Alarm_Bar = 0.187f;

class Consumers : public Stand_In_At_Sea
{
public:
    static bool Alarm(int n) { return (alarm_INTEGER[n] & 1) != 0; }
    static char State(int position) { return State_String[position - 1]; }
    static char Pump(int pump) { return State(250 + pump); }
    static float R(int n) { return STEAM_reals[n]; }
    static bool L(int n) { return STEAM_logicals[n] != 0; }
    static void Lever(int16_t v)
    {
        int16_t n = Telegraph_Lever;
        Model().set_AI_VRX(&n, &v);
    }
    static bool Flames(int boiler) // 0 starboard (flames 1, 3), 1 port (2, 4)
    {
        return L(1 + boiler) && L(3 + boiler);
    }
    static bool No_Flame() { return !L(1) && !L(2) && !L(3) && !L(4); }
    // The boiler's firing START, then its burners' START; lit 5 s later.
    static bool Relight(int boiler)
    {
        Press(Firing_Start[boiler]);
        Run(0.25f);
        Press(Burner_Start[boiler][0]);
        Press(Burner_Start[boiler][1]);
        return Run_Until([boiler] { return Flames(boiler); }, 8);
    }
    static bool Relight_Both() { return Relight(0) && Relight(1); }
    // The throttle's RESET with its cause gone, the handle to STOP and back
    // to FULL.
    static bool Reset_Throttle()
    {
        Press(Throttle_Reset);
        Run(0.5f);
        Lever(Lever_Stop);
        const bool let_go = Run_Until([] { return !L(118); }, 2);
        Lever(Lever_Full);
        return let_go;
    }
    // A real as a snapshot of the plant would have it (the reals' frame).
    static void Set_Real(int n, float v)
    {
        std::string frame(8004, 'x');
        std::memcpy(frame.data(), "SSLO", 4);
        Model().get_R_string_VRX(frame.data());
        std::memcpy(frame.data() + 6 + n * sizeof(float), &v, sizeof v);
        Model().set_R_string_VRX(frame.data());
    }
    static void Fault(int16_t operation, int16_t fault)
    {
        Model().set_FAULT_VRX(&operation, &fault);
    }
    // The condenser's vacuum, inHg, as its gauge reads it.
    static float Vacuum() { return 29.527f * (1 - R(Condenser)); }
    // The diesel alternator's START on its panel (and the console's).
    static void Start_Diesel() { Press(Gen_Start_DI[DA]); }
    static bool Diesel_Running() { return State(426) == '3'; }
    static void Blackout()
    {
        Press(ACB_Open_DI[TA1]);
        Run(1);
        Press(ACB_Open_DI[TA2]);
        Run(0.25f);
    }
};

bool Always() { return true; }
void None() {}

struct Case {
    const char *consumer, *needs;   // the README table's first two columns
    std::function<void()> take;     // the supply taken away at sea
    std::function<bool()> without;  // what the consumer does, within `within`
    float within;
    std::vector<int> alarms;        // raised by then, clear at sea before
    std::function<bool()> holds;    // 5 s later still
    std::function<void()> giveBack; // the supply back, the trainee's restart
    std::function<bool()> back;     // within backWithin, not before notBefore
    float backWithin;
    float notBefore = 0;
};

std::vector<Case> Cases()
{
    using C = Consumers;
    return {
        {"Oil burners", "fuel oil at their burners",
         [] {
             C::Standby(15); // No 2 off its stand-by, to manual
             C::Stop(3);
         },
         [] {
             return C::No_Flame() && C::L(48) && C::L(55) && C::L(49) && C::L(56) && C::L(143)
                    && C::R(Shaft) < 70;
         },
         180, {33, 9, 64, 12, 61, 14, 59, 15, 58, 152}, [] { return C::Alarm(152); },
         [] {
             C::Start(3);
             C::Run_Until([] { return C::R(229) > 20 && C::R(228) > 20; }, 10);
             C::Relight_Both();
             C::Run_Until([] { return C::R(Main_Steam) * 14.5f > 660; }, 60);
             C::Reset_Throttle();
         },
         [] {
             return C::Flames(0) && C::Flames(1) && !C::L(48) && !C::L(55) && !C::L(143)
                    && C::R(Shaft) > 75;
         },
         60},
        {"Oil burners", "combustion air",
         [] {
             C::Stop(5);
             C::Stop(17);
         },
         [] { return C::No_Flame() && C::L(46) && C::L(53) && C::L(143); }, 180, {12, 61, 152},
         // The trip's alarm stands with the steam back over its limit once
         // the throttle has shut.
         [] { return C::Alarm(152) && C::R(Main_Steam) * 14.5f > 650; },
         [] {
             C::Start(5);
             C::Start(17);
             C::Run(1);
             C::Relight_Both();
             C::Reset_Throttle();
         },
         [] { return C::Flames(0) && C::Flames(1) && !C::L(143) && C::R(Shaft) > 75; }, 60},
        {"Oil burners", "control air to their regulators",
         [] { C::Close(40); },
         [] { return !C::L(1) && !C::L(3) && C::L(49) && C::Flames(1); }, 10, {}, Always,
         [] {
             C::Open(40);
             C::Run(5);
             C::Relight(0);
         },
         [] { return C::Flames(0) && !C::L(49); }, 10},
        {"Boilers", "their burners' firing",
         [] { C::Press(Emergency_Trip[0]); },
         [] {
             return C::R(Stbd_Steam) < 0.4f * C::R(Port_Steam)
                    && C::R(Stbd_Drum) < C::R(Port_Drum) - 0.5f;
         },
         120, {12}, Always, [] { C::Relight(0); },
         [] { return std::fabs(C::R(Stbd_Steam) - C::R(Port_Steam)) < 1.5f; }, 300},
        {"Turbo feed pumps", "their steam",
         [] {
             C::Close(84);
             C::Close(83);
         },
         [] { return C::R(398) == 0 && C::R(399) == 0 && C::L(47) && C::L(54) && C::No_Flame(); },
         180, {13, 60},
         Always,
         [] {
             C::Open(84);
             C::Open(83);
             C::Run_Until([] { return C::R(Stbd_Level) > -7 && C::R(Port_Level) > -7; }, 120);
             C::Relight_Both();
         },
         [] {
             return C::R(398) > 0 && C::Flames(0) && C::Flames(1) && C::R(Stbd_Level) > -6
                    && C::R(Port_Level) > -6;
         },
         120},
        {"Feed regulators", "control air",
         [] { C::Close(42); },
         [] { return C::R(340) > 95 && C::R(341) > 95 && C::R(Stbd_Level) > 6; }, 420, {5, 52},
         Always, [] { C::Open(42); },
         [] { return C::R(340) < 70 && C::R(Stbd_Level) < 4 && C::R(Port_Level) < 4; }, 180},
        {"FO heater", "control air to its steam regulator",
         [] { C::Close(584); },
         [] { return C::R(144) < 1 && C::R(215) < 95 && C::R(216) < 95 && C::Flames(0); }, 120,
         {11, 62}, Always, [] { C::Open(584); },
         [] { return C::R(215) > 115 && !C::Alarm(11) && !C::Alarm(62); }, 400},
        {"875/150 reducing station", "control air",
         [] { C::Close(585); },
         [] { return C::R(364) < 1 && C::R(380) < 2 && C::R(215) < 95; }, 120, {11, 62},
         Always, [] { C::Open(585); },
         [] { return C::R(380) > 10 && C::R(215) > 115; }, 400},
        {"Main turbines", "main steam at pressure",
         [] {
             C::Press(Emergency_Trip[0]);
             C::Press(Emergency_Trip[1]);
         },
         [] { return C::L(143) && C::R(Ahead_Throttle) == 0 && C::R(Shaft) < 70; }, 240,
         {12, 61, 152}, Always,
         [] {
             C::Relight_Both();
             C::Run_Until([] { return C::R(Main_Steam) * 14.5f > 660; }, 60);
             C::Reset_Throttle();
         },
         [] { return !C::L(143) && C::R(Shaft) > 75; }, 60},
        {"Main turbines", "lube oil at their bearings",
         [] {
             C::Standby(19);
             C::Stop(7);
         },
         [] { return C::L(142) && C::R(Ahead_Throttle) == 0; }, 5, {151, 118, 119}, Always,
         [] {
             C::Start(7);
             C::Run(2);
             C::Reset_Throttle();
         },
         [] { return !C::L(142) && C::R(Shaft) > 75; }, 60},
        {"Main condenser", "circulating water",
         [] {
             C::Alternator_Vacuum_Trips_Off(); // their blackout is their own row's
             C::Standby(14);
             C::Close(269); // the scoop shut
             C::Stop(2);
         },
         [] { return C::L(140) && C::R(Condenser) > 0.9f; }, 120, {89, 91, 149}, Always,
         [] { C::Start(2); },
         // The vacuum pumps draw the air the steam left: the vacuum back in
         // about a minute, not at once.
         [] { return C::R(Condenser) < Vacuum_Alarm_Bar; }, 150, 25},
        {"Main condenser", "vacuum pumps",
         [] {
             C::Standby(46);
             C::Stop(45);
         },
         [] { return C::R(Condenser) > Vacuum_Alarm_Bar; }, 400, {91}, Always,
         [] { C::Start(45); }, [] { return C::R(Condenser) < 0.07f; }, 150},
        {"Turbine glands", "control air to the sealing steam regulator",
         [] {
             C::Alternator_Vacuum_Trips_Off(); // as for the circulating water
             C::Close(43);
         },
         [] { return C::R(Condenser) > 0.35f && C::L(140) && C::Pump(46) == '2'; }, 120,
         {91, 149}, Always, [] { C::Open(43); },
         [] { return C::R(Condenser) < 0.07f; }, 150},
        {"Turbo alternators", "steam through their steam stops",
         [] {
             C::Close(434);
             C::Close(464);
         },
         [] {
             return VRX_logicals[26] && VRX_logicals[27] && C::R(Busbar_Volts) == 0
                    && C::State(427) == '1' && C::State(428) == '1';
         },
         30, {356, 389, 351, 387}, Always,
         [] {
             C::Open(434);
             C::Open(464);
             C::Run_Until([] { return C::R(393) > 50; }, 20);
             C::Press(TA1_Reset);
             C::Press(TA2_Reset);
             C::Run_Until([] { return C::State(428) == '3'; }, 20);
             C::Press(ACB_Close_DI[TA1]);
         },
         [] { return C::R(Busbar_Volts) > 400 && !C::Alarm(356); }, 30},
        {"Motors of the main board", "the main busbar live, their feeder closed",
         [] { C::Blackout(); },
         [] {
             return C::Pump(2) == '0' && C::Pump(17) == '0' && C::Pump(25) == '0'
                    && C::Pump(45) == '0' && C::Pump(19) == '1';
         },
         1, {}, Always,
         [] {
             // T/A 2 runs on: its breaker closed again onto the dead busbar.
             C::Press(ACB_Close_DI[TA2]);
         },
         // Steering gear No 2 restarts by itself, the pumps on stand-by start
         // on their fallen headers, the others wait for their START.
         [] { return C::Pump(25) == '3' && C::Pump(19) == '2' && C::Pump(17) == '0'; }, 5},
        {"Motors of the emergency board", "the emergency board live, their feeder closed",
         [] {
             C::Press(EDA_Auto); // the emergency alternator off AUTO
             C::Run(0.25f);
             C::Blackout();
         },
         [] {
             return C::Pump(12) == '0' && C::Pump(7) == '0' && C::Pump(5) == '0'
                    && C::R(34) == 0;
         },
         1, {}, Always,
         [] {
             // By hand: START, which runs it up in 10 s, then its breaker
             // onto the dead board.
             C::Press(EDA_Start);
             EXPECT_FALSE(C::Run_Until([] { return C::State(394) == '1'; }, 9)) << "no run-up";
             EXPECT_TRUE(C::Run_Until([] { return C::State(394) == '1'; }, 3));
             C::Press(EDA_Breaker);
         },
         // Steering gear No 1 restarts by itself once the board is live.
         [] { return C::State(396) == '1' && C::Pump(12) == '3' && C::Pump(7) == '0'; }, 2},
        {"Control air users", "the 20 psi line",
         [] {
             C::Alternator_Vacuum_Trips_Off(); // the glands lose the vacuum
             C::Close(7);
         },
         [] {
             return C::No_Flame() && C::L(49) && C::L(56) && C::R(340) > 95 && C::R(144) < 5;
         },
         60, {31}, Always,
         [] {
             C::Open(7);
             C::Run_Until([] { return !C::Alarm(31); }, 30);
             C::Relight_Both();
         },
         [] { return C::Flames(0) && C::Flames(1) && C::R(340) < 95; }, 30},
        {"Coolers of the central cooling", "fresh water on their supply valves",
         [] { C::Close(542); },
         [] { return C::R(514) > 71; }, 180, {358}, Always, [] { C::Open(542); },
         [] { return C::R(514) < 50 && !C::Alarm(358); }, 300},
        {"Coolers of the central cooling", "fresh water from the FW cooling pumps",
         [] {
             C::Standby(44); // No 2 off its stand-by, No 1 STOP
             C::Stop(43);
         },
         [] { return C::R(895) < 0.5f && C::R(514) > 71 && C::R(155) > 71; }, 90,
         {145, 358, 392, 83, 84, 364, 397}, Always, [] { C::Start(43); },
         [] { return C::R(514) < 50 && !C::Alarm(145) && !C::Alarm(358) && !C::Alarm(83); },
         300},
        {"Coolers of the central cooling", "sea water from the SW service pumps",
         [] {
             C::Standby(13); // No 2 off its stand-by, No 1 STOP
             C::Stop(1);
         },
         [] { return C::R(212) < 0.5f && C::R(213) < 0.1f && C::R(206) > 54; }, 450,
         {98, 364, 397, 126}, Always, [] { C::Start(1); },
         [] { return C::R(206) < 45 && C::R(514) < 50 && !C::Alarm(98) && !C::Alarm(126); },
         300},
        {"Distiller", "the 150 psi steam",
         [] { C::Close(585); },
         [] { return C::R(552) < 0.1f; }, 120, {}, Always, [] { C::Open(585); },
         [] { return C::R(552) > 0.34f; }, 300},
        {"Turbo feed pumps", "water in the de-aerator",
         [] {
             C::Standby(24); // the condensate pumps: No 2 off its stand-by, No 1 STOP
             C::Stop(23);
         },
         // The hotwell trips the throttle at 2 minutes; the feed empties
         // the de-aerator, the pumps lose their suction and the drums fall.
         [] {
             return C::R(Deaerator) < -29 && C::R(Feed_1) < 0.01f && C::R(Feed_2) < 0.01f
                    && C::L(141);
         },
         3000, {150, 76, 13, 60}, Always,
         [] {
             // No 1's START, and the distilled water tank's make-up to the
             // condenser through its by-pass, opened wide on its pop-up;
             // the burners relit once the drums are back over -7 in.
             C::Start(23);
             int16_t bypass = Make_Up_Bypass, wide = 250;
             Model().set_AI_VRX(&bypass, &wide);
             C::Run_Until([] { return C::R(Stbd_Level) > -7 && C::R(Port_Level) > -7; }, 1200);
             C::Relight_Both();
         },
         [] {
             return C::Flames(0) && C::Flames(1) && C::R(Feed_1) > 0.05f
                    && C::R(Deaerator) > -29.5f;
         },
         60},
        {"FO supply pumps", "oil in the HO settling tanks",
         // Both tanks run down under 4 % (set in the reals as a snapshot
         // after a day's steaming without the transfer pump would leave them).
         [] {
             C::Set_Real(249, 3.9f);
             C::Set_Real(250, 3.9f);
         },
         [] { return C::R(221) < 1 && C::No_Flame() && C::L(48) && C::L(55); }, 10,
         {44, 45, 9, 64}, Always,
         [] {
             // The HO transfer pump from the starboard deep tank into both
             // settling tanks (the bunkers' panel), the burners relit once
             // the tanks are over 5 %.
             for (int v : {413, 419, 378, 372, 380, 375, 376})
                 C::Open(v);
             C::Run(11);
             C::Start(4);
             C::Run_Until([] { return C::R(249) > 5.2f && C::R(250) > 5.2f; }, 600);
             C::Relight_Both();
         },
         [] { return C::Flames(0) && C::Flames(1) && C::R(221) > 25; }, 60},
        {"Oil burners", "heavy oil hot enough to atomise",
         [] { C::Close(584); }, // the FO heater's regulator fails shut
         [] { return C::No_Flame() && C::R(215) < 85 && C::L(49) && C::L(56); }, 180,
         {11, 62, 12, 61}, Always,
         [] {
             C::Open(584);
             C::Run_Until([] { return C::R(215) > 100 && C::R(216) > 100; }, 400);
             C::Relight_Both();
         },
         [] { return C::Flames(0) && C::Flames(1); }, 30},
        {"Turbo alternators", "the condenser's vacuum at their exhausts",
         [] {
             C::Standby(46); // the vacuum pumps: 46 off its stand-by, 45 STOP
             C::Stop(45);
         },
         [] {
             return VRX_logicals[26] && VRX_logicals[27] && C::R(Busbar_Volts) == 0
                    && C::Vacuum() < 22;
         },
         600, {91, 351, 387}, Always,
         [] {
             // The blackout's way back: the diesel alternator, its jacket
             // water's cooler opened first, onto the dead busbar; the vacuum
             // pump on it; the turbo alternators' RESETs and, run up, their
             // breakers closed in phase.
             C::Open(DA_Cooling);
             C::Start_Diesel();
             C::Run_Until(C::Diesel_Running, 5);
             C::Press(ACB_Close_DI[DA]);
             C::Run(1);
             C::Start(45);
             C::Run_Until([] { return C::Vacuum() > 25; }, 120);
             C::Press(TA1_Reset);
             C::Press(TA2_Reset);
             C::Run_Until([] { return C::State(427) == '3' && C::State(428) == '3'; }, 30);
             int16_t phase = Closing_Phase, in = In_Phase;
             Model().set_AI_VRX(&phase, &in);
             C::Press(ACB_Close_DI[TA1]);
             C::Press(ACB_Close_DI[TA2]);
         },
         [] {
             return C::State(431) == '1' && C::State(432) == '1' && !VRX_logicals[26]
                    && !VRX_logicals[27] && !C::Alarm(351) && !C::Alarm(387);
         },
         5},
        {"Diesel alternator", "diesel oil at its fuel pump",
         [] {
             // Started at sea with its cooling lined up, its fuel valve then
             // shut.
             C::Open(DA_Cooling);
             C::Run(11);
             C::Start_Diesel();
             C::Run(5);
             C::Close(DA_Fuel);
         },
         [] { return C::State(426) == '1' && C::R(708) < 1; }, 30, {372}, Always,
         [] {
             C::Open(DA_Fuel);
             C::Run(11);
             C::Start_Diesel();
         },
         [] { return C::Diesel_Running() && C::R(708) > 3; }, 10},
        {"Diesel alternator", "jacket water through its cooler",
         [] { C::Start_Diesel(); }, // started as it stands at sea, its cooler shut
         [] { return C::State(426) == '1' && C::R(512) > 90; }, 120, {369}, Always,
         [] {
             C::Open(DA_Cooling);
             C::Run(11);
             C::Start_Diesel();
         },
         [] { return C::Diesel_Running() && C::R(512) < 85; }, 300},
        {"Main LO pumps", "oil in the sump",
         [] { C::Fault(1, 804); }, // the purifier's bowl seal leaking the sump away
         [] { return C::L(142) && C::R(200) < 1 && C::R(207) < 1; }, 400,
         {130, 151, 118, 119}, Always,
         [] {
             // The fault cleared (the bowl's seal made good); the purifier's
             // three-way valve to its tanks on the console's switch, the
             // storage tank's suction opened (556, 559, 551): the purifier
             // fills the sump from it, and with the sump over 3 % the
             // RESET, the handle to STOP and back.
             C::Fault(0, 804);
             C::Press(Purifier_Three_Way);
             for (int v : {556, 559, 551})
                 C::Open(v);
             C::Run_Until([] { return C::R(207) > 3.2f; }, 1800);
             C::Reset_Throttle();
         },
         [] { return !C::L(142) && C::R(200) > 3.5f && C::R(Shaft) > 75; }, 60},
        {"Condensate regulators", "control air",
         [] { C::Close(44); },
         [] { return C::R(460) > 95 && C::R(456) < 1; }, 60, {}, Always,
         [] { C::Open(44); },
         [] { return C::R(460) < 10 && C::R(456) > 11; }, 60},
        {"Level transmitters", "control air",
         [] { C::Close(Transmitter_Air); },
         // Each reads the foot of its span; the drums' level controls,
         // believing them low, open the feed regulators wide.
         [] {
             return C::R(Stbd_Level) == -12 && C::R(Port_Level) == -12 && C::R(Deaerator) == -35
                    && C::R(340) > 90 && C::R(341) > 90;
         },
         30, {13, 60, 76},
         [] { return C::Flames(0) && C::Flames(1); },
         [] { C::Open(Transmitter_Air); },
         [] {
             return C::R(Stbd_Level) > -3 && C::R(Deaerator) > 0 && !C::Alarm(13)
                    && !C::Alarm(76) && C::R(340) < 80;
         },
         120},
    };
}

// The README table's rows, "| consumer | needs | ... |", of its Consumers
// section.
std::set<std::pair<std::string, std::string>> Table_Rows()
{
    QFile readme(QStringLiteral(LNGSIM_SOURCE_DIR "/model/README.md"));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    std::set<std::pair<std::string, std::string>> rows;
    bool in = false;
    const QRegularExpression row(QStringLiteral("^\\| ([^|]+?) \\| ([^|]+?) \\| .+\\|$"));
    for (const QByteArray &line : readme.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(QStringLiteral("## ")))
            in = text == QStringLiteral("## Consumers");
        const auto m = row.match(text);
        if (in && m.hasMatch() && m.captured(1) != QStringLiteral("Consumer")
            && !m.captured(1).startsWith(QLatin1Char('-')))
            rows.insert({m.captured(1).toStdString(), m.captured(2).toStdString()});
    }
    return rows;
}

} // namespace

// One case a row of the table, and a row for every case.
TEST_F(Consumers, EveryRowOfTheTableHasItsCase)
{
    const auto rows = Table_Rows();
    std::set<std::pair<std::string, std::string>> cases;
    for (const Case &c : Cases())
        cases.insert({c.consumer, c.needs});
    EXPECT_FALSE(rows.empty());
    for (const auto &r : rows)
        EXPECT_TRUE(cases.count(r)) << "no case for " << r.first << ": " << r.second;
    for (const auto &c : cases)
        EXPECT_TRUE(rows.count(c)) << "no row for " << c.first << ": " << c.second;
}

TEST_F(Consumers, EachWithoutItsSupplyActsAndComesBackAsThePanelsBringIt)
{
    for (const Case &c : Cases()) {
        SCOPED_TRACE(testing::Message() << c.consumer << ": " << c.needs);
        Restart();
        Run(0.5f);
        for (int a : c.alarms)
            ASSERT_FALSE(Alarm(a)) << "alarm " << a << " at sea";
        ASSERT_FALSE(c.without()) << "at sea";

        c.take();
        EXPECT_TRUE(Run_Until(
            [&c] {
                return c.without()
                       && std::all_of(c.alarms.begin(), c.alarms.end(), [](int a) { return Alarm(a); });
            },
            c.within));
        for (int a : c.alarms)
            EXPECT_TRUE(Alarm(a)) << "alarm " << a;
        Run(5);
        EXPECT_TRUE(c.holds()) << "5 s later";

        c.giveBack();
        float t = 0;
        while (t <= c.backWithin && !c.back()) {
            Run(0.25f);
            t += 0.25f;
        }
        EXPECT_TRUE(c.back()) << "not back within " << c.backWithin << " s";
        EXPECT_GE(t, c.notBefore) << "back too soon";
    }
}
