#pragma once
// The state and the rules of the engineering test windows, without a widget:
// the bar plot's chart speed, the compressed-air, real-PID and synchroscope
// test tables, and the UDP test's line and port rules. Module-level, so the
// synchroscope relays and frequency outlive their window.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// ---- Bar plot -------------------------------------------------------------------------
// The timer interval after a chart-speed choice: v = the text's number; for
// 0.01 < v <= 10 the interval is 100 / v ms rounded half to even, otherwise
// the current one stays.
int Chart_Speed_Interval(const QString &text, int current);
// Bar i (1..8) of a tick: Plot_Values(i) x 100 / 250 while channel i has a
// variable, else 0.
float Bar_Value(int channel);

// ---- Compressed air -----------------------------------------------------------------------
// The read-outs of Text1 and Text5 and the input of "CA08 valve": no part of
// the system fills them, so they read 0 and the button presses nothing.
inline float Comp_Air_Real = 0;
inline float PML10_Real = 0;
inline int16_t CA08_Valve_Input = 0;
QString Comp_Air_Text1();
QString Comp_Air_Text3();
QString Comp_Air_Text5();

// ---- Real PID -------------------------------------------------------------------------------
// Row k - 1, column 0: the push-button input that selects the system of label
// k. Filled by no part of the system, so all 0.
inline int16_t Real_PID_Selection_Table[8][7] = {};
// Element k = 4 lights lamp k (1..8).
inline int16_t Real_PID_State_Table[9] = {};
// The inputs a click on label k (1..8) presses on a networked station: the
// chosen system's input, then input + 1 of every other label in order. An
// entry of 0 is a table nobody filled: it presses nothing, nor its + 1.
std::vector<int16_t> Real_PID_Inputs(int label);

// ---- Synchroscope test ---------------------------------------------------------------------
// Elements 1..7, 255 energised: scope on/off, lock, park all, park scope, top
// lamp, left lamp, right lamp. Element 0 is not used.
inline uint8_t Scope_Test_Relays[8] = {};
// The frequency difference set with the scroll bar, -1..+1.
inline float Scope_Test_Frequency = 0;
// The load's relay states: 1..3 energised, 4..7 de-energised.
void Reset_Scope_Test_Relays();
// Inverts relay r's byte (1..7).
void Toggle_Scope_Test_Relay(int relay);
// TEST_SSCOPE with the frequency given and the relays from element 1.
void Send_Scope_Test(float frequency);
// The scroll bar's value 0..100 as a frequency difference.
float Scope_Frequency_Of(int value);
// "Frequency difference = " and the frequency as "##0.00".
QString Scope_Frequency_Text();
// The 14 items of the relay list: a blank, then each relay's line.
QStringList Scope_List_Items();

// ---- UDP test ---------------------------------------------------------------------------------
constexpr int Datagram_Line_Length = 100;
// A datagram as shown: read as text, cut or padded with blanks to 100.
QString Datagram_Line(const QByteArray &datagram);
struct Udp_Setting {
    int station;     // the test PC whose address is the remote host (1 or 2)
    int localPort;   // before the port offset
    int remotePort;
    int peerPort;    // the port the peer's own window sends from: its local port
};
// "Set PC Name": exactly "PC02" talks to test PC 1 from local port 2000 to
// 2001; any other name to test PC 2 from 2001 to 2002. The peer of a "PC02"
// is a PC of another name, bound to 2001; the peer of any other name is the
// "PC02", bound to 2000.
Udp_Setting Udp_Setting_For(const QString &pcName);
// "Send  ARRAY": the Singles i + 0.567 and the Bytes 41 + i, i = 0..5.
std::array<float, 6> Udp_Test_Singles();
QByteArray Udp_Test_Bytes();
// Elements 1, 2 and 3 as number text joined by two blanks.
QString Udp_Singles_Text();
QString Udp_Bytes_Text();
// A Single as plain number text, as few digits as give it back.
QString Number_Text(float value);
