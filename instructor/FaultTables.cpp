/*
 * Serves the fault window with fault lines, severity texts and the waiting list, and passes
 * severities on to the plant model. A severity goes to this station's library first and then, if
 * this station is not the one running the model, over the network as a command.
 * Mark_Severity_Faults fills the lookup by fault number from the fixed list; Reset_Fault_Tables
 * clears it, so the marking has to be repeated after a reset.
 */
#include "FaultTables.h"

#include "CommandPath.h"
#include "CommandSender.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "VB.h"

#include <algorithm>

namespace {

// Each number here must also stand in Severity_Faults, since a sticking point is sent and shown as
// a severity.
const std::vector<int16_t> Sticking_Valves = {321, 405, 406, 609, 610, 619, 809};

void Send_Severity_Command(int16_t fault, int16_t bearing, float severity)
{
    // The command is built in the shared Tx_Message, so each call overwrites the text of the one
    // before.
    Tx_Message = "#SET_SEVERITY#" + Command_Integer(fault) + "#" + Command_Integer(bearing) + "#"
                 + Command_Real(severity) + "#";
    Send_Network_Command(Tx_Message);
}

} // namespace

Type_Table Fault_Table()
{
    Type_Table t;
    t.Text = Fault_Text.data();
    t.Xref = Fault_Xref;
    t.Max_Number = Max_Fault_Number;
    t.Type_Names = Fault_Type_Names.data();
    t.Type_Range = Fault_Type_Range.data();
    t.Highest = &Highest_Fault_Number;
    t.Type_Count = &Fault_Type_Count;
    t.PTT_Marks = false;
    return t;
}

const std::vector<int16_t> &Severity_Faults()
{
    static const std::vector<int16_t> faults = {
        107, 108, 201, 202, 205, 206, 321, 405, 406, 501, 502, 503, 504, 507, 508, 603,
        604, 608, 609, 610, 619, 702, 803, 804, 807, 808, 809, 811, 903, 904, 1115, 1116};
    return faults;
}

bool Is_Sticking_Valve(int16_t fault)
{
    return std::find(Sticking_Valves.begin(), Sticking_Valves.end(), fault)
           != Sticking_Valves.end();
}

void Mark_Severity_Faults()
{
    // A number added to the list must not exceed Max_Severity_Fault (1400), the last index of
    // Fault_Has_Severity; the highest now is 1116.
    for (const int16_t f : Severity_Faults())
        Fault_Has_Severity[f] = VB_True;
}

QString Fault_Line(int fault)
{
    if (fault < 0 || fault > Max_Fault_Number)
        return QString();
    // An Xref of 0 marks a number without a line, and the upper bound keeps a bad entry from
    // reading past Fault_Text.
    const int line = Fault_Xref[fault];
    return line > 0 && line <= Max_Table_Entries ? Fault_Text[line] : QString();
}

QString Severity_Label_Text(bool stickingValve, float severity)
{
    const QString head = stickingValve ? QStringLiteral("Valve Sticking point  = ")
                                       : QStringLiteral("Fault Severity = ");
    // The format shows whole percents: 34.6 gives "Fault Severity = 35%".
    return head + Format(severity, QStringLiteral("##0")) + "%";
}

QString Severity_Frame_Caption(bool stickingValve)
{
    return stickingValve ? QStringLiteral("Sticking Valve") : QStringLiteral("Fault Severity");
}

QStringList Scheduled_Fault_Lines()
{
    if (Scheduled_Fault_Count <= 0)
        return {QStringLiteral("No Scheduled Faults")};
    QStringList lines;
    for (int row = 1; row <= Scheduled_Fault_Count; ++row) {
        // Column 3 holds the seconds left and column 1 the fault number. 270 gives 4 mins 30 secs;
        // an overdue -1 gives -((59 + 1) / 60) = -1 mins and -1 + 60 = 59 secs, so the seconds
        // part stays within 0 to 59.
        const int32_t seconds = Scheduled_Faults[row][3];
        // Whole minutes rounded down; the seconds what is left of them.
        const int32_t minutes = seconds >= 0 ? seconds / 60 : -((59 - seconds) / 60);
        lines << QString::number(Scheduled_Faults[row][1]) + " Scheduled in "
                     + QString::number(minutes) + " mins "
                     + QString::number(seconds - minutes * 60) + " secs";
    }
    return lines;
}

void Send_Fault_Severity(int16_t fault, float severity)
{
    Model().set_FAULT_severity(&fault, &severity);
    if (!Is_Set(I_am_running_model))
        Send_Severity_Command(fault, 0, severity);
}

void Send_Bearing_Severities(float *severities)
{
    // The library gets the address of element 1, so its first value is bearing 1; the caller's
    // array needs 26 elements, with element 0 unused.
    Model().set_BEARING_severity(&severities[1]);
    if (Is_Set(I_am_running_model))
        return;
    for (int16_t b = 1; b <= Bearings; ++b)
        Send_Severity_Command(Bearing_Fault, b, severities[b]);
}

void Reset_Fault_Tables()
{
    Fault_Text.fill(QString());
    std::fill(std::begin(Fault_Xref), std::end(Fault_Xref), int16_t(0));
    Fault_Time.fill(QDateTime());
    Fault_Type_Names.fill(QString());
    Fault_Type_Range.fill(Type_Range_Row());
    Fault_Type_Count = 0;
    Highest_Fault_Number = 0;
    std::fill(std::begin(Fault_Active), std::end(Fault_Active), uint8_t(0));
    Active_Fault_Count = Last_Active_Fault_Count = 0;
    Last_Active_Fault_Set.clear();
    // Not 0 like the rest: the active list must be examined on the next tick even if no fault is
    // active.
    Active_List_Rebuild = VB_True;
    std::fill(std::begin(Fault_Has_Severity), std::end(Fault_Has_Severity), int16_t(0));
    Fault_Severity = 0;
    Sticking_Valve_Fault = 0;
    std::fill(std::begin(Bearing_Severity), std::end(Bearing_Severity), 0.0f);
    Bearing_Blink = 0;
    Selected_Fault_Number = 0;
    Blank_Text.clear();
}
