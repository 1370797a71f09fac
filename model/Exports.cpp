// The exported operations of the stand-in model: thin wrappers that keep the
// C interface free of exceptions and hand the work to PlantModel.cpp.
// The seven steam-table operations are in SteamTableOps.cpp.

#include "ModelApi.h"
#include "Emergency_Switchboard.h"
#include "PlantModel.h"
#include "Plant_Rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using lngmodel::Plant;

namespace {

// Built on the first call and never deleted, so no destructor runs at exit and a late call from
// the host still finds its plant. If the constructor throws, the pointer stays unset and the next
// call tries again.
Plant &The_Plant()
{
    static Plant *plant = new Plant; // lives as long as the library
    return *plant;
}

// Each export runs its body through here, because an exception must not cross the C interface.
// The_Plant() is called inside the try, so a failed construction is reported too. A body that
// throws halfway keeps the changes it had already made; nothing is rolled back.
template <typename F>
void Guarded(const char *op, F &&f) noexcept
{
    try {
        f(The_Plant());
    } catch (...) {
        std::fprintf(stderr, "lngmodel: %s failed\n", op);
    }
}

// Reads from element first of the plant's array but writes from element 0 of the caller's. With
// first 1 and count 48, from[1..48] lands in to[0..47], which suits arrays numbered from 1. A null
// target is skipped, so a caller can ask for some arrays only. No size is checked: the source must
// reach first + count and the target must hold count elements.
template <typename A, typename T>
void Copy_Out(const A &from, T *to, size_t first, size_t count)
{
    if (to)
        std::copy(from.begin() + first, from.begin() + first + count, to);
}

// The mirror of Copy_Out: from[0] goes to to[first]. A null source leaves the plant's values as
// they are.
template <typename A, typename T>
void Copy_In(A &to, const T *from, size_t first, size_t count)
{
    if (from)
        std::copy(from, from + count, to.begin() + first);
}

// Both ends are included. It guards the direct array indexing below, so its limits must stay in
// step with the array sizes.
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

void Initialise(Plant &p)
{
    lngmodel::Load_Initial_Condition(p, lngmodel::Data_Dir());
}

} // namespace

extern "C" {

// ---- Life cycle -------------------------------------------------------------------

void INIT_VRX(void)
{
    Guarded("INIT_VRX", [](Plant &p) { Initialise(p); });
}

// One call is one of three things, tested in this order: a reload of the initial condition, a
// step, or nothing. Initialising wins over running, and the call that initialises does not step.
void D_MODEL_VRX(uint8_t *Air_Ejector_Option, uint8_t *No_LNG_Byte, uint8_t *,
                 uint8_t *No_Hardware_Byte, uint8_t *, uint8_t *Shore_Connection,
                 uint8_t *Init_1, uint8_t *Init_2, uint8_t *Init_3, uint8_t *Init_4,
                 uint8_t *Run_Flag_A, uint8_t *Run_Flag_B, uint8_t *, uint8_t *)
{
    Guarded("D_MODEL_VRX", [&](Plant &p) {
        // A null pointer counts as a byte that is off, so the caller may leave flags out.
        auto on = [](const uint8_t *b) { return b && *b != 0; };
        // All four bytes must be set, so a single stray one cannot reset the plant. While they
        // stay set, each call loads the initial condition afresh.
        if (on(Init_1) && on(Init_2) && on(Init_3) && on(Init_4)) {
            Initialise(p);
        } else if (on(Run_Flag_A) || on(Run_Flag_B)) {
            // The shore connection byte is a request, taken once.
            if (on(Shore_Connection)) {
                // Done before the step so that the step already works with the changed supply. The
                // byte is then zeroed in the caller's own memory; left set, it would toggle the
                // supply back on the next call.
                lngmodel::Toggle_Shore_Supply(p);
                *Shore_Connection = 0;
                // This value stands during the step only. The request byte is zero by now, so the
                // end of this function sets the logical again from state character 415.
                p.logicals[198] = 255;
            }
            lngmodel::Step(p);
        } else {
            // Leaves the whole lambda, so the variant flags below are not refreshed either while
            // halted.
            return; // halted: nothing moves
        }
        // The plant variant flags the panels read in the model's words.
        p.words[19] = on(Air_Ejector_Option) ? 1 : 0;
        p.logicals[196] = on(No_LNG_Byte) ? 255 : 0;
        p.logicals[197] = on(No_Hardware_Byte) ? 255 : 0;
        // After a step the byte is always off here, so the logical follows the plant's state. It
        // is passed over only when the byte is set in an initialising call. State positions count
        // from 1, hence the - 1.
        if (!on(Shore_Connection))
            p.logicals[198] = p.state[415 - 1] == '1' ? 255 : 0;
    });
}

void open_com_VRX(int32_t *Value)
{
    Guarded("open_com_VRX", [&](Plant &p) { p.comValue = Value ? *Value : 0; });
}

void set_Mapped_Drive_Char(char *Drive_Letter)
{
    // A null pointer or an empty string keeps the letter set before.
    Guarded("set_Mapped_Drive_Char", [&](Plant &p) {
        if (Drive_Letter && *Drive_Letter)
            p.mappedDrive = *Drive_Letter;
    });
}

// ---- Read-out -------------------------------------------------------------------------

void get_reals_VRX(uint8_t *, float *STEAM_reals_0, float *alarm_HILO_1_1,
                   float *Plot_Values_1, float *LNG_REALS_1)
{
    Guarded("get_reals_VRX", [&](Plant &p) {
        Copy_Out(p.reals, STEAM_reals_0, 0, 900);
        // Two floats for each of 450 alarms, high limit then low, the layout set_HILO_VRX writes.
        Copy_Out(p.hilo, alarm_HILO_1_1, 0, 900);
        Copy_Out(p.plotValues, Plot_Values_1, 0, 8);
        Copy_Out(p.lngReals, LNG_REALS_1, 0, 100);
    });
}

void get_integers_VRX(uint8_t, char *State_String, int16_t *alarm_INTEGER_1,
                      int16_t *elec_alarm_INTEGER_1, uint8_t *VRX_logicals_1,
                      int16_t *Active_Actions_A_1, int16_t *Active_Actions_B_1,
                      int16_t *Active_Faults_1, int16_t *Model_Sound_Integers_1,
                      int16_t *Pot_Positions_1, int16_t *Packed_Valve_Positions_1,
                      uint8_t *STEAM_logicals_1, int16_t *STEAM_integers_1,
                      int16_t *STEAM_words_0)
{
    Guarded("get_integers_VRX", [&](Plant &p) {
        // Copies 512 characters as they stand and adds no terminator, so the caller must not count
        // on a closing zero.
        Copy_Out(p.state, State_String, 0, 512);
        Copy_Out(p.alarmWord, alarm_INTEGER_1, 1, 450);
        Copy_Out(p.elecAlarmWord, elec_alarm_INTEGER_1, 1, 100);
        Copy_Out(p.vrx, VRX_logicals_1, 1, 100);
        Copy_Out(p.actionsA, Active_Actions_A_1, 1, 32);
        Copy_Out(p.actionsB, Active_Actions_B_1, 1, 128);
        Copy_Out(p.faults, Active_Faults_1, 1, 32);
        Copy_Out(p.sound, Model_Sound_Integers_1, 1, 8);
        Copy_Out(p.pots, Pot_Positions_1, 1, 48);
        Copy_Out(p.packed, Packed_Valve_Positions_1, 1, 350);
        Copy_Out(p.logicals, STEAM_logicals_1, 1, 200);
        Copy_Out(p.integers, STEAM_integers_1, 1, 100);
        // Unlike the arrays above it, this one is handed over from element 0, so word n is element
        // n for the caller.
        Copy_Out(p.words, STEAM_words_0, 0, 500);
    });
}

// ---- Tables --------------------------------------------------------------------------

void set_valves(int16_t *Valve_Table)
{
    // The table lies column by column, 14 columns of 600: the valve's own number, its OPEN input,
    // its CLOSE input, then the rest. Valve 5 has these at elements 4, 604 and 1204. The caller
    // must supply all 8400 values. The size doubles as the sign that a table was loaded, which
    // other functions test before indexing.
    Guarded("set_valves", [&](Plant &p) {
        if (Valve_Table)
            p.valveTable.assign(Valve_Table, Valve_Table + 600 * 14);
    });
}

void set_Breakers(int16_t *Breaker_Table)
{
    // Takes 1800 values, 100 times 18, and replaces the former table whole.
    Guarded("set_Breakers", [&](Plant &p) {
        if (Breaker_Table)
            p.breakerTable.assign(Breaker_Table, Breaker_Table + 100 * 18);
    });
}

void get_VV_addr_VRX(int16_t *VV_Open_DI_1, int16_t *VV_Close_DI_1)
{
    Guarded("get_VV_addr_VRX", [&](Plant &p) {
        const bool have = p.valveTable.size() == 600 * 14;
        for (int n = 1; n <= 600; ++n) {
            // A row counts only when its first column holds its own number. Other rows, and all
            // rows before a table is loaded, report input 0 for both directions.
            const bool defined = have && p.valveTable[n - 1] == n;
            if (VV_Open_DI_1)
                VV_Open_DI_1[n - 1] = defined ? p.valveTable[600 + n - 1] : 0;
            if (VV_Close_DI_1)
                VV_Close_DI_1[n - 1] = defined ? p.valveTable[1200 + n - 1] : 0;
        }
    });
}

void get_BP_addr(int16_t *Pump_DI_Table)
{
    // Here one pump's inputs lie together, 15 to a pump, unlike the valve table's columns: pump 2
    // starts at element 15. Row 0 of pumpDI is not sent. The null test sits in the loop condition,
    // so a null table copies nothing.
    Guarded("get_BP_addr", [&](Plant &p) {
        for (int pump = 1; Pump_DI_Table && pump <= 51; ++pump)
            std::copy(p.pumpDI[pump].begin(), p.pumpDI[pump].end(),
                      Pump_DI_Table + 15 * (pump - 1));
    });
}

void get_RMA_addr_VRX(int16_t *RMA_DI_Table)
{
    Guarded("get_RMA_addr_VRX", [&](Plant &p) {
        for (int r = 1; RMA_DI_Table && r <= 15; ++r)
            std::copy(p.rmaDI[r].begin(), p.rmaDI[r].end(), RMA_DI_Table + 7 * (r - 1));
    });
}

void get_elec_addr_VRX(int16_t *a1, int16_t *a2, int16_t *a3, int16_t *a4, int16_t *a5,
                       int16_t *a6, int16_t *a7, int16_t *a8, int16_t *a9, int16_t *a10,
                       int16_t *a11, int16_t *a12, int16_t *a13, int16_t *a14,
                       int16_t *a15, int16_t *a16, int16_t *a17)
{
    Guarded("get_elec_addr_VRX", [&](Plant &p) {
        // The null at index 0 lets k be the argument's own number, matching elecDI[k].
        int16_t *args[18] = {nullptr, a1, a2, a3, a4, a5, a6, a7, a8, a9,
                             a10, a11, a12, a13, a14, a15, a16, a17};
        for (int k = 1; k <= 17; ++k) {
            if (!args[k])
                continue;
            // The count written depends on the argument: 2 values for a1 to a6, 4 for a7 to a12
            // and a17, and 1 for a13 to a16. The single inputs are held in element 0, while the
            // sets start at element 1.
            if (k <= 6) // sets 1..2
                Copy_Out(p.elecDI[k], args[k], 1, 2);
            else if (k <= 12 || k == 17) // sets 1..4
                Copy_Out(p.elecDI[k], args[k], 1, 4);
            else // one switch input
                *args[k] = p.elecDI[k][0];
        }
    });
}

void get_bkr_addr_VRX(int16_t *Breaker_DI_Table)
{
    Guarded("get_bkr_addr_VRX", [&](Plant &p) {
        for (int b = 1; Breaker_DI_Table && b <= 66; ++b)
            std::copy(p.breakerDI[b].begin(), p.breakerDI[b].end(),
                      Breaker_DI_Table + 11 * (b - 1));
    });
}

// ---- Inputs ----------------------------------------------------------------------------

void set_PCDI_VRX(int16_t *Input)
{
    Guarded("set_PCDI_VRX", [&](Plant &p) {
        // Zero and negative numbers are dropped, since 0 stands for no input in the tables. The
        // press is only queued here, and repeated presses are queued again.
        if (Input && *Input > 0)
            p.pressed.push_back(*Input);
    });
}

void set_PCDI_VRX_false(int16_t *Input)
{
    // Releasing a valve's OPEN or CLOSE input stops the valve where it is.
    Guarded("set_PCDI_VRX_false", [&](Plant &p) {
        if (!Input || *Input <= 0 || p.valveTable.size() != 600 * 14)
            return;
        for (int n = 1; n <= 600; ++n) {
            if (p.valveTable[n - 1] != n)
                continue;
            // Positive motion is opening and negative is closing, so a release stops only the
            // movement its own input drives: letting go of OPEN does not halt a closing valve. The
            // loop runs on after a match because several valves may share an input.
            if ((p.valveTable[600 + n - 1] == *Input && p.valveMotion[n] > 0) ||
                (p.valveTable[1200 + n - 1] == *Input && p.valveMotion[n] < 0))
                p.valveMotion[n] = 0;
        }
        // Takes out every queued press of this input, so one not yet dealt with cannot start the
        // valve after the release.
        p.pressed.erase(std::remove(p.pressed.begin(), p.pressed.end(), *Input),
                        p.pressed.end());
    });
}

void set_DI_VRX(int16_t *Input, uint8_t *State)
{
    Guarded("set_DI_VRX", [&](Plant &p) {
        // Inputs count from 0 here, 3072 in all, the same span get_DI_Reloads returns. Any
        // non-zero state is stored as 255.
        if (Input && State && In(*Input, 0, 3071))
            p.di[*Input] = *State ? 255 : 0;
    });
}

void set_AI_VRX(int16_t *Input, int16_t *Value)
{
    Guarded("set_AI_VRX", [&](Plant &p) {
        if (Input && Value)
            lngmodel::Set_Analogue_Input(p, *Input, *Value);
    });
}

void set_AO_VRX(int16_t *Output, int16_t *Value)
{
    Guarded("set_AO_VRX", [&](Plant &p) {
        // aoSet records that this output was given a value from outside. The value is not limited
        // here; get_steam_AO brings it into a byte when it is read.
        if (Output && Value && In(*Output, 0, 255)) {
            p.ao[*Output] = *Value;
            p.aoSet[*Output] = true;
        }
    });
}

void set_VSCROLL(int16_t *Number, int16_t *Value)
{
    // Set value s is reported as STEAM_integers(45 + s), and where a scroll
    // row names it at its real after the next step.
    Guarded("set_VSCROLL", [&](Plant &p) {
        if (Number && Value)
            lngmodel::Set_Scroll(p, *Number, *Value);
    });
}

void set_CONTROLLER_VARS(int16_t *Number, int16_t *Value)
{
    Guarded("set_CONTROLLER_VARS", [&](Plant &p) {
        if (Number && Value)
            lngmodel::Set_Controller_Var(p, *Number, *Value);
    });
}

void set_EXECI_VRX(int16_t *Number, int16_t *Value)
{
    Guarded("set_EXECI_VRX", [&](Plant &p) {
        if (Number && Value)
            Set_Instructor_Parameter(p, *Number, *Value);
    });
}

void set_STEAM_logicals(int16_t *Number, uint8_t *Value)
{
    Guarded("set_STEAM_logicals", [&](Plant &p) {
        if (Number && Value)
            Set_Logical(p, *Number, *Value);
    });
}

void set_VRX_logicals(int16_t *Number, uint8_t *Value)
{
    Guarded("set_VRX_logicals", [&](Plant &p) {
        if (Number && Value && In(*Number, 1, 100))
            p.vrx[*Number] = *Value ? 255 : 0;
    });
}

void set_TRIP_BREAKER(int16_t *Breaker, uint8_t *Value)
{
    Guarded("set_TRIP_BREAKER", [&](Plant &p) {
        // Breaker b is element 432 + b of the state string, so 1 to 66 take elements 433 to 498. A
        // zero Value does nothing: this call can trip a breaker but not close it again.
        if (Breaker && Value && *Value && In(*Breaker, 1, 66))
            p.state[433 + *Breaker - 1] = '2';
    });
}

// ---- Instructor ----------------------------------------------------------------------

void set_FUEL(float *Fuel_Analysis_1)
{
    Guarded("set_FUEL", [&](Plant &p) { Set_Fuel(p, Fuel_Analysis_1); });
}

// Operation 1 enters a fault, 0 takes it out, and 3 with fault 1 empties the list. Derived values
// are refreshed afterwards in each case, even when the list did not change.
void set_FAULT_VRX(int16_t *Operation, int16_t *Fault)
{
    Guarded("set_FAULT_VRX", [&](Plant &p) {
        if (!Operation || !Fault)
            return;
        auto &list = p.faults;
        if (*Operation == 3 && *Fault == 1) {
            std::fill(list.begin(), list.end(), 0);
        } else if (*Operation == 1 && *Fault > 0) {
            // Slot 0 is unused, so searches start at 1. A fault already listed is not entered
            // twice. A new one takes the first zero slot, which may be a gap left by a removed
            // fault, so the order is not the order of entry. With no zero slot left the fault is
            // dropped without a message.
            if (std::find(list.begin() + 1, list.end(), *Fault) == list.end()) {
                auto free = std::find(list.begin() + 1, list.end(), 0);
                if (free != list.end())
                    *free = *Fault;
            }
        } else if (*Operation == 0) {
            // The cast is needed because std::replace takes the old and new value as one type, and
            // a plain 0 is an int.
            std::replace(list.begin() + 1, list.end(), *Fault, int16_t(0));
        }
        lngmodel::Refresh_Derived(p);
    });
}

void set_ACTION_VRX(int16_t *Operation, int16_t *Action)
{
    Guarded("set_ACTION_VRX", [&](Plant &p) {
        if (!Operation || !Action)
            return;
        // Generic because the two lists differ in length, 32 and 128 actions. It follows the fault
        // list's rules: no duplicates, first free slot, nothing entered when full.
        auto enter = [&](auto &list) {
            if (std::find(list.begin() + 1, list.end(), *Action) != list.end())
                return;
            auto free = std::find(list.begin() + 1, list.end(), 0);
            if (free != list.end())
                *free = *Action;
        };
        auto remove = [&](auto &list) {
            std::replace(list.begin() + 1, list.end(), *Action, int16_t(0));
        };
        // A cleared action stands in both lists until the window has shown it
        // as cleared and asks (12, then 11) to drop it from both.
        const bool entered =
            std::find(p.actionsA.begin() + 1, p.actionsA.end(), *Action) != p.actionsA.end();
        switch (*Operation) {
        case 1: enter(p.actionsA); break;
        // An action can be marked cleared only if it was entered first. Operation 1 with action 7
        // puts 7 in list A, then 2 puts it in B as well; 2 on its own changes nothing.
        case 2:
            if (entered)
                enter(p.actionsB);
            break;
        case 3:
            // Emptying both lists needs the action number 1 too, so operation 3 with another
            // number has no effect.
            if (*Action == 1) {
                std::fill(p.actionsA.begin(), p.actionsA.end(), 0);
                std::fill(p.actionsB.begin(), p.actionsB.end(), 0);
            }
            break;
        // Both codes do the same removal. The second of the pair finds nothing left and changes
        // nothing.
        case 12:
        case 11:
            remove(p.actionsA);
            remove(p.actionsB);
            break;
        default: break;
        }
    });
}

void get_FAULT_severity(int16_t *Fault, float *Severity)
{
    Guarded("get_FAULT_severity", [&](Plant &p) {
        // Severity is a percentage, 0 to 100. A fault number outside the table reads as 0 rather
        // than leaving the caller's variable untouched.
        if (Fault && Severity)
            *Severity = In(*Fault, 1, 1400) ? p.faultSeverity[*Fault] : 0.0f;
    });
}

void set_FAULT_severity(int16_t *Fault, float *Severity)
{
    Guarded("set_FAULT_severity", [&](Plant &p) {
        if (Fault && Severity && In(*Fault, 1, 1400))
            p.faultSeverity[*Fault] = std::clamp(*Severity, 0.0f, 100.0f);
    });
}

void get_BEARING_severity(float *Bearing_Severity_1)
{
    Guarded("get_BEARING_severity",
            [&](Plant &p) { Copy_Out(p.bearingSeverity, Bearing_Severity_1, 1, 25); });
}

void set_BEARING_severity(float *Bearing_Severity_1)
{
    Guarded("set_BEARING_severity", [&](Plant &p) {
        // The caller's element 0 is bearing 1. Values are copied in first and limited to 0 to 100
        // in place afterwards; with a null pointer the loop merely goes over the values already
        // held.
        Copy_In(p.bearingSeverity, Bearing_Severity_1, 1, 25);
        for (int b = 1; b <= 25; ++b)
            p.bearingSeverity[b] = std::clamp(p.bearingSeverity[b], 0.0f, 100.0f);
    });
}

void set_HILO_VRX(int16_t *Alarm, float *Limit)
{
    // An alarm without a high limit (999.999 or more) takes the value as its low limit.
    Guarded("set_HILO_VRX", [&](Plant &p) {
        if (!Alarm || !Limit || !In(*Alarm, 1, 450))
            return;
        // Alarm 3 has its high limit at element 4 and its low at 5. The choice below looks at the
        // stored high limit, not the new one, so writing 999.999 or more over a high limit makes
        // the next call for that alarm set the low one.
        float &high = p.hilo[2 * (*Alarm - 1)];
        float &low = p.hilo[2 * (*Alarm - 1) + 1];
        (high < lngmodel::No_High_Limit ? high : low) = *Limit;
    });
}

void set_CONSTANT(int32_t *Number, float *Value)
{
    Guarded("set_CONSTANT", [&](Plant &p) {
        if (Number && Value)
            lngmodel::Set_Constant(p, *Number, *Value);
    });
}

void set_CONTROLLER_PID_constants(int16_t *Kind, float *Value, int16_t *Controller)
{
    Guarded("set_CONTROLLER_PID_constants", [&](Plant &p) {
        if (Kind && Value && Controller)
            lngmodel::Set_PID_Constant(p, *Kind, *Value, *Controller);
    });
}

void set_plot_channels_VRX(int16_t *Plot_Channels_1)
{
    Guarded("set_plot_channels_VRX", [&](Plant &p) {
        Copy_In(p.plotChannels, Plot_Channels_1, 1, 8);
        lngmodel::Refresh_Derived(p);
    });
}

// ---- Snapshots ----------------------------------------------------------------------

void VRX_SNAP(int16_t *Slot, int16_t *, int16_t *Shared)
{
    Guarded("VRX_SNAP", [&](Plant &p) {
        std::string error;
        // Only the exact value 1 selects the shared place; null or another number means not
        // shared. Save_Snapshot is not called without a slot, and the message then has no reason
        // to show.
        if (!Slot || !lngmodel::Save_Snapshot(p, *Slot, Shared && *Shared == 1, &error))
            std::fprintf(stderr, "lngmodel: snapshot not saved: %s\n", error.c_str());
    });
}

void VRX_RELSNAP(int16_t *Slot, int16_t *, int16_t *Shared)
{
    Guarded("VRX_RELSNAP", [&](Plant &p) {
        std::string error;
        // A null slot counts as a failed reload and is reported, but there is then nowhere to
        // write the 0 that tells the caller.
        if (!Slot || !lngmodel::Load_Snapshot(p, *Slot, Shared && *Shared == 1, &error)) {
            std::fprintf(stderr, "lngmodel: snapshot not reloaded: %s\n", error.c_str());
            if (Slot)
                *Slot = 0; // tells the caller the plant keeps its state
        }
    });
}

void get_DI_Reloads(uint8_t *DI_Reload_0)
{
    Guarded("get_DI_Reloads", [&](Plant &p) { Copy_Out(p.diReload, DI_Reload_0, 0, 3072); });
}

void get_AI_Reloads(uint8_t *AI_Reload_0)
{
    Guarded("get_AI_Reloads", [&](Plant &p) { Copy_Out(p.aiReload, AI_Reload_0, 0, 256); });
}

// ---- Frames ---------------------------------------------------------------------------

void get_R_string_VRX(char *Frame)
{
    // In the four frame functions a null buffer is dropped here, before the packing code is
    // reached.
    Guarded("get_R_string_VRX", [&](Plant &p) { if (Frame) lngmodel::Pack_R_Frame(p, Frame); });
}

void set_R_string_VRX(char *Frame)
{
    Guarded("set_R_string_VRX", [&](Plant &p) { if (Frame) lngmodel::Unpack_R_Frame(p, Frame); });
}

void get_I_string_VRX(char *Frame)
{
    Guarded("get_I_string_VRX", [&](Plant &p) { if (Frame) lngmodel::Pack_I_Frame(p, Frame); });
}

void set_I_string_VRX(char *Frame)
{
    Guarded("set_I_string_VRX", [&](Plant &p) { if (Frame) lngmodel::Unpack_I_Frame(p, Frame); });
}

// ---- LNG coupling ---------------------------------------------------------------------

void set_LNG_VARS(float *LNG_VARS_0)
{
    Guarded("set_LNG_VARS", [&](Plant &p) { Copy_In(p.lngVars, LNG_VARS_0, 0, 14); });
}

void set_LNG_Network_REALS(float *LNG_REALS_1)
{
    // Fills the same array that get_reals_VRX hands back as LNG_REALS_1, so the values set here
    // can be read there.
    Guarded("set_LNG_Network_REALS", [&](Plant &p) { Copy_In(p.lngReals, LNG_REALS_1, 0, 100); });
}

void set_LNG_Network_INTEGERS(int16_t *LNG_INTEGERS_0)
{
    Guarded("set_LNG_Network_INTEGERS", [&](Plant &p) {
        Copy_In(p.lngIntegers, LNG_INTEGERS_0, 0, 480);
        // The first 80 integers also appear as words 20 to 99, just above the ejector flag in word
        // 19, and so reach the caller through get_integers_VRX. The other 400 are only stored.
        for (int i = 0; i < 80; ++i)
            p.words[20 + i] = p.lngIntegers[i];
    });
}

// ---- Console images -------------------------------------------------------------------

void get_steam_DO(uint8_t *DO_0)
{
    // Lamp of alarm n: element 2n flashes while unaccepted, 2n + 1 is steady while
    // present; then the lamps of the initial condition's lamp lines.
    Guarded("get_steam_DO", [&](Plant &p) {
        if (!DO_0)
            return;
        // The buffer must hold 4001 bytes. Clearing it first puts out lamps left lit by the
        // previous read.
        std::memset(DO_0, 0, 4001);
        for (int n = 1; n <= 450; ++n) {
            // Bit 2 means not accepted and bit 4 present. Alarm 450 with word 6 sets elements 900
            // and 901; with word 4, once accepted, only 901 is lit.
            DO_0[2 * n] = (p.alarmWord[n] & 2) ? 255 : 0;
            DO_0[2 * n + 1] = (p.alarmWord[n] & 4) ? 255 : 0;
        }
        // Runs last, so the alarm loop cannot overwrite what it lights.
        lngmodel::Light_Console_Lamps(p, DO_0);
    });
}

void get_steam_AO(uint8_t *AO_0)
{
    Guarded("get_steam_AO", [&](Plant &p) {
        if (!AO_0)
            return;
        std::memset(AO_0, 0, 501);
        // Limited before the cast, because a bare cast would wrap: 256 would show as 0 and -1 as
        // full scale.
        for (int k = 0; k <= 255; ++k)
            AO_0[k] = static_cast<uint8_t>(std::clamp<int>(p.ao[k], 0, 255));
        // The upper meters follow the 256 outputs. The cleared buffer of 501 bytes leaves room for
        // 245 of them, which a longer array would overrun.
        std::copy(p.upperMeters.begin(), p.upperMeters.end(), AO_0 + 256);
    });
}

void set_steam_DI(uint8_t *DI_0)
{
    Guarded("set_steam_DI", [&](Plant &p) { lngmodel::Set_Console_Switches(p, DI_0); });
}

void set_steam_AI(uint8_t *AI_0)
{
    Guarded("set_steam_AI", [&](Plant &p) { lngmodel::Set_Console_Pots(p, AI_0); });
}

void TEST_SSCOPE(float *Frequency, uint8_t *Relays_1)
{
    // Kept only: the stand-in has no console synchroscope to drive.
    Guarded("TEST_SSCOPE", [&](Plant &p) {
        if (Frequency)
            p.scopeTestFrequency = *Frequency;
        // The caller must supply Scope_Relays bytes. A null pointer ends the loop at once and
        // keeps the relays held before, and the frequency is likewise kept when its pointer is
        // null.
        for (int k = 0; Relays_1 && k < ModelExtent::Scope_Relays; ++k)
            p.scopeTestRelays[k] = Relays_1[k];
    });
}

} // extern "C"
