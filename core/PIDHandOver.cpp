/*
 * Maps a controller number to the constants that set it and the reals that report it, and stores
 * the selection for the editor.
 */
#include "PIDHandOver.h"

namespace {

// Constant numbers by controller; element 0 unused.
constexpr PID_Constant_Numbers Numbers[PID_Controllers + 1] = {
    {0, 0},     {83, 85},   {84, 86},   {101, 103}, {102, 104}, {119, 121}, {120, 122},
    {137, 139}, {138, 140}, {155, 157}, {156, 158}, {172, 173}, {193, 195}, {194, 196},
};

int Real_Or_None(int index)
{
    return index >= 0 && index <= 899 ? index : -1;
}

} // namespace

PID_Constant_Numbers PID_Constants_Of(int16_t n)
{
    if (n < 1 || n > PID_Controllers)
        return {0, 0};
    return Numbers[n];
}

bool Select_PID_Controller(int16_t n)
{
    if (n < 1 || n > PID_Controllers)
        return false;
    PID_Controller_Number = n;
    PID_Ti_Index = Numbers[n].Ti;
    PID_Pb_Index = Numbers[n].Pb;
    return true;
}

int PID_Ti_Real(int16_t n)
{
    // Only the array bounds are checked, not the controller number: n = 3 gives 404, while n = 251
    // gives 900 and so -1.
    return Real_Or_None(2 * int(n) + 398);
}

int PID_Pb_Real(int16_t n)
{
    return Real_Or_None(2 * int(n) + 399);
}
