#pragma once
// The store of the in-program LNG cargo and boil-off-gas plant: one set of
// fixed arrays and scalars that the model steps, the LNG snapshot file, the
// network's LNG blocks and commands, the LNG panels and a few other windows
// read and write directly on the GUI thread.
//
// Bounds are inclusive (an array "0 to 100" has 101 elements). Element 0 of a
// boiler (1 STBD, 2 PORT) or burner (1, 2 STBD; 3, 4 PORT) array exists and
// serves no logic; cargo tanks 1..4 are elements 0..3, element 4 is spare.
// Flags are int16_t, -1 true and 0 false. Reals are float unless the plant
// needs more: the tanks, Ambient_Temp, Atmos_Pressure and the constants are
// double (a pass warms the cargo by about 1e-6 K, far below a float's spacing
// at 160 K). Units: kPa absolute (names ending _Pa: Pa; Tank_SVP: bar),
// degrees C (names ending _K: kelvin, degrees C + 273.2), kg, kg/s, kW, s.
//
// FO_Flame (burner oil flames) lives with the plant arrays in core, which
// fill it from the model library at every tick.
//
// Everything is zero at program start (the date-times at the zero date);
// Init_LNG_Model (LNGModel.h) gives the plant its start values from slot 30.
#include "PlantArrays.h"

#include <QDateTime>
#include <cstdint>

// ---- Constants, time and clock ------------------------------------------------------
inline float LNG_Time_Step = 0;          // s, one model pass (0.5)
inline int16_t LNG_Loop_Count = 0;       // passes a model step: 1, 100 or 1000
inline int16_t Fast_Time_Mode = 0;       // 0 normal, 1 x100, 2 x1000
inline float Sim_Clock_Accumulator = 0;  // s gathered towards the next 1 s tick
// Zone-less date-times: the local date and time digits held as Qt::UTC, so
// that advancing the clock never meets a daylight-saving jump. The zero date
// is 1899-12-30 00:00:00.
inline QDateTime Sim_Date_Time{QDate(1899, 12, 30), QTime(0, 0), Qt::UTC};
inline QDateTime Sail_Date_Time{QDate(1899, 12, 30), QTime(0, 0), Qt::UTC};
inline double Ambient_Temp = 0;          // degrees C
inline double Atmos_Pressure = 0;        // kPa (101.325)
inline double LNG_Cp = 0;                // kJ/(kg K), liquid (3.481)
inline double Vapour_Cp = 0;             // kJ/(kg K), vapour (2.207)
inline double Latent_Heat = 0;           // kJ/kg (510)
inline double Gas_Constant = 0;          // kJ/(kg K) (0.5196)

// ---- Cargo tanks: elements 0..3 are tanks 1..4 --------------------------------------
inline double Tank_Liquid_Temp[5] = {};     // degrees C
inline double Tank_Liquid_Mass[5] = {};     // kg
inline double Tank_SVP[5] = {};             // bar, methane saturation pressure
inline double Tank_Heat_In[5] = {};         // kW, leak from ambient
inline double Tank_Boil_Off_Heat[5] = {};   // kW, taken by evaporation
inline double Tank_Vapour_Density[5] = {};  // kg/m3, carried by the snapshot only
inline double Tank_Vapour_Volume[5] = {};   // m3
inline double Tank_Pressure_Pa[5] = {};     // Pa
inline double Tank_Pressure[5] = {};        // kPa
inline double Tank_Vapour_Mass[5] = {};     // kg
inline double Tank_Vapour_Temp_K[5] = {};   // K
inline double Tank_Vapour_Temp[5] = {};     // degrees C
inline double Tank_Boil_Off[5] = {};        // kg/s (negative: condensing)
inline double Tank_Header_Flow[5] = {};     // kg/s into the vapour header
inline double Tank_Vent_Flow[5] = {};       // kg/s out of the vent valve
inline double Tank_Header_Flow_Total = 0;   // kg/s, tanks 1..4
inline double Tank_Level_Percent[5] = {};   // written by the tanks panel

// ---- Gas nodes 1..10 (1, 3..6 stepped) and flows ------------------------------------
inline float Gas_Node_Volume[11] = {};      // m3
inline float Gas_Node_Pressure[11] = {};    // kPa
inline float Gas_Node_Pressure_Pa[11] = {}; // Pa
inline float Gas_Node_Mass[11] = {};        // kg
inline float Gas_Node_Temp_K[11] = {};      // K
inline float Gas_Node_Temp[11] = {};        // degrees C
inline float Gas_Node_Heat[11] = {};        // kW: 1 vaporiser, 3 compression
inline float Gas_Flow[21] = {};             // kg/s; 4 and 5 to the boiler headers

// ---- LD compressors, heater and vaporiser -------------------------------------------
inline int16_t LD_State[3] = {};            // 0 stopped, 1 auto-started, 2 standby, 3 running
inline int16_t LD_LP_Trip[3] = {};          // suction pressure ("LP IN"), latched
inline int16_t LD_HP_Trip[3] = {};          // discharge pressure ("HP OUT"), latched
inline float LD_Factor[3] = {};             // kg/s at fully open BOG valves
inline float LD_Power[3] = {};              // kW
inline float Vaporiser_Demand = 0;          // 0..100, also kW into node 1
inline float Heater_Demand = 0;             // 0..100 %
inline float Heater_Duty = 0;               // kW into node 3

// ---- Valves 0..100 (0..65 move) -----------------------------------------------------
inline int16_t LNG_Valve_State[101] = {};   // 0 closed, 1 opening, 2 closing, 3 open
inline int16_t LNG_Valve_Open_Cmd[101] = {};
inline int16_t LNG_Valve_Close_Cmd[101] = {};
inline float LNG_Valve_Travel[101] = {};    // 0 closed .. 2.0 fully open
// Fully open (state 3), recomputed from the states at every model step.
inline int16_t Master_Gas_Valve_Open = 0;       // valve 19
inline int16_t FG_Emergency_Valve_Open[3] = {}; // 3, 21
inline int16_t Header_N2_Valve_Open[3] = {};    // 1, 22
inline int16_t Header_Vent_Valve_Open[3] = {};  // 0, 23
inline int16_t N2_Supply_Valve_Open = 0;        // 17
inline int16_t Burner_N2_Valve_Open[5] = {};      // 4, 6, 24, 26
inline int16_t Burner_Shutoff_Valve_Open[5] = {}; // 5, 7, 25, 27
inline int16_t Burner_Gas_Valve_Open[5] = {};     // 8, 9, 28, 29

// ---- Burners, flames and firing modes -----------------------------------------------
inline int16_t Burner_Gas_Start[5] = {};        // gas start; true while the light-off runs
inline float Light_Off_Timer[5] = {};           // s into the light-off
inline int16_t Light_Off_Aborted[5] = {};       // latched until the next snapshot load
inline int16_t Gas_Flame[5] = {};
inline float Burner_Gas_Heat[5] = {};           // kW
inline int16_t Burner_Start_Permissive[5][16] = {}; // burner, condition 1..15
inline int16_t Burner_Start_Permitted[5] = {};
inline int16_t Firing_Mode[3] = {};             // 1 FO only, 2 DUAL, 3 GAS only
inline int16_t Firing_Mode_Selected[3] = {};    // chosen on the Burner Operation Panel
inline int16_t Burner_Auto_Mode[3] = {};
inline int16_t Burner_Auto_Permitted[3] = {};
inline float FO_Burner_Start_Timer[3] = {};     // s, second-burner conditions
inline float FO_Burner_Stop_Timer[3] = {};
inline float Gas_Burner_Start_Timer[3] = {};
inline float Gas_Burner_Stop_Timer[3] = {};

// ---- Nitrogen purges ----------------------------------------------------------------
inline int16_t Main_Line_Purge_Active = 0;
inline float Main_Line_Purge_Timer = 0;         // s
inline float Main_Line_Purge_Percent = 0;       // 0..100
inline int16_t Header_Purge_Active[3] = {};
inline float Header_Purge_Timer[3] = {};
inline float Header_Purge_Percent[3] = {};
inline int16_t Burner_Purge_Active[5] = {};
inline float Burner_Purge_Timer[5] = {};
inline float Burner_Purge_Percent[5] = {};
inline int16_t Main_Line_Purge_Permissive[11] = {}; // conditions 0..10
inline int16_t Main_Line_Purge_Permitted = 0;
inline int16_t Header_Purge_Permissive[16] = {};    // 0..7 boiler 1, 8..15 boiler 2
inline int16_t Header_Purge_Permitted[3] = {};
inline int16_t Burner_Purge_Permissive[5][9] = {};  // burner, condition 0..7 (8 spare)
inline int16_t Burner_Purge_Permitted[5] = {};
inline int16_t Main_Line_Purged = 0;
inline int16_t Header_Purged[3] = {};
inline int16_t Burner_Purged[5] = {};

// ---- Trips (causes latched) ---------------------------------------------------------
inline int16_t FG_Trip_Cause[11] = {};          // master fuel-gas trip causes 1..8
inline int16_t FG_Trip = 0;
inline int16_t Stbd_Gas_Trip_Cause[6] = {};     // causes 1..4, 3 the manual trip
inline int16_t Port_Gas_Trip_Cause[6] = {};
inline int16_t Boiler_Gas_Trip[3] = {};

// ---- Boil-off-gas flow controllers, one a boiler ------------------------------------
inline float BOG_Setpoint[3] = {};              // 0..1 (kg/s)
inline float BOG_Manual_Output[3] = {};         // 0..1
inline float BOG_PID_Input[3] = {};             // effective set point, 0..1
inline float BOG_PID_Last_PV[11] = {};          // last measurement x 100
inline float BOG_PID_Integral[11] = {};         // 0..100
inline int16_t BOG_Auto[11] = {};
inline float BOG_PID_Output[11] = {};           // 0..100 %
inline float BOG_Valve_Position[3] = {};        // 0..100 %
inline int16_t BOG_Auto_Shown[3] = {};          // AUTO as the faceplate last drew it

// ---- Gas detection and extraction fans (1, 2) ---------------------------------------
inline float Gas_Vent_LEL[3] = {};              // % LEL, vent-duct detectors
inline float Gas_Hood_LEL[3] = {};              // % LEL, boiler-hood detectors
inline float Gas_Leak_Setting[101] = {};        // 1..4: the four readings for the model
inline int16_t Gas_Vent_Alarm[3] = {};
inline int16_t Gas_Hood_Alarm[3] = {};
inline int16_t Gas_Vent_Trip[3] = {};
inline int16_t Gas_Hood_Trip[3] = {};
inline int16_t Vent_Fan_Running[3] = {};
inline int16_t Hood_Fan_Running[3] = {};

// ---- Steam dump ---------------------------------------------------------------------
inline int16_t Dump_Enabled = 0;
inline float Dump_Valve_Position[3] = {};       // %
inline float Dump_Steam_Flow[3] = {};           // kg/s

// ---- Scratch and spare values that the snapshot file carries ------------------------
inline float Interp_Slope = 0;                  // of the last linear interpolation
inline float Interp_Offset = 0;
inline float Node_Inflow_Sum = 0;               // of the last node stepped
inline float Node_Heat_Loss = 0;
inline int16_t BOP_Flash = 0;                   // blink of the Burner Operation Panel
inline int16_t Snap_Spare_Integer[101] = {};
inline int16_t Snap_Spare_Flag[101] = {};       // 1..12 stage the gas-detection flags
inline float Snap_Spare_Real = 0;
inline int16_t Snap_Spare_Bool = 0;

// The zero date-time, 1899-12-30 00:00:00, zone-less.
QDateTime LNG_Zero_Date();
// The same date and time digits as when, zone-less (a null one: the zero date).
QDateTime LNG_Zoneless(const QDateTime &when);

// Every value of the store back to zero (date-times to the zero date), as at
// program start.
void Reset_LNG_Store();
