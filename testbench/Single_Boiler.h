#pragma once
// The single-boiler bench of Boil_test: boiler 1 of the bench (drum 1,
// superheater passes 2 and 3, attemperator coil 4, outlet 5, feed inlet 10)
// discharging through its stop valve and the ahead valve straight into a
// three-stage turbine path (nodes 6, 11, 12, 13) to the condenser node 14,
// and one shaft. It steps the program's bench state, which the two-boiler
// window shares: whatever one writes, the other sees.
#include "Bench_Model.h"

#include <QString>
#include <QStringList>

// The bench's ambient pressure, bar: the single-boiler cold start sets it to
// 1.013 and only Boil_test shows it.
inline float P_ambient = 0.0f;

// What the tick reads of the window: the firing scroll bar and the two pumps.
struct Single_Boiler_Inputs {
    int Firing = 0;            // VScroll1, 0..20000
    bool Extraction_Pump = false; // Pump1: draws air and steam out of the drum
    bool Feed_Pump = false;       // Pump2
};

// What one tick gives the window to show. Lists and captions are built at
// the point of the tick where the window fills them; an empty Shown means
// the tick stopped before the display (halted, or nothing to compute with).
struct Single_Boiler_Display {
    bool Shown = false;
    QStringList List1, List3, List4; // List2 is cleared and stays empty
    // Label name, index (-1: a single label) and caption, in the order the
    // tick writes them.
    struct Caption {
        const char *Name;
        int16_t Index;
        QString Text;
    };
    QList<Caption> Captions;
    int32_t Ahead_Valve_Colour = 0; // Valve1(2): RGB(0, V_ahead_pos x 2.5, 0)
    // Every tick, also halted: Valve1(0) and Valve1(1) open.
    bool Valve_Open[2] = {};
    float Fout_pump = 0; // kg/s through the extraction pump this tick
    float Fout1 = 0;     // always 0
};

// Boil_test's "RUN (COLD)": ambient 20 degC and 1.013 bar, the turbine path's
// resistances, drum 1's water and steam, nodes 1..10, the condenser at 0.05
// bar, both drums' air, the specific heats; Bench_Running set. Nodes 11..13,
// the shaft, the burner, the ahead valve and the stop valves stay.
void Single_Boiler_Cold_Start(Bench_Model &bench);

// One tick of Boil_test. While Bench_Running is clear only the two valve
// flags are given. T_effic is 1 for the three stages (the window's choice),
// so the shaft turns without the two-boiler tick. Nothing is computed while
// drum 1 has no volume or the turbine path no resistance (no cold start yet):
// the flags only, as halted.
Single_Boiler_Display Single_Boiler_Tick(Bench_Model &bench, const Single_Boiler_Inputs &in);

// The steam-table probes' general number text: the shortest text that reads
// back as the same Single.
QString Single_Text(float value);
