// The instructor's faults on the stand-in at sea, full away, on the shipped
// initial condition: every fault the shipped fault list offers, entered as the
// fault window enters it, moves the plant as its name says within a minute,
// raises the alarms of what it moves, and clearing it undoes what can be
// undone (a tripped pump or alternator stays down until the trainee brings
// it back).
#include "Stand_In_At_Sea.h"

#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

// Faults of the list that act in the program, not in the plant model: the
// telegraph failure keeps the bridge telegraph window from sending its order.
const std::set<int> Acts_In_The_Program = {1003};

constexpr int16_t Accept_Alarms = 93;
constexpr int16_t Diesel_Start = 2300;
constexpr int16_t TA1_Reset = 705, TA2_Reset = 707;
constexpr int16_t Transfer_Request = 4401, Bridge_Answer = 4402;
constexpr int16_t Telegraph_Lever = 1; // analogue input
constexpr int16_t Lever_Stop = 130;    // the lever at STOP: 0 rpm
constexpr int16_t Lever_Dead_Slow = 170; // DEAD SLOW ahead: 30 rpm

class Faults_Model : public Stand_In_At_Sea
{
public:
    static void Fault(int16_t operation, int16_t fault)
    {
        Model().set_FAULT_VRX(&operation, &fault);
    }
    static void Severity(int16_t fault, float percent)
    {
        Model().set_FAULT_severity(&fault, &percent);
    }
    static void Limit(int16_t alarm, float v) { Model().set_HILO_VRX(&alarm, &v); }
    static void Lever(int16_t v)
    {
        int16_t n = Telegraph_Lever;
        Model().set_AI_VRX(&n, &v);
    }
    static bool Present(int n) { return (alarm_INTEGER[n] & 1) != 0; }
    // Raised: present, or gone but still unaccepted (flashing).
    static bool Raised(int n) { return (alarm_INTEGER[n] & 3) != 0; }
    static char State(int position) { return State_String[position - 1]; }
    static char Pump(int pump) { return State(250 + pump); }
    static float R(int n) { return STEAM_reals[n]; }
    static bool Near(float v, float target, float within)
    {
        return std::fabs(v - target) <= within;
    }
    // How far real n swings over the next 10 s.
    static float Swing(int n)
    {
        float lo = R(n), hi = R(n);
        for (int i = 0; i < 40; ++i) {
            Run(0.25f);
            lo = std::min(lo, R(n));
            hi = std::max(hi, R(n));
        }
        return hi - lo;
    }
    // The fault numbers of the shipped fault list.
    static std::vector<int> Shipped_Faults()
    {
        QFile f(QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/text/E_SteamFaultText.txt"));
        std::vector<int> numbers;
        if (!f.open(QIODevice::ReadOnly))
            return numbers;
        bool typed = false;
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.contains("END OF TEXT"))
                break;
            if (line.contains('{'))
                typed = true;
            else if (typed && line.size() >= 3 && std::isdigit(uchar(line[0]))
                     && std::isdigit(uchar(line[1])) && std::isdigit(uchar(line[2])))
                numbers.push_back(line.split(' ').front().toInt());
        }
        return numbers;
    }
};

struct Case {
    int16_t fault;
    const char *what;
    std::function<void()> lineUp;   // before the fault, at sea
    std::function<void()> during;   // right after it is entered
    std::function<bool()> moved;    // what it moves, within `within`
    std::vector<int> alarms;        // raised by then, and clear at sea before it
    std::function<bool()> stays;    // at once after clearing
    std::function<void()> bringBack; // the trainee's part after clearing
    std::function<bool()> undone;   // within undoneWithin of clearing
    float within = 60;
    float severity = 100;
    bool movedNotAtSea = true; // false for a fault that holds what stands at sea
    float undoneWithin = 60;
};

bool Always() { return true; }
// The feed, recirculation, gland and LO cooler regulators follow the load:
// with the shaft run down the sound ones move, a sticking one stays.
bool Shaft_Down() { return STEAM_reals[80] < 40; }
// The level of a drum rises again: fed more than it steams.
bool Rising(int level)
{
    const float at = STEAM_reals[level];
    Faults_Model::Run(10);
    return STEAM_reals[level] > at + 0.05f;
}
bool No_Flame()
{
    return !STEAM_logicals[1] && !STEAM_logicals[2] && !STEAM_logicals[3] && !STEAM_logicals[4];
}
// Each boiler's firing START, then its burners' START, as the burner
// management panels send them.
void Relight_Both()
{
    for (int16_t input : {90, 171})
        Faults_Model::Press(input);
    Faults_Model::Run(0.25f);
    for (int16_t input : {83, 81, 164, 162})
        Faults_Model::Press(input);
}
// The main busbar dead: every motor it feeds stopped, the emergency
// alternator on AUTO started and closed on the emergency board.
bool Blacked_Out()
{
    using F = Faults_Model;
    return F::R(30) == 0 && F::Pump(7) == '0' && F::Pump(2) == '0' && F::Pump(17) == '0'
           && F::State(394) == '1' && F::State(396) == '1' && F::R(34) == 450;
}

std::vector<Case> Cases()
{
    using F = Faults_Model;
    const auto none = [] {};
    const auto stop_lever = [] { F::Lever(Lever_Stop); };
    return {
        {101, "the scanner reads nothing, its check lamp lit, the burner still fires", none, none,
         [] { return F::R(119) == 0 && STEAM_logicals[64] && STEAM_logicals[1]; }, {}, Always,
         none, [] { return F::Near(F::R(119), 8.8f, 0.01f) && !STEAM_logicals[64]; }},
        {102, "the port scanner reads nothing", none, none,
         [] { return F::R(123) == 0 && STEAM_logicals[69] && STEAM_logicals[3]; }, {}, Always,
         none, [] { return F::Near(F::R(123), 8.6f, 0.01f) && !STEAM_logicals[69]; }},
        {103, "the drum level reads low, the drum as it was: no trip on the reading", none,
         none,
         [] {
             return F::R(115) == -7 && STEAM_logicals[1] && !STEAM_logicals[47]
                    && F::Near(F::R(358), 14.1f, 0.01f);
         },
         {13}, Always, none,
         [] { return F::Near(F::R(115), 0.4f, 0.001f) && !F::Present(13); }},
        {104, "the port drum level reads low", none, none,
         [] { return F::R(116) == -7 && STEAM_logicals[2] && !STEAM_logicals[54]; }, {60},
         Always, none, [] { return F::Near(F::R(116), -0.3f, 0.001f) && !F::Present(60); }},
        {107, "the drum loses more than the feed makes good: low, then low-low, out", none,
         none,
         [] { return F::R(115) <= -8 && STEAM_logicals[47] && !STEAM_logicals[1]; }, {13},
         Always, none, [] { return Rising(115); }},
        {107, "a smaller leak: the level control feeds the more, the level stands low", none,
         none,
         [] {
             const float at = F::R(115);
             const bool low = at < -1.8f && at > -2.5f && F::R(358) > 21 && STEAM_logicals[1];
             if (!low)
                 return false;
             F::Run(60);
             return F::Near(F::R(115), at, 0.1f) && STEAM_logicals[1]; // and stands there
         },
         {}, Always, none, [] { return F::Near(F::R(115), 0.4f, 0.5f) && F::R(358) < 17; },
         300, 15, true, 300},
        {107, "at 30 % more than the feed regulator wide open passes: low-low, out", none, none,
         [] {
             // The tripped boiler gives the less of the main steam.
             return F::R(115) <= -8 && STEAM_logicals[47] && !STEAM_logicals[1]
                    && F::R(340) > 95 && F::R(490) < 0.6f * F::R(491);
         },
         {13}, Always, none, [] { return Rising(115); }, 330, 30},
        {108, "the port drum loses its water", none, none,
         [] { return F::R(116) <= -8 && STEAM_logicals[54]; }, {60}, Always, none,
         [] { return Rising(116); }},
        // The leaking boiler's drum dips while its firing catches up, and
        // gives the other a little of the main steam meanwhile.
        {111, "steam lost: the boiler's steam, firing and feed up to make it good", none, none,
         [] { return F::R(490) > 14.8f && F::R(358) > 15.2f && F::R(232) > 0.66f; }, {},
         Always, none,
         [] { return F::Near(F::R(490), 13.8f, 0.15f) && F::Near(F::R(358), 14.1f, 0.2f); },
         150, 100, true, 150},
        {112, "the port boiler's steam and feed up", none, none,
         [] { return F::R(491) > 14.6f && F::R(359) > 15; }, {}, Always, none,
         [] { return F::Near(F::R(491), 13.6f, 0.15f); }, 150, 100, true, 150},
        {113, "the superheated steam reads 20 degC low", none, none,
         [] { return F::Near(F::R(767), 495, 0.01f); }, {}, Always, none,
         [] { return F::Near(F::R(767), 515, 0.01f); }},
        {201, "the burner's oil pressure up, smoke", none, none,
         [] { return F::R(229) > 30 && F::R(139) > 20; }, {1}, Always, none,
         [] { return F::Near(F::R(229), 21.5f, 0.2f) && !F::Present(1); }},
        {202, "the port burner's oil pressure up, smoke", none, none,
         [] { return F::R(228) > 30 && F::R(140) > 20; }, {56}, Always, none,
         [] { return F::Near(F::R(228), 21.5f, 0.2f) && !F::Present(56); }},
        {203, "FO supply pump No 1 stops, No 2 starts from stand-by", none,
         [] { F::Start(3); },
         [] { return F::Pump(3) == '0' && F::Pump(15) == '2' && F::R(221) > 30; }, {},
         [] { return F::Pump(3) == '0'; }, [] { F::Start(3); },
         [] { return F::Pump(3) == '3'; }},
        {203, "with No 2 on manual: the burners lose their oil and their flames",
         [] { F::Standby(15); },
         none,
         [] {
             return F::Pump(3) == '0' && F::R(229) < 3.45f && F::R(228) < 3.45f && No_Flame()
                    && STEAM_logicals[48] && STEAM_logicals[55];
         },
         {33, 9, 64}, [] { return F::Pump(3) == '0' && No_Flame(); },
         [] {
             F::Start(3);
             F::Run_Until([] { return F::R(229) > 20 && F::R(228) > 20; }, 10);
             Relight_Both();
         },
         [] {
             return STEAM_logicals[1] && STEAM_logicals[2] && STEAM_logicals[3]
                    && STEAM_logicals[4] && !F::Present(9) && !F::Present(64);
         },
         30},
        {204, "FO supply pump No 2 trips off its stand-by", none, none,
         [] { return F::Pump(15) == '0' && F::Pump(3) == '3'; }, {},
         [] { return F::Pump(15) == '0'; }, [] { F::Standby(15); },
         [] { return F::Pump(15) == '1'; }},
        {205, "the fan starves the flue gas of oxygen, its damper opens", none, none,
         [] { return F::R(137) < 1.5f && F::R(160) > 95; }, {21}, Always, none,
         [] { return F::Near(F::R(137), 2.8f, 0.05f) && !F::Present(21); }},
        {205, "at half severity, less: no alarm", none, none,
         [] { return F::Near(F::R(137), 1.8f, 0.05f) && !F::Present(21); }, {}, Always, none,
         [] { return F::Near(F::R(137), 2.8f, 0.05f); }, 60, 50},
        {206, "the port fan", none, none, [] { return F::R(138) < 1.5f && F::R(161) > 95; },
         {68}, Always, none, [] { return F::Near(F::R(138), 3.0f, 0.05f) && !F::Present(68); }},
        {209, "the FO heater loses its heat: the burners' oil cools", none, none,
         [] { return F::R(215) < 95 && F::R(216) < 95 && F::R(144) > 95; }, {11, 62}, Always,
         none, [] { return !F::Present(11) && !F::Present(62) && F::R(215) > 110; }},
        {210, "the FO pumps starve: the line's pressures fall", none, none,
         // The burners' oil down with it: they burn less, and the drums' pressure
         // falls.
         [] {
             return F::R(221) < 12 && F::R(231) < 10 && F::Pump(3) == '3' && F::R(229) < 8
                    && F::R(232) + F::R(233) < 1 && F::R(754) < 61.5f;
         },
         {33, 9, 64},
         Always, none,
         [] { return F::R(221) > 30 && !F::Present(33) && !F::Present(9) && !F::Present(64); }},
        {301, "turbo feed pump No 1 delivers nothing: the drums fall, the emergency feed pump "
              "starts from stand-by",
         none, none,
         [] {
             return F::R(398) == 0 && STEAM_logicals[125] && F::R(115) < 0 && F::R(116) < -0.7f
                    && F::Pump(9) == '2';
         },
         {73}, [] { return STEAM_logicals[125] && F::R(398) == 0; },
         [] { F::Logical(125, 0); },
         // Fed again, the drums come back to their levels.
         [] {
             return F::R(398) > 0.5f && F::Near(F::R(115), 0.4f, 0.2f)
                    && F::Near(F::R(116), -0.3f, 0.2f);
         },
         60, 100, true, 180},
        {302, "turbo feed pump No 2 delivers nothing", none, none,
         [] {
             return F::R(399) == 0 && STEAM_logicals[126] && F::R(115) < 0 && F::Pump(9) == '2';
         },
         {74}, [] { return STEAM_logicals[126] != 0; }, [] { F::Logical(126, 0); },
         [] {
             return F::R(399) > 0.5f && F::Near(F::R(115), 0.4f, 0.2f)
                    && F::Near(F::R(116), -0.3f, 0.2f);
         },
         60, 100, true, 180},
        {305, "the de-aerator level reads low", none, none, [] { return F::R(451) == -12; },
         {76}, Always, none, [] { return F::Near(F::R(451), 0.5f, 0.001f) && !F::Present(76); }},
        {321, "the feed regulator stays as the load goes: its drum overfills", none, stop_lever,
         [] {
             return Shaft_Down() && F::R(340) == 62 && F::R(341) < 55
                    && F::R(358) > 5 * F::R(359) && F::R(115) > 6;
         },
         {5}, Always, none, [] { return F::R(340) < 40; }, 150},
        {401, "steam lost at the stop valve's gland: the feed makes it good", none, none,
         [] {
             return F::Near(F::R(490), 14.1f, 0.02f) && F::R(788) < 60.25f && F::R(358) > 14.3f;
         },
         {}, Always, none, [] { return F::Near(F::R(788), 60.6f, 0.01f); }},
        {402, "the 150 psi line loses its steam", none, none,
         [] { return F::R(380) < 2 && F::R(364) < 1; }, {}, Always, none,
         [] { return F::Near(F::R(380), 10.34f, 0.05f) && F::Near(F::R(364), 35, 0.5f); }},
        {405, "the attemperator's control valve stays as the load goes", none, stop_lever,
         [] { return Shaft_Down() && F::R(786) == 35 && F::R(787) < 10; }, {}, Always, none,
         [] { return F::R(786) < 10; }},
        {406, "the port one", none, stop_lever,
         [] { return Shaft_Down() && F::R(787) == 33 && F::R(786) < 10; }, {}, Always, none,
         [] { return F::R(787) < 10; }},
        {501, "the HP turbine vibrates past its alarm", none, none,
         [] { return F::R(810) > 0.5f && STEAM_logicals[180]; }, {}, Always, none,
         [] { return F::Near(F::R(810), 0.12f, 0.01f) && !STEAM_logicals[180]; }},
        {502, "the LP turbine vibrates", none, none,
         [] { return F::R(811) > 0.5f && STEAM_logicals[181]; }, {}, Always, none,
         [] { return !STEAM_logicals[181]; }},
        {503, "the HP rotor moves axially", none, none,
         [] { return F::R(812) > 0.5f && STEAM_logicals[182]; }, {}, Always, none,
         [] { return !STEAM_logicals[182]; }},
        {504, "the LP rotor moves axially", none, none,
         [] { return F::R(813) > 0.5f && STEAM_logicals[183]; }, {}, Always, none,
         [] { return !STEAM_logicals[183]; }},
        {505, "an overspeed does not trip the throttle", none, [] { F::Limit(148, 80); },
         [] { return F::Present(148) && !STEAM_logicals[139] && F::R(2) > 70; }, {148}, Always,
         none, [] { return STEAM_logicals[139] != 0; }},
        {507, "the HP stages give less, the governor opens the throttle", none, none,
         [] { return F::Near(F::R(797), 5475, 10) && F::R(2) > 84; }, {}, Always, none,
         [] { return F::Near(F::R(797), 7300, 10) && F::Near(F::R(2), 78, 0.1f); }},
        {508, "the LP stages give less", none, none,
         [] { return F::Near(F::R(799), 5440, 10) && F::Near(F::R(800), 4720, 10); }, {}, Always,
         none,
         [] { return F::Near(F::R(800), 5900, 10); }},
        {601, "condensate pump No 1 stops, No 2 starts from stand-by", none, none,
         [] { return F::Pump(23) == '0' && F::Pump(24) == '2'; }, {99},
         [] { return F::Pump(23) == '0'; }, [] { F::Start(23); },
         [] { return F::Pump(23) == '3'; }},
        {603, "the condenser passes less heat: the vacuum falls", none, none,
         [] { return F::R(74) > 55; }, {91}, Always, none,
         [] { return !F::Present(91) && F::R(74) < 40; }},
        {604, "air in the condenser: the vacuum falls", none, none,
         [] { return F::R(3) > 0.2f; }, {91}, Always, none,
         [] { return F::Near(F::R(3), 0.065f, 0.002f) && !F::Present(91); }},
        {608, "condensate pump No 2, running, gives less",
         [] {
             F::Stop(23);
             F::Run(5);
             F::Press(Accept_Alarms);
             F::Run(1);
         },
         none,
         [] { return F::R(458) < 8.276f; }, {99}, Always, none,
         [] { return F::Near(F::R(458), 13.5f, 0.05f) && !F::Present(99); }},
        {609, "the recirculation stays as the load goes", none, stop_lever,
         [] { return Shaft_Down() && F::R(460) == 8; }, {}, Always, none,
         [] { return F::R(460) > 30; }},
        {619, "the gland steam regulator stays as the load goes", none, stop_lever,
         [] { return Shaft_Down() && F::R(839) == 45; }, {}, Always, none,
         [] { return F::R(839) > 60; }},
        {701, "circulating pump #1 stops; the scoop keeps #2 on stand-by", none, none,
         [] { return F::Pump(2) == '0' && F::Pump(14) == '1' && F::R(792) < 1 && F::R(327) < 1; },
         {}, [] { return F::Pump(2) == '0'; }, [] { F::Start(2); },
         [] { return F::Pump(2) == '3' && F::R(792) > 1.5f; }},
        {702, "the service pump gives less: No 2 starts", none, none,
         [] { return F::Pump(13) == '2'; }, {98}, Always, none,
         [] { return !F::Present(98) && F::R(212) > 2.3f; }},
        {703, "the strainer chokes the sea chest: the main falls, No 2 starts to no avail", none,
         none, [] { return F::Pump(13) == '2' && F::R(212) < 1.379f; }, {98}, Always, none,
         [] { return !F::Present(98); }},
        {705, "sea water in the distillate", none, none, [] { return F::R(554) > 10; }, {},
         Always, none, [] { return F::R(554) < 5; }},
        {801, "main LO pump No 1 stops (a start trips it again), No 2 starts", none,
         [] { F::Start(7); },
         [] { return F::Pump(7) == '0' && F::Pump(19) == '2' && !STEAM_logicals[142]; },
         {119}, [] { return F::Pump(7) == '0'; }, [] { F::Start(7); },
         [] { return F::Pump(7) == '3'; }},
        {803, "the LO cooler passes less heat: its temperature valve wide open, its outlet warms",
         none, none, [] { return F::R(210) > 90 && F::R(206) > 49.5f; }, {}, Always, none,
         [] { return F::Near(F::R(206), 44, 0.5f) && F::R(210) < 60; }, 60, 100, true, 300},
        {803, "and the sump's tonnes of oil warm it to its alarm in minutes", none, none,
         [] { return F::R(206) > 54.4f && F::R(205) > 56; }, {126}, Always, none,
         [] { return !F::Present(126); }, 1200},
        {804, "the purifier loses oil: the sump falls", none, none,
         [] { return F::R(207) < 40 && F::R(744) < 1.5f; }, {130}, Always, none,
         [] {
             const float at = F::R(207);
             F::Run(5);
             return F::R(207) >= at && F::Near(F::R(744), 2.1f, 0.05f);
         },
         120},
        {807, "the choked filter starves the bearings, short of the trip", none, none,
         [] { return F::R(201) < 1.034f && !STEAM_logicals[142]; }, {118}, Always, none,
         [] { return F::Near(F::R(201), 1.42f, 0.01f) && !F::Present(118); }},
        {808, "main LO pump No 2, running, gives less",
         [] {
             F::Stop(7);
             F::Run(5);
             F::Press(Accept_Alarms);
             F::Run(5);
         },
         none, [] { return F::R(200) < 2.759f && F::Pump(19) == '2'; }, {119, 118}, Always,
         none, [] { return F::Near(F::R(200), 3.93f, 0.01f) && !F::Present(119); }},
        {809, "the LO cooler's temperature valve stays as the load goes: the oil overcooled",
         none, stop_lever,
         [] { return Shaft_Down() && F::R(210) == 45 && F::R(206) < 43; }, {}, Always, none,
         [] { return F::R(210) < 44 && F::Near(F::R(206), 44, 0.2f); }, 600, 100, true, 600},
        {811, "bearing 1, given its severity, heats", [] {
             float b[25] = {};
             b[0] = 100;
             Model().set_BEARING_severity(b);
         },
         none, [] { return F::R(90) > 86 && VRX_logicals[65] && !VRX_logicals[66]; }, {120},
         Always, none,
         [] { return F::Near(F::R(90), 78, 1) && !VRX_logicals[65] && !F::Present(120); }},
        {901, "T/A 1 trips: its breaker trips, T/A 2 carries the busbar, its LO falls", none, none,
         [] {
             return F::State(432) == '2' && F::State(428) != '3' && VRX_logicals[26]
                    && F::R(20) == 0 && F::R(19) == 1090 && F::R(30) == 450 && F::R(47) < 500
                    && F::R(392) == 0;
         },
         {351, 353}, [] { return F::State(428) != '3'; }, [] { F::Press(TA1_Reset); },
         [] {
             return F::State(428) == '3' && F::Near(F::R(47), 7200, 1) && F::R(19) == 1090
                    && F::R(392) == 68 && F::Near(F::R(510), 1.6f, 0.01f) && !F::Present(353);
         }},
        {901, "with T/A 2 off the busbar, the busbar is lost", [] { F::Press(ACB_Open_DI[2]); },
         none, Blacked_Out, {351, 151}, [] { return F::R(30) == 0; },
         [] {
             F::Press(TA1_Reset);
             F::Run(0.5f);
             F::Press(ACB_Close_DI[3]);
         },
         [] { return F::R(30) == 450 && F::State(432) == '1'; }},
        {902, "with T/A 1 off the busbar, the busbar is lost", [] { F::Press(ACB_Open_DI[3]); },
         none, Blacked_Out, {387, 151}, [] { return F::R(30) == 0; },
         [] {
             F::Press(TA2_Reset);
             F::Run(0.5f);
             F::Press(ACB_Close_DI[2]);
         },
         [] { return F::R(30) == 450 && F::State(431) == '1'; }},
        {902, "T/A 2 trips: T/A 1 carries the busbar", none, none,
         [] { return F::State(431) == '2' && F::State(427) != '3' && F::R(20) == 1090; },
         {387, 386},
         [] { return F::State(427) != '3'; }, [] { F::Press(TA2_Reset); },
         [] { return F::State(427) == '3'; }},
        {903, "T/A 1's governor hunts: the load swings between the machines", none, none,
         [] { return F::Swing(20) > 200 && F::Near(F::R(19) + F::R(20), 1090, 1); },
         {}, Always, none,
         [] { return F::Near(F::R(20), 545, 0.5f) && F::Near(F::R(38), 60, 0.01f); }},
        {904, "T/A 2's governor hunts", none, none,
         [] { return F::Swing(19) > 200; },
         {}, Always, none, [] { return F::Near(F::R(19), 545, 0.5f); }},
        {905, "the diesel alternator does not start", none, [] { F::Press(Diesel_Start); },
         [] { return F::State(426) != '3' && F::R(10) == 0; }, {}, Always,
         // Started, its panel's speed up to its 900 rpm.
         [] { F::Press(Diesel_Start); },
         [] { return F::State(426) == '3' && F::R(10) == 450 && F::R(45) > 899; }, 60,
         100, false},
        {1001, "the bridge loses control to the engine room and cannot take it",
         [] {
             F::Press(Transfer_Request);
             F::Run(0.5f);
             F::Press(Bridge_Answer);
             F::Run(0.5f);
         },
         [] {
             F::Run(0.5f);
             F::Press(Transfer_Request);
             F::Run(0.5f);
             F::Press(Bridge_Answer);
         },
         [] { return !VRX_logicals[93] && VRX_logicals[96]; }, {}, Always,
         [] {
             F::Press(Transfer_Request);
             F::Run(0.5f);
             F::Press(Bridge_Answer);
         },
         [] { return VRX_logicals[93] && !VRX_logicals[96]; }},
    };
}

} // namespace

// The table covers the shipped list: each of its faults acts on the plant,
// or in the program.
TEST_F(Faults_Model, EveryFaultOfTheShippedListHasItsCase)
{
    const std::vector<int> shipped = Shipped_Faults();
    ASSERT_FALSE(shipped.empty());
    std::set<int> covered;
    for (const Case &c : Cases())
        covered.insert(c.fault);
    for (int f : shipped)
        EXPECT_TRUE(covered.count(f) || Acts_In_The_Program.count(f)) << "fault " << f;
    for (int f : covered)
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), f), shipped.end())
            << "fault " << f << " is not offered";
}

// Each fault at sea: nothing of it before; entered, what it moves and the
// alarms of what it moves within its time; cleared, what stays, then what
// the trainee brings back, and what comes back by itself.
TEST_F(Faults_Model, EachFaultMovesThePlantRaisesItsAlarmsAndClearingUndoesIt)
{
    for (const Case &c : Cases()) {
        SCOPED_TRACE(testing::Message() << c.fault << ": " << c.what);
        Restart();
        if (c.severity != 100)
            Severity(c.fault, c.severity);
        c.lineUp();
        Run(0.5f);
        for (int a : c.alarms)
            ASSERT_FALSE(Present(a)) << "alarm " << a << " at sea";
        if (c.movedNotAtSea)
            ASSERT_FALSE(c.moved()) << "moved before the fault";

        Fault(1, c.fault);
        Run(0.25f);
        c.during();
        EXPECT_TRUE(Run_Until(
            [&c] {
                const auto raised = [](int a) { return Raised(a); };
                return c.moved() && std::all_of(c.alarms.begin(), c.alarms.end(), raised);
            },
            c.within));
        for (int a : c.alarms)
            EXPECT_TRUE(Raised(a)) << "alarm " << a;

        Fault(0, c.fault);
        Run(1);
        EXPECT_TRUE(c.stays()) << "cleared: what stays";
        c.bringBack();
        EXPECT_TRUE(Run_Until(c.undone, c.undoneWithin)) << "cleared: what comes back";
    }
}

// A failed drum level transmitter reads -7 in on every panel and alarms
// there, but the burner management trips the boiler on the drum's true
// level: standing alone it trips nothing, and with the drum's water really
// lost (a tube leak) the boiler trips at the true -8 in while the panels
// still read -7.
TEST_F(Faults_Model, AFailedDrumLevelTransmitterAlarmsButTheBoilerTripsOnTheTrueLevel)
{
    Fault(1, 103);
    Run(120);
    EXPECT_EQ(R(115), -7);
    EXPECT_TRUE(Present(13)) << "Drum Level Low, on the reading";
    EXPECT_EQ(STEAM_logicals[47], 0) << "no Drum Level Low Low trip";
    EXPECT_TRUE(STEAM_logicals[1] && STEAM_logicals[3]) << "the starboard burners fire on";
    EXPECT_NEAR(R(358), 14.1f, 0.01f) << "the level control feeds on the true level";

    Fault(1, 107);
    ASSERT_TRUE(Run_Until([] { return STEAM_logicals[47] != 0; }, 120));
    EXPECT_EQ(R(115), -7) << "the panels still read the failed transmitter";
    EXPECT_FALSE(STEAM_logicals[1] || STEAM_logicals[3]) << "the burners out";
    Fault(0, 103);
    Run(0.25f);
    EXPECT_LE(R(115), -8) << "the true level, shown again";
}

// A feed regulator sticking at a sticking point of 20 %: as the load falls (the order brought down to DEAD SLOW)
// it holds, then jumps after its order each time the order has gone more
// than 20 % of its travel from it; the sound one follows smoothly. Cleared,
// it follows its order again.
TEST_F(Faults_Model, AStickingFeedRegulatorJumpsAfterItsOrderPastItsStickingPoint)
{
    Severity(321, 20);
    Fault(1, 321);
    Run(0.5f);
    Lever(Lever_Dead_Slow);
    int jumps = 0;
    float stbd = R(340), port = R(341);
    for (int i = 0; i < 240; ++i) {
        Run(0.25f);
        const float moved = std::fabs(R(340) - stbd);
        if (moved > 0) {
            EXPECT_GT(moved, 20) << "a jump past the sticking point, at step " << i;
            ++jumps;
        }
        EXPECT_LT(std::fabs(R(341) - port), 5) << "the sound one moves smoothly";
        stbd = R(340);
        port = R(341);
    }
    EXPECT_GE(jumps, 2);
    Fault(0, 321);
    EXPECT_TRUE(Run_Until([] { return Near(R(340), R(341), 1); }, 60));
}

// A failed transmitter's reading is the panels', not the plant's: a
// snapshot keeps the plant's own value, and reloaded with the fault standing
// the reading shows again.
TEST_F(Faults_Model, ASnapshotKeepsThePlantsOwnValueUnderAFailedReading)
{
    QTemporaryDir snaps;
    ASSERT_TRUE(snaps.isValid());
    qputenv("LNGMODEL_SNAP_DIR", QFile::encodeName(snaps.path()));
    Fault(1, 103);
    Run(1);
    ASSERT_EQ(R(115), -7);
    int16_t slot = 3, mode = 1, shared = 0;
    Model().VRX_SNAP(&slot, &mode, &shared);

    Fault(0, 103);
    Run(0.5f);
    ASSERT_NEAR(R(115), 0.4f, 0.001f);
    Model().VRX_RELSNAP(&slot, &mode, &shared);
    Run(0.25f);
    EXPECT_EQ(R(115), -7) << "the fault stands again, and so does its reading";
    Fault(0, 103);
    Run(0.25f);
    EXPECT_NEAR(R(115), 0.4f, 0.001f) << "the plant's own level, as saved";
    qunsetenv("LNGMODEL_SNAP_DIR");
}

// A station that takes the plant from the frames (a group's leader) and
// steps it on takes the readings off as the sender would: cleared there, the
// drum's own level shows, not the failed reading.
TEST_F(Faults_Model, TheFramesCarryThePlantsOwnValueUnderAFailedReading)
{
    Fault(1, 103);
    Run(1);
    ASSERT_EQ(R(115), -7);
    std::vector<char> real(ModelExtent::R_Frame), integer(ModelExtent::I_Frame);
    Model().get_R_string_VRX(real.data());
    Model().get_I_string_VRX(integer.data());

    Restart(); // another station's library, which knows nothing of the fault
    Model().set_R_string_VRX(real.data());
    Model().set_I_string_VRX(integer.data());
    Run(0.25f);
    EXPECT_EQ(R(115), -7) << "the fault came in its list";
    Fault(0, 103);
    Run(0.25f);
    EXPECT_NEAR(R(115), 0.4f, 0.001f);
}
