/*
 * Models one boiler with its superheater, turbine path and shaft as a single explicit time step.
 * The cold start fills the shared bench arrays and sets the run flag; each tick then works from
 * drum to superheater to turbine to shaft and hands back texts and colours instead of touching a
 * window. The order inside the tick matters, because several steps read values that the previous
 * tick left behind: drum steam pressure, main steam flow and the outlet temperature that drives
 * the attemperator. A tick that finds the bench halted or without volume or resistance computes
 * nothing and returns only the valve flags.
 */
#include "Bench_Model.h"

#include "VB.h"


namespace {

const QString Deg = QString(QChar(176));

// Takes a plain literal as the mask, so the many display lines below stay short.
QString F(float v, const char *mask)
{
    return Format(v, QLatin1String(mask));
}

} // namespace

// Sets thermal state, resistances and gas constants, but not the burner, the valve positions or
// shaft_rpm, which keep what the bench last held.
void Bench_Model::Single_Boiler_Cold_Start()
{
    T_ambient = 20;                                   // 1
    P_ambient = 1.013f;
    R_HP[1] = 1.8333f;                                // 2
    R_HP[2] = 0.5812f;
    R_LP[1] = 0.1389f;
    R_LP[2] = 0.02137f;
    R_bleed11 = 11.44f;
    R_bleed12 = 2.32f;
    R_bleed13 = 0.47f;
    // Reduces the turbine path from the condenser end upwards: each bleed resistance is put in
    // parallel with all that lies downstream of it, then the next stage is added in series. Each
    // line needs the one before. With these figures R_Node13 is about 0.0204, R_Node12 0.149,
    // R_Node11 0.686 and R_Node10 2.52.
    R_Node13 = R_LP[2] * 0.47f / (R_LP[2] + 0.47f); // 3
    R_Path12 = R_Node13 + R_LP[1];
    R_Node12 = R_Path12 * 2.32f / (R_Path12 + 2.32f);
    R_Path11 = R_Node12 + R_HP[2];
    R_Node11 = R_Path11 * 11.44f / (R_Path11 + 11.44f);
    R_Node10 = R_Node11 + R_HP[1];
    R_air = 0.2871f;                                  // 4
    R_steam = 0.4615f;
    Mwater[1] = 10000;                                // 5
    Msteam[1] = 0.0001f;
    Psteam[1] = 0.0001f;
    for (int n = 1; n <= 10; ++n) {                     // 6
        Fsteam[n] = 0;
        Psteam[n] = 0.0001f;
        Twater[n] = 20;
        Tsteam[n] = 20;
        Tsteel[n] = 20;
        Qheat[n] = 0;
        Qloss[n] = 0;
        Fwater[n] = 0;
    }
    // Back pressure in bar at the far end of the path. The tick only reads it, so it stays the
    // fixed reference for the pressure differences and the drum outflow.
    Psteam[14] = 0.05f;                               // 7
    for (int b = 1; b <= 2; ++b) {                      // 8
        Tair[b] = 20;
        Vdrum[b] = 10;
        // Ideal gas law in kPa, so the drum starts full of air at one atmosphere: 10 * 101.3 /
        // (293.15 * 0.2871) gives about 12.04 kg. R_air and Tair must be set before this line.
        Mair[b] = float(Vdrum[b] * 101.3 / ((Tair[b] + 273.15) * R_air));
    }
    // In bar, close to the saturation pressure of water at the 20 degC used for the start.
    Psat_Work = 0.02337f;                             // 9
    Cp_water = 4.2f;
    Cp_metal = 4.2f;
    Cp_vapour = 2.2f;
    // Any non-zero value lets the tick pass its first test; 0 is the halted state.
    Bench_Running = -1;                               // 10 (the window enables its timer)
}

Single_Boiler_Display Bench_Model::Single_Boiler_Tick(const Single_Boiler_Inputs &in)
{
    Single_Boiler_Display d;
    // Called on both ways out, so the valve symbols follow a click even while the model stands
    // still.
    auto flags = [&] {                                  // 29
        d.Valve_Open[0] = Bench_Valve_Open[0] == 1;
        d.Valve_Open[1] = Bench_Valve_Open[1] == 1;
    };
    // Vdrum[1] is a divisor in the gas laws, and R_Node10 is the fixed part of the path resistance
    // that divides the flows. Both get their values in the cold start.
    if (Bench_Running == 0 || Vdrum[1] == 0 || R_Node10 == 0) {
        flags();
        return d;
    }
    d.Shown = true;
    // Stores the name as a bare pointer, so callers must pass string literals or other text that
    // outlives the display.
    auto caption = [&d](const char *name, int16_t index, const QString &text) {
        d.Captions.append({name, index, text});
    };

    // 1. Drum gases.
    Pair[1] = float(R_air * Mair[1] * (Tair[1] + 273.15) / Vdrum[1]);
    // The gas law gives kPa; the factor 0.01 turns it into bar. The pressure was taken with the
    // air temperature of the last tick, since Tair follows the steam only on the next line.
    Pair[1] = float(Pair[1] * 0.01);
    Tair[1] = Tsteam[1];
    // Sum of the partial pressures of steam and air. Psteam[1] was worked out near the end of the
    // previous tick.
    Pdrum[1] = Psteam[1] + Pair[1];
    // 2. Losses to the surroundings.
    const struct {
        int n;
        float k;
    } losses[] = {{1, 19.0f}, {2, 2.702f}, {3, 2.702f}, {5, 1.2f}};
    // Loss in proportion to the steel's excess over ambient: node 1 at 520 degC with 20 degC
    // around it loses 500 * 19 = 9500. Below ambient the sign turns and the steel gains heat.
    for (const auto &l : losses)
        Qloss[l.n] = (Tsteel[l.n] - T_ambient) * l.k;
    // Node 5 gets no heat from the firing, so its loss is its whole heat input, whether the burner
    // is on or off.
    Qheat[5] = -Qloss[5];
    // 3. Gas-side heat.
    if (Burner_On[1] != 0) {
        // The bar runs to 20000, so full firing gives 19000 to node 1, about 3592 to node 2 and
        // 3295 to node 3. These values replace the loss terms, which are used only when the burner
        // is off.
        const float f = float(in.Firing);
        Qheat[1] = float(f * 19000 / 20000.0);
        Qheat[2] = float(f * 3295 * 1.09 / 20000);
        Qheat[3] = float(f * 3295 / 20000.0);
    } else {
        for (int n = 1; n <= 3; ++n)
            Qheat[n] = -Qloss[n];
    }
    // 4. Feed water.
    if (in.Feed_Pump) {
        // Running feed enters 2 degrees below the drum water, so it follows the drum's
        // temperature; a stopped pump resets the feed to 20 degC and no flow.
        Fwater[10] = 12.0f;
        Twater[10] = Twater[1] - 2;
    } else {
        Fwater[10] = 0;
        Twater[10] = 20;
    }
    // 5. The drum.
    Drum_Node_Step(Pdrum[1], Tsteam[4], Qheat[4], Mwater[1], 10000, Twater[1],
                     Fwater[10], Twater[10], Msteam[1], 60, Tsteam[1], 10000, Tsteel[1],
                     Qheat[1], 1, 1, 100, Fevap[1], Hsteam[1], qDry[1]);
    // 6.
    for (int n = 1; n <= 5; ++n)
        d.List1 << QStringLiteral("Tsteam(%1) = ").arg(n) + F(Tsteam[n], "##0.0") + Deg +
                       QStringLiteral("C  ") + F(Hsteam[n], "###0") + QStringLiteral(" kJ/kg");
    // 7. The superheater at the drum's pressure while the stop valve is open.
    if (Bench_Valve_Open[1] == 1) {
        // With the stop valve shut the loop is skipped and nodes 2 to 5 keep the pressure they
        // last had.
        for (int n = 2; n <= 5; ++n)
            Psteam[n] = Pdrum[1];
    }
    // 8. Primary superheater.
    Steam_Node_Step(Psteam[2], Tsteam[1], Fsteam[1], 10, Tsteam[2], 500, Tsteel[2],
                      Qheat[2], 3.702f, Hsteam[2], qDry[2]);
    // 9. List2 is cleared and stays empty.
    // 10., 11. Attemperator demand and valve.
    const float T = Tsteam[5];
    // Proportional band from 506 to 514 degC: at 510 the demand is 4 / 8 * 100 = 50 %. The
    // temperature is the one mixed in the last tick, as node 5 is stepped further down.
    if (T < 506)
        Attemp_Demand[1] = 0;
    else if (T > 514)
        Attemp_Demand[1] = 100;
    else
        Attemp_Demand[1] = (T - 506) / 8 * 100;
    // The valve lags its demand, moving at a fifth of the remaining gap: demand 50 and position 0
    // give a rate of 10, which shrinks as the gap closes.
    Bench_Rate = (Attemp_Demand[1] - V_attemp_pos[1]) * 0.2f;
    Euler(V_attemp_pos[1], Bench_Rate);
    // 12. Flow split.
    Fsteam[2] = V_attemp_pos[1] * Fsteam[1] * 0.01f;
    // Taking the remainder keeps the two branches equal to the total. At position 25 and a flow of
    // 8, the coil takes 2 and the secondary superheater 6.
    Fsteam[3] = Fsteam[1] - Fsteam[2];
    // 13. - 15. Secondary superheater, attemperator coil, outlet.
    Steam_Node_Step(Psteam[3], Tsteam[2], Fsteam[3], 10, Tsteam[3], 500, Tsteel[3],
                      Qheat[3], 3.702f, Hsteam[3], qDry[3]);
    // The drum step received Qheat[4] with the other sign, so heat gained on one side of the coil
    // is lost on the other.
    const float coil = -Qheat[4];
    Steam_Node_Step(Psteam[4], Tsteam[2], Fsteam[2], 10, Tsteam[4], 500, Tsteel[4],
                      coil, 3.702f, Hsteam[4], qDry[4]);
    // The two branches meet again here. Both must have been stepped first, since their new
    // temperatures and flows are the inputs.
    Mixing_Node_Step(Psteam[5], Tsteam[4], Fsteam[2], Tsteam[3], Fsteam[3], 10,
                       Tsteam[5], 500, Tsteel[5], Qheat[5], 3.702f, Hsteam[5], qDry[5]);
    // 16.
    d.List3 << QStringLiteral("Psteam(3) = ") + F(Psteam[3], "##0.00")
            << QStringLiteral("Tsteel(3) = ") + F(Tsteel[3], "##0.0")
            << QStringLiteral("Qsteel(3) = ") + F(Qheat[3], "#####0")
            << QStringLiteral("Hsteam(3) = ") + F(Hsteam[3], "####0")
            << QStringLiteral("Fsteam(2) = ") + F(Fsteam[2], "####0.0")
            << QStringLiteral("Fsteam(3) = ") + F(Fsteam[3], "####0.0")
            << QStringLiteral("Vattemp_pos(1) = ") + F(V_attemp_pos[1], "####0.0");
    caption("Q_steel", 1, QStringLiteral("Qsteel(1)  = ") + F(Qheat[1], "##0") + QStringLiteral(" kW"));
    caption("Q_steel", 2, QStringLiteral("Qsteel(2)  = ") + F(Qheat[2], "##0") + QStringLiteral(" kW"));
    caption("q_dry", 1, QStringLiteral("qDry(1)  = ") + F(qDry[1], "##0.00"));
    caption("q_dry", 2, QStringLiteral("qDry(2)  = ") + F(qDry[2], "##0.00"));
    // 17. Ahead-valve symbol.
    d.Ahead_Valve_Colour = RGB(0, int(Round_Half_Even(double(V_ahead_pos * 2.5f))), 0);
    // 18. - 20. The path's resistance and pressure difference.
    if (V_ahead_pos == 100)
        R_Ahead = 1e-7f;
    else
        R_Ahead = float(1 / (double(V_ahead_pos) + 1e-7));
    // The steam crosses the ahead valve with its enthalpy unchanged; only its pressure falls.
    Hsteam[6] = Hsteam[5];
    dP_Total = Psteam[1] - Psteam[14];
    // The valve sits in series with the path. At position 0 its resistance is 1e7, which swamps
    // the path's 2.52 and all but stops the flow; at 50 it is 0.02 and hardly counts.
    R_Total = R_Node10 + R_Ahead;
    // 21. Path pressures.
    Psteam[13] = dP_Total * R_LP[2] / R_Total + Psteam[14];
    // Each pressure is the share of the total drop across the resistances downstream of the point,
    // plus the condenser pressure. With dP_Total 40 and R_Total 2.52, node 13 stands at about 0.39
    // bar, node 12 at 2.59 and node 11 at 11.8.
    Psteam[12] = (R_LP[2] + R_LP[1]) * dP_Total / R_Total + Psteam[14];
    Psteam[11] = (R_LP[2] + R_LP[1] + R_HP[2]) * dP_Total / R_Total + Psteam[14];
    Psteam[6] = R_Node10 * dP_Total / R_Total + Psteam[14];
    // 22. Three stages at efficiency 1 with the one boiler's doubled flow.
    T_effic = 1;
    const float flow = 2 * Fsteam[1];
    // The stages must run in this order, because the outlet enthalpy of one is the inlet enthalpy
    // of the next.
    Turbine_Stage_Step(Psteam[6], Psteam[11], 16.03f, flow, Hsteam[6], Hsteam[11],
                         Torque_HP[1], Power_HP[1], Tsteam[11], qDry[11]);
    Turbine_Stage_Step(Psteam[11], Psteam[12], 40.03f, flow, Hsteam[11], Hsteam[12],
                         Torque_HP[2], Power_HP[2], Tsteam[12], qDry[12]);
    Turbine_Stage_Step(Psteam[12], Psteam[13], 155.75f, flow, Hsteam[12], Hsteam[13],
                         Torque_LP[1], Power_LP[1], Tsteam[13], qDry[13]);
    // 23. Shaft, its load growing with the cube of the speed.
    Torque_Total = Torque_HP[2] + Torque_HP[1] + Torque_LP[1] + Torque_LP[2];
    // At 100 rpm the load is 1e6 * 2.1368 * 0.001 = 2136.8, and at 200 rpm eight times that. Shaft
    // speed settles where this equals the summed stage torque.
    TQ_shaft_load = float(shaft_rpm * shaft_rpm * shaft_rpm * 2.1368 * 0.001);
    Shaft_Accel = (Torque_Total - TQ_shaft_load) / 4000;
    Euler(shaft_rpm, Shaft_Accel);
    // 24.
    d.List4 << QStringLiteral("Psteam(6) = ") + F(Psteam[6], "##0.00") + QStringLiteral(" Bar")
            << QStringLiteral("psteam(11) = ") + F(Psteam[11], "##0.00") + QStringLiteral(" Bar")
            << QStringLiteral("Hsteam(6) = ") + F(Hsteam[6], "##0.00") + QStringLiteral(" kJ/kg")
            << QStringLiteral("hsteam(11) = ") + F(Hsteam[11], "##0.00") + QStringLiteral(" kJ/kg")
            << QStringLiteral("Torque_HP(1) = ") + F(Torque_HP[1], "##0.0") + QStringLiteral(" kNm")
            << QStringLiteral("Power_HP(1) = ") + F(Power_HP[1], "##0.0") + QStringLiteral(" kW")
            << QStringLiteral("tsteam(11) = ") + F(Tsteam[11], "##0.0") + Deg + QStringLiteral("C")
            << QStringLiteral(" ")
            << QStringLiteral("TQ_shaft_load = ") + F(TQ_shaft_load, "##0.0") + QStringLiteral(" kNm")
            << QStringLiteral("shaft_rpm = ") + F(shaft_rpm, "##0.0") + QStringLiteral(" rpm");
    // 25. Drum steam pressure.
    Psteam[1] = float(R_steam * Msteam[1] * (Tsteam[1] + 273.15) / Vdrum[1]);
    // From kPa to bar, as for the air. The new value already drives the outflow below, while the
    // path pressures above used the old one.
    Psteam[1] = float(Psteam[1] * 0.01);
    // 26. Drum outflows: the pump's, replaced by the valve's while the stop
    // valve is open and the drum above the condenser.
    Fair_Out = 0;
    Fsteam_Out = 0;
    d.Fout_pump = 0;
    d.Fout1 = 0;
    // Cleared each tick, so a shut stop valve leaves no flow for the superheater in the next one.
    Fsteam[1] = 0;
    if (in.Extraction_Pump) {
        // The pump takes a fifth of the air and of the steam per second, so its draw fades as the
        // drum empties: 12 kg of air gives 2.4 kg/s.
        Fair_Out = 0.2f * Mair[1];
        Fsteam_Out = 0.2f * Msteam[1];
        d.Fout_pump = Fsteam_Out + Fair_Out;
    }
    // Overwrites the pump's outflows instead of adding to them, while Fout_pump keeps the pump's
    // figure for the display.
    if (Bench_Valve_Open[1] == 1 && Pdrum[1] - Psteam[14] > 0) {
        Fair_Out = (Pair[1] - Psteam[14]) / R_Total;
        Fsteam_Out = (Psteam[1] - Psteam[14]) / R_Total;
        // Read by the next tick's flow split and turbine stages, which have already run in this
        // one.
        Fsteam[1] = Fsteam_Out + Fair_Out;
    }
    // 27.
    Euler(Mair[1], -Fair_Out);
    // Outflows go in as negative rates, after both flows have been settled from the same starting
    // masses.
    Euler(Msteam[1], -Fsteam_Out);
    // 28. The remaining labels.
    caption("V_pos", -1, QStringLiteral("V_ahead_pos = ") + F(V_ahead_pos, "##0.0") + QStringLiteral(" %"));
    caption("F_out1", -1, QStringLiteral("Fout1 = ") + F(d.Fout1, "##0.0000") + QStringLiteral(" kg/sec"));
    caption("F_out2", -1, QStringLiteral("Fsteam(1) = ") + F(Fsteam[1], "##0.0000") + QStringLiteral(" kg/sec"));
    caption("F_out_pump", -1, QStringLiteral("Fout_pump = ") + F(d.Fout_pump, "##0.0000") + QStringLiteral(" kg/sec"));
    caption("T_amb", -1, QStringLiteral("Tamb = ") + F(T_ambient, "##0.0") + Deg + QStringLiteral("C"));
    caption("P_amb", -1, QStringLiteral("Pamb = ") + F(P_ambient, "##0.000") + QStringLiteral(" Bar"));
    caption("M_water", -1, QStringLiteral("Mwater(1) = ") + F(Mwater[1], "##0.000") + QStringLiteral(" kg"));
    caption("T_water", -1, QStringLiteral("Twater(1) = ") + F(Twater[1], "##0.000") + Deg + QStringLiteral("C"));
    caption("P_sat", -1, QStringLiteral("Psat = ") + F(Psat_Work, "##0.00") + QStringLiteral(" Bar"));
    caption("T_sat", -1, QStringLiteral("Tsat = ") + F(Tsat_Work, "##0.0") + Deg + QStringLiteral("C"));
    caption("M_steam", 1, QStringLiteral("Msteam(1) = ") + F(Msteam[1], "##0.000") + QStringLiteral(" kg"));
    caption("P_steam", 1, QStringLiteral("Psteam(1) = ") + F(Psteam[1], "##0.00") + QStringLiteral(" Bar"));
    caption("T_steam", 1, QStringLiteral("Tsteam(1) = ") + F(Tsteam[1], "##0.0") + Deg + QStringLiteral("C"));
    caption("M_air", -1, QStringLiteral("Mair(1) = ") + F(Mair[1], "##0.000") + QStringLiteral(" kg"));
    caption("P_air", -1, QStringLiteral("Pair(1) = ") + F(Pair[1], "##0.00") + QStringLiteral(" Bar"));
    caption("T_air", -1, QStringLiteral("Tair(1) = ") + F(Tair[1], "##0.0") + Deg + QStringLiteral("C"));
    caption("T_steel", 1, QStringLiteral("Tsteel(1) = ") + F(Tsteel[1], "##0.0") + Deg + QStringLiteral("C"));
    caption("P_actual", -1, QStringLiteral("Pactual(1) = ") + F(Pdrum[1], "##0.00") + QStringLiteral(" Bar"));
    caption("F_evap", -1, QStringLiteral("Fevap(1) = ") + F(Fevap[1], "##0.0000") + QStringLiteral(" kg/sec"));
    caption("h_f", -1, QStringLiteral("hf = ") + F(Bench_hf, "####0") + QStringLiteral(" kJ/kg"));
    caption("h_fg", -1, QStringLiteral("hfg = ") + F(Bench_hfg, "####0") + QStringLiteral(" kJ/kg"));
    caption("h_g", -1, QStringLiteral("hg = ") + F(Bench_hg, "####0") + QStringLiteral(" kJ/kg"));
    caption("H_steam", 1, QStringLiteral("Hsteam(1)  = ") + F(Hsteam[1], "####0") + QStringLiteral(" kJ/kg"));
    flags();                                            // 29
    return d;
}

QString Single_Text(float value)
{
    // The fewest significant digits, up to a Single's seven, whose text
    // reads back as the same Single.
    QString text;
    // For 2.5 one digit does not read back as the same value, so the second pass returns "2.5". If
    // no text up to seven digits reads back, the seven-digit one is returned.
    for (int digits = 1; digits <= 7; ++digits) {
        text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            break;
    }
    return text;
}
