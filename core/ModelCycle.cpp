#include "ModelCycle.h"

#include "ExerciseLog.h"
#include "GroupTables.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"
#include "RelayCard.h"
#include "SharedMemory.h"
#include "StationState.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <iterator>

namespace {

bool Model_Runs() { return Run_Flag_A != 0 || Run_Flag_B != 0; }

template <typename F, typename... Args>
void Call(const F &hook, Args &&...args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

// The LNG plant steps every second tick on the station that runs the model:
// its blocks go to the library, it steps, and the values the steam model
// takes from it are handed over.
void Step_LNG_Plant() {
    auto &hooks = Cycle_Hooks();
    Call(hooks.Pack_LNG_Reals);
    Model().set_LNG_Network_REALS(&LNG_REALS[1]);
    Call(hooks.Pack_LNG_Integers);
    if (hooks.LNG_INTEGERS)
        Model().set_LNG_Network_INTEGERS(hooks.LNG_INTEGERS);
    Call(hooks.Run_LNG_Model);
    Call(hooks.Fill_LNG_VARS, LNG_VARS);
    Model().set_LNG_VARS(&LNG_VARS[0]);
}

// A station without a model of its own takes the LNG state from the blocks
// that arrived with the frames.
void Unpack_LNG_From_Read_Out() {
    auto &hooks = Cycle_Hooks();
    Call(hooks.Unpack_LNG_Reals);
    if (hooks.LNG_INTEGERS)
        std::copy(&STEAM_words[20], &STEAM_words[100], hooks.LNG_INTEGERS);
    Call(hooks.Unpack_LNG_Integers);
}

void Exchange_Shared_Memory() {
    share_memory(0, 255, State_String, &VRX_logicals[1], &Status_Code[1], &STEAM_reals[0]);
}

// Logical 127 tells the model that screens replace the consoles; with the
// consoles in use it is left to the model.
void Hold_Part_Task_Trainer() {
    if (I_am_running_model != 0 && STEAM_logicals[127] == 0 && !Consoles_In_Use()) {
        int16_t number = 127;
        uint8_t value = 255;
        Model().set_STEAM_logicals(&number, &value);
    }
}

// Every alarm that entered the active list in this scan is logged once, in
// the order it entered, even when several enter within the same second.
void Log_New_Alarms() {
    auto &hooks = Cycle_Hooks();
    if (!hooks.Newly_Listed_Alarms)
        return;
    for (int16_t n : hooks.Newly_Listed_Alarms()) {
        if (n <= 0)
            continue;
        const QString description = hooks.Alarm_Description ? hooks.Alarm_Description(n)
                                                             : QString();
        Write_Log_Line(QStringLiteral(" ALARM   ") + description, Log_Alarm);
        Last_Logged_Alarm_Time = QDateTime::currentDateTime();
    }
}

// The time of day as "hh:mm:ss". The local time is looked up and written only
// when the clock's second has changed since the last tick that asked (a tick
// is 250 ms): the lookup reads the time zone afresh each time.
qint64 Time_Text_Second = -1;
QString Time_Text;

QString Time_Of_Day_Text() {
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second != Time_Text_Second) {
        Time_Text = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        Time_Text_Second = second;
    }
    return Time_Text;
}

void Step_And_Read_Out() {
    if (I_am_running_model != 0) {
        Step_Model();
        if (Tick_Toggle != 0)
            Step_LNG_Plant();
        Model_Ran = 255;
    } else {
        Model_Ran = 0;
    }
    Read_Model_Reals(&Model_Ran);
    if (I_am_running_model == 0)
        Unpack_LNG_From_Read_Out();
    Exchange_Shared_Memory();
    if (Model_Init_Flags[3] != 0 || Model_Init_Flags[4] != 0)
        Refresh_Instructor_Params = -1;
    std::fill(std::begin(Model_Init_Flags), std::end(Model_Init_Flags), uint8_t(0));
    if (Alarm_Defaults_Taken == 0) {
        Take_Alarm_Defaults();
        Alarm_Defaults_Taken = -1;
    }
    Read_Model_Integers(Model_Ran);
    Call(Cycle_Hooks().Rebuild_Action_Flags);
    Derive_FO_Flame();
    Split_Alarm_Words();
    Call(Cycle_Hooks().Unpack_Valve_Positions);
    Hold_Part_Task_Trainer();
    Detect_Pot_Changes();
    Current_Time_Text = Time_Of_Day_Text();
    Call(Cycle_Hooks().Update_Active_Alarm_List);
    Log_New_Alarms();
}

bool Downlink_Connected(int16_t j) {
    const auto &connected = Cycle_Hooks().Host_Sock_Tx_Connected;
    return connected && connected(j);
}

void Send_Frames() {
    auto &hooks = Cycle_Hooks();
    if (Host_PC != 0) {
        for (int16_t s = 1; s <= 15; ++s) {
            if (PC_Run[s] == 0)
                continue;
            const int16_t j = int16_t(3 * (s - 1));
            if (Downlink_Connected(j))
                Call(hooks.tcpip_send_array_single, j, s);
            if (Downlink_Connected(int16_t(j + 1)))
                Call(hooks.tcpip_send_array_integer, int16_t(j + 1), s);
        }
    }
    if (I_AM_A_CLIENT_HOSTING != 0) {
        Call(hooks.tcpip_send_array_Real_from_CLIENT);
        Call(hooks.tcpip_send_array_integer_from_CLIENT);
    }
}

void Running_Tick() {
    Run_Tick_Count = std::min<int16_t>(int16_t(Run_Tick_Count + 1), 10);
    if (Run_Tick_Count > 4)
        Step_And_Read_Out();
    Send_Frames();
    if (LNG_Snap_Reload_Pending != 0) {
        LNG_Snap_Reload_Pending = 0;
        Call(Cycle_Hooks().Load_LNG_Snap, LNG_Snap_Reload_Number);
    }
}

void Send_Status_Strings() {
    if (Host_PC == 0)
        return;
    for (int16_t s = 1; s <= 15; ++s) {
        const int16_t j = int16_t(3 * (s - 1) + 2);
        if (Downlink_Connected(j))
            Call(Cycle_Hooks().tcpip_send_Instructor_String, j);
    }
}

void Drive_Relays() {
    if (I_am_running_model != 0 && Host_PC != 0 && Model_Runs() && Relay_Card_Handle >= 0)
        DO_WritePort(Relay_Card_Handle, 0, Relay_Output_Byte());
}

} // namespace

Model_Cycle_Hooks &Cycle_Hooks() {
    static Model_Cycle_Hooks hooks;
    return hooks;
}

void Step_Model() {
    Model().D_MODEL_VRX(&Air_Ejector_Option, &No_LNG_Byte, &Model_Spare_Byte,
                        &No_Hardware_Byte, &Split_Mode, &Shore_Connection,
                        &Model_Init_Flags[1], &Model_Init_Flags[2], &Model_Init_Flags[3],
                        &Model_Init_Flags[4], &Run_Flag_A, &Run_Flag_B, &Spare_Step_Byte_1,
                        &Spare_Step_Byte_2);
}

uint8_t Relay_Output_Byte() {
    uint8_t relays = 0;
    if (State_Char(498) != '1')
        relays |= 1;
    if (STEAM_words[18] == 1)
        relays |= 2;
    if (STEAM_words[4] == 1)
        relays |= 4;
    if (STEAM_words[5] == 1)
        relays |= 8;
    if (STEAM_words[6] == 1)
        relays |= 16;
    return relays;
}

void Model_Cycle_Tick() {
    Rebuild_Group_Tables();
    Serve_Group_Requests();
    Tick_Toggle = Tick_Toggle != 0 ? 0 : -1;
    if (Model_Runs())
        Running_Tick();
    Send_Status_Strings();
    Drive_Relays();
}

void Reset_Model_Cycle_State() {
    Run_Flag_A = Run_Flag_B = 0;
    Run_Tick_Count = 0;
    I_am_running_model = 0;
    Tick_Toggle = 0;
    Model_Ran = 0;
    std::fill(std::begin(Model_Init_Flags), std::end(Model_Init_Flags), uint8_t(0));
    Shore_Connection = Spare_Step_Byte_1 = Spare_Step_Byte_2 = 0;
    std::fill(std::begin(LNG_VARS), std::end(LNG_VARS), 0.0f);
    Alarm_Defaults_Taken = 0;
    Last_Logged_Alarm_Time = QDateTime();
    std::fill(std::begin(Pot_Positions_Copy), std::end(Pot_Positions_Copy), int16_t(0));
    std::fill(std::begin(Set_Point_Copy), std::end(Set_Point_Copy), int16_t(0));
    Current_Time_Text.clear();
    Time_Text_Second = -1;
    Time_Text.clear();
    LNG_Snap_Reload_Pending = LNG_Snap_Reload_Number = 0;
    Refresh_Instructor_Params = 0;
}
