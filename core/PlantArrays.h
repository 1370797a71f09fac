#pragma once
// The shared plant value arrays.
//
// The model library fills them (read-out after each step, or after a received
// frame); every panel, faceplate, alarm window and trend only reads them.
// Operator inputs never write them: they go through the command path to the
// model, and come back with the next read-out.
//
// Indices are the plant's own: an array numbered 1..100 has 101 elements so
// that STEAM_integers[100] is valid and element 0 is unused. The library is
// handed the address of the first element named below and writes the
// following elements in index order; the arrays never move.
//
// Two-dimensional tables keep the plant's (word, item) order and layout: the
// words of one item are adjacent, as the library writes them. Index them as
// Pump_DI_Table(1, pump) or alarm_HILO(1, n).

#include "modelapi/ModelApi.h"

#include <cstdint>

// Fixed-size column-major table indexed (i, j) with i in Lo1..Hi1, j in
// Lo2..Hi2: element (i, j) follows (i - 1, j); (Lo1, j + 1) follows (Hi1, j).
template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
struct PlantTable {
    static constexpr int Rows = Hi1 - Lo1 + 1;
    static constexpr int Cols = Hi2 - Lo2 + 1;
    static constexpr int Size = Rows * Cols;
    T cells[Size] = {};

    T &operator()(int i, int j) { return cells[(j - Lo2) * Rows + (i - Lo1)]; }
    const T &operator()(int i, int j) const { return cells[(j - Lo2) * Rows + (i - Lo1)]; }
    T *first() { return cells; } // element (Lo1, Lo2)
};

// ---- Filled by get_reals_VRX ------------------------------------------------
inline float STEAM_reals[900];                      // 0..899, from 0
inline PlantTable<float, 1, 2, 1, 450> alarm_HILO;   // (1, n) high, (2, n) low
inline float Plot_Values[17];                       // 0..16, from 1 (1..8 used)
inline float LNG_REALS[101];                        // 0..100, from 1

// ---- Filled by get_integers_VRX ---------------------------------------------
// One state character a plant item ("0".."3"), character n at State_String[n - 1];
// NUL until the first read-out.
// Pumps at 250 + n, controllers at 310 + n, breakers from 434, relay bit at 498.
inline char State_String[ModelExtent::State_String];
inline int16_t alarm_INTEGER[451];                  // 1..450
inline int16_t elec_alarm_INTEGER[101];             // 1..100 (alarm 350 + n)
inline uint8_t VRX_logicals[101];                   // 0..100, from 1
inline int16_t Active_Actions_A[33];                // 0..32, from 1
inline int16_t Active_Actions_B[129];               // 0..128, from 1
inline int16_t Active_Faults[33];                   // 0..32, from 1
inline int16_t Model_Sound_Integers[9];             // 0..8, from 1
inline int16_t Pot_Positions[49];                   // 0..48, from 1
inline int16_t Packed_Valve_Positions[351];         // 0..350, from 1
inline uint8_t STEAM_logicals[201];                 // 1..200
inline int16_t STEAM_integers[101];                 // 1..100
inline int16_t STEAM_words[500];                    // words 0..499 by position

// ---- Derived by the model cycle from the read-out --------------------------
// `alarm` of the plant: spelled alarm_ because POSIX declares a function alarm()
// in the global namespace, which every Qt program sees.
inline uint8_t alarm_[451];                         // 255 while bit 1 of alarm_INTEGER
inline int16_t alarm_FLASH[451];                    // -1 while bit 2 (not accepted)
inline int16_t alarm_STEADY[451];                   // -1 while bit 4 (accepted, present)
inline int16_t alarm_CRITICAL[451];                 // -1 while bit 8 (critical)
inline uint8_t elec_alarm[101];                     // 255 while bit 1
inline int16_t elec_alarm_FLASH[101];               // bit 2
inline int16_t elec_alarm_STEADY[101];              // bit 4
inline PlantTable<float, 1, 2, 1, 450> alarm_HILO_DEFAULT;
inline int16_t Pot_Changed[49];                     // 0..48, -1 once per change
inline int16_t Pot_Changed_2[51];                   // 0..50, STEAM_integers(45 + i)
inline int16_t Valve_Position[601];                 // 0..600, percent 0..99
inline int16_t Status_Code[601];                    // 0..600, display state
inline int16_t Pump_State[52];                      // 0..51
inline int16_t Controller_State[16];                // 0..15
inline int16_t FO_Flame[5];                         // 1..4, -1/0

// The values seen at the previous read-out, for the change flags.
inline int16_t Pot_Positions_Copy[49];              // 0..48
inline int16_t Set_Point_Copy[101];                 // 1..100

// ---- Push-button tables, filled by the address hand-over --------------------
inline int16_t VV_Open_DI[601];                     // 0..600, from 1
inline int16_t VV_Close_DI[601];
// The three (word, item) tables count their words from 0, as the panels do:
// Pump_DI_Table(1, n) START, (3, n) STOP, (4, n) STBY/AUTO of pump n (the 2nd,
// 4th and 5th of its 15 words); RMA_DI_Table(0..2, r) Remote, Manual, Auto;
// Breaker_DI_Table(0..2, b) close, open, trip.
inline PlantTable<int16_t, 0, 14, 1, 51> Pump_DI_Table;
inline PlantTable<int16_t, 0, 6, 1, 15> RMA_DI_Table;
inline int16_t Gen_Start_DI[3];                     // 0..2, sets 1..2
inline int16_t Gen_Stop_DI[3];
inline int16_t Gen_Auto_DI[3];
inline int16_t Gen_Man_DI[3];
inline int16_t Gen_SBY1_DI[3];
inline int16_t Gen_SBY2_DI[3];
inline int16_t AVR_Auto_DI[5];                      // 0..4, sets 1..4
inline int16_t AVR_Man_DI[5];
inline int16_t ACB_Close_DI[5];
inline int16_t ACB_Open_DI[5];
inline int16_t Gen_Pot_DI[5];
inline int16_t ALT_Select_DI[5];
inline int16_t Check_Synch_DI;
inline int16_t Synchroscope_Off_DI;
inline int16_t Synchroscope_Mid_DI;
inline int16_t Synchroscope_On_DI;
inline int16_t Reverse_Power_DI[5];                 // 0..4
inline PlantTable<int16_t, 0, 10, 1, 66> Breaker_DI_Table;

// ---- Helpers ------------------------------------------------------------------

// Character n (1-based) of State_String; NUL outside 1..512.
char State_Char(int n);

// The two valve positions held in one packed word: first = valve 2i - 1.
inline int16_t Packed_First(int16_t word) { return static_cast<int16_t>(word / 100); }
inline int16_t Packed_Second(int16_t word)
{
    return static_cast<int16_t>(word - 100 * Packed_First(word));
}

// The model read-out, with the arguments in the order the library expects.
// A real that is not finite (a forged or damaged frame) keeps the element's
// last value; returns how many did.
int Read_Model_Reals(uint8_t *Model_Ran);
void Read_Model_Integers(uint8_t Model_Ran);

// Derivations of the model cycle, each run once per running tick after the read-out.
void Derive_FO_Flame();
void Split_Alarm_Words();
void Take_Alarm_Defaults();     // alarm_HILO_DEFAULT := alarm_HILO
void Detect_Pot_Changes();      // Pot_Changed and Pot_Changed_2

// Hands every push-button table to the model library to be filled, in the
// hand-over order (valves, pumps, regulators, electrical, breakers).
void Fill_Push_Button_Tables();

// Back to the program-start state: everything zero (State_String all NUL,
// as a fixed-length string starts).
void Clear_Plant_Arrays();
