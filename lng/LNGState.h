#pragma once
// State of the in-program LNG cargo and boil-off-gas plant that the rest of
// the system reads and writes: the core's model cycle, the network's LNG
// blocks, the alarm overlay, the overview and the pop-up controls. Bounds are
// inclusive (an array "0 to 100" has 101 elements). Flags are the program's
// own: int16_t, -1 true and 0 false.
#include <QDateTime>
#include <cstdint>

// ---- Valves and compressors ---------------------------------------------------
inline int16_t LNG_Valve_State[101] = {};    // 0 closed, 1 opening, 2 closing, 3 open
inline float LNG_Valve_Travel[101] = {};     // 0 closed .. 2.0 fully open
inline int16_t LNG_Valve_Open_Cmd[101] = {};
inline int16_t LNG_Valve_Close_Cmd[101] = {};
inline int16_t LD_State[3] = {};             // 0 stopped, 1 auto-started, 2 standby, 3 running
inline int16_t LD_LP_Trip[3] = {};
inline int16_t LD_HP_Trip[3] = {};

// ---- Gas nodes, demands and flows -----------------------------------------------
inline float Gas_Node_Pressure[11] = {};     // kPa absolute, nodes 1..6
inline float Gas_Node_Temp[11] = {};         // degrees C
inline double Atmos_Pressure = 101.325;      // kPa
inline float Vaporiser_Demand = 0;           // 0..100
inline float Heater_Demand = 0;              // 0..100
inline float Gas_Flow[21] = {};              // kg/s; 4 and 5 go to the boiler headers
inline float Burner_Gas_Heat[5] = {};        // burners 1..4
inline float Dump_Steam_Flow[3] = {};

// ---- Purges and flow control ------------------------------------------------------
inline float Header_Purge_Percent[3] = {};   // headers 1, 2
inline float Burner_Purge_Percent[5] = {};   // burners 1..4
inline float Header_Purge_Timer[3] = {};     // seconds into the header purge
inline float BOG_Valve_Position[3] = {};     // percent, boilers 1, 2
inline float BOG_Setpoint[3] = {};           // 0..1
inline float BOG_Manual_Output[3] = {};      // 0..1
inline int16_t BOG_Auto[11] = {};            // 1, 2 used

// ---- Gas detection ------------------------------------------------------------------
inline float Gas_Vent_LEL[3] = {};           // % LEL, vent-duct detectors 1, 2
inline float Gas_Hood_LEL[3] = {};           // % LEL, boiler-hood detectors 1, 2
inline float Gas_Leak_Setting[101] = {};     // 1..4 mirror the four readings
inline int16_t Gas_Vent_Trip[3] = {};        // reading above 50 % LEL
inline int16_t Gas_Hood_Trip[3] = {};
inline int16_t Gas_Vent_Alarm[3] = {};       // reading above 30 % LEL
inline int16_t Gas_Hood_Alarm[3] = {};
inline int16_t Vent_Fan_Running[3] = {};
inline int16_t Hood_Fan_Running[3] = {};
inline float Dump_Valve_Position[3] = {};    // percent

// ---- Trips ----------------------------------------------------------------------------
inline int16_t FG_Trip_Cause[11] = {};       // 1..8 used, latched
inline int16_t FG_Trip = 0;                  // master fuel-gas trip
inline int16_t Stbd_Gas_Trip_Cause[6] = {};  // 1..4 used, 3 the manual trip
inline int16_t Port_Gas_Trip_Cause[6] = {};
inline int16_t Boiler_Gas_Trip[3] = {};      // 1 starboard, 2 port

// ---- Burners ----------------------------------------------------------------------------
inline int16_t Burner_Gas_Start[5] = {};
inline int16_t Gas_Flame[5] = {};            // 1, 2 starboard; 3, 4 port

// ---- Purge sequences and permissives -----------------------------------------------------
inline int16_t Main_Line_Purge_Active = 0;
inline int16_t Header_Purge_Active[3] = {};
inline int16_t Burner_Purge_Active[5] = {};
inline int16_t Main_Line_Purged = 0;
inline int16_t Header_Purged[3] = {};
inline int16_t Burner_Purged[5] = {};
inline int16_t Main_Line_Purge_Permissive[11] = {};     // conditions 0..10
inline int16_t Header_Purge_Permissive[16] = {};        // conditions 0..15
inline int16_t Burner_Purge_Permissive[5][8] = {};      // burner 1..4, condition 0..7
inline int16_t Burner_Start_Permissive[5][16] = {};     // burner 1..4, condition 1..15
inline int16_t Main_Line_Purge_Permitted = 0;
inline int16_t Header_Purge_Permitted[3] = {};
inline int16_t Burner_Purge_Permitted[5] = {};
inline int16_t Burner_Start_Permitted[5] = {};
inline int16_t Burner_Auto_Permitted[3] = {};

// ---- Firing mode ---------------------------------------------------------------------------
inline int16_t Burner_Auto_Mode[3] = {};
inline int16_t Firing_Mode[3] = {};          // 1 fuel oil only, 2 dual, 3 gas only
inline int16_t Firing_Mode_Selected[3] = {};

// ---- Times ------------------------------------------------------------------------------------
inline QDateTime Sim_Date_Time;
inline QDateTime Sail_Date_Time;
