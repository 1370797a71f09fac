#pragma once
// What the bench window's halted tick shows: the texts that
// Bench_Model::Bench_Halted_Tick builds from the plant model's reals, by
// control name and index, in the order the window writes them.
#include <QString>
#include <QStringList>

#include <cstdint>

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
