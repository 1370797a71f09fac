#include "Single_Boiler.h"

#include "VB.h"


namespace {

const QString Deg = QString(QChar(176));

QString F(float v, const char *mask)
{
    return Format(v, QLatin1String(mask));
}

} // namespace

void Single_Boiler_Cold_Start(Bench_Model &m)
{
    m.T_ambient = 20;                                   // 1
    P_ambient = 1.013f;
    m.R_HP[1] = 1.8333f;                                // 2
    m.R_HP[2] = 0.5812f;
    m.R_LP[1] = 0.1389f;
    m.R_LP[2] = 0.02137f;
    m.R_bleed11 = 11.44f;
    m.R_bleed12 = 2.32f;
    m.R_bleed13 = 0.47f;
    m.R_Node13 = m.R_LP[2] * 0.47f / (m.R_LP[2] + 0.47f); // 3
    m.R_Path12 = m.R_Node13 + m.R_LP[1];
    m.R_Node12 = m.R_Path12 * 2.32f / (m.R_Path12 + 2.32f);
    m.R_Path11 = m.R_Node12 + m.R_HP[2];
    m.R_Node11 = m.R_Path11 * 11.44f / (m.R_Path11 + 11.44f);
    m.R_Node10 = m.R_Node11 + m.R_HP[1];
    m.R_air = 0.2871f;                                  // 4
    m.R_steam = 0.4615f;
    m.Mwater[1] = 10000;                                // 5
    m.Msteam[1] = 0.0001f;
    m.Psteam[1] = 0.0001f;
    for (int n = 1; n <= 10; ++n) {                     // 6
        m.Fsteam[n] = 0;
        m.Psteam[n] = 0.0001f;
        m.Twater[n] = 20;
        m.Tsteam[n] = 20;
        m.Tsteel[n] = 20;
        m.Qheat[n] = 0;
        m.Qloss[n] = 0;
        m.Fwater[n] = 0;
    }
    m.Psteam[14] = 0.05f;                               // 7
    for (int b = 1; b <= 2; ++b) {                      // 8
        m.Tair[b] = 20;
        m.Vdrum[b] = 10;
        m.Mair[b] = float(m.Vdrum[b] * 101.3 / ((m.Tair[b] + 273.15) * m.R_air));
    }
    m.Psat_Work = 0.02337f;                             // 9
    m.Cp_water = 4.2f;
    m.Cp_metal = 4.2f;
    m.Cp_vapour = 2.2f;
    m.Bench_Running = -1;                               // 10 (the window enables its timer)
}

Single_Boiler_Display Single_Boiler_Tick(Bench_Model &m, const Single_Boiler_Inputs &in)
{
    Single_Boiler_Display d;
    auto flags = [&] {                                  // 29
        d.Valve_Open[0] = m.Bench_Valve_Open[0] == 1;
        d.Valve_Open[1] = m.Bench_Valve_Open[1] == 1;
    };
    if (m.Bench_Running == 0 || m.Vdrum[1] == 0 || m.R_Node10 == 0) {
        flags();
        return d;
    }
    d.Shown = true;
    auto caption = [&d](const char *name, int16_t index, const QString &text) {
        d.Captions.append({name, index, text});
    };

    // 1. Drum gases.
    m.Pair[1] = float(m.R_air * m.Mair[1] * (m.Tair[1] + 273.15) / m.Vdrum[1]);
    m.Pair[1] = float(m.Pair[1] * 0.01);
    m.Tair[1] = m.Tsteam[1];
    m.Pdrum[1] = m.Psteam[1] + m.Pair[1];
    // 2. Losses to the surroundings.
    const struct {
        int n;
        float k;
    } losses[] = {{1, 19.0f}, {2, 2.702f}, {3, 2.702f}, {5, 1.2f}};
    for (const auto &l : losses)
        m.Qloss[l.n] = (m.Tsteel[l.n] - m.T_ambient) * l.k;
    m.Qheat[5] = -m.Qloss[5];
    // 3. Gas-side heat.
    if (m.Burner_On[1] != 0) {
        const float f = float(in.Firing);
        m.Qheat[1] = float(f * 19000 / 20000.0);
        m.Qheat[2] = float(f * 3295 * 1.09 / 20000);
        m.Qheat[3] = float(f * 3295 / 20000.0);
    } else {
        for (int n = 1; n <= 3; ++n)
            m.Qheat[n] = -m.Qloss[n];
    }
    // 4. Feed water.
    if (in.Feed_Pump) {
        m.Fwater[10] = 12.0f;
        m.Twater[10] = m.Twater[1] - 2;
    } else {
        m.Fwater[10] = 0;
        m.Twater[10] = 20;
    }
    // 5. The drum.
    m.Drum_Node_Step(m.Pdrum[1], m.Tsteam[4], m.Qheat[4], m.Mwater[1], 10000, m.Twater[1],
                     m.Fwater[10], m.Twater[10], m.Msteam[1], 60, m.Tsteam[1], 10000, m.Tsteel[1],
                     m.Qheat[1], 1, 1, 100, m.Fevap[1], m.Hsteam[1], m.qDry[1]);
    // 6.
    for (int n = 1; n <= 5; ++n)
        d.List1 << QStringLiteral("Tsteam(%1) = ").arg(n) + F(m.Tsteam[n], "##0.0") + Deg +
                       QStringLiteral("C  ") + F(m.Hsteam[n], "###0") + QStringLiteral(" kJ/kg");
    // 7. The superheater at the drum's pressure while the stop valve is open.
    if (m.Bench_Valve_Open[1] == 1) {
        for (int n = 2; n <= 5; ++n)
            m.Psteam[n] = m.Pdrum[1];
    }
    // 8. Primary superheater.
    m.Steam_Node_Step(m.Psteam[2], m.Tsteam[1], m.Fsteam[1], 10, m.Tsteam[2], 500, m.Tsteel[2],
                      m.Qheat[2], 3.702f, m.Hsteam[2], m.qDry[2]);
    // 9. List2 is cleared and stays empty.
    // 10., 11. Attemperator demand and valve.
    const float T = m.Tsteam[5];
    if (T < 506)
        m.Attemp_Demand[1] = 0;
    else if (T > 514)
        m.Attemp_Demand[1] = 100;
    else
        m.Attemp_Demand[1] = (T - 506) / 8 * 100;
    m.Bench_Rate = (m.Attemp_Demand[1] - m.V_attemp_pos[1]) * 0.2f;
    m.Euler(m.V_attemp_pos[1], m.Bench_Rate);
    // 12. Flow split.
    m.Fsteam[2] = m.V_attemp_pos[1] * m.Fsteam[1] * 0.01f;
    m.Fsteam[3] = m.Fsteam[1] - m.Fsteam[2];
    // 13. - 15. Secondary superheater, attemperator coil, outlet.
    m.Steam_Node_Step(m.Psteam[3], m.Tsteam[2], m.Fsteam[3], 10, m.Tsteam[3], 500, m.Tsteel[3],
                      m.Qheat[3], 3.702f, m.Hsteam[3], m.qDry[3]);
    const float coil = -m.Qheat[4];
    m.Steam_Node_Step(m.Psteam[4], m.Tsteam[2], m.Fsteam[2], 10, m.Tsteam[4], 500, m.Tsteel[4],
                      coil, 3.702f, m.Hsteam[4], m.qDry[4]);
    m.Mixing_Node_Step(m.Psteam[5], m.Tsteam[4], m.Fsteam[2], m.Tsteam[3], m.Fsteam[3], 10,
                       m.Tsteam[5], 500, m.Tsteel[5], m.Qheat[5], 3.702f, m.Hsteam[5], m.qDry[5]);
    // 16.
    d.List3 << QStringLiteral("Psteam(3) = ") + F(m.Psteam[3], "##0.00")
            << QStringLiteral("Tsteel(3) = ") + F(m.Tsteel[3], "##0.0")
            << QStringLiteral("Qsteel(3) = ") + F(m.Qheat[3], "#####0")
            << QStringLiteral("Hsteam(3) = ") + F(m.Hsteam[3], "####0")
            << QStringLiteral("Fsteam(2) = ") + F(m.Fsteam[2], "####0.0")
            << QStringLiteral("Fsteam(3) = ") + F(m.Fsteam[3], "####0.0")
            << QStringLiteral("Vattemp_pos(1) = ") + F(m.V_attemp_pos[1], "####0.0");
    caption("Q_steel", 1, QStringLiteral("Qsteel(1)  = ") + F(m.Qheat[1], "##0") + QStringLiteral(" kW"));
    caption("Q_steel", 2, QStringLiteral("Qsteel(2)  = ") + F(m.Qheat[2], "##0") + QStringLiteral(" kW"));
    caption("q_dry", 1, QStringLiteral("qDry(1)  = ") + F(m.qDry[1], "##0.00"));
    caption("q_dry", 2, QStringLiteral("qDry(2)  = ") + F(m.qDry[2], "##0.00"));
    // 17. Ahead-valve symbol.
    d.Ahead_Valve_Colour = RGB(0, int(Round_Half_Even(double(m.V_ahead_pos * 2.5f))), 0);
    // 18. - 20. The path's resistance and pressure difference.
    if (m.V_ahead_pos == 100)
        m.R_Ahead = 1e-7f;
    else
        m.R_Ahead = float(1 / (double(m.V_ahead_pos) + 1e-7));
    m.Hsteam[6] = m.Hsteam[5];
    m.dP_Total = m.Psteam[1] - m.Psteam[14];
    m.R_Total = m.R_Node10 + m.R_Ahead;
    // 21. Path pressures.
    m.Psteam[13] = m.dP_Total * m.R_LP[2] / m.R_Total + m.Psteam[14];
    m.Psteam[12] = (m.R_LP[2] + m.R_LP[1]) * m.dP_Total / m.R_Total + m.Psteam[14];
    m.Psteam[11] = (m.R_LP[2] + m.R_LP[1] + m.R_HP[2]) * m.dP_Total / m.R_Total + m.Psteam[14];
    m.Psteam[6] = m.R_Node10 * m.dP_Total / m.R_Total + m.Psteam[14];
    // 22. Three stages at efficiency 1 with the one boiler's doubled flow.
    m.T_effic = 1;
    const float flow = 2 * m.Fsteam[1];
    m.Turbine_Stage_Step(m.Psteam[6], m.Psteam[11], 16.03f, flow, m.Hsteam[6], m.Hsteam[11],
                         m.Torque_HP[1], m.Power_HP[1], m.Tsteam[11], m.qDry[11]);
    m.Turbine_Stage_Step(m.Psteam[11], m.Psteam[12], 40.03f, flow, m.Hsteam[11], m.Hsteam[12],
                         m.Torque_HP[2], m.Power_HP[2], m.Tsteam[12], m.qDry[12]);
    m.Turbine_Stage_Step(m.Psteam[12], m.Psteam[13], 155.75f, flow, m.Hsteam[12], m.Hsteam[13],
                         m.Torque_LP[1], m.Power_LP[1], m.Tsteam[13], m.qDry[13]);
    // 23. Shaft, its load growing with the cube of the speed.
    m.Torque_Total = m.Torque_HP[2] + m.Torque_HP[1] + m.Torque_LP[1] + m.Torque_LP[2];
    m.TQ_shaft_load = float(m.shaft_rpm * m.shaft_rpm * m.shaft_rpm * 2.1368 * 0.001);
    m.Shaft_Accel = (m.Torque_Total - m.TQ_shaft_load) / 4000;
    m.Euler(m.shaft_rpm, m.Shaft_Accel);
    // 24.
    d.List4 << QStringLiteral("Psteam(6) = ") + F(m.Psteam[6], "##0.00") + QStringLiteral(" Bar")
            << QStringLiteral("psteam(11) = ") + F(m.Psteam[11], "##0.00") + QStringLiteral(" Bar")
            << QStringLiteral("Hsteam(6) = ") + F(m.Hsteam[6], "##0.00") + QStringLiteral(" kJ/kg")
            << QStringLiteral("hsteam(11) = ") + F(m.Hsteam[11], "##0.00") + QStringLiteral(" kJ/kg")
            << QStringLiteral("Torque_HP(1) = ") + F(m.Torque_HP[1], "##0.0") + QStringLiteral(" kNm")
            << QStringLiteral("Power_HP(1) = ") + F(m.Power_HP[1], "##0.0") + QStringLiteral(" kW")
            << QStringLiteral("tsteam(11) = ") + F(m.Tsteam[11], "##0.0") + Deg + QStringLiteral("C")
            << QStringLiteral(" ")
            << QStringLiteral("TQ_shaft_load = ") + F(m.TQ_shaft_load, "##0.0") + QStringLiteral(" kNm")
            << QStringLiteral("shaft_rpm = ") + F(m.shaft_rpm, "##0.0") + QStringLiteral(" rpm");
    // 25. Drum steam pressure.
    m.Psteam[1] = float(m.R_steam * m.Msteam[1] * (m.Tsteam[1] + 273.15) / m.Vdrum[1]);
    m.Psteam[1] = float(m.Psteam[1] * 0.01);
    // 26. Drum outflows: the pump's, replaced by the valve's while the stop
    // valve is open and the drum above the condenser.
    m.Fair_Out = 0;
    m.Fsteam_Out = 0;
    d.Fout_pump = 0;
    d.Fout1 = 0;
    m.Fsteam[1] = 0;
    if (in.Extraction_Pump) {
        m.Fair_Out = 0.2f * m.Mair[1];
        m.Fsteam_Out = 0.2f * m.Msteam[1];
        d.Fout_pump = m.Fsteam_Out + m.Fair_Out;
    }
    if (m.Bench_Valve_Open[1] == 1 && m.Pdrum[1] - m.Psteam[14] > 0) {
        m.Fair_Out = (m.Pair[1] - m.Psteam[14]) / m.R_Total;
        m.Fsteam_Out = (m.Psteam[1] - m.Psteam[14]) / m.R_Total;
        m.Fsteam[1] = m.Fsteam_Out + m.Fair_Out;
    }
    // 27.
    m.Euler(m.Mair[1], -m.Fair_Out);
    m.Euler(m.Msteam[1], -m.Fsteam_Out);
    // 28. The remaining labels.
    caption("V_pos", -1, QStringLiteral("V_ahead_pos = ") + F(m.V_ahead_pos, "##0.0") + QStringLiteral(" %"));
    caption("F_out1", -1, QStringLiteral("Fout1 = ") + F(d.Fout1, "##0.0000") + QStringLiteral(" kg/sec"));
    caption("F_out2", -1, QStringLiteral("Fsteam(1) = ") + F(m.Fsteam[1], "##0.0000") + QStringLiteral(" kg/sec"));
    caption("F_out_pump", -1, QStringLiteral("Fout_pump = ") + F(d.Fout_pump, "##0.0000") + QStringLiteral(" kg/sec"));
    caption("T_amb", -1, QStringLiteral("Tamb = ") + F(m.T_ambient, "##0.0") + Deg + QStringLiteral("C"));
    caption("P_amb", -1, QStringLiteral("Pamb = ") + F(P_ambient, "##0.000") + QStringLiteral(" Bar"));
    caption("M_water", -1, QStringLiteral("Mwater(1) = ") + F(m.Mwater[1], "##0.000") + QStringLiteral(" kg"));
    caption("T_water", -1, QStringLiteral("Twater(1) = ") + F(m.Twater[1], "##0.000") + Deg + QStringLiteral("C"));
    caption("P_sat", -1, QStringLiteral("Psat = ") + F(m.Psat_Work, "##0.00") + QStringLiteral(" Bar"));
    caption("T_sat", -1, QStringLiteral("Tsat = ") + F(m.Tsat_Work, "##0.0") + Deg + QStringLiteral("C"));
    caption("M_steam", 1, QStringLiteral("Msteam(1) = ") + F(m.Msteam[1], "##0.000") + QStringLiteral(" kg"));
    caption("P_steam", 1, QStringLiteral("Psteam(1) = ") + F(m.Psteam[1], "##0.00") + QStringLiteral(" Bar"));
    caption("T_steam", 1, QStringLiteral("Tsteam(1) = ") + F(m.Tsteam[1], "##0.0") + Deg + QStringLiteral("C"));
    caption("M_air", -1, QStringLiteral("Mair(1) = ") + F(m.Mair[1], "##0.000") + QStringLiteral(" kg"));
    caption("P_air", -1, QStringLiteral("Pair(1) = ") + F(m.Pair[1], "##0.00") + QStringLiteral(" Bar"));
    caption("T_air", -1, QStringLiteral("Tair(1) = ") + F(m.Tair[1], "##0.0") + Deg + QStringLiteral("C"));
    caption("T_steel", 1, QStringLiteral("Tsteel(1) = ") + F(m.Tsteel[1], "##0.0") + Deg + QStringLiteral("C"));
    caption("P_actual", -1, QStringLiteral("Pactual(1) = ") + F(m.Pdrum[1], "##0.00") + QStringLiteral(" Bar"));
    caption("F_evap", -1, QStringLiteral("Fevap(1) = ") + F(m.Fevap[1], "##0.0000") + QStringLiteral(" kg/sec"));
    caption("h_f", -1, QStringLiteral("hf = ") + F(m.Bench_hf, "####0") + QStringLiteral(" kJ/kg"));
    caption("h_fg", -1, QStringLiteral("hfg = ") + F(m.Bench_hfg, "####0") + QStringLiteral(" kJ/kg"));
    caption("h_g", -1, QStringLiteral("hg = ") + F(m.Bench_hg, "####0") + QStringLiteral(" kJ/kg"));
    caption("H_steam", 1, QStringLiteral("Hsteam(1)  = ") + F(m.Hsteam[1], "####0") + QStringLiteral(" kJ/kg"));
    flags();                                            // 29
    return d;
}

QString Single_Text(float value)
{
    // The fewest significant digits, up to a Single's seven, whose text
    // reads back as the same Single.
    QString text;
    for (int digits = 1; digits <= 7; ++digits) {
        text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            break;
    }
    return text;
}
