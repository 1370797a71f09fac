/*
 * Looks up an action's text line, pads its time field, and turns the model's two action lists into
 * flags indexed by action number. Install_Action_Hooks must run before the model cycle can refresh
 * those flags after a read-out. Reset_Action_Tables clears the tables but leaves the hook
 * installed.
 */
#include "ActionTables.h"

#include "ModelCycle.h"
#include "PlantArrays.h"
#include "VB.h"

#include <algorithm>

namespace {
constexpr int Model_List_Slots = 32;
} // namespace

Type_Table Action_Table()
{
    // The pointers lead into the global tables, so code that fills through this Type_Table writes
    // those tables directly.
    Type_Table t;
    t.Text = Action_Text.data();
    t.Xref = Action_Xref;
    t.Max_Number = Max_Action_Number;
    t.Type_Names = Action_Type_Names.data();
    t.Type_Range = Action_Type_Range.data();
    t.Highest = &Highest_Action_Number;
    t.Type_Count = &Action_Type_Count;
    t.PTT_Marks = true;
    return t;
}

QString Action_Time_Field(const QString &text)
{
    return text.leftJustified(Action_Time_Length, QLatin1Char(' '), true);
}

bool Holds_Action_Time(const QString &field)
{
    return Val(field) != 0;
}

void Rebuild_Action_Flags()
{
    // Every number, not only those up to the highest of the file: a flag left
    // standing would tell the other windows an action is still entered.
    for (int n = 1; n <= Max_Action_Number; ++n)
        Action_Flags[1][n] = Action_Flags[2][n] = 0;
    for (int slot = 1; slot <= Model_List_Slots; ++slot) {
        // The range test skips a slot holding 0 and keeps a stray number from writing outside the
        // flag column.
        const int a = Active_Actions_A[slot];
        if (a >= 1 && a <= Max_Action_Number)
            Action_Flags[1][a] = Byte_True;
        const int b = Active_Actions_B[slot];
        if (b >= 1 && b <= Max_Action_Number)
            Action_Flags[2][b] = Byte_True;
    }
}

void Install_Action_Hooks()
{
    Cycle_Hooks().Rebuild_Action_Flags = Rebuild_Action_Flags;
}

QString Action_Line(int action)
{
    if (action < 0 || action > Max_Action_Number)
        return QString();
    const int line = Action_Xref[action];
    // An Xref of 0 means the action has no line, so entry 0 of Action_Text is never returned.
    return line > 0 && line <= Max_Table_Entries ? Action_Text[line] : QString();
}

void Reset_Action_Tables()
{
    Action_Text.fill(QString());
    std::fill(std::begin(Action_Xref), std::end(Action_Xref), int16_t(0));
    Action_Type_Names.fill(QString());
    Action_Type_Range.fill(Type_Range_Row());
    Action_Type_Count = 0;
    Highest_Action_Number = 0;
    for (auto &column : Action_Flags)
        std::fill(std::begin(column), std::end(column), uint8_t(0));
    // Blank here is 16 spaces, the width Action_Time_Field produces, not an empty string.
    Action_Time.fill(QString(Action_Time_Length, QLatin1Char(' ')));
    Active_Action_Count = 0;
    Selected_Action_Number = 0;
}
