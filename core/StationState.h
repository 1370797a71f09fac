#pragma once
// Who this station is and which edition runs. The start-up window's load step
// writes these once, from the three station files and the command line, before
// any other window exists; everything else only reads them (Networked apart,
// which Accept writes again with the same value).
//
// Flags of the program's own are 16-bit, -1/0; flags handed to the model
// library are bytes, 255/0 (see VB.h).
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// ---- Station role (start-up load step) ----------------------------------------
inline int16_t This_PC_number = 0;   // 0 host/instructor, 1..15 student stations
inline QString This_PC_name;         // the whole PC name from PC_config.ini
inline int16_t Networked = 0;        // group operation over TCP
inline int16_t Host_PC = 0;          // this station is the host
inline int16_t Instructor_PC = 0;    // this station has instructor rights
inline int16_t Control_PC_Number = 0; // = This_PC_number

// What a networked station knows of its links, for the menu's status box:
// empty while all is well, else what the trainee or instructor is to be told
// (the station network installs it; nothing is installed stand-alone).
inline std::function<QString()> Host_Link_Status;

// ---- Edition -----------------------------------------------------------------
inline int16_t LNG_Enabled = 0;       // -1 in the LNG edition
inline int16_t No_LNG = 0;            // -1 in the steam-only edition
inline uint8_t No_LNG_Byte = 0;       // low byte of No_LNG; 2nd flag of each model step
inline uint8_t Model_Spare_Byte = 0;  // 3rd flag of each model step
inline uint8_t Air_Ejector_Option = 0; // 255 air ejectors, 0 vacuum pumps; 1st flag

// ---- Screens and language ------------------------------------------------------
inline int16_t Part_Task_Trainer = -1; // screens replace the hardware consoles
inline int16_t Dual_Screen = 0;        // desktop wider than 1280 pixels
inline int16_t Screen_Divisor = 2;     // 4 with two screens, else 2
inline QString Language_Letter = QStringLiteral("E");

// ---- Steam.ini -------------------------------------------------------------------
inline QString Mapped_Drive_Letter = QStringLiteral("u"); // one character
inline uint8_t No_Hardware_Byte = 255; // 0 consoles fitted, 255 none; 4th flag
inline int16_t Force_SI_Units = 0;
inline int16_t Names_Required = 0;
inline int16_t Pressure_In_MPa = 0;
// The optional lines after those five: the Modbus TCP server of console card 1
// (MECD) and of card 2 (Electrical); elements 1 and 2, an empty host for none.
inline std::array<QString, 3> Console_Card_Host;
inline std::array<uint16_t, 3> Console_Card_Port{0, 502, 502};

// Consoles in use: "Hardware consoles fitted: yes" and at least one card's
// address. Only then are the cards driven, over Modbus TCP; otherwise screens
// take the consoles' place (Part_Task_Trainer) and the simulated cards serve.
bool Consoles_In_Use();

// ---- TCPIP_15.INI ------------------------------------------------------------------
constexpr int Max_Station = 15;
inline QString Host_IP_Address;
inline std::array<QString, Max_Station + 1> Station_IP_Address; // 1..15 (0 unused)
inline std::array<int16_t, Max_Station + 1> Station_Present{};  // 1..15, -1/0

// ---- Written when the user accepts ------------------------------------------------
inline int16_t Medium_Speed = 0; // 0 normal, slow time
inline uint8_t Split_Mode = 0;   // 5th flag of each model step
inline QString Instructor_Name;  // the instructor's, or the student's on a student station
inline QString Class_Name;
inline QString Course_Title;
inline QString Log_User_Name;    // Instructor_Name, or This_PC_name when that is 0..1 long

// Puts every value above back to its state at program start (tests reuse one
// process for many start-ups).
void Reset_Station_State();
