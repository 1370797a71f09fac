#pragma once
// After a snapshot restore on a station with hardware consoles: the console
// switches and potentiometers stored in the snapshot against the live console
// images. A restored snapshot brings back the plant but not the positions of
// the console's own switches and knobs, which the model reads every I/O tick;
// these lists tell the instructor what to put back before the plant runs.
//
// Everything here is module-level and keeps its last values after the
// comparison window closes.
#include "MessageBox.h"

#include <QString>
#include <cstdint>

constexpr int Snap_Compare_Line_Length = 100;
constexpr int Snap_Compare_Max_Lines = 200;

inline uint8_t DI_Reload[3072] = {}; // switches stored in the snapshot, 255 closed
inline uint8_t AI_Reload[256] = {};  // potentiometers stored in the snapshot, 0..255

inline QString DI_Mismatch_Text[Snap_Compare_Max_Lines + 1]; // lines 1..200
inline QString AI_Mismatch_Text[Snap_Compare_Max_Lines + 1];
inline int16_t DI_Mismatch_Count = 0;
inline int16_t AI_Mismatch_Count = 0;
inline int16_t DI_Mismatch = 0; // -1: at least one switch listed
inline int16_t AI_Mismatch = 0; // -1: at least one potentiometer listed
// The counts when the list boxes were last rebuilt.
inline int16_t DI_Mismatch_Shown = 0;
inline int16_t AI_Mismatch_Shown = 0;
// -1: the potentiometer list is to be rebuilt.
inline int16_t AI_List_Refresh = 0;

// The answer of the last of several message boxes.
inline MsgResult Msg_Result = MsgResult::OK;

// The switches compared (DI numbers), each range inclusive.
struct Snap_Compare_Range {
    int16_t first;
    int16_t last;
};
inline constexpr Snap_Compare_Range Compared_Switches[] = {
    {323, 325}, {352, 425}, {837, 838}, {847, 848}, {928, 939}, {945, 956}};
// The potentiometers compared (AI numbers); AI 0 is the local throttle pointer.
inline constexpr Snap_Compare_Range Compared_Pots[] = {{0, 1}, {4, 19}, {40, 41}, {44, 46}};

// A switch is listed when it is closed in the snapshot and open on the
// console; one open in the snapshot and closed on the console is not.
void DI_Compare();
// A potentiometer is listed when the console is more than 4 counts (of 255)
// away from the snapshot.
void AI_Compare();

// The list line of potentiometer i with snapshot value r and console value c:
// its description in 100 characters, overwritten from column 50 by
// " Old = r%  New = c%  Adjust UP|DOWN By n%".
QString AI_Mismatch_Line(int16_t i, int r, int c);

// Back to program-start values (tests).
void Reset_Snap_Compare();
