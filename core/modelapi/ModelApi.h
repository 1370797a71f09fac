#pragma once
// The plant model library's C interface.
//
// The plant model lives in a separate shared library that the program loads at
// run time (core/ModelLibrary.h). Any library that exports these operations,
// under these names and with these arguments, drops in.
//
// Argument conventions:
//   - every argument goes by reference (a pointer) unless noted "by value";
//   - Integer = int16_t, Long = int32_t, Single = float, flag Byte = uint8_t
//     (255 true, 0 false);
//   - an array goes as a pointer to its first element (the element named in
//     the comment) and the library reads or writes exactly the extent given;
//   - a string "by value" is a char buffer of the fixed length given (no
//     terminating NUL needed); the library may overwrite it and the caller
//     copies it back;
//   - every operation returns void; no result is tested, and no exception ever
//     leaves the library.
//
// The list is an X-macro so that the loader can build its table of function
// pointers and resolve every name without repeating the signatures.

#include <cstdint>

#if defined(_WIN32)
#define LNGMODEL_API __declspec(dllexport)
#else
#define LNGMODEL_API __attribute__((visibility("default")))
#endif

// Fixed extents (elements written or read from the pointer given).
namespace ModelExtent {
constexpr int Reals = 900;              // STEAM_reals(0..899)
constexpr int Alarm_HILO = 900;         // alarm_HILO(1..2, 1..450), from (1, 1)
constexpr int Plot_Values = 8;          // Plot_Values(1..8)
constexpr int LNG_Reals = 100;          // LNG_REALS(1..100)
constexpr int State_String = 512;       // characters
constexpr int Alarms = 450;             // alarm_INTEGER(1..450)
constexpr int Elec_Alarms = 100;        // elec_alarm_INTEGER(1..100)
constexpr int VRX_Logicals = 100;       // VRX_logicals(1..100)
constexpr int Actions_A = 32;           // Active_Actions_A(1..32)
constexpr int Actions_B = 128;          // Active_Actions_B(1..128)
constexpr int Faults = 32;              // Active_Faults(1..32)
constexpr int Sound_Integers = 8;       // Model_Sound_Integers(1..8)
constexpr int Pots = 48;                // Pot_Positions(1..48)
constexpr int Packed_Valves = 350;      // Packed_Valve_Positions(1..350)
constexpr int STEAM_Logicals = 200;     // STEAM_logicals(1..200)
constexpr int STEAM_Integers = 100;     // STEAM_integers(1..100)
constexpr int Words = 500;              // STEAM_words(0..499)
constexpr int Valves = 600;
constexpr int Valve_Columns = 14;       // Valve_Table, column-major 600 x 14
constexpr int Breaker_Rows = 100;
constexpr int Breaker_Columns = 18;     // Breaker_Table, column-major 100 x 18
constexpr int Pumps = 51;
constexpr int Pump_Words = 15;          // Pump_DI_Table, 15 words a pump
constexpr int Regulators = 15;
constexpr int Regulator_Words = 7;      // RMA_DI_Table, 7 words a regulator
constexpr int Breakers = 66;
constexpr int Breaker_Words = 11;       // Breaker_DI_Table, 11 words a breaker
constexpr int Fuel = 10;                // Fuel_Analysis(1..10)
constexpr int Bearings = 25;            // Bearing_Severity(1..25)
constexpr int Plot_Channels = 8;        // Plot_Channels(1..8)
constexpr int Snap_Slots = 25;          // snapshot slots 1..25
constexpr int DI_Reloads = 3072;        // bytes
constexpr int AI_Reloads = 256;         // bytes
constexpr int R_Frame = 8004;           // real frame, characters
constexpr int I_Frame = 4802;           // integer frame, characters
constexpr int LNG_Vars = 14;            // LNG_VARS(0..13)
constexpr int LNG_Integers = 480;       // LNG_INTEGERS(0..479)
constexpr int Console_DO = 4001;        // DO(0..4000) bytes
constexpr int Console_AO = 501;         // AO(0..500) bytes
constexpr int Console_DI = 4001;        // DI(0..4000) bytes
constexpr int Console_AI = 201;         // AI(0..200) bytes
constexpr int Scope_Relays = 7;         // TEST_SSCOPE relay bytes 1..7
} // namespace ModelExtent

// X(name, parameter list). Comments give each argument's meaning and extent.
#define LNGMODEL_OPERATIONS(X)                                                          \
    /* Life cycle */                                                                    \
    X(INIT_VRX, (void))                                                                 \
    /* 14 flag bytes: Air_Ejector_Option, No_LNG_Byte, Model_Spare_Byte,             */ \
    /* No_Hardware_Byte, Split_Mode, Shore_Connection, four Model_Init_Flags,         */ \
    /* Run_Flag_A, Run_Flag_B, two spare. Initialises while the four init flags are   */ \
    /* 255, else steps one 250 ms tick while a run flag is 255, else does nothing.    */ \
    X(D_MODEL_VRX, (uint8_t * Air_Ejector_Option, uint8_t * No_LNG_Byte,               \
                    uint8_t * Model_Spare_Byte, uint8_t * No_Hardware_Byte,             \
                    uint8_t * Split_Mode, uint8_t * Shore_Connection, uint8_t * Init_1, \
                    uint8_t * Init_2, uint8_t * Init_3, uint8_t * Init_4,               \
                    uint8_t * Run_Flag_A, uint8_t * Run_Flag_B, uint8_t * Spare_1,      \
                    uint8_t * Spare_2))                                                 \
    X(open_com_VRX, (int32_t * Value))                                                  \
    /* Drive_Letter: 1 character by value */                                            \
    X(set_Mapped_Drive_Char, (char *Drive_Letter))                                      \
    /* Read-out */                                                                      \
    X(get_reals_VRX, (uint8_t * Model_Ran, float *STEAM_reals_0, float *alarm_HILO_1_1, \
                      float *Plot_Values_1, float *LNG_REALS_1))                        \
    /* State_String: 512 characters by value. Model_Ran by value. */                    \
    X(get_integers_VRX,                                                                 \
      (uint8_t Model_Ran, char *State_String, int16_t *alarm_INTEGER_1,                 \
       int16_t *elec_alarm_INTEGER_1, uint8_t *VRX_logicals_1, int16_t *Active_Actions_A_1, \
       int16_t *Active_Actions_B_1, int16_t *Active_Faults_1, int16_t *Model_Sound_Integers_1, \
       int16_t *Pot_Positions_1, int16_t *Packed_Valve_Positions_1, uint8_t *STEAM_logicals_1, \
       int16_t *STEAM_integers_1, int16_t *STEAM_words_0))                              \
    /* Tables: Valve_Table 600 x 14 and Breaker_Table 100 x 18, column-major */         \
    X(set_valves, (int16_t * Valve_Table))                                              \
    X(set_Breakers, (int16_t * Breaker_Table))                                          \
    /* Push-button hand-over: VV_Open_DI(1..600), VV_Close_DI(1..600) */                \
    X(get_VV_addr_VRX, (int16_t * VV_Open_DI_1, int16_t * VV_Close_DI_1))               \
    /* 15 words x 51 pumps; word 2 START, 4 STOP, 5 STBY */                             \
    X(get_BP_addr, (int16_t * Pump_DI_Table))                                           \
    /* 7 words x 15 regulators; word 1 Remote, 2 Manual, 3 Auto */                      \
    X(get_RMA_addr_VRX, (int16_t * RMA_DI_Table))                                       \
    /* 1..6: two elements each (sets 1, 2); 7..12: four each (sets 1..4); */            \
    /* 13..16: one Integer each; 17: four elements */                                   \
    X(get_elec_addr_VRX,                                                                \
      (int16_t * Gen_Start_DI_1, int16_t * Gen_Stop_DI_1, int16_t * Gen_Auto_DI_1,      \
       int16_t * Gen_Man_DI_1, int16_t * Gen_SBY1_DI_1, int16_t * Gen_SBY2_DI_1,        \
       int16_t * AVR_Auto_DI_1, int16_t * AVR_Man_DI_1, int16_t * ACB_Close_DI_1,       \
       int16_t * ACB_Open_DI_1, int16_t * Gen_Pot_DI_1, int16_t * ALT_Select_DI_1,      \
       int16_t * Check_Synch_DI, int16_t * Synchroscope_Off_DI,                         \
       int16_t * Synchroscope_Mid_DI, int16_t * Synchroscope_On_DI,                     \
       int16_t * Reverse_Power_DI_1))                                                   \
    /* 11 words x 66 breakers; word 1 close, 2 open, 3 trip */                          \
    X(get_bkr_addr_VRX, (int16_t * Breaker_DI_Table))                                   \
    /* Inputs, effective from the next step */                                          \
    X(set_PCDI_VRX, (int16_t * Input))                                                  \
    X(set_PCDI_VRX_false, (int16_t * Input))                                            \
    X(set_DI_VRX, (int16_t * Input, uint8_t * State))                                   \
    X(set_AI_VRX, (int16_t * Input, int16_t * Value))                                   \
    X(set_AO_VRX, (int16_t * Output, int16_t * Value))                                  \
    X(set_VSCROLL, (int16_t * Number, int16_t * Value))                                 \
    X(set_CONTROLLER_VARS, (int16_t * Number, int16_t * Value))                         \
    X(set_EXECI_VRX, (int16_t * Number, int16_t * Value))                               \
    X(set_STEAM_logicals, (int16_t * Number, uint8_t * Value))                          \
    X(set_VRX_logicals, (int16_t * Number, uint8_t * Value))                            \
    X(set_TRIP_BREAKER, (int16_t * Breaker, uint8_t * Value))                           \
    /* Instructor */                                                                    \
    X(set_FUEL, (float *Fuel_Analysis_1))                                               \
    X(set_FAULT_VRX, (int16_t * Operation, int16_t * Fault))                            \
    X(set_ACTION_VRX, (int16_t * Operation, int16_t * Action))                          \
    X(get_FAULT_severity, (int16_t * Fault, float *Severity))                           \
    X(set_FAULT_severity, (int16_t * Fault, float *Severity))                           \
    X(get_BEARING_severity, (float *Bearing_Severity_1))                                \
    X(set_BEARING_severity, (float *Bearing_Severity_1))                                \
    X(set_HILO_VRX, (int16_t * Alarm, float *Limit))                                    \
    X(set_CONSTANT, (int32_t * Number, float *Value))                                   \
    X(set_CONTROLLER_PID_constants, (int16_t * Kind, float *Value, int16_t *Controller)) \
    X(set_plot_channels_VRX, (int16_t * Plot_Channels_1))                               \
    /* Snapshots: slot 1..25, mode 1 normal / 3 split, shared 1 on the network folder. */ \
    /* A library that cannot reload a slot (never saved, damaged) sets Slot to 0 and  */ \
    /* keeps its state; one that leaves Slot alone is taken to have reloaded it.     */ \
    X(VRX_SNAP, (int16_t * Slot, int16_t * Mode, int16_t * Shared))                     \
    X(VRX_RELSNAP, (int16_t * Slot, int16_t * Mode, int16_t * Shared))                  \
    X(get_DI_Reloads, (uint8_t * DI_Reload_0))                                          \
    X(get_AI_Reloads, (uint8_t * AI_Reload_0))                                          \
    /* Frames, by value: 8004 and 4802 characters. The library leaves characters */     \
    /* 1-4 and the last 4 to the caller's markers, and characters 7998-8000 of the  */  \
    /* real frame to the sender's station number. */                                    \
    X(get_R_string_VRX, (char *Frame))                                                  \
    X(set_R_string_VRX, (char *Frame))                                                  \
    X(get_I_string_VRX, (char *Frame))                                                  \
    X(set_I_string_VRX, (char *Frame))                                                  \
    /* LNG coupling: LNG_VARS(0..13), LNG_REALS(1..100), LNG_INTEGERS(0..479) */        \
    X(set_LNG_VARS, (float *LNG_VARS_0))                                                \
    X(set_LNG_Network_REALS, (float *LNG_REALS_1))                                      \
    X(set_LNG_Network_INTEGERS, (int16_t * LNG_INTEGERS_0))                             \
    /* Console images: DO(0..4000), AO(0..500) out; DI(0..4000), AI(0..200) in */       \
    X(get_steam_DO, (uint8_t * DO_0))                                                   \
    X(get_steam_AO, (uint8_t * AO_0))                                                   \
    X(set_steam_DI, (uint8_t * DI_0))                                                   \
    X(set_steam_AI, (uint8_t * AI_0))                                                   \
    /* Console synchroscope test: the frequency difference (-1..+1) and the seven  */  \
    /* relay bytes 255/0: scope on, lock, park all, park scope, top, left, right    */  \
    X(TEST_SSCOPE, (float *Frequency, uint8_t *Relays_1))                               \
    /* Steam tables: bar absolute, degC, kJ/kg, kJ/kg K, dryness 0..1 */                \
    X(get_Psat, (float *Psat, float *T))                                                \
    X(get_Tsat, (float *P, float *Tsat))                                                \
    X(get_hf_hfg, (float *P, float *hf, float *hfg))                                    \
    X(get_sf_sfg, (float *P, float *sf, float *sfg))                                    \
    /* h out, cp out */                                                                 \
    X(get_Hsteam, (float *P, float *Tsat, float *h, float *hf, float *hfg, float *T,    \
                   float *x, float *cp))                                                \
    /* T out, x out, cp out */                                                          \
    X(get_Tsteam, (float *P, float *Tsat, float *h, float *hf, float *hfg, float *T,    \
                   float *x, float *cp))                                                \
    /* s out, x in and out, cp out */                                                   \
    X(get_ssteam, (float *P, float *Tsat, float *s, float *sf, float *sfg, float *T,    \
                   float *x, float *cp))

// Declarations of the exported operations (defined only inside a model library).
extern "C" {
#define LNGMODEL_DECLARE(name, params) LNGMODEL_API void name params;
LNGMODEL_OPERATIONS(LNGMODEL_DECLARE)
#undef LNGMODEL_DECLARE
}

// One function-pointer type per operation: ModelOp::INIT_VRX and so on.
namespace ModelOp {
#define LNGMODEL_TYPE(name, params) using name = void(*) params;
LNGMODEL_OPERATIONS(LNGMODEL_TYPE)
#undef LNGMODEL_TYPE
} // namespace ModelOp
