#pragma once
// The LNG snapshot file: the whole LNG plant state of one snapshot slot as
// text, one value a line (CR LF), no names, in the order of one layout table
// that both the writer and the reader walk. The file of slot nn is
// Snapshots/LNG_SNAP_nn.txt below the network folder on a networked station
// and below the installation folder otherwise; slot 30 is the cold state that
// every exercise reset starts from.
//
// Values by type: I a 16-bit integer in decimal; B a flag as "#TRUE#" or
// "#FALSE#"; S and D a float and a double, each the shortest decimal text
// that reads back to the same bits; T a date-time as
// "#yyyy-mm-dd hh:mm:ss#". The reader also takes LF line ends, blanks around
// a value, exponent forms such as "1.5E-05", and a date or a time alone.
//
// A load is all or nothing: the file is read and checked whole before any
// value is stored, so a missing, short, long or damaged file leaves the plant
// as it was and says so in one line on stderr. A take writes a temporary file
// and puts it in place of the slot's file only when all of it was written.
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

// The path of the file last taken or loaded.
inline QString LNG_Snap_Path;

// The full path of the file of a slot.
QString LNG_Snap_File(int16_t slot);

// Writes the LNG plant state into the slot's file, replacing it.
void Take_LNG_Snap(int16_t slot);

// Reads the slot's file into the LNG plant state.
void Load_LNG_Snap(int16_t slot);

// ---- The layout ----------------------------------------------------------------
enum class Snap_Type : char { I = 'I', B = 'B', S = 'S', D = 'D', T = 'T' };

using Snap_Target = std::variant<int16_t *, float *, double *, QDateTime *>;

// One field of a group: row i of the repetition and inner element j (0 .. inner - 1)
// lie at first + i * stride + j. A 1-D array has stride 1 and inner 1, a
// scalar stride 0, a 2-D array its second dimension as both.
struct Snap_Field {
    Snap_Type type;
    Snap_Target first;
    int stride;
    int inner;
    int rows;          // rows the variable has (a scalar: 1)
    const char *name;
};

// Rows first..last of the repetition, each writing its fields in order.
struct Snap_Group {
    int first;
    int last;
    std::vector<Snap_Field> fields;
};

// The 34 groups in file order.
const std::vector<Snap_Group> &LNG_Snap_Layout();

// The lines a file of the layout holds (1265).
int LNG_Snap_Line_Count();
