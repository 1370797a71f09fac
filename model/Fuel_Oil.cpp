// The fuel oil's tanks: the settling tanks that the FO supply pumps draw
// from, and the transfer pumps that fill them from the bunkers' storage
// tanks. Levels in percent of each tank, as the fuel-oil service and the
// bunkers panels show them; at sea both HO settling tanks give the burners
// half of what they burn each and fall with it, slowly (a day's steaming),
// and the transfer pumps stand.
//
//   - the HO settling tanks (249 starboard, 250 port) lose their outflows
//     (223, 224), the DO settling tank (251) what the diesel alternator
//     draws (225); the FO supply pumps draw from both HO tanks together and
//     lose their suction as either runs low ("suction" lines, Pump_Delivery);
//   - a transfer pump (4 No 1, 16 No 2) running on its path from the
//     manifold (419, 420), its suction and its discharge (378, 379; 372, 373)
//     draws what the manifold valves give it of the storage tanks (413 the
//     starboard and 414 the port HO deep tank, 235, 236; 415 and 416 the DO
//     double bottoms, 240, 241), none from a tank at its suction, and
//     delivers into its header: No 1 the HO header (380) to the starboard
//     and port HO settling tanks (375, 376), No 2 the DO header (381) to the
//     DO settling tank (377); with the cross-over (382) open the two headers
//     are one. A pump with nowhere open to deliver moves nothing; a tank full
//     takes no more.
#include "Boilers.h"

#include "Line_Up.h"
#include "PlantModel.h"
#include "Plant_Rules.h"

#include <algorithm>

namespace lngmodel {

namespace {

constexpr float HO_Settling_Kg = 171000;  // 180 m3 of heavy oil
constexpr float DO_Settling_Kg = 42500;   // 50 m3 of diesel oil
constexpr float Deep_Tank_Kg = 1425000;   // 1500 m3
constexpr float Double_Bottom_Kg = 255000; // 300 m3
constexpr float Transfer_Kg_s = 13;       // a transfer pump, 50 m3/h
// A storage tank gives nothing under 1 %, all from 2 % up.
constexpr float Source_Lost = 1, Source_Full = 2;

struct Tank {
    int level;   // STEAM_reals, percent
    float kg;    // full
    int valve;   // its manifold valve, or its filling valve
    int header;  // a settling tank's: 0 the HO header, 1 the DO header
    int outflow; // a settling tank's outflow to its consumers, kg/s
};
constexpr Tank Sources[4] = {
    {235, Deep_Tank_Kg, 413, 0, 0},
    {236, Deep_Tank_Kg, 414, 0, 0},
    {240, Double_Bottom_Kg, 415, 0, 0},
    {241, Double_Bottom_Kg, 416, 0, 0},
};
constexpr Tank Settling[3] = {
    {249, HO_Settling_Kg, 375, 0, 223},
    {250, HO_Settling_Kg, 376, 0, 224},
    {251, DO_Settling_Kg, 377, 1, 225},
};
constexpr int Header_Valves[2] = {380, 381};
constexpr int Header_Cross_Over = 382;
struct Transfer_Pump {
    int pump, header;
};
constexpr Transfer_Pump Transfer_Pumps[2] = {{4, 0}, {16, 1}};

float Change(float kg_s, float dt, const Tank &t)
{
    return kg_s * dt / t.kg * 100.0f;
}

} // namespace

void Line_Up_Fuel_Oil_Tanks(Plant &p)
{
    Line_Up::Fuel_Oil &l = p.lineUp.fuelOil;
    l.transfer = {Transfer_Kg_s * Pump_Path_Opening(p, 4, {419, 378, 372}),
                  Transfer_Kg_s * Pump_Path_Opening(p, 16, {420, 379, 373})};
    if (l.transfer[0] <= 0 && l.transfer[1] <= 0)
        return;
    for (size_t k = 0; k < 4; ++k)
        l.source[k] = Valve_Opening(p, Sources[k].valve);
    for (size_t k = 0; k < 3; ++k) {
        const Tank &t = Settling[k];
        l.into[k] = Valve_Opening(p, Header_Valves[t.header]) * Valve_Opening(p, t.valve);
    }
    l.joined = Valve_Opening(p, Header_Cross_Over) > 0;
}

void Step_Fuel_Oil_Tanks(Plant &p, float dt)
{
    auto &r = p.reals;
    const Line_Up::Fuel_Oil &l = p.lineUp.fuelOil;
    for (const Tank &t : Settling)
        r[t.level] = std::clamp(r[t.level] - Change(std::max(r[t.outflow], 0.0f), dt, t), 0.0f,
                                100.0f);

    // What each transfer pump can draw, and where it can deliver.
    if (l.transfer[0] <= 0 && l.transfer[1] <= 0)
        return;
    float source[4] = {}, drawable = 0;
    for (int k = 0; k < 4; ++k) {
        const Tank &t = Sources[k];
        source[k] = l.source[size_t(k)]
                    * std::clamp((r[t.level] - Source_Lost) / (Source_Full - Source_Lost), 0.0f,
                                 1.0f);
        drawable += source[k];
    }
    float flow[2] = {l.transfer[0], l.transfer[1]};
    for (float &f : flow)
        f *= std::min(drawable, 1.0f);
    float into[3] = {}, open[2] = {};
    for (int k = 0; k < 3; ++k) {
        const Tank &t = Settling[k];
        if (r[t.level] < 100.0f)
            into[k] = l.into[size_t(k)];
        open[t.header] += into[k];
    }
    // Both headers one through the cross-over; each pump otherwise into its own.
    const bool joined = l.joined;
    float delivered = 0;
    float to[3] = {};
    for (int h = 0; h < 2; ++h) {
        const float f = joined ? (h == 0 ? flow[0] + flow[1] : 0.0f) : flow[h];
        const float room = joined ? open[0] + open[1] : open[h];
        if (f <= 0 || room <= 0)
            continue;
        for (int k = 0; k < 3; ++k) {
            if (joined || Settling[k].header == h)
                to[k] += f * into[k] / room;
        }
        delivered += f;
    }
    for (int k = 0; k < 3; ++k)
        r[Settling[k].level] = std::min(r[Settling[k].level] + Change(to[k], dt, Settling[k]),
                                        100.0f);
    if (drawable <= 0)
        return;
    for (int k = 0; k < 4; ++k)
        r[Sources[k].level] = std::max(
            r[Sources[k].level] - Change(delivered * source[k] / drawable, dt, Sources[k]), 0.0f);
}

} // namespace lngmodel
