#pragma once
// The synchroscope shared by every window that shows one (the diesel
// section of the main switchboard, the synchronising panel, the phasor
// window): one state for the whole station, zero at program start, moved by
// whichever window ticks, so the phase carries over from one to the next.
//
// Phase unit: 255 units are one turn of the pointer, so a frequency
// difference of 1 Hz turns it once a second. AIPHASE 127.5 is in phase,
// 240 the parked position, 180 a difference of 5 Hz or more. The breaker's
// CLOSE button sends AIPHASE as the closing phase.
//
// On a station with hardware consoles the console's synchroscope is the
// master: its phase comes back as potentiometer 47 and the pointer follows
// it. On a part-task trainer the screen pointer is the master: the tick
// integrates the phase itself and, on the station that runs the model,
// sends it as analogue input 47 every tenth tick.
#include <cstdint>

inline float VRUN = 0;                // busbar (running) volts, STEAM_reals(712)
inline float FRUN = 0;                // busbar frequency, STEAM_reals(713)
inline float VINC = 0;                // incoming machine volts, STEAM_reals(714)
inline float FINC = 0;                // incoming machine frequency, STEAM_reals(715)
inline int16_t LOCK_SCOPE = 0;        // VRX_logicals(9): clear holds the pointer in phase
inline int16_t RUNALL = 0;            // VRX_logicals(10): clear parks the pointer
inline int16_t FAIL_SCOPE = 0;        // VRX_logicals(11); the pointer does not use it
inline float Synch_Slip = 0;          // FINC - FRUN, Hz, at least 0.04 in size unless 0
inline int16_t Synch_phase_int = 0;   // integer phase 0..255, console or integrated
inline int16_t Synch_phase_int_prev = 0; // Synch_phase_int at the last re-phase
inline float AIPHASE = 0;             // pointer phase, 0..255 a turn
inline float Tx_delay = 0;            // ms a new integer phase is advanced by
inline int16_t Synch_tick_count = 0;  // ticks since the last send of input 47

// The synchroscope's own constants.
constexpr int Synchroscope_Interval = 50;     // ms, the tick of every window
constexpr int Closing_Phase_Input = 35;       // analogue input of the ACB close
constexpr int Synchroscope_Phase_Input = 47;  // analogue input and potentiometer 47
constexpr float In_Phase = 127.5f;
constexpr float Parked = 240.0f;
constexpr float Fast_Slip_Phase = 180.0f;

// One tick of interval ms on the shared state (the caller has already made
// sure its window is shown): copy the plant values, send the phase on the
// tenth tick, take the console's phase, integrate, re-phase, turn, wrap,
// apply the permissives. Returns the dial value 0..255 of a one-turn dial
// (in phase 254, parked 112, a fast slip 52).
double Synchroscope_Tick(int interval);

// Whether a phase may go to the model (the ACB close and input 47): only
// while it lies strictly between 0 and 256.
bool Phase_Sendable(float phase);

// Two steps every synchroscope window shares: the slip at least 0.04 Hz in
// size unless exactly 0, and, on a part-task trainer, the integer phase
// moved by the slip over interval ms and wrapped into 0..255 by 255.
float Least_Visible_Slip(float slip);
void Integrate_Phase(int interval);

// Everything above back to zero, as at program start (tests reuse one
// process for many starts).
void Reset_Synchroscope();
