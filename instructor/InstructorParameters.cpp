/*
 * Turns the instructor page's parameter table into field texts and arrow positions, and passes
 * fuel and vacuum choices on. A reading goes from a plant array through Source_Value to
 * Shown_Parameter_Text, and Shown_Arrow_Value works back from what is shown, so arrows and field
 * agree within the row's limits. The rows only name the parameter to send; sending it is left to
 * the caller. The fuel helpers compute values, texts and colours without touching shared state,
 * while Enter_Fuel and Send_Air_Ejector_Option write globals first and send afterwards.
 */
#include "InstructorParameters.h"

#include "CommandPath.h"
#include "CommandSender.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "VB.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using K = Parameter_Kind;
using S = Parameter_Source;

} // namespace

// Arrow pair, frame, caption, field, element, parameter, limits, kind, source,
// point, unit, built. Rows stand in the order of the page, frame by frame.
const Instructor_Parameter Instructor_Parameter_Table[] = {
    {0, "Ambient Temperatures", "Sea Temperature", "Parameter", 0, 14, 0, 30, K::Whole,
     S::Reals, 59, "deg C", true},
    {1, nullptr, "ER AirTemperature", "Parameter", 1, 15, 0, 40, K::Shown_Only, S::Reals, 58,
     "deg C", true},
    {2, nullptr, "Outside AirTemperature", "Parameter", 2, 17, -20, 40, K::Whole, S::Reals, 57,
     "deg C", true},
    {3, "Ship and Environment ", "Hull Fouling", "Parameter", 3, 11, 0, 10, K::Whole, S::Reals,
     557, "", true},
    {4, nullptr, "Wind", "Parameter", 4, 12, -10, 10, K::Whole, S::Reals, 558, "", true},
    {5, nullptr, "Ballast", "Parameter", 5, 13, 0, 10, K::Whole, S::Reals, 559, "", true},
    {6, nullptr, "Sea State", "Parameter", 6, 16, -10, 10, K::Whole, S::Reals, 560, "", true},
    {7, nullptr, "Draft", "Parameter", 7, 48, 0, 17, K::Whole, S::Reals, 725, "", true},
    {8, nullptr, "Carbon ( 75 to 90% )", "Fuel_lbl", 8, -1, 750, 900, K::Fuel_New, S::None, 0,
     "%", true},
    {9, nullptr, "Hydrogen ( 10 to 15 % )", "Fuel_lbl", 9, -1, 100, 150, K::Fuel_New, S::None,
     0, "%", true},
    {10, nullptr, "Oxygen ( 0 to 5 % )", "Fuel_lbl", 10, -1, 0, 50, K::Fuel_New, S::None, 0,
     "%", true},
    {11, nullptr, "Nitrogen ( 0 to 5 % )", "Fuel_lbl", 11, -1, 0, 50, K::Fuel_New, S::None, 0,
     "%", true},
    {12, nullptr, "Sulphur ( 0 to 7 % )", "Fuel_lbl", 12, -1, 0, 70, K::Fuel_New, S::None, 0,
     "%", true},
    {13, nullptr, "Ash ( 0 to 5 % )", "Fuel_lbl", 13, -1, 0, 50, K::Fuel_New, S::None, 0, "%",
     true},
    {14, "Cargo Pump Loading", "Pump # 1 ( 0 to 100 % )", "Cargo_lbl", 1, 55, 0, 100,
     K::Whole, S::Reals, 549, "%", true},
    {15, nullptr, "Pump #2  ( 0 to 100 % )", "Cargo_lbl", 2, 56, 0, 100, K::Whole, S::Reals,
     550, "%", true},
    {18, nullptr, "Pump # 3 ( 0 to 100 % )", "Cargo_lbl", 3, 58, 0, 100, K::Whole, S::Reals,
     551, "%", true},
    {16, "Alternator Droop", "D/A # 1 Droop", "Parameter", 16, 57, 0, 10, K::Whole, S::Reals,
     565, "%", true},
    {25, nullptr, "T/A # 1 Droop", "Parameter", 25, 60, 0, 10, K::Whole, S::Reals, 567, "%",
     true},
    {17, nullptr, "T/A # 2 Droop", "Parameter", 17, 59, 0, 10, K::Whole, S::Reals, 566, "%",
     true},
    {19, "Deck Steam Load", "Deck Steam ( 0 to 100 % )", "Deck_lbl", 0, 54, 0, 100, K::Whole,
     S::Reals, 151, "%", true},
    {20, "FO Heater Thermostat", "Set-Point (deg F)", "FO_htr_lbl", 0, 53, 100, 250, K::Whole,
     S::Reals, 153, "deg F", true},
    {21, "Deck Electrical Loads (at 440 Volts)", "Load 1 ( 0 to 100 kW )", "Deck_lbl", 1, 61, 0,
     100, K::Whole, S::Reals, 746, "kW/phase", true},
    {22, nullptr, "Load 2 ( 0 to 100 kW )", "Deck_lbl", 2, 62, 0, 100, K::Whole, S::Reals, 747,
     "kW/phase", true},
    {23, nullptr, "Load 3 ( 0 to 100 kW )", "Deck_lbl", 3, 63, 0, 100, K::Whole, S::Reals, 748,
     "kW/phase", true},
    {24, nullptr, "Load 4 ( 0 to 100 kW )", "Deck_lbl", 4, 64, 0, 100, K::Whole, S::Reals, 749,
     "kW/phase", true},
    {26, "Shaft Lock", "Note: STOP the shaft then LOCK it", "SHAFT_lbl", -1, 65, 0, 1,
     K::On_Off, S::Logicals, 132, "", true},
    {27, "Salinty", "Condenser Hotwell", "Salinity_lbl", 0, 66, 0, 100, K::Tenths, S::Reals,
     579, "", true},
    {28, nullptr, "Atmospheric Drain Tank", "Salinity_lbl", 1, 67, 0, 100, K::Tenths, S::Reals,
     580, "", true},
    {29, nullptr, "Starboard Boiler Drum", "Salinity_lbl", 2, 68, 0, 100, K::Tenths, S::Reals,
     581, "", true},
    {30, nullptr, "Port Boiler Drum", "Salinity_lbl", 3, 69, 0, 100, K::Tenths, S::Reals, 582,
     "", true},
    {31, nullptr, "Distilling Plant", "Salinity_lbl", 4, 70, 0, 100, K::Tenths, S::Reals, 583,
     "", false},
    {32, nullptr, "Distilled Water Tank", "Salinity_lbl", 5, 71, 0, 100, K::Tenths, S::Reals,
     584, "", true},
    {33, "T/A Vacuum Trips", "SSTG# 1", "Parameter", 33, 72, 5, 28, K::Whole, S::Reals, 727,
     "in Hg", true},
    {34, nullptr, "SSTG# 2", "Parameter", 34, 73, 5, 28, K::Whole, S::Reals, 728, "in Hg",
     true},
    {35, "VIAX", "HP Vibration ( 0-1 G )", "VIAX_lbl", 0, 74, 0, 100, K::Tenths, S::Reals, 804,
     "G", true},
    {36, nullptr, "LP Vibration ( 0-1 G )", "VIAX_lbl", 1, 75, 0, 100, K::Tenths, S::Reals, 805,
     "G", true},
    {37, nullptr, "HP Axial displ. AFT mm ", "VIAX_lbl", 2, 76, 0, 100, K::Tenths, S::Reals,
     806, "mm", true},
    {38, nullptr, "LP Axial displ. AFT mm ", "VIAX_lbl", 3, 77, 0, 100, K::Tenths, S::Reals,
     807, "mm", true},
    {39, nullptr, "HP Axial displ. FWD mm ", "VIAX_lbl", 4, 78, 0, 100, K::Tenths, S::Reals,
     808, "mm", true},
    {40, nullptr, "LP Axial displ. FWD mm ", "VIAX_lbl", 5, 79, 0, 100, K::Tenths, S::Reals,
     809, "mm", true},
    {41, "HFO Ignition Temp (deg F)", "", "HFO_ign_lbl", -1, 80, 86, 250, K::Whole, S::Reals,
     824, "deg F", true},
    {42, "Emergency Fire Pump", "", "Fire_lbl", -1, 81, 0, 1, K::On_Off, S::VRX_Logicals, 92,
     "", true},
    {43, "LO CoolerThermostat", "Set-Point (deg F)", "TLO_SET_F", -1, 82, 100, 250, K::Whole,
     S::Reals, 836, "deg F", true},
};
// Counted here because the header declares the table without a size, so std::size cannot be used
// by its other users.
const int Instructor_Parameter_Count = int(std::size(Instructor_Parameter_Table));

// Searches by the arrows member, since a row's place is not its pair number: the table follows the
// page, and index 16 holds pair 18 while pair 16 stands at index 17. Callers must allow for
// nullptr when no row has the pair.
const Instructor_Parameter *Instructor_Parameter_Row(int16_t arrows)
{
    for (const Instructor_Parameter &row : Instructor_Parameter_Table) {
        if (row.arrows == arrows)
            return &row;
    }
    return nullptr;
}

namespace {

// Brings the three array types to one float. A logical comes back as the number it is stored as,
// so callers test it against 0 and not against 1. A row without a source gives 0.
float Source_Value(const Instructor_Parameter &row)
{
    switch (row.source) {
    case S::Reals:
        return STEAM_reals[row.point];
    case S::Logicals:
        return STEAM_logicals[row.point];
    case S::VRX_Logicals:
        return VRX_logicals[row.point];
    case S::None:
        break;
    }
    return 0;
}

} // namespace

QString Shown_Parameter_Text(const Instructor_Parameter &row)
{
    // Without this a row that has no source would show the 0 from Source_Value as if it were a
    // reading.
    if (row.source == S::None)
        return QString();
    const float v = Source_Value(row);
    switch (row.kind) {
    case K::On_Off:
        return v != 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
    case K::Tenths:
    case K::Shown_Only:
        return Format(v, QStringLiteral("##0.0"));
    case K::Whole:
    case K::Fuel_New:
        break;
    }
    // Floor goes to the lower number, not towards zero: 14.9 shows as 14, but an outside air of
    // -3.2 shows as -4.
    return QString::number(static_cast<long long>(std::floor(v)));
}

// Starts from the shown text where there is one to parse, so the first arrow step moves from the
// number the instructor sees. Fuel_New rows have no source, so for them the result says nothing
// about the designed analysis.
int16_t Shown_Arrow_Value(const Instructor_Parameter &row)
{
    const float v = Source_Value(row);
    int value = 0;
    switch (row.kind) {
    case K::On_Off:
        value = v != 0 ? 1 : 0;
        break;
    // A reading of 3.47 shows as 3.5 and gives 35. With the limits 0 to 100 of the Tenths rows, a
    // reading of 12.3 shows in full but gives 100.
    case K::Tenths:
        // The tenths of the number the label shows, so a step starts from it.
        value = CInt(Val(Format(v, QStringLiteral("##0.0"))) * 10);
        break;
    // Parsing the text keeps its rounding down: 14.9 gives 14 as shown, where rounding the reading
    // itself would give 15.
    default:
        value = CInt(Val(Shown_Parameter_Text(row)));
        break;
    }
    // Keeps the arrows inside the row's limits even when the plant is outside them: a vacuum trip
    // reading of 0 gives 5, so the arrows may then differ from the field.
    return static_cast<int16_t>(std::clamp<int>(value, row.min, row.max));
}

QString Wind_Direction(float wind)
{
    if (wind > 0)
        return QStringLiteral("Head");
    if (wind < 0)
        return QStringLiteral("Tail");
    return QString();
}

// ---- Fuels ---------------------------------------------------------------------

Calorific_Values Fuel_Calorific_Values(float carbon, float hydrogen, float oxygen, float sulphur)
{
    // The formula below works on mass fractions, so 86.3 % becomes 0.863.
    const float c = carbon * 0.01f, h = hydrogen * 0.01f, o = oxygen * 0.01f,
                s = sulphur * 0.01f;
    Calorific_Values v;
    // Dulong's formula: an eighth of the oxygen's mass is taken off the hydrogen, as that part
    // counts as already bound in water. Diesel Oil gives 144 x 0.128 + 33.7 x 0.863 + 9.3 x 0.009,
    // about 47.60 MJ/kg.
    v.HCV = 144.0f * (h - o / 8.0f) + 33.7f * c + 9.3f * s;
    // The lower value leaves out the heat held by the water that the hydrogen burns to, so the gap
    // depends on hydrogen alone. For Diesel Oil it is about 2.81, which gives 44.79 MJ/kg.
    v.LCV = v.HCV - 21.978f * h;
    return v;
}

QString Calorific_Text(float value)
{
    return Format(value, QStringLiteral("##0.00")) + QStringLiteral(" MJ/kg");
}

// Each analysis is in percent, in the order of Fuel_Row_Captions, and adds up to 100. Captions and
// colours are repeated in Fuel_Kind_Look for kinds 0 to 2, so a change here has to be made there
// too.
const Fuel_Column Preset_Fuels[3] = {
    {"Diesel Oil", 0, 0, {86.3f, 12.8f, 0.0f, 0.0f, 0.9f, 0.0f}, RGB(255, 128, 0)},
    {"Light FO", 1, 20, {86.2f, 12.4f, 0.0f, 0.0f, 1.4f, 0.0f}, RGB(192, 64, 0)},
    {"Heavy FO", 2, 30, {86.1f, 11.8f, 0.0f, 0.0f, 2.1f, 0.0f}, RGB(128, 64, 0)},
};

// The same texts stand in the Fuel_New rows of the parameter table, and their order is that of the
// analysis arrays.
const char *const Fuel_Row_Captions[Fuel_Rows] = {
    "Carbon ( 75 to 90% )", "Hydrogen ( 10 to 15 % )", "Oxygen ( 0 to 5 % )",
    "Nitrogen ( 0 to 5 % )", "Sulphur ( 0 to 7 % )", "Ash ( 0 to 5 % )",
};

// 850 stands for 85.0 %, unlike the presets, which are in percent. Each number has to lie within
// the limits of its Fuel_New row, as 112 does within 100 to 150.
const int16_t Designed_Fuel_Start[Fuel_Rows] = {850, 112, 10, 10, 2, 5};

// Asks Fuel_Total_Refusal, so the limits stand in one place and the test cannot disagree with the
// message.
bool Fuel_Total_Accepted(float total)
{
    return !Fuel_Total_Refusal(total);
}

std::optional<QString> Fuel_Total_Refusal(float total)
{
    // The extra 0.0001 on both limits lets a float sum that lands a hair outside, such as
    // 101.00001, still pass as 101.0.
    if (total > 101.0001f)
        return QStringLiteral("TOTAL > 101.0 %");
    if (total < 98.9999f)
        return QStringLiteral("TOTAL < 99.0 %");
    return std::nullopt;
}

// The kind arrives as a float, so the limits lie halfway between the whole kinds: 0.98 still
// counts as 1, Light FO. What lies above 2.5 is taken as instructor designed.
Fuel_Box_Look Fuel_Kind_Look(float kind)
{
    const int32_t white = RGB(255, 255, 255), black = 0;
    if (kind <= 0.5f)
        return {QStringLiteral("Diesel Oil"), RGB(255, 128, 0), black};
    if (kind <= 1.5f)
        return {QStringLiteral("Light FO"), RGB(192, 64, 0), white};
    if (kind <= 2.5f)
        return {QStringLiteral("Heavy FO"), RGB(128, 64, 0), white};
    return {QStringLiteral("Instructor Designed"), RGB(192, 192, 0), black};
}

Fuel_Box_Look Burner_Fuel_Look(bool heavy)
{
    // Heavy Oil has the back colour that Fuel_Kind_Look gives to Light FO, so colours do not carry
    // over between the two boxes.
    if (heavy)
        return {QStringLiteral("Heavy Oil"), RGB(192, 64, 0), RGB(255, 255, 255)};
    return {QStringLiteral("Diesel Oil"), RGB(255, 128, 0), 0};
}

// Takes the analysis in percent and does not test its total; that is for the caller, with
// Fuel_Total_Refusal. For Light FO, elements 1, 2 and 5 become 86.2, 12.4 and 1.4, and then kind 1
// is sent.
void Enter_Fuel(const float analysis[Fuel_Rows], int16_t kind)
{
    // Fuel_Analysis is filled from element 1 while the argument counts from 0, hence the shift.
    for (int i = 0; i < Fuel_Rows; ++i)
        Fuel_Analysis[i + 1] = analysis[i];
    // Clears the rest so that no earlier values stay behind the six.
    for (int i = Fuel_Rows + 1; i <= 10; ++i)
        Fuel_Analysis[i] = 0;
    // Takes no argument, so the array has to be complete before this call.
    Send_Fuel();
    Fuel_Kind = kind;
    Send_EXECI(Fuel_Kind_Parameter, Fuel_Kind);
}

// ---- Condenser vacuum ----------------------------------------------------------------

void Send_Air_Ejector_Option(bool airEjectors)
{
    // Set before the test below, because a station that runs the model sends no command and has
    // only this variable to pass the option on.
    Air_Ejector_Option = Byte_Flag(airEjectors);
    if (I_am_running_model)
        return;
    Send_Network_Command(QStringLiteral("#SET_AIR_EJECTOR#")
                         + (airEjectors ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                         + QStringLiteral("#"));
}
