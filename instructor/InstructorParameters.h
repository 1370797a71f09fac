#pragma once
// The instructor parameters apart from their page: the one table of the
// page's 44 arrow rows, the calorific values of a fuel analysis, the test of
// an instructor-designed fuel's total, the fuel-kind colours, and the
// condenser vacuum option sent to the model of the instructor's group.
//
// Each parameter is a 16-bit number whose meaning and scale are the model's;
// it is sent with Send_EXECI (CommandPath.h) and comes back in the plant
// arrays, where the page reads it.
#include <QString>

#include <cstdint>
#include <optional>

// What an arrow pair steps and sends.
enum class Parameter_Kind : uint8_t {
    Whole,     // the field's whole number is sent
    Tenths,    // the label shows value x 0.1; the arrows' value (tenths) is sent
    On_Off,    // 0..1; 0 is sent while the label reads "ON", else 1
    Fuel_New,  // a row of the instructor-designed fuel (tenths of a percent), sends nothing
    Shown_Only // the field is refreshed every 500 ms; no arrows
};

// Where the field's value comes from.
enum class Parameter_Source : uint8_t { None, Reals, Logicals, VRX_Logicals };

struct Instructor_Parameter {
    int16_t arrows;          // UpDown1 element
    const char *frame;       // caption of the frame the row opens, or nullptr
    const char *caption;     // the row's caption ("" for none)
    const char *field;       // name of the field the arrows drive
    int16_t fieldIndex;      // its element, -1 for a single control
    int16_t parameter;       // the parameter sent, -1 none
    int16_t min, max;        // arrow limits (tenths for Tenths and Fuel_New)
    Parameter_Kind kind;
    Parameter_Source source;
    int16_t point;           // element of the source array
    const char *unit;        // unit text beside the field ("" for none)
    bool built;              // false: the row starts hidden and nothing shows it
};

extern const Instructor_Parameter Instructor_Parameter_Table[];
extern const int Instructor_Parameter_Count;

// The row of arrow pair i, or nullptr.
const Instructor_Parameter *Instructor_Parameter_Row(int16_t arrows);

// The field's text for the row from the plant arrays: whole numbers rounded
// down, "##0.0" for tenths and for the engine-room air, "ON"/"OFF" for the
// two switches. Empty for a row without a source.
QString Shown_Parameter_Text(const Instructor_Parameter &row);
// The arrows' value that stands for what the field shows (tenths, 0/1).
int16_t Shown_Arrow_Value(const Instructor_Parameter &row);

// The wind label: "Head" above 0, "Tail" below 0, "" at 0.
QString Wind_Direction(float wind);

// ---- Fuels ----------------------------------------------------------------------

struct Calorific_Values {
    float HCV = 0; // MJ/kg
    float LCV = 0;
};
// From carbon, hydrogen, oxygen and sulphur in percent by mass.
Calorific_Values Fuel_Calorific_Values(float carbon, float hydrogen, float oxygen,
                                       float sulphur);
// "##0.00 MJ/kg".
QString Calorific_Text(float value);

// The six rows of the analysis, carbon to ash, and the preset columns.
constexpr int Fuel_Rows = 6;
struct Fuel_Column {
    const char *caption;
    int16_t kind;            // the value of parameter 40
    int16_t firstLabel;      // Fuel_lbl element of carbon
    float analysis[Fuel_Rows];
    int32_t backColour;
};
extern const Fuel_Column Preset_Fuels[3];
extern const char *const Fuel_Row_Captions[Fuel_Rows];
// The instructor-designed fuel's starting analysis, in tenths of a percent.
extern const int16_t Designed_Fuel_Start[Fuel_Rows];
constexpr int16_t Designed_Fuel_Kind = 3;
constexpr int16_t Fuel_Kind_Parameter = 40;
// The fuel kind last entered: 0 diesel, 1 light, 2 heavy, 3 instructor designed.
inline int16_t Fuel_Kind = 0;

// A designed total of 98.9999 .. 101.0001 % is accepted.
bool Fuel_Total_Accepted(float total);
// "TOTAL < 99.0 %", "TOTAL > 101.0 %", or nothing for an accepted total.
std::optional<QString> Fuel_Total_Refusal(float total);

struct Fuel_Box_Look {
    QString text;
    int32_t back;
    int32_t fore;
};
// Current_fuel_by_analysis from the model's fuel kind (STEAM_reals 564).
Fuel_Box_Look Fuel_Kind_Look(float kind);
// Current_Fuel from the heavy-oil logical (STEAM_logicals 14).
Fuel_Box_Look Burner_Fuel_Look(bool heavy);

// Fills Fuel_Analysis 1..6 (7..10 zero), sends it, then parameter 40.
void Enter_Fuel(const float analysis[Fuel_Rows], int16_t kind);

// ---- Condenser vacuum -----------------------------------------------------------

// Air_Ejector_Option := 255 (air ejectors) or 0 (vacuum pumps). The option
// rides with each model step of the station that steps the model; when this
// station steps none, it goes as "#SET_AIR_EJECTOR#TRUE#" ("FALSE") to the
// station whose model serves its group. The host refuses it from students.
void Send_Air_Ejector_Option(bool airEjectors);
