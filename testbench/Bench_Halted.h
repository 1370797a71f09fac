#pragma once
// The bench window's halted tick: while the bench does not run its own model,
// the window lists the plant model's values for what the bench models
// (evaporation, drum and superheater flows, pressures and temperatures, drum
// air, header, stage torques and powers, shaft), so the two models can be
// compared, and the bench's turbine line takes the plant's turbine points.
// The texts are built here from the model's reals; the window only copies
// them onto its labels and list boxes.
#include "Bench_Model.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Caption of label `control`(index) while halted: "F_evap" 1..2, "V_pos",
// "F_steam" 1..3, "F_steam_stbd" 1..3, "V_attemp_pos" 1..2; the text and the
// real in "##0.0000" (evaporation) or "#####0.00", no unit. Empty for any
// other name or index.
QString Halted_Caption(QStringView control, int index, const float *reals);

// Lines of list box `control`(index) while halted: "List1" 0..2, "List2"
// 1..2 and "List8" from the reals in "#####0.00", " " lines between the
// groups. "List8" also sets the bench's Shaft_Power (the four stage powers)
// for its two closing lines, kW and hp. Empty for any other name or index.
QStringList Halted_Lines(Bench_Model &bench, QStringView control, int index, const float *reals);

// The plant's five turbine points into the bench's nodes 10..14 (pressure,
// enthalpy, temperature and dryness from reals 60..79, flows from 88, 89,
// 157, 158, 159).
void Copy_Plant_Turbine_Points(Bench_Model &bench, const float *reals);

// "List3"(1) while halted: the column header, nodes 10..14, then Tsteam(18)
// and Fsteam(17) take reals 814 and 815, a " " line and their two lines.
QStringList Halted_Node_Lines(Bench_Model &bench, const float *reals);

// The whole halted tick's texts, in the order the window writes them.
struct Bench_Halted_Display {
    // "F_evap"(1..2), "V_pos", "F_steam"(1..3), "F_steam_stbd"(1..3),
    // "V_attemp_pos"(1..2): name, index and caption.
    struct Caption {
        const char *Name;
        int16_t Index;
        QString Text;
    };
    Caption Captions[11];
    // "List1"(0), "List1"(1), "List2"(1), "List1"(2), "List2"(2), "List8",
    // then "List3"(1).
    struct Lines {
        const char *Name;
        int16_t Index;
        QStringList Text;
    };
    Lines Lists[7];
};

// Steps 2 to 5 of the halted tick on the bench: every caption and list, and
// the copies of the turbine points, in that order. (Step 1, the valve
// symbols, is the window's.)
void Bench_Halted_Tick(Bench_Model &bench, const float *reals, Bench_Halted_Display &out);
