/*
 * Brings the plant store back to its state at program start and supplies the zone-less date-times
 * that the store and the snapshot file share. The reset clears the numbers group by group as raw
 * bytes and sets the two date-times separately through LNG_Zero_Date.
 */
#include "LNGState.h"

#include <cstring>
#include <type_traits>

namespace {

template <typename... Values>
void Zero(Values &...values)
{
    // Clearing raw bytes suits plain data only; the check keeps a QDateTime out of the lists at
    // compile time. Arrays arrive by reference, so sizeof covers all their elements and not a
    // pointer.
    static_assert((std::is_trivially_copyable_v<Values> && ...));
    // All-zero bits are 0 for the integers and +0.0 for the reals.
    (std::memset(&values, 0, sizeof values), ...);
}

} // namespace

QDateTime LNG_Zero_Date()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

QDateTime LNG_Zoneless(const QDateTime &when)
{
    if (!when.isValid())
        return LNG_Zero_Date();
    if (when.timeSpec() == Qt::UTC)
        return when;
    // Relabels the digits and converts nothing: 14:00 local time becomes 14:00 UTC in whatever
    // zone, where toUTC() would shift the hour.
    return QDateTime(when.date(), when.time(), Qt::UTC);
}

// The lists are kept by hand, so a new variable of the store needs an entry here to be cleared.
// FO_Flame is left alone because it belongs to the plant arrays.
void Reset_LNG_Store()
{
    Zero(LNG_Time_Step, LNG_Loop_Count, Fast_Time_Mode, Sim_Clock_Accumulator, Ambient_Temp,
         Atmos_Pressure, LNG_Cp, Vapour_Cp, Latent_Heat, Gas_Constant);
    Sim_Date_Time = LNG_Zero_Date();
    Sail_Date_Time = LNG_Zero_Date();

    // Zero here means cleared, not a plant at rest: Tank_Vapour_Temp and Tank_Vapour_Temp_K both
    // become 0, although the two scales differ by 273.2.
    Zero(Tank_Liquid_Temp, Tank_Liquid_Mass, Tank_SVP, Tank_Heat_In, Tank_Boil_Off_Heat,
         Tank_Vapour_Density, Tank_Vapour_Volume, Tank_Pressure_Pa, Tank_Pressure,
         Tank_Vapour_Mass, Tank_Vapour_Temp_K, Tank_Vapour_Temp, Tank_Boil_Off,
         Tank_Header_Flow, Tank_Vent_Flow, Tank_Header_Flow_Total, Tank_Level_Percent);

    Zero(Gas_Node_Volume, Gas_Node_Pressure, Gas_Node_Pressure_Pa, Gas_Node_Mass,
         Gas_Node_Temp_K, Gas_Node_Temp, Gas_Node_Heat, Gas_Flow);

    Zero(LD_State, LD_LP_Trip, LD_HP_Trip, LD_Factor, LD_Power, Vaporiser_Demand,
         Heater_Demand, Heater_Duty);

    // State 0 with travel 0 is a closed valve, and the fully-open flags go to 0 along with it, so
    // the two agree before a model step has run.
    Zero(LNG_Valve_State, LNG_Valve_Open_Cmd, LNG_Valve_Close_Cmd, LNG_Valve_Travel,
         Master_Gas_Valve_Open, FG_Emergency_Valve_Open, Header_N2_Valve_Open,
         Header_Vent_Valve_Open, N2_Supply_Valve_Open, Burner_N2_Valve_Open,
         Burner_Shutoff_Valve_Open, Burner_Gas_Valve_Open);

    Zero(Burner_Gas_Start, Light_Off_Timer, Light_Off_Aborted, Gas_Flame, Burner_Gas_Heat,
         Burner_Start_Permissive, Burner_Start_Permitted, Firing_Mode, Firing_Mode_Selected,
         Burner_Auto_Mode, Burner_Auto_Permitted, FO_Burner_Start_Timer, FO_Burner_Stop_Timer,
         Gas_Burner_Start_Timer, Gas_Burner_Stop_Timer);

    Zero(Main_Line_Purge_Active, Main_Line_Purge_Timer, Main_Line_Purge_Percent,
         Header_Purge_Active, Header_Purge_Timer, Header_Purge_Percent, Burner_Purge_Active,
         Burner_Purge_Timer, Burner_Purge_Percent, Main_Line_Purge_Permissive,
         Main_Line_Purge_Permitted, Header_Purge_Permissive, Header_Purge_Permitted,
         Burner_Purge_Permissive, Burner_Purge_Permitted, Main_Line_Purged, Header_Purged,
         Burner_Purged);

    Zero(FG_Trip_Cause, FG_Trip, Stbd_Gas_Trip_Cause, Port_Gas_Trip_Cause, Boiler_Gas_Trip);

    Zero(BOG_Setpoint, BOG_Manual_Output, BOG_PID_Input, BOG_PID_Last_PV, BOG_PID_Integral,
         BOG_Auto, BOG_PID_Output, BOG_Valve_Position, BOG_Auto_Shown);

    Zero(Gas_Vent_LEL, Gas_Hood_LEL, Gas_Leak_Setting, Gas_Vent_Alarm, Gas_Hood_Alarm,
         Gas_Vent_Trip, Gas_Hood_Trip, Vent_Fan_Running, Hood_Fan_Running);

    Zero(Dump_Enabled, Dump_Valve_Position, Dump_Steam_Flow);

    Zero(Interp_Slope, Interp_Offset, Node_Inflow_Sum, Node_Heat_Loss, BOP_Flash,
         Snap_Spare_Integer, Snap_Spare_Flag, Snap_Spare_Real, Snap_Spare_Bool);
}
