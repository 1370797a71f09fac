// The auxiliary services' balances: what the distiller makes and where it
// goes, what the bilge pumps take from the wells and where they send it, and
// the air the compressors put into the receivers and the plant draws from
// them. Each balance integrates over the time it is given; values in the
// units of the initial condition (kg/s, percent of a tank, bar gauge).
#include "Auxiliary_Services.h"

#include "PlantModel.h"
#include "Plant_Rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace lngmodel {

namespace {

// ---- Distiller -------------------------------------------------------------
// The generator makes its distillate while the sea-water feed pump (38)
// feeds it through its suction and discharge (54, 55) from the sea-water
// main, on the branch the sea water services panel draws (350 off the main,
// 348 in, 349 overboard) and as far as the main keeps its pressure at sea;
// the heating steam comes off the 150 psi line (380) through 51, 52 and
// drains through 53, and the ejector (105), on the same steam, holds its
// vacuum. Valves 56 and 57 are the central cooling's
// (Main LO, Feed p/p 1 LO). The distillate pump (39, through 58 and 59) sends
// it, with the shore tank's make-up (64), through the three-way valve to the
// distilled water tank (62) or, while the salinity dump (logical 119)
// stands, to the bilge (60). The DWT takes that and the DFT dump (regulator
// 454 between the condensate panel's isolating valves 14 and 15, by-pass
// 455), and gives its draw to the feed system (the distiller panel's own
// outlet valves 565, 566, its symbols 15 and 16) and the DWT dump to the
// condenser (the condensate panel's 20, then regulator 456 between its 11 and
// 12, or by-pass 457). The shore tank drains through 568 (the distiller's
// symbol 20); its vent 567 (symbol 18) carries no flow.
namespace distiller {
constexpr float Make = 0.30f;          // kg/s, the generator at full feed and steam
constexpr float Shore_Make_Up = 0.05f; // kg/s through 64
constexpr float Shore_Filling = 2.0f;  // kg/s through 63
constexpr float Feed_Draw = 0.11f;     // kg/s to the feed system through 565, 566
constexpr float Shore_Drain = 2.0f;    // kg/s through 568, fully open
constexpr float Dump_Full = 2.0f;      // kg/s through a dump regulator or by-pass, fully open
constexpr float DWT_kg = 8000;         // the distilled water tank
constexpr float Shore_kg = 20000;      // the shore supply tank
constexpr float Vacuum = 27.2f;        // inHg with the ejector on
constexpr Time_Constant Shell_Tau{10};  // the make after its feed or steam
constexpr Time_Constant Vacuum_Tau{15};
constexpr Time_Constant Make_Up_Tau{1}; // the shore tank's make-up and filling
constexpr int Dump_Logical = 119;
constexpr int Sea_Water_Main = 212; // STEAM_reals, bar
constexpr int Heating_Steam = 380;  // STEAM_reals, bar: the 150 psi line
// STEAM_reals.
constexpr int To_DWT = 552, Shore_To_Line = 553, Shore_In = 555, Shore_Out = 556,
              To_Bilge = 562, DWT = 452, Shore = 561, Vac = 885, DFT_Reg = 454,
              DFT_Bypass = 455, DWT_Reg = 456, DWT_Bypass = 457;
// Model valves: the distiller panel's outlets of the DWT to the feed system
// and the shore tank's drain; the condensate panel's isolating valves of the
// DFT dump (14, 15) and of the DWT dump (20, then 11, 12).
constexpr int DWT_Outlets[2] = {565, 566}, Shore_Tank_Drain = 568;
constexpr int DFT_Dump_Valves[2] = {14, 15}, DWT_Dump_Inlet = 20, DWT_Dump_Valves[2] = {11, 12};
} // namespace distiller

// ---- Bilge -----------------------------------------------------------------
// A running bilge pump (11) draws through 529, the GS pump (37) through 531
// to the fire main (532), from the wells whose suction valves (525..528) are
// open, shared by their openings; the bilge pump delivers into the holding
// tank (530) and overboard through the emergency discharge (538, 539). A well
// stops at empty, the holding tank at full. While the bilge pump is in
// automatic (standby, states 1 and 2) the oily-water separator takes the
// holding tank through 534, 535: the clean water overboard (536, 537) while
// the monitor reads within its limit, otherwise round through 540, the oil
// it parts to the bilge oil tank (541).
namespace bilge {
constexpr int Bilge_Pump = 11, GS_Pump = 37;
constexpr float Bilge_Pump_m3h = 12, GS_m3h = 10, Separator_m3h = 5;
constexpr float Well_m3 = 1.5f, Holding_m3 = 20, Oil_m3 = 5;
constexpr float Oil_Share = 0.02f;     // of the separator's feed
constexpr float Monitor_Limit = 15;    // ppm, the overboard limit
constexpr float Separator_Bar = 2.05f; // the separator's pressure, feeding
constexpr float Separator_Shut_Off = 3.0f; // bar, its feed against a shut outlet
constexpr Time_Constant Pressure_Tau{2};
struct Well {
    int real, valve;
};
// In the panel's order: port for'd, stbd for'd, port aft, stbd aft.
constexpr Well Wells[4] = {{333, 525}, {334, 526}, {331, 527}, {332, 528}};
constexpr int Holding = 338, Oil = 337, Monitor = 339, Pressure = 335;
} // namespace bilge

// ---- Control air -------------------------------------------------------------
// The control air compressor (33, through 28 and 29) holds the receiver at
// 8.0 bar against what is drawn from it, the service air compressor (29,
// through 576 and 29) at 8.3 bar. The receiver feeds the air bottle through
// the de-humidifier (30, 31, its by-pass 32) and 33; the bottle (through its
// outlet 6) the 4.8 bar station (34, 35, by-pass 36) and, through 7, the
// 1.4 bar station (37, 38, by-pass 39). A reducing valve gives its line what
// its open consumers draw, up to its set pressure, as far as the bottle's
// pressure gives it; a by-pass gives the bottle's pressure. Air in units of
// bar x receiver volume a second.
namespace air {
constexpr int Control_Compressor = 33, Service_Compressor = 29;
constexpr float Control_Set = 8.0f, Service_Set = 8.3f;
constexpr float Compressor_Capacity = 0.2f;
constexpr Time_Constant Compressor_Tau{3};
constexpr float Receiver_Volume = 1, Bottle_Volume = 1, Line_Volume = 0.1f;
constexpr float Receiver_To_Bottle = 0.1f; // per bar of difference
constexpr float Station_Conductance = 0.1f;
constexpr Time_Constant Station_Tau{2};
constexpr float Service_Outlet = 0.02f; // drawn through 578 at the receiver's 8 bar
struct Line {
    int real;
    float set;
    float draw; // what each open consumer takes at the set pressure
    int feed;   // the valve between the bottle's outlet and the station, 0: none
    int in, out, bypass;
    int consumers[8]; // 0: none
};
constexpr Line Lines[2] = {
    {323, 4.8f, 0.006f, 0, 34, 35, 36, {47, 48, 49, 586, 587}},
    {322, 1.4f, 0.0025f, 7, 37, 38, 39, {40, 41, 42, 43, 44, 588, 584, 585}},
};
constexpr int Receiver = 320, Bottle = 321;
// Each model valve's line, found by index: Lines' index + 1, 0 for a valve
// that is no control air user's.
constexpr int Highest_Valve = 600;
constexpr auto Line_Of_Valve = [] {
    std::array<int8_t, Highest_Valve + 1> of{};
    for (size_t i = 0; i < std::size(Lines); ++i) {
        for (int v : Lines[i].consumers) {
            if (v > 0)
                of[size_t(v)] = int8_t(i + 1);
        }
    }
    return of;
}();
} // namespace air

} // namespace

namespace {
constexpr float Least_Air_Bar = 0.69f; // 10 psi
} // namespace

Air_Supply Control_Air_Supply(const Plant &p, int valve)
{
    using namespace air;
    if (!(p.rules.services & Service_Control_Air))
        return {};
    const int line = valve >= 0 && valve <= Highest_Valve ? Line_Of_Valve[size_t(valve)] : 0;
    if (line == 0)
        return {};
    return {int16_t(Lines[line - 1].real), Valve_Opening(p, valve) > 0.05f};
}

bool Control_Air_Holds(const Plant &p, Air_Supply supply)
{
    return supply.line < 0 || (supply.open && p.reals[size_t(supply.line)] >= Least_Air_Bar);
}

bool Control_Air_Holds(const Plant &p, int valve)
{
    return Control_Air_Holds(p, Control_Air_Supply(p, valve));
}

bool Parse_Auxiliary_Line(Plant &p, const std::string &kind, std::istream &in)
{
    if (kind != "service")
        return false;
    std::string name;
    while (in >> name) {
        if (name == "distiller")
            p.rules.services |= Service_Distiller;
        else if (name == "bilge")
            p.rules.services |= Service_Bilge;
        else if (name == "control_air")
            p.rules.services |= Service_Control_Air;
    }
    return true;
}

void Line_Up_Auxiliary_Services(Plant &p)
{
    const unsigned services = p.rules.services;
    if (services & Service_Distiller) {
        using namespace distiller;
        Line_Up::Distiller &d = p.lineUp.distiller;
        d.toBilge = Valve_Opening(p, 60);
        d.toDWT = Valve_Opening(p, 62);
        d.ejector = Valve_Opening(p, 105);
        d.feed = Pump_Path_Opening(p, 38, {54, 55}) * Path_Opening(p, {350, 348, 349});
        d.steam = Path_Opening(p, {51, 52, 53});
        d.distillatePump = Pump_Path_Opening(p, 39, {58, 59});
        d.makeUp = Valve_Opening(p, 64);
        d.filling = Valve_Opening(p, 63);
        d.drain = Valve_Opening(p, Shore_Tank_Drain);
        d.dftDump = Path_Opening(p, {DFT_Dump_Valves[0], DFT_Dump_Valves[1]});
        d.dwtOutlets = Path_Opening(p, {DWT_Outlets[0], DWT_Outlets[1]});
        d.dwtDump = Path_Opening(p, {DWT_Dump_Valves[0], DWT_Dump_Valves[1]});
        d.dwtDumpInlet = Valve_Opening(p, DWT_Dump_Inlet);
    }
    if (services & Service_Bilge) {
        using namespace bilge;
        Line_Up::Bilge &b = p.lineUp.bilge;
        for (int k = 0; k < 4; ++k)
            b.wells[size_t(k)] = Valve_Opening(p, Wells[k].valve);
        b.toTank = Valve_Opening(p, 530);
        b.overboard = Path_Opening(p, {538, 539});
        b.bilgePump = Pump_Path_Opening(p, Bilge_Pump, {529});
        b.gsPump = Pump_Path_Opening(p, GS_Pump, {531, 532});
        const char state = Pump_State(p, Bilge_Pump);
        b.automatic = state == '1' || state == '2';
        b.separatorOverboard = Path_Opening(p, {536, 537});
        b.round = Valve_Opening(p, 540);
        b.feed = Path_Opening(p, {534, 535});
        b.oil = Valve_Opening(p, 541);
    }
    if (services & Service_Control_Air) {
        using namespace air;
        Line_Up::Control_Air &a = p.lineUp.controlAir;
        a.outlet = Valve_Opening(p, 6);
        for (size_t i = 0; i < std::size(Lines); ++i) {
            const Line &l = Lines[i];
            Line_Up::Control_Air::Line &lu = a.lines[i];
            lu.feed = a.outlet * (l.feed > 0 ? Valve_Opening(p, l.feed) : 1.0f);
            for (size_t k = 0; k < std::size(l.consumers); ++k)
                lu.draw[k] = l.consumers[k] > 0 ? l.draw / l.set * Valve_Opening(p, l.consumers[k])
                                                : 0.0f;
            lu.station = Path_Opening(p, {l.in, l.out});
            lu.bypass = Valve_Opening(p, l.bypass);
        }
        a.dryer = std::max(Path_Opening(p, {30, 31}), Valve_Opening(p, 32));
        a.bottleInlet = Valve_Opening(p, 33);
        a.serviceOutlet = Valve_Opening(p, 578);
        a.serviceRuns = Pump_Running(p, Service_Compressor);
        a.controlRuns = Pump_Running(p, Control_Compressor);
        a.servicePath = Path_Opening(p, {576, 29});
        a.controlPath = Path_Opening(p, {28, 29});
    }
}

void Step_Distiller(Plant &p, float dt)
{
    using namespace distiller;
    const Line_Up::Distiller &d = p.lineUp.distiller;
    auto &r = p.reals;
    const bool dumping = p.logicals[Dump_Logical] != 0;
    const float outlet = dumping ? d.toBilge : d.toDWT;

    // The heating steam and the ejector's come off the 150 psi line.
    const float lineRest = p.rules.rest[Heating_Steam];
    const float line = lineRest > 0 ? std::clamp(r[Heating_Steam] / lineRest, 0.0f, 1.0f) : 1.0f;
    Follow(r[Vac], Vacuum * d.ejector * line, Vacuum_Tau, dt);
    const float mainRest = p.rules.rest[Sea_Water_Main];
    const float sea = mainRest > 0 ? std::clamp(r[Sea_Water_Main] / mainRest, 0.0f, 1.0f) : 1.0f;
    const float feed = d.feed * sea;
    const float steam = d.steam * line;
    const float vacuum = std::clamp(r[Vac] / Vacuum, 0.0f, 1.0f);
    const float delivered = Make * feed * steam * vacuum * d.distillatePump;
    // What leaves the three-way valve: the generator's make, which lags its
    // feed and steam, and the shore tank's make-up, which follows at once.
    float made = std::max(r[To_DWT] + r[To_Bilge] - r[Shore_To_Line], 0.0f);
    Follow(made, delivered * outlet, Shell_Tau, dt);
    const float shore = r[Shore] > 0 ? Shore_Make_Up * d.makeUp * outlet : 0.0f;
    Follow(r[Shore_To_Line], shore, Make_Up_Tau, dt);
    r[dumping ? To_Bilge : To_DWT] = made + r[Shore_To_Line];
    r[dumping ? To_DWT : To_Bilge] = 0;

    const float filling = r[Shore] < 100 ? Shore_Filling * d.filling : 0.0f;
    Follow(r[Shore_In], filling, Make_Up_Tau, dt);
    const float drain = r[Shore] > 0 ? Shore_Drain * d.drain : 0.0f;
    r[Shore_Out] = r[Shore_To_Line] + drain;
    r[Shore] = std::clamp(r[Shore] + float((r[Shore_In] - r[Shore_Out]) * dt / Shore_kg * 100),
                          0.0f, 100.0f);

    const float dftDump = r[DFT_Reg] * d.dftDump + r[DFT_Bypass];
    // The de-aerator's dump, which its level loses (Boilers.cpp).
    p.deaeratorDump = Dump_Full * dftDump / 100.0f;
    const float in = r[To_DWT] + p.deaeratorDump;
    const float draw = r[DWT] > 0 ? Feed_Draw * d.dwtOutlets : 0.0f;
    const float dwtDump = (r[DWT_Reg] * d.dwtDump + r[DWT_Bypass]) * d.dwtDumpInlet;
    const float dump = r[DWT] > 0 ? Dump_Full * dwtDump / 100.0f : 0.0f;
    // The make-up the DWT gives the feed system and the condenser (the
    // de-aerator's level takes it, Boilers.cpp), against what it gives at
    // sea, where it makes good the plant's losses: what it takes at sea.
    const auto &rest = p.rules.rest;
    p.makeUp = draw + dump;
    p.makeUpAtSea = rest[To_DWT] + Dump_Full * (rest[DFT_Reg] + rest[DFT_Bypass]) / 100.0f;
    r[DWT] = std::clamp(r[DWT] + float((in - draw - dump) * dt / DWT_kg * 100), 0.0f, 100.0f);
}

void Step_Bilge(Plant &p, float dt)
{
    using namespace bilge;
    const Line_Up::Bilge &lu = p.lineUp.bilge;
    auto &r = p.reals;
    float weights[4] = {}, total = 0;
    for (int k = 0; k < 4; ++k) {
        if (r[Wells[k].real] > 0)
            weights[k] = lu.wells[size_t(k)];
        total += weights[k];
    }
    // The bilge pump's discharge: the holding tank while it takes more, and
    // the emergency overboard.
    const float toTank = r[Holding] < 100 ? lu.toTank : 0.0f;
    const float overboard = lu.overboard;
    const float discharge = std::min(1.0f, toTank + overboard);
    const float bilgePump = Bilge_Pump_m3h * lu.bilgePump * discharge;
    const float gsPump = GS_m3h * lu.gsPump;
    if (total > 0 && bilgePump + gsPump > 0) {
        // The pumps draw as far as the suction valves let them; the GS
        // pump's share goes to the fire main.
        const float m3 = float((bilgePump + gsPump) * std::min(total, 1.0f) * dt / 3600);
        for (int k = 0; k < 4; ++k) {
            float &level = r[Wells[k].real];
            level = std::max(level - m3 * weights[k] / total / Well_m3 * 100, 0.0f);
        }
        const float tankShare = bilgePump > 0 ? toTank / (toTank + overboard) : 0.0f;
        r[Holding] = std::min(r[Holding] + float(bilgePump * std::min(total, 1.0f) * dt / 3600) *
                                               tankShare / Holding_m3 * 100,
                              100.0f);
    }

    const float over = r[Monitor] <= Monitor_Limit ? lu.separatorOverboard : 0.0f;
    const float round = lu.round;
    const float feed = lu.automatic && r[Holding] > 0 ? lu.feed : 0.0f;
    const float outlet = std::min(1.0f, over + round);
    const float flowing = feed * outlet;
    // Fed, the separator stands at its working pressure with its outlet open
    // and rises to its feed's shut-off head as the outlet shuts.
    Follow(r[Pressure],
           feed * (Separator_Bar + (Separator_Shut_Off - Separator_Bar) * (1 - outlet)),
           Pressure_Tau, dt);
    if (flowing > 0) {
        const float m3 = float(Separator_m3h * flowing * dt / 3600);
        const float oil = std::min(m3 * Oil_Share * lu.oil, (100 - r[Oil]) / 100 * Oil_m3);
        const float water = (m3 - m3 * Oil_Share) * over / (over + round);
        r[Oil] += oil / Oil_m3 * 100;
        r[Holding] = std::max(r[Holding] - (oil + water) / Holding_m3 * 100, 0.0f);
    }
}

void Step_Control_Air(Plant &p, float dt)
{
    using namespace air;
    const Line_Up::Control_Air &a = p.lineUp.controlAir;
    auto &r = p.reals;
    float &receiver = r[Receiver];
    float &bottle = r[Bottle];
    float fromBottle = 0;
    for (size_t i = 0; i < std::size(Lines); ++i) {
        const Line &l = Lines[i];
        const Line_Up::Control_Air::Line &lu = a.lines[i];
        float &line = r[l.real];
        const float feed = lu.feed;
        float drawn = 0;
        for (size_t k = 0; k < std::size(l.consumers); ++k)
            if (l.consumers[k] > 0)
                drawn += lu.draw[k] * line;
        const float head = std::max(bottle - line, 0.0f) * Station_Conductance;
        const float regulated =
            std::clamp(drawn + (l.set - line) * Line_Volume / Station_Tau.s, 0.0f,
                       head * feed * lu.station);
        const float bypass = head * feed * lu.bypass;
        line = std::max(line + float((regulated + bypass - drawn) * dt / Line_Volume), 0.0f);
        fromBottle += regulated + bypass;
    }
    const float toBottle = Receiver_To_Bottle * (receiver - bottle) * a.dryer * a.bottleInlet;
    const float service = Service_Outlet / Control_Set * a.serviceOutlet * receiver;
    const float need = toBottle + service;
    const float fromService =
        a.serviceRuns
            ? std::clamp(need + (Service_Set - receiver) * Receiver_Volume / Compressor_Tau.s,
                         0.0f, Compressor_Capacity * a.servicePath)
            : 0.0f;
    const float fromControl =
        a.controlRuns
            ? std::clamp(need - fromService +
                             (Control_Set - receiver) * Receiver_Volume / Compressor_Tau.s,
                         0.0f, Compressor_Capacity * a.controlPath)
            : 0.0f;
    receiver = std::max(
        receiver + float((fromService + fromControl - need) * dt / Receiver_Volume), 0.0f);
    bottle = std::max(bottle + float((toBottle - fromBottle) * dt / Bottle_Volume), 0.0f);
}

void Step_Auxiliary_Services(Plant &p, float dt_s)
{
    const unsigned services = p.rules.services;
    if (services == 0 || !(dt_s > 0))
        return;
    // Steps of at most the model's own, so that a longer stretch of plant
    // time (fast time) integrates as stably as a normal one.
    const int n = std::max(1, int(std::ceil(dt_s / Step_Seconds - 1e-6)));
    const float dt = dt_s / float(n);
    for (int i = 0; i < n; ++i) {
        if (services & Service_Distiller)
            Step_Distiller(p, dt);
        if (services & Service_Bilge)
            Step_Bilge(p, dt);
        if (services & Service_Control_Air)
            Step_Control_Air(p, dt);
    }
}

} // namespace lngmodel
