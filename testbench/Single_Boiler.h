#pragma once
// What Boil_test's tick reads of its window and gives it back to show
// (Bench_Model::Single_Boiler_Tick), and the probes' number text.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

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

// The steam-table probes' general number text: the shortest text that reads
// back as the same Single. It formats a value of the steam tables and reads
// nothing of the bench, so it stays a free function.
QString Single_Text(float value);
