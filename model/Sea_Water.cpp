// The sea-water side of the plant: the main condenser's circulating water,
// vacuum and hotwell, and the sea-water service and central fresh-water
// cooling circuits. Each circuit is measured against the initial condition's
// steady state at sea (Rule_Tables::rest), so that at sea, full away, nothing
// moves; a pump, a valve, the sea temperature or the turbines' steam flow
// changed moves the values that follow from it.
//
// A pumped circuit: n pumps in parallel (each counted by how far its own
// valves are open), a suction and a discharge conductance (1 at sea, the
// openings of parallel paths add), and a pump curve that gives its shut-off
// head at no flow. The flow q (1 at sea) and the pressure after the pumps
// follow from the pump curve meeting the suction and discharge losses.
#include "Plant_Rules.h"

#include "Auxiliary_Services.h"
#include "Faults.h"
#include "IF97.h"
#include "PlantModel.h"

#include <algorithm>
#include <cmath>

namespace lngmodel {

namespace {

// The real as a fraction of its initial value, held to 0..limit; 1 when the
// initial value is 0.
float Of_Rest(const Plant &p, int real, float limit)
{
    const float rest = p.rules.rest[real];
    if (rest == 0)
        return 1.0f;
    return std::clamp(p.reals[real] / rest, 0.0f, limit);
}

// How far valve n stood open in the initial condition, 0..1.
float Rest_Opening(const Plant &p, int valve)
{
    return valve >= 1 && valve <= 600 ? std::clamp(p.rules.restValves[size_t(valve)] / 100.0f,
                                                   0.0f, 1.0f)
                                      : 0.0f;
}

// p0 the pressure after the pumps at sea, k the pump curve's fall to the
// flow at sea, loss the suction's loss at sea.
Pumped Pump_Circuit(float n, float suction, float discharge, float p0, float k, float loss)
{
    Pumped c;
    c.shutOff = p0 + k + loss;
    if (n <= 0 || suction <= 0)
        return {0, 0, c.shutOff};
    if (discharge <= 0) {
        c.pressure = c.shutOff;
        return c;
    }
    // Summed in the order of the shut-off head, so that at sea q is 1 exactly.
    const float q2 = c.shutOff / (p0 / (discharge * discharge) + k / (n * n)
                                  + loss / (suction * suction));
    c.q = std::sqrt(q2);
    c.pressure = p0 * q2 / (discharge * discharge);
    return c;
}

// ---- The main condenser ----------------------------------------------------------
// Sea chests high (260, 261) and low (262, 263) and the bilge injection (277)
// into the suction main; circulating pumps 2 (264, 265) and 14 (266, 267);
// the scoop (valve 269, its opening STEAM_reals 6) with the ship's way on;
// overboard (276). The condensate pumps 23 (270, 272) and 24 (271, 273) draw the
// hotwell through 274 and 275.

constexpr float Circ_Pump_Fall = 0.5f;    // bar, shut-off head above the pressure at sea
constexpr float Circ_Suction_Loss = 0.2f; // bar
constexpr float Bilge_Injection_Share = 0.5f;
constexpr int Scoop_Valve = 269;
constexpr float Scoop_Share = 0.5f;       // the scoop's head against the pumps' at sea
constexpr Time_Constant Water_Tau{1.0f};    // flows and pressures
constexpr Time_Constant Exhaust_Tau{15.0f}; // the condenser's temperature
constexpr float Exhaust_Most = 100.0f;    // degC, at the atmospheric relief
constexpr float Least_Load = 0.1f;        // glands and drains with the turbines stopped
constexpr float Hotwell_Rate = 0.05f;     // in/s, the condensate at sea with no pump
constexpr float Hotwell_Full = 12.0f;     // in
// The air in the condenser: it leaks in with the atmosphere's difference,
// 0.0005 bar a second into a vacuum, and the vacuum pumps (45, 46, on the
// main board) or, with STEAM_words(19) 1, the air ejectors on the auxiliary
// steam (380) draw it out, each set up to 0.01 bar a second, less as little
// air is left: one holds the vacuum at sea, and draws a condenser full of
// air down in a minute and a half. Without them the vacuum falls by the leak
// (to 24 inHg in about 4 minutes); with the glands' sealing steam regulator
// without its control air (43) the glands draw in a hundred times the leak,
// more than both pumps draw.
constexpr int Vacuum_Pumps[2] = {45, 46};
constexpr int Air_Removal_Word = 19;
constexpr int Ejector_Steam = 380;
constexpr double Air_Leak = 5e-4;       // bar a second
constexpr double Air_Drawn = 0.01;      // bar a second, a pump at its most
constexpr double Air_Half = 0.002;      // bar of air at which a pump draws half its most
constexpr double Unsealed_Glands = 100;
constexpr int Gland_Regulator_Air = 43;
constexpr double Atmosphere = 1.01325;

// The exhaust steam into the condenser against the flow at sea, with what
// the glands and drains bring while the turbines stand.
float Condenser_Load(float condensed)
{
    return 1.0f - (1.0f - Least_Load) * (1.0f - condensed);
}

// How many pumps' worth draw the condenser's air: the ejectors as far as
// their steam holds, or the vacuum pumps of the line-up.
float Air_Removal(const Plant &p)
{
    if (p.words[Air_Removal_Word] == 1)
        return Of_Rest(p, Ejector_Steam, 1.0f);
    return p.lineUp.condenser.vacuumPumps;
}

// The condenser's pressure over dt_s: the steam's own pressure, the
// saturation pressure of the exhaust (scaled to the pressure at sea less the
// air one pump leaves), and over it the air.
void Step_Vacuum(Plant &p, float dt_s)
{
    const auto &rest = p.rules.rest;
    const double psat0 = if97::plant::Psat(rest[74]);
    if (psat0 <= 0)
        return;
    const auto leaking = [](double v, double factor) {
        return Air_Leak * factor * std::max(1.0 - v / Atmosphere, 0.0);
    };
    // At sea one pump draws what leaks in, with this much air left.
    const double leak0 = leaking(rest[3], 1);
    const double air0 = leak0 < Air_Drawn ? Air_Half * leak0 / (Air_Drawn - leak0) : 0.0;
    const double steam =
        std::min((rest[3] - air0) * if97::plant::Psat(p.reals[74]) / psat0, Atmosphere);
    double v = p.reals[3];
    if (v > steam) {
        // The pumps draw the air in proportion to it, taken at the end of
        // the stretch so that no stretch draws more than there is.
        const double glands =
            Control_Air_Holds(p, p.lineUp.condenser.glands) ? 1.0 : Unsealed_Glands;
        const double air = v - steam;
        const double rate = Air_Removal(p) * Air_Drawn / (air + Air_Half);
        v = steam + (air + dt_s * leaking(v, glands)) / (1.0 + dt_s * rate);
    }
    p.reals[3] = float(std::clamp(v, steam, Atmosphere));
}

void Line_Up_Condenser(Plant &p)
{
    const auto &rest = p.rules.rest;
    Line_Up::Condenser &l = p.lineUp.condenser;
    const float suction = Path_Opening(p, {260, 261}) + Path_Opening(p, {262, 263})
                          + Bilge_Injection_Share * Valve_Opening(p, 277);
    const float pumps = Pump_Path_Opening(p, 2, {264, 265})
                        + Pump_Path_Opening(p, 14, {266, 267});
    l.overboard = Valve_Opening(p, 276);
    l.c = Pump_Circuit(pumps, suction, l.overboard, rest[792], Circ_Pump_Fall,
                       Circ_Suction_Loss);
    l.cleanliness = Condenser_Cleanliness(p);
    l.hotwellDraw = (Pump_Path_Opening(p, 23, {270, 272}) + Pump_Path_Opening(p, 24, {271, 273}))
                    * Path_Opening(p, {274, 275});
    l.vacuumPumps = 0;
    for (int pump : Vacuum_Pumps)
        l.vacuumPumps += Pump_Running(p, pump) ? Pump_Delivery(p, pump) : 0.0f;
    l.glands = Control_Air_Supply(p, Gland_Regulator_Air);
}

void Step_Condenser(Plant &p, float dt_s)
{
    const auto &rest = p.rules.rest;
    const Line_Up::Condenser &l = p.lineUp.condenser;
    const float overboard = l.overboard;
    const Pumped &c = l.c;
    // The scoop opens and shuts with its valve (269, the panel's OPEN /
    // CLOSE), at the valve's own travel.
    p.reals[6] = p.valvePos[Scoop_Valve];
    const float scoop = std::clamp(p.reals[6] / 100.0f, 0.0f, 1.0f);
    const float way = rest[54] > 0 ? std::clamp(p.reals[54] / rest[54], 0.0f, 1.5f) : 0.0f;
    Follow(p.reals[327], rest[327] * c.q, Water_Tau, dt_s);
    Follow(p.reals[7], rest[7] * scoop * way * overboard, Water_Tau, dt_s);
    const float ram = Scoop_Share * rest[792] * scoop * way * way;
    Follow(p.reals[792], std::max(c.pressure, ram), Water_Tau, dt_s);

    // The exhaust: the sea temperature plus the rise at sea, as much more as
    // the steam condensed is more, or the cooling water less, than at sea.
    const float water0 = rest[327] + rest[7];
    // Fouled tubes pass less heat: the water counts for less.
    const float cooling = (water0 > 0 ? (p.reals[327] + p.reals[7]) / water0 : 1.0f)
                          * l.cleanliness;
    const float condensed = Of_Rest(p, 88, 1.5f); // the turbines' steam
    const float load = Condenser_Load(condensed);
    const float rise = rest[74] - rest[59];
    const float exhaust = std::min(p.reals[59] + rise * load / std::max(cooling, 0.01f),
                                   Exhaust_Most);
    Follow(p.reals[74], exhaust, Exhaust_Tau, dt_s);
    Step_Vacuum(p, dt_s);
    p.reals[304] = p.reals[74] - (rest[74] - rest[304]);

    // The hotwell fills with the condensate and the running condensate
    // pumps draw it, each by the head over its suction and as much as the
    // condenser makes (the level control's recirculation): one pump holds
    // the level at sea whatever the load, two draw it down to half.
    const float level0 = rest[465];
    if (level0 > 0) {
        const float drawn = l.hotwellDraw * p.reals[465] / level0 * load;
        p.reals[465] = std::clamp(p.reals[465] + Hotwell_Rate * (load - drawn) * dt_s, 0.0f,
                                  Hotwell_Full);
        // What reaches the de-aerator of what the condenser makes, and of
        // the hotwell's store (Boilers.cpp).
        p.condensateDelivered = std::clamp(drawn / load, 0.0f, 1.0f);
        p.hotwellDrawnDown = p.reals[465] > 0 ? std::max(drawn - load, 0.0f) : 0.0f;
    }
}

// ---- Sea-water services ------------------------------------------------------------
// Sea chests upper starboard (330, 331), upper port (332, 333), lower port
// (334, 335) through the suction main (336); service pumps 1 (337, 338) and
// 13 (339, 340, and 341 into the main); the main to the FW coolers 1 (342,
// 343) and 2 (344, 345) and overboard (346, 347), and to the distiller (350,
// 348, 349).
//
// Central cooling: FW pumps 43 (351, 352, 595) and 44 (353, 354, 594), the
// coolers' fresh-water sides (355, 356; 357, 358) and their by-pass (359),
// the header's regulating valve (598, its opening reported at STEAM_reals
// 745, which the panel draws as its valve(37)) and 360, the
// consumers on their supply valves ("fw_consumer" lines: Main LO 56, Feed
// p/p 1 and 2 LO 57 and 572, the alternators' 542..549), the return (361,
// 597) into the pumps' suction main (362, 596). A consumer's share of the
// fresh water is its opening's against the others', as at sea; its cooler
// keeps what it cools as far above the fresh water as at sea while that
// share stands, the farther the less of it passes.

constexpr float SW_Pump_Fall = 0.6f;
constexpr float SW_Suction_Loss = 0.2f;
constexpr float Cooler_Share = 0.8f;      // of the main's flow at sea; the distiller the rest
constexpr float FW_Pump_Fall = 0.6f;
constexpr float FW_Suction_Loss = 0.2f;
constexpr float FW_Static = 0.3f;         // bar, the expansion tank's head
constexpr float By_Pass_Share = 0.5f;
constexpr Time_Constant Sea_Water_Tau{20.0f}; // the coolers' sea-water outlet
constexpr float Sea_Water_Most = 60.0f;   // degC
constexpr float Fresh_Water_Rise = 12.0f; // degC, the fresh water's supply above the sea at sea
constexpr float Fresh_Water_Most = 60.0f; // degC
constexpr float Consumer_Most_Share = 1.5f; // of its fresh water at sea
constexpr float Consumer_Least_Share = 0.001f;
constexpr int Header_Regulator = 598;
constexpr int LO_Cooler_Supply = 56; // the "Main LO" consumer's supply valve
constexpr int Header_Opening = 745; // STEAM_reals, percent
// The diesel alternator's jacket water (STEAM_reals 512): while the engine
// runs, its heat keeps the water as far above the fresh water as its cooler
// (on the consumer "D/A JCW", supply valve 547, shut at sea with the engine
// stopped) lets it: 80 degC with the fresh water at sea on a full share, the
// hotter the less its cooler gets, towards 120 degC with none (90 s);
// stopped, its preheater holds it at its initial 65 degC.
constexpr int Diesel_State = 426; // State_String, "2" or "3" running
constexpr int Diesel_Jacket_Water = 512, Diesel_Cooler_Supply = 547;
constexpr float Diesel_Cooled = 80, Diesel_Hottest = 120;
constexpr Time_Constant Diesel_Jacket_Tau{90};

void Step_Diesel_Jacket_Water(Plant &p, float share, float fresh, float fresh0, float dt_s)
{
    const char c = p.state[Diesel_State - 1];
    const float target =
        c == '2' || c == '3'
            ? std::min(fresh + (Diesel_Cooled - fresh0) / std::max(share, Consumer_Least_Share),
                       Diesel_Hottest)
            : p.rules.rest[Diesel_Jacket_Water];
    Follow(p.reals[Diesel_Jacket_Water], target, Diesel_Jacket_Tau, dt_s);
}

// The gauge after a service pump (395, 396), running or standing idle.
float Service_Pump_Pressure(const Plant &p, bool runs, float suction, float discharge,
                            const Pumped &c, float main)
{
    const auto &rest = p.rules.rest;
    if (!runs)
        return rest[396] * std::min(suction, 1.0f); // the sea's head through the idle pump
    if (suction <= 0)
        return 0;
    const float open = rest[395] + (main - rest[212]);
    if (discharge >= 1)
        return open;
    // Throttled on its own discharge, towards its shut-off head.
    return c.shutOff - (c.shutOff - open) * discharge;
}

void Line_Up_Sea_Water_Services(Plant &p)
{
    const auto &rest = p.rules.rest;
    Line_Up::Services &l = p.lineUp.services;
    const float chests = Valve_Opening(p, 336) * (Path_Opening(p, {330, 331}) + Path_Opening(p, {332, 333})
                                         + Path_Opening(p, {334, 335}));
    const float suction1 = std::min(chests, Valve_Opening(p, 337));
    const float suction2 = std::min(chests, Valve_Opening(p, 339));
    const float out1 = Valve_Opening(p, 338);
    const float out2 = Path_Opening(p, {340, 341});
    const bool runs1 = Pump_Running(p, 1), runs2 = Pump_Running(p, 13);
    const float pumps =
        (runs1 ? std::min(Valve_Opening(p, 337), out1) * Pump_Delivery(p, 1) : 0.0f)
        + (runs2 ? std::min(Valve_Opening(p, 339), out2) * Pump_Delivery(p, 13) : 0.0f);
    const float coolers = Path_Opening(p, {346, 347}) * (Path_Opening(p, {342, 343}) + Path_Opening(p, {344, 345})) / 2;
    const float distiller = std::min(Valve_Opening(p, 350), Path_Opening(p, {348, 349}));
    const float main = Cooler_Share * coolers + (1 - Cooler_Share) * distiller;
    const Pumped c = Pump_Circuit(pumps, chests, main, rest[212], SW_Pump_Fall, SW_Suction_Loss);
    l.pressure = pumps > 0 && chests > 0 ? c.pressure : rest[396] * std::min(chests, 1.0f);
    l.pump1 = Service_Pump_Pressure(p, runs1, suction1, out1, c, l.pressure);
    l.pump2 = Service_Pump_Pressure(p, runs2, suction2, out2, c, l.pressure);
    // The coolers' share of the main's flow (all of it at sea, as measured).
    l.coolers = main > 0 ? c.q * coolers / main : 0.0f;

    // Central cooling.
    const float fwSuction = Path_Opening(p, {362, 596}) * Path_Opening(p, {361, 597});
    const float fwPumps = Pump_Path_Opening(p, 43, {351, 352, 595})
                          + Pump_Path_Opening(p, 44, {353, 354, 594});
    const auto &users = p.rules.freshWaterConsumers;
    float consumers = 0, consumers0 = 0;
    for (const Fresh_Water_Consumer &u : users) {
        consumers += Valve_Opening(p, u.valve);
        consumers0 += Rest_Opening(p, u.valve);
    }
    const float coolersFw = (Path_Opening(p, {355, 356}) + Path_Opening(p, {357, 358})) / 2
                            + By_Pass_Share * Valve_Opening(p, 359);
    // The header's regulating valve opens and shuts at its own travel, as
    // its pop-up drives it (its opening is reported for the panel).
    const float regulator = rest[Header_Opening] > 0
                                ? std::clamp(p.valvePos[Header_Regulator], 0.0f, 100.0f)
                                      / rest[Header_Opening]
                                : 1.0f;
    const float header = coolersFw * regulator * Valve_Opening(p, 360);
    const float fwDischarge = consumers0 > 0 ? header * consumers / consumers0 : header;
    l.f = Pump_Circuit(fwPumps, fwSuction, fwDischarge, rest[895], FW_Pump_Fall, FW_Suction_Loss);
    l.freshWater = fwPumps > 0 && fwSuction > 0 ? l.f.pressure : FW_Static;

    // Each consumer's share of the fresh water, its opening's against the
    // others', 1 at sea.
    l.consumers.resize(users.size());
    for (size_t k = 0; k < users.size(); ++k) {
        const Fresh_Water_Consumer &u = users[k];
        Line_Up::Services::Consumer &lc = l.consumers[k];
        lc.open0 = Rest_Opening(p, u.valve);
        lc.share = lc.open0 > 0 && consumers > 0
                       ? l.f.q * Valve_Opening(p, u.valve) / lc.open0 * consumers0 / consumers
                       : 0.0f;
        lc.heat = Cooler_Heat_Factor(p, u.valve);
    }
    l.diesel = consumers > 0
                   ? l.f.q * Valve_Opening(p, Diesel_Cooler_Supply) * consumers0 / consumers
                   : 0.0f;
}

void Step_Sea_Water_Services(Plant &p, float dt_s)
{
    const auto &rest = p.rules.rest;
    const Line_Up::Services &l = p.lineUp.services;
    Follow(p.reals[212], l.pressure, Water_Tau, dt_s);
    Follow(p.reals[395], l.pump1, Water_Tau, dt_s);
    Follow(p.reals[396], l.pump2, Water_Tau, dt_s);
    Follow(p.reals[213], rest[213] * l.coolers, Water_Tau, dt_s);
    p.reals[Header_Opening] = p.valvePos[Header_Regulator];
    Follow(p.reals[895], l.freshWater, Water_Tau, dt_s);

    // The coolers' sea water leaves warmer by the heat the fresh water
    // brings, the more so the less sea water passes; the fresh water leaves
    // them warmer the less sea water passes.
    const float seaFlow = rest[213] > 0 ? p.reals[213] / rest[213] : 1.0f;
    const float heat = std::min(l.f.q, 1.5f);
    const float warmer = heat / std::max(seaFlow, 0.05f);
    const float outlet = std::min(p.reals[59] + (rest[214] - rest[59]) * warmer,
                                  Sea_Water_Most);
    Follow(p.reals[214], outlet, Sea_Water_Tau, dt_s);
    const float fresh0 = rest[59] + Fresh_Water_Rise;
    const float fresh = std::min(p.reals[59] + Fresh_Water_Rise * warmer, Fresh_Water_Most);

    p.freshWaterSupply = fresh;
    p.freshWaterAtSea = fresh0;

    // Each consumer's coolers: what they cool stands as far above the fresh
    // water as at sea over the consumer's share of it (1 at sea). The LO
    // cooler's share goes to the lube oil's balance (Lube_Oil.cpp).
    const auto &users = p.rules.freshWaterConsumers;
    for (size_t k = 0; k < users.size(); ++k) {
        const Fresh_Water_Consumer &c = users[k];
        const Line_Up::Services::Consumer &lc = l.consumers[k];
        if (lc.open0 <= 0)
            continue;
        const float share = lc.share;
        if (c.valve == LO_Cooler_Supply)
            p.loCoolerShare = share;
        if (c.reals.empty())
            continue;
        const float first0 = rest[c.reals[0]];
        if (first0 <= fresh0)
            continue;
        // A fouled cooler keeps what it cools the further above the water.
        const float target = std::min(fresh + (first0 - fresh0) * lc.heat
                                                  / std::clamp(share, Consumer_Least_Share,
                                                               Consumer_Most_Share),
                                      std::max(c.most, first0));
        float &first = p.reals[c.reals[0]];
        Follow(first, target, c.tau, dt_s);
        for (size_t k2 = 1; k2 < c.reals.size(); ++k2)
            p.reals[c.reals[k2]] = rest[c.reals[k2]] + (first - first0);
    }
    Step_Diesel_Jacket_Water(p, l.diesel, fresh, fresh0, dt_s);
}

} // namespace

void Adopt_Header_Regulator(Plant &p)
{
    float &valve = p.valvePos[Header_Regulator];
    if (valve == 0 && p.valveMotion[Header_Regulator] == 0 && p.reals[Header_Opening] > 0)
        valve = std::min(p.reals[Header_Opening], 100.0f);
}

bool Parse_Sea_Water_Line(Plant &p, const std::string &kind, std::istream &in)
{
    if (kind != "fw_consumer")
        return false;
    Fresh_Water_Consumer c;
    int valve = 0;
    if (!(in >> valve) || valve < 1 || valve > 600)
        return true;
    c.valve = int16_t(valve);
    float tau = 0;
    if (in >> tau >> c.most) {
        c.tau = Time_Constant{tau};
        int real = 0;
        while (in >> real) {
            if (real < 0 || real > 899)
                return true; // a line with a real out of range is left out whole
            c.reals.push_back(int16_t(real));
        }
    }
    p.rules.freshWaterConsumers.push_back(c);
    return true;
}

void Line_Up_Sea_Water(Plant &p)
{
    Line_Up_Condenser(p);
    Line_Up_Sea_Water_Services(p);
}

void Step_Sea_Water(Plant &p, float dt_s)
{
    Step_Condenser(p, dt_s);
    Step_Sea_Water_Services(p, dt_s);
}

} // namespace lngmodel
