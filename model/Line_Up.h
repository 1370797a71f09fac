#pragma once
// The line-up the balances read (Time_Scale.cpp): how far each valve and
// path they take stands open, which pumps run and what they deliver, where
// the cross-over damper stands, the faults' fouling and chokes, and what
// follows from those alone (a header's pressure to come, a pumped circuit's
// flow, a fault drive's target). Valves and the damper travel, pumps and
// breakers change and faults come and go in real time, in the step before
// its balances; within the balances only a pump on stand-by starts. So the
// line-up is found once a step, before the balances' first run, and again
// after a run in which a stand-by pump started, and fast time's ten runs
// read it as normal time's one does, with the same results.
//
// A cache: no frame or snapshot holds it, and nothing but the balances reads
// it. A value a balance moves (a pressure, a level, a temperature, a logical)
// never goes into it, but one: the level at a pump's suction ("suction"
// lines, Pump_Delivery), which a pump's delivery in the line-up counts as it
// stood at the step's start; a tank's level moves a share of its band in a
// step, and the headers' and circuits' lags take the rest.
#include <array>
#include <cstdint>
#include <vector>

namespace lngmodel {

struct Plant;

// A control air user's supply (Auxiliary_Services.h): the real of its line's
// pressure, -1 for a user that needs none, and its supply valve open.
struct Air_Supply {
    int16_t line = -1;
    bool open = true;
};

// A pumped circuit's flow and pressures (Sea_Water.cpp).
struct Pumped {
    float q = 0;        // flow, 1 at sea
    float pressure = 0; // after the pumps, bar
    float shutOff = 0;  // the pumps' head at no flow, bar
};

struct Line_Up {
    // Plant_Rules.cpp.
    std::vector<float> faultDriveTargets; // by Rule_Tables::faultDrives
    std::vector<Air_Supply> supplyDriveAir; // by Rule_Tables::supplyDrives
    std::vector<float> headerTargets;       // by Rule_Tables::headers
    struct Ballast {
        int direction = 0; // 1 filling, -1 emptying, 0 still
        float m3h = 0;     // the pumps' flow on their paths
        std::vector<float> tankOpening; // by Rule_Tables::tanks
        std::vector<float> open;        // room for a run's shares
    } ballast;

    // Auxiliary_Services.cpp.
    struct Distiller {
        float toBilge = 0, toDWT = 0; // the three-way valve's outlets (60, 62)
        float ejector = 0;            // 105
        float feed = 0;               // the feed pump on its valves and branch
        float steam = 0, distillatePump = 0;
        float makeUp = 0, filling = 0, drain = 0; // 64, 63, 568
        float dftDump = 0, dwtOutlets = 0, dwtDump = 0, dwtDumpInlet = 0;
    } distiller;
    struct Bilge {
        std::array<float, 4> wells{};
        float toTank = 0, overboard = 0;
        float bilgePump = 0, gsPump = 0; // their own paths, delivered
        bool automatic = false;          // the bilge pump on its automatic
        float separatorOverboard = 0, round = 0, feed = 0, oil = 0;
    } bilge;
    struct Control_Air {
        float outlet = 0; // the bottle's
        struct Line {
            float feed = 0;
            std::array<float, 8> draw{}; // each consumer's draw a bar of its line
            float station = 0, bypass = 0;
        };
        std::array<Line, 2> lines{};
        float dryer = 0, bottleInlet = 0, serviceOutlet = 0;
        bool serviceRuns = false, controlRuns = false;
        float servicePath = 0, controlPath = 0;
    } controlAir;

    // Sea_Water.cpp.
    struct Condenser {
        Pumped c;             // the circulating pumps' circuit
        float overboard = 0;  // 276
        float cleanliness = 1;
        float hotwellDraw = 0; // the condensate pumps on their valves and the hotwell's outlets
        float vacuumPumps = 0; // how many pumps' worth run
        Air_Supply glands;     // the sealing steam regulator's control air
    } condenser;
    struct Services {
        float pressure = 0; // the main's, to come
        float pump1 = 0, pump2 = 0; // the service pumps' gauges, to come
        float coolers = 0;  // the coolers' flow, to come (of that at sea)
        Pumped f;           // the central cooling's circuit
        float freshWater = 0; // the FW pumps' discharge, to come
        struct Consumer {
            float open0 = 0; // its supply valve's opening at sea
            float share = 0; // its share of the fresh water, 1 at sea
            float heat = 1;  // what its fouled cooler leaves (Faults.h)
        };
        std::vector<Consumer> consumers; // by Rule_Tables::freshWaterConsumers
        float diesel = 0; // the diesel alternator's jacket water cooler's share
    } services;

    // Lube_Oil.cpp.
    float gravityOut = 0, gravityIn = 0, loCoolerHeat = 1;
    struct Purifier {
        bool tanks = false; // its three-way valve to the renovating and storage tanks
        float fromSump = 0, fromRenovating = 0, fromStorage = 0; // its suction paths
        float toSump = 0, toRenovating = 0; // its delivery paths
        float pump = 0;                     // running, through the separator
    } purifier;

    // Boilers.cpp.
    struct Boiler {
        bool air = false;      // combustion air, its own fan or through the cross-over
        bool tripValve = false; // the burners' fuel-oil trip valve open
        Air_Supply regulators;
        float feedLine = 0, auxIsolating = 0;
    };
    std::array<Boiler, 2> boilers{};
    std::array<float, 2> feedPumpPaths{};
    Air_Supply feedRegulators;
    Air_Supply transmitters; // the drums' level transmitters
    bool emergencyFeed = false;
    float alternatorStops = 0;

    // Fuel_Oil.cpp.
    struct Fuel_Oil {
        std::array<float, 2> transfer{}; // each transfer pump's flow on its path, kg/s
        std::array<float, 4> source{};   // the storage tanks' manifold valves
        std::array<float, 3> into{};     // the settling tanks' header and filling valves
        bool joined = false;             // the headers' cross-over open
    } fuelOil;
};

} // namespace lngmodel
