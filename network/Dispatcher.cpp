/*
 * Turns one text command into a call on the model library, a call on a network hook or a change of
 * station state. Dispatch_Text splits the text into the shared Command_Field array, where field 1
 * is the keyword and the arguments start at field 2. The table then picks a handler, which reads
 * its own arguments from that array, so the fields must be filled before Dispatch_Network_Command
 * runs. False means a refused numeric field, an unknown keyword or arguments the handler would not
 * take.
 */
#include "Dispatcher.h"

#include "CommandPath.h"
#include "ExerciseLog.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "NetCodec.h"
#include "NetworkHooks.h"
#include "PIDHandOver.h"
#include "StationState.h"
#include "VB.h"

#include <cstdint>
#include <optional>

namespace {

QString Field(int i) { return Command_Field[i]; }

// A 16-bit integer field, or nothing when its value does not fit.
std::optional<int16_t> Int_Field(int i)
{
    bool ok = true;
    const int16_t v = CInt(Val(Field(i)), &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

float Single_Field(int i) { return static_cast<float>(Val(Field(i))); }

// Only the exact text TRUE counts as true; "True" or "1" reads as false.
bool Logical_Field(int i) { return Field(i) == QLatin1String("TRUE"); }

uint8_t Byte_Field(int i) { return Logical_Field(i) ? Byte_True : Byte_False; }

// Both integer fields of a two-number command, or nothing.
bool Two_Ints(int16_t &a, int16_t &b)
{
    // Both fields are converted before either output is written, so a refused command leaves a and
    // b as they were.
    const auto x = Int_Field(2);
    const auto y = Int_Field(3);
    if (!x || !y)
        return false;
    a = *x;
    b = *y;
    return true;
}

using Model_Op2 = void (*)(int16_t *, int16_t *);

bool Two_Int_Call(Model_Op2 op)
{
    int16_t a = 0;
    int16_t b = 0;
    if (!Two_Ints(a, b))
        return false;
    op(&a, &b);
    return true;
}

bool Number_And_Byte(void (*op)(int16_t *, uint8_t *))
{
    // Not const, because the operation takes a pointer to the number held inside the optional.
    auto n = Int_Field(2);
    if (!n)
        return false;
    uint8_t state = Byte_Field(3);
    op(&*n, &state);
    return true;
}

bool Lng_Logical()
{
    const auto n = Int_Field(2);
    if (!n)
        return false;
    // The hook is optional: with none installed the command still counts as handled, and false is
    // kept for a number that does not fit.
    if (Net_Hooks().Apply_LNG_Logical)
        Net_Hooks().Apply_LNG_Logical(*n, VB_Flag(Logical_Field(3)));
    return true;
}

bool Lng_Real()
{
    const auto n = Int_Field(2);
    if (!n)
        return false;
    if (Net_Hooks().Apply_LNG_Real)
        Net_Hooks().Apply_LNG_Real(*n, Single_Field(3));
    return true;
}

bool Lng_Valve()
{
    const auto n = Int_Field(2);
    if (!n)
        return false;
    if (Net_Hooks().Apply_LNG_Valve)
        Net_Hooks().Apply_LNG_Valve(*n, VB_Flag(Logical_Field(3)));
    return true;
}

bool Lng_Tanks()
{
    // The value goes on as Val gives it, without the 16-bit check, so this handler never refuses.
    if (Net_Hooks().Apply_LNG_Tanks)
        Net_Hooks().Apply_LNG_Tanks(Val(Field(2)));
    return true;
}

bool Lng_Fast()
{
    const auto mode = Int_Field(2);
    if (!mode)
        return false;
    if (Net_Hooks().Apply_LNG_Fast)
        Net_Hooks().Apply_LNG_Fast(*mode);
    return true;
}

bool Pcdi()
{
    auto n = Int_Field(2);
    if (!n)
        return false;
    Model().set_PCDI_VRX(&*n);
    return true;
}

bool Clear_Pcdi()
{
    auto n = Int_Field(2);
    if (!n)
        return false;
    Model().set_PCDI_VRX_false(&*n);
    return true;
}

bool Pid_Constant()
{
    // Both integers are checked before the editor moves, so a refused command changes neither the
    // editor nor the model.
    auto kind = Int_Field(2);
    auto controller = Int_Field(4);
    if (!kind || !controller)
        return false;
    float value = Single_Field(3);
    // The editor open here follows the sender's controller: number and both
    // constant numbers together, from the controllers' table. A number
    // outside 1..13 leaves the editor on its controller.
    Select_PID_Controller(*controller);
    Model().set_CONTROLLER_PID_constants(&*kind, &value, &*controller);
    return true;
}

bool Hilo()
{
    auto n = Int_Field(2);
    if (!n)
        return false;
    float limit = Single_Field(3);
    Model().set_HILO_VRX(&*n, &limit);
    return true;
}

// Fault number, bearing (0: the fault's own severity, 1..25 a main bearing),
// severity in percent. A bearing outside 1..25 is skipped.
bool Severity()
{
    auto fault = Int_Field(2);
    const auto bearing = Int_Field(3);
    if (!fault || !bearing || *bearing < 0 || *bearing > 25)
        return false;
    float severity = Single_Field(4);
    if (*bearing == 0) {
        Model().set_FAULT_severity(&*fault, &severity);
        return true;
    }
    // The bearing severities are written as a whole array, so the present ones are read first and
    // a single entry is replaced. With bearing 7 and severity 40, bearings[7] becomes 40 and the
    // others go back as read. Element 0 is unused, which lets the bearing number serve as the
    // index.
    float bearings[26] = {};
    Model().get_BEARING_severity(&bearings[1]);
    bearings[*bearing] = severity;
    Model().set_BEARING_severity(&bearings[1]);
    return true;
}

bool Fuel()
{
    // Fields 2 to 7 carry tenths: 853 in field 2 becomes 85.3 in Fuel_Analysis[1]. The remaining
    // four entries are zeroed, so nothing from an earlier analysis is sent along.
    for (int i = 1; i <= 6; ++i)
        Fuel_Analysis[i] = static_cast<float>(Val(Field(i + 1)) * 0.1);
    for (int i = 7; i <= 10; ++i)
        Fuel_Analysis[i] = 0;
    Model().set_FUEL(&Fuel_Analysis[1]);
    return true;
}

bool Plot_Channels_Command()
{
    // The channels are gathered in a local array first; one bad field among the eight then leaves
    // Plot_Channels whole instead of half changed.
    int16_t channels[9] = {};
    for (int i = 1; i <= 8; ++i) {
        const auto v = Int_Field(i + 1);
        if (!v)
            return false;
        channels[i] = *v;
    }
    for (int i = 1; i <= 8; ++i)
        Plot_Channels[i] = channels[i];
    Model().set_plot_channels_VRX(&Plot_Channels[1]);
    return true;
}

bool Log_Line()
{
    // The sender's name stands in Log_User_Name only while the line is written. Afterwards the
    // name is worked out afresh, not restored: the instructor's if it is longer than one
    // character, otherwise this PC's.
    Log_User_Name = Loggable_Text(Field(3));
    Write_Log_Line(Loggable_Text(Field(2)), 1);
    Log_User_Name = Instructor_Name.size() > 1 ? Instructor_Name : This_PC_name;
    return true;
}

// The condenser vacuum option rides with each step of this station's model.
bool Air_Ejector()
{
    Air_Ejector_Option = Byte_Field(2);
    return true;
}

// The shore connection request rides with the next step of this station's model.
bool Shore()
{
    Shore_Connection = 255;
    return true;
}

bool Trip_Breaker()
{
    int16_t breaker = 0, value = 0;
    if (!Two_Ints(breaker, value))
        return false;
    // Any value other than zero, negative ones included, becomes 255.
    uint8_t byte = value != 0 ? 255 : 0;
    Model().set_TRIP_BREAKER(&breaker, &byte);
    return true;
}

struct Row {
    const char *keyword;
    // The table's lambdas capture nothing, so they convert to this plain pointer, and Model() is
    // evaluated when a command runs, not when the table is built.
    bool (*run)();
};

// The command table, in its order.
const Row Rows[] = {
    {"SET_LNG_VALVE", Lng_Valve},
    {"SET_LNG_REAL", Lng_Real},
    {"SET_LNG", Lng_Logical},
    {"SET_LNG_TANKS", Lng_Tanks},
    {"SET_LNG_FAST", Lng_Fast},
    {"SET_PCDI", Pcdi},
    {"CLR_PCDI", Clear_Pcdi},
    {"SET_CV", [] { return Two_Int_Call(Model().set_CONTROLLER_VARS); }},
    {"SET_PID_constant", Pid_Constant},
    {"setAOVRX", [] { return Two_Int_Call(Model().set_AO_VRX); }},
    {"SET_ACTION", [] { return Two_Int_Call(Model().set_ACTION_VRX); }},
    {"SET_FAULT", [] { return Two_Int_Call(Model().set_FAULT_VRX); }},
    {"SET_SEVERITY", Severity},
    {"SET_HILO", Hilo},
    {"setAI", [] { return Two_Int_Call(Model().set_AI_VRX); }},
    {"SETEXECI", [] { return Two_Int_Call(Model().set_EXECI_VRX); }},
    {"SETFUEL", Fuel},
    {"setVSCROLL", [] { return Two_Int_Call(Model().set_VSCROLL); }},
    {"setDI", [] { return Number_And_Byte(Model().set_DI_VRX); }},
    {"setSTEAMlogicals", [] { return Number_And_Byte(Model().set_STEAM_logicals); }},
    {"SET_PLOT_CHANNELS", Plot_Channels_Command},
    {"SET_LOG", Log_Line},
    {"SET_AIR_EJECTOR", Air_Ejector},
    {"SET_SHORE", Shore},
    {"SET_TRIP_BREAKER", Trip_Breaker},
};

} // namespace

bool Dispatch_Network_Command()
{
    const QString &keyword = Command_Field[1];
    // Checked ahead of the table, so a command refused here has changed nothing in the model or
    // the station.
    if (Numeric_Field_Fault(Command_Field))
        return false;
    for (const Row &row : Rows) {
        // The whole keyword must match, case included, so SET_LNG does not catch SET_LNG_REAL
        // whatever the order of the rows.
        if (keyword == QLatin1String(row.keyword))
            return row.run();
    }
    return false;
}

bool Dispatch_Text(const QString &text)
{
    // The split takes no argument, so the text has to be in Received_Command before it is called.
    Received_Command = text;
    Split_Received_Command();
    return Dispatch_Network_Command();
}
