/*
 * Simulates two boilers, a common steam header, a four-stage turbine, its condenser and the shaft,
 * one time step per call. Cold_Start sets the constants and initial state and marks the bench as
 * running; Step then advances the plant and returns whether the display is to be refreshed. Within
 * a step, control goes from the pumps through Boiler_Step for each boiler to the header, the flow
 * network, the stages, the condenser, the shaft and the stop valves. Boiler_Step builds on the
 * node procedures, which update model arrays through references. Boiler 2 uses the same node
 * numbers as boiler 1 plus 100. Flows set late in a step take effect in the next, so the order of
 * the sections is part of the model.
 */
#include "Bench_Model.h"

#include "ModelLibrary.h"
#include "VB.h"

#include <cmath>
#include <cstdio>

// In these initialisers the :: picks the global of the same name, where the bare name would mean
// the member.
Bench_Model::Bench_Model(Mollier_Point_Table_Type &mollier)
    : Bench_Running(::Bench_Running), Psat_Work(::Psat_Work), Tsat_Work(::Tsat_Work),
      CP_steam(::CP_steam), Mollier(mollier)
{
}

// One shared bench, built at the first call, so its construction does not depend on the order in
// which other globals are initialised.
Bench_Model &Bench()
{
    static Bench_Model bench;
    return bench;
}

// ---------------------------------------------------------------------------
// Procedures

void Bench_Model::Boiler_Step(int16_t boiler)
{
    // Any number other than 1 means boiler 2. Drum arrays are indexed by b and node arrays by n
    // plus the node number, so the superheater outlet of boiler 2 is node 105.
    const int b = boiler == 1 ? 1 : 2;
    const int n = b == 1 ? 0 : 100;
    Bench_Boiler = int16_t(b);
    Bench_Node_Offset = int16_t(n);

    // Ideal gas law, with 0.01 turning kPa into bar. With the cold start's 12.04 kg of air at 20
    // degC in 10 m3 it gives 1.013 bar.
    Pair[b] = R_air * Mair[b] * (Tair[b] + 273.15f) / Vdrum[b] * 0.01f;
    // The air takes the steam's temperature after its pressure is worked out, so the pressure of
    // this tick still rests on the previous air temperature.
    Tair[b] = Tsteam[n + 1];
    Psteam[n + 1] = R_steam * Msteam[n + 1] * (Tsteam[n + 1] + 273.15f) / Vdrum[b] * 0.01f;
    // Air and steam pressures add up. The drum step compares boiling against this total, so a cold
    // drum full of air must first reach about 1 bar of saturation pressure.
    Pdrum[b] = Psteam[n + 1] + Pair[b];

    // Node 5, the superheater outlet, has no gas pass; its heat is the loss to the surroundings
    // alone, negative while the metal is warmer.
    Qloss[n + 5] = (Tsteel[n + 5] - T_ambient) * 0.4f;
    Qheat[n + 5] = -Qloss[n + 5];

    // Gas passes 1..3 heat the drum and the two superheaters; without the
    // burner the same passes cool the metal towards the surroundings.
    const float F = float(Firing_Rate[b]);
    if (Burner_On[b] != 0) {
        // Each divisor is the temperature difference at which the pass takes its nominal heat at a
        // firing rate of 20000: with metal at 278 degC, 1300 - 278 = 1022 and the drum receives
        // 19000 kW.
        Qheat[n + 1] = (1300.0f - Tsteel[n + 1]) / 1022.0f * F * 19000.0f / 20000.0f;
        Qheat[n + 2] = (1300.0f - Tsteel[n + 2]) / 790.0f * F * 3295.0f * 1.09f / 20000.0f;
        Qheat[n + 3] = (1300.0f - Tsteel[n + 3]) / 690.0f * F * 3295.0f / 20000.0f;
    } else {
        // The firing rate drops out and the difference runs to the surroundings: metal 100 degrees
        // above them loses 100 / 1022 * 19000, about 1859 kW.
        Qheat[n + 1] = (T_ambient - Tsteel[n + 1]) / 1022.0f * 19000.0f;
        Qheat[n + 2] = (T_ambient - Tsteel[n + 2]) / 790.0f * 3295.0f * 1.09f;
        Qheat[n + 3] = (T_ambient - Tsteel[n + 3]) / 690.0f * 3295.0f;
    }

    const float evap_divisor = 10000, cond_divisor = 60, drum_metal = 10000, one = 1;
    const float evap_gain = 100;
    // Must run before the coil node below: it works out the heat that the coil gives the drum
    // water, Qheat[n + 4], from the coil temperature of the last tick.
    Drum_Node_Step(Pdrum[b], Tsteam[n + 4], Qheat[n + 4], Mwater[n + 1], evap_divisor,
                   Twater[n + 1], Fwater[n + 10], Twater[n + 10], Msteam[n + 1], cond_divisor,
                   Tsteam[n + 1], drum_metal, Tsteel[n + 1], Qheat[n + 1], one, one, evap_gain,
                   Fevap[b], Hsteam[n + 1], qDry[n + 1]);

    const float node_steam = 10, node_metal = 500, UA = 3.702f;
    // The first superheater takes the drum's steam at its new temperature, but at the flow that
    // the stop valve set in the last tick.
    Steam_Node_Step(Pdrum[b], Tsteam[n + 1], Fsteam[n + 1], node_steam, Tsteam[n + 2],
                    node_metal, Tsteel[n + 2], Qheat[n + 2], UA, Hsteam[n + 2], qDry[n + 2]);

    // The attemperator leads steam through the coil in the drum water as
    // the outlet rises from 506 to 514 degC.
    const float T_out = Tsteam[n + 5];
    // The demand rises in proportion between the two limits: 510 degC gives 4 / 8, or 50 %. The
    // temperature is that of the last tick, as node 5 is worked out further down.
    if (T_out < 506.0f)
        Attemp_Demand[b] = 0;
    else if (T_out <= 514.0f)
        Attemp_Demand[b] = (T_out - 506.0f) / 8.0f * 100.0f;
    else
        Attemp_Demand[b] = 100;
    // The valve closes a fifth of its gap to the demand per second, so it follows smoothly instead
    // of jumping.
    Euler(V_attemp_pos[b], (Attemp_Demand[b] - V_attemp_pos[b]) * 0.2f);

    // The split keeps the total: with the valve at 25 % and 8 kg/s from the drum, 2 kg/s go
    // through the coil and 6 kg/s straight on to the second superheater.
    Fsteam[n + 2] = V_attemp_pos[b] * Fsteam[n + 1] * 0.01f;
    Fsteam[n + 3] = Fsteam[n + 1] - Fsteam[n + 2];

    Steam_Node_Step(Pdrum[b], Tsteam[n + 2], Fsteam[n + 3], node_steam, Tsteam[n + 3],
                    node_metal, Tsteel[n + 3], Qheat[n + 3], UA, Hsteam[n + 3], qDry[n + 3]);
    // What the drum water gains the coil loses, hence the sign change.
    const float coil_heat = -Qheat[n + 4];
    Steam_Node_Step(Pdrum[b], Tsteam[n + 2], Fsteam[n + 2], node_steam, Tsteam[n + 4],
                    node_metal, Tsteel[n + 4], coil_heat, UA, Hsteam[n + 4], qDry[n + 4]);
    // Comes last because it joins the two branches, nodes 3 and 4, at the temperatures just found
    // for them.
    Mixing_Node_Step(Pdrum[b], Tsteam[n + 4], Fsteam[n + 2], Tsteam[n + 3], Fsteam[n + 3],
                     node_steam, Tsteam[n + 5], node_metal, Tsteel[n + 5], Qheat[n + 5], UA,
                     Hsteam[n + 5], qDry[n + 5]);
}

// One step of a vessel holding water and steam. The gap between the water's saturation pressure
// and P drives F_evap, positive for boiling and negative for condensing. Temperatures are then
// advanced, and the two masses last. The references are model state, so the order of the
// assignments matters.
void Bench_Model::Drum_Node_Step(const float &P, const float &T_coil, float &Q_coil,
                                 float &M_water, const float &evap_divisor, float &T_water,
                                 const float &F_feed, const float &T_feed, float &M_steam,
                                 const float &cond_divisor, float &T_steam,
                                 const float &M_metal, float &T_metal, const float &Q_gas,
                                 const float &UA_water, const float &UA_steam,
                                 const float &evap_gain, float &F_evap, float &H_out,
                                 float &q_out)
{
    // Positive when the coil is hotter than the water. The factor M_water makes it fade as the
    // drum empties: at 10000 kg and 100 degrees of difference it is 5650 kW.
    Q_coil = (T_coil - T_water) * 0.00565f * M_water;
    const float Qw = (T_metal - T_water) * UA_water * M_water + Q_coil;
    const float Qs = (T_metal - T_steam) * UA_steam * M_steam;
    if (M_metal > 1.0f)
        Euler(T_metal, (Q_gas - Qw - Qs) / Cp_metal / M_metal);

    // Uses the water temperature before this step changes it. The saturation pressure found here
    // also fixes the latent heat for the energy balance below.
    Model().get_Psat(&Psat_Work, &T_water);
    Model().get_hf_hfg(&Psat_Work, &Bench_hf, &Bench_hfg);
    Bench_hg = Bench_hf + Bench_hfg;

    float E = 0;
    if (Psat_Work > P) {
        // With 10000 kg of water and the divisor 10000, each 0.1 bar of excess boils 10 kg/s, and
        // the limit of 25 is reached at 0.25 bar.
        E = (Psat_Work - P) * evap_gain * M_water / evap_divisor;
        if (E > 25.0f)
            E = 25.0f;
    } else if (Psat_Work < P) {
        // Condensing scales with the steam present, not the water: 30 kg of steam and a shortfall
        // of 0.1 bar give -0.1 * 100 * 30 / 60 = -5 kg/s.
        E = (Psat_Work - P) * evap_gain * M_steam / cond_divisor;
        if (E < -25.0f)
            E = -25.0f;
    }
    // The flow follows its target with a lag, which damps the feedback between boiling and
    // pressure.
    Euler(F_evap, (E - F_evap) * 0.2f);

    // A drum without water takes its metal's temperature and cannot boil;
    // a steam space without steam likewise cannot condense.
    if (M_water <= 0.001f) {
        T_water = T_metal;
        // Only boiling is stopped; a negative flow is left alone, so condensing steam can still
        // refill a dry drum.
        if (F_evap > 0) {
            M_water = 0.001f;
            F_evap = 0;
        }
    } else {
        // Feed water mixes in, metal and coil heat arrive, and evaporation takes its latent heat
        // away. The added 1 keeps the divisor from vanishing with the mass.
        Euler(T_water, ((T_feed - T_water) * F_feed + (Qw - Bench_hfg * F_evap) / Cp_water)
                           / (M_water + 1.0f));
    }
    if (M_steam <= 0.001f) {
        Euler(T_steam, (T_metal - T_steam) * 0.1f);
        if (F_evap < 0) {
            M_steam = 0.001f;
            F_evap = 0;
        }
    } else {
        Euler(T_steam, ((T_water - T_steam) * F_evap + Qs / Cp_vapour) / (M_steam + 1.0f));
    }
    // The masses change after the temperatures, so both balances use the masses that the heat
    // flows were based on. The same F_evap leaves the water and enters the steam, so none is
    // created or lost between them.
    Euler(M_water, F_feed - F_evap);
    Euler(M_steam, F_evap);

    // The limit lies above the 0.001 kg floor set earlier, so a steam space resting on that floor
    // counts as empty and reports zero.
    if (M_steam < 0.0015f) {
        H_out = 0;
        q_out = 0;
    } else {
        // The library takes pointers to plain floats, so the const pressure is copied into a local
        // first. Saturation temperature and heats have to be found before the enthalpy call that
        // reads them.
        float p = P, Tsat = 0, hf = 0, hfg = 0, T = T_steam, x = 1;
        Model().get_Tsat(&p, &Tsat);
        Model().get_hf_hfg(&p, &hf, &hfg);
        Model().get_Hsteam(&p, &Tsat, &H_out, &hf, &hfg, &T, &x, &CP_steam);
        // A fixed dryness for drum steam; it is not calculated.
        q_out = 0.96f;
    }
    if (M_water < 0.0015f) {
        Bench_hf = 0;
        Bench_hfg = 0;
    }
}

namespace {

// The enthalpy of superheated steam at P and T through the model library.
float Steam_Enthalpy(float P, float T, float &cp)
{
    // P and T are passed by value because the library wants their addresses. The dryness goes in
    // as 1, for dry steam.
    float Tsat = 0, hf = 0, hfg = 0, h = 0, x = 1;
    Model().get_Tsat(&P, &Tsat);
    Model().get_hf_hfg(&P, &hf, &hfg);
    Model().get_Hsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &cp);
    return h;
}

} // namespace

// One step of a pipe-like node with one inflow: gas heats the metal, and the metal heats the
// steam. M_steam is a constant holding, so the node stores heat but no changing mass, and it works
// out no pressure.
void Bench_Model::Steam_Node_Step(const float &P, const float &T_in, const float &F_in,
                                  const float &M_steam, float &T_steam, const float &M_metal,
                                  float &T_metal, const float &Q_gas, const float &UA,
                                  float &H_out, float &q_out)
{
    const float Qs = (T_metal - T_steam) * UA * M_steam;
    // The test keeps the division away from a metal mass near zero; such a node keeps its metal
    // temperature.
    if (M_metal > 1.0f)
        Euler(T_metal, (Q_gas - Qs) / Cp_metal / M_metal);
    if (F_in > 0.001f) {
        // Inflow 20 degrees hotter at 10 kg/s, without metal heat and with 10 kg held, warms the
        // steam at 200 / 11, about 18 degrees per second.
        Euler(T_steam, ((T_in - T_steam) * F_in + Qs / Cp_vapour) / (M_steam + 1.0f));
        q_out = 1;
    } else {
        // Without flow the steam drifts towards the metal temperature by a tenth of the gap per
        // second, and the dryness of 0 marks the node as having no flow.
        Euler(T_steam, (T_metal - T_steam) * 0.1f);
        q_out = 0;
    }
    H_out = F_in < 0.0015f ? 0.0f : Steam_Enthalpy(P, T_steam, CP_steam);
}

// The same node with two inflows, used where the superheater branches join and where both boilers
// meet in the header.
void Bench_Model::Mixing_Node_Step(const float &P, const float &T_in1, const float &F_in1,
                                   const float &T_in2, const float &F_in2, const float &M_steam,
                                   float &T_steam, const float &M_metal, float &T_metal,
                                   const float &Q_gas, const float &UA, float &H_out,
                                   float &q_out)
{
    const float Qs = (T_metal - T_steam) * UA * M_steam;
    if (M_metal > 1.0f)
        Euler(T_metal, (Q_gas - Qs) / Cp_metal / M_metal);
    const float F_in = F_in1 + F_in2;
    if (F_in > 0.001f) {
        // Each inflow pulls in proportion to its flow: equal flows at 500 and 520 degC settle at
        // 510 when the metal gives no heat. One stopped branch has no influence.
        Euler(T_steam, ((T_in1 - T_steam) * F_in1 + Qs / Cp_vapour + (T_in2 - T_steam) * F_in2)
                           / (M_steam + 1.0f));
        q_out = 1;
    } else {
        Euler(T_steam, (T_metal - T_steam) * 0.1f);
        q_out = 0;
    }
    H_out = F_in <= 0.001f ? 0.0f : Steam_Enthalpy(P, T_steam, CP_steam);
}

// Finds a stage's torque from its pressure drop, and from that the power, the enthalpy left in the
// steam, and the outlet temperature and dryness. It reads T_effic and shaft_rpm from the model, so
// the caller sets the efficiency first.
void Bench_Model::Turbine_Stage_Step(const float &P_in, const float &P_out, const float &K,
                                     const float &F, const float &H_in, float &H_out,
                                     float &Torque, float &Power, float &T_out, float &q_out)
{
    // The speed factor is 2 at standstill, 1 at 100 rpm and 0 at 200 rpm. With K = 16.03, a 20 bar
    // drop, 100 rpm and full efficiency the torque is 320.6 kNm and the power about 3358 kW.
    Torque = T_effic * (2.0f - 0.01f * shaft_rpm) * K * (P_in - P_out);
    Power = Torque * shaft_rpm * 2.0f * 3.142f / 60.0f;
    // kW divided by kg/s is kJ/kg: 3358 kW from 20 kg/s takes about 168 kJ/kg out of the steam.
    // Without flow the drop is set to 0 rather than divided by nothing.
    const float drop = F > 0.001f ? Power / F : 0.0f;
    const float h = H_in - drop;
    // An enthalpy below zero is cut off before the property calls see it.
    H_out = h > 0 ? h : 0.0f;
    float p = P_out, Tsat = 0, hf = 0, hfg = 0;
    Model().get_Tsat(&p, &Tsat);
    Model().get_hf_hfg(&p, &hf, &hfg);
    Model().get_Tsteam(&p, &Tsat, &H_out, &hf, &hfg, &T_out, &q_out, &CP_steam);
}

// ---------------------------------------------------------------------------
// The running tick

bool Bench_Model::Can_Step() const
{
    // The same product that Step forms for a stage resistance, so a scroll bar at zero is caught
    // before it becomes a divisor. Rscroll[1] is not tested because its resistance only enters
    // sums.
    auto scaled = [](int16_t value, float nominal) { return float(value) * nominal * 0.001f; };
    return scaled(Rscroll[2], R_Nominal[2]) != 0 && scaled(Rscroll[3], R_Nominal[3]) != 0
           && scaled(Rscroll[4], R_Nominal[4]) != 0 && Turbine_K != 0 && Vdrum[1] != 0
           && Vdrum[2] != 0 && Cp_water != 0 && Cp_vapour != 0 && Cp_metal != 0;
}

namespace {

// Two resistances side by side: 0.47 and 0.02137 give about 0.0204, less than the smaller one. The
// sum of the two must not be zero.
float Parallel(float a, float b) { return a * b / (a + b); }

template <size_t N>
bool All_Finite(const float (&a)[N])
{
    for (float v : a)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

bool Bench_Model::Step()
{
    // The result tells the caller whether to refresh the display, not whether the step succeeded.
    if (Bench_Running == 0)
        return false;
    // Leaves the state untouched while a divisor is zero; the display is still refreshed, and the
    // bench goes on once the value returns.
    if (!Can_Step())
        return true;

    // 1. The Mollier chart shows the turbine line as the last tick left it.
    for (int i = 1; i <= 5; ++i) {
        Mollier.Mollier_Pressure[i] = Psteam[9 + i];
        Mollier.Mollier_Enthalpy[i] = Hsteam[9 + i];
        Mollier.Mollier_Temperature[i] = Tsteam[9 + i];
        Mollier.Mollier_Dryness[i] = qDry[9 + i];
    }

    // 2. The scroll bars scale the nominal stage coefficients (1000 = 1.000).
    R_HP[1] = float(Rscroll[1]) * R_Nominal[1] * 0.001f;
    R_HP[2] = float(Rscroll[2]) * R_Nominal[2] * 0.001f;
    R_LP[1] = float(Rscroll[3]) * R_Nominal[3] * 0.001f;
    R_LP[2] = float(Rscroll[4]) * R_Nominal[4] * 0.001f;
    TQ_HP[1] = float(TQscroll[1]) * TQ_Nominal[1] * 0.001f;
    TQ_HP[2] = float(TQscroll[2]) * TQ_Nominal[2] * 0.001f;
    TQ_LP[1] = float(TQscroll[3]) * TQ_Nominal[3] * 0.001f;
    TQ_LP[2] = float(TQscroll[4]) * TQ_Nominal[4] * 0.001f;

    // 3. Pumps.
    if (Pump2_Running[1]) {
        // A running pump feeds 12 kg/s at 2 degrees below the drum water of the last tick.
        Fwater[10] = 12;
        Twater[10] = Twater[1] - 2.0f;
    } else {
        Fwater[10] = 0;
        Twater[10] = 20;
    }
    if (Pump2_Running[2]) {
        Fwater[110] = 12;
        Twater[110] = Twater[101] - 2.0f;
    } else {
        Fwater[110] = 0;
        Twater[110] = 20;
    }
    Fwater[2] = Pump2_Running[3] ? 1228.0f : 0.0f;

    // 4. Boilers; the superheaters stand at their drum's pressure.
    Boiler_Step(1);
    // Has to follow Boiler_Step, which sets the drum's steam pressure. The air's share is not
    // passed on to the superheaters.
    for (int i = 2; i <= 5; ++i)
        Psteam[i] = Psteam[1];
    Boiler_Step(2);
    for (int i = 102; i <= 105; ++i)
        Psteam[i] = Psteam[101];

    // 5.-7. Header: the stop-valve flows of the last tick in, the ahead
    // valve's out; its metal loses heat to the surroundings.
    Bench_Scratch = Fsteam[101] + Fsteam[1] - Fsteam[6];
    // The header stores the difference: 10 and 8 kg/s in and 15 out raise its mass by 3 kg per
    // second.
    Euler(Msteam[6], Bench_Scratch);
    Qloss[6] = (Tsteel[6] - T_ambient) * 0.4f;
    Qheat[6] = -Qloss[6];
    const float node_steam = 10, node_metal = 500, UA = 3.702f;
    // Runs before the header pressure is worked out, which needs the new temperature; the enthalpy
    // here therefore still rests on the old pressure.
    Mixing_Node_Step(Psteam[6], Tsteam[5], Fsteam[1], Tsteam[105], Fsteam[101], node_steam,
                     Tsteam[6], node_metal, Tsteel[6], Qheat[6], UA, Hsteam[6], qDry[6]);

    // 8. Header pressure (10 m3 of ideal gas) and the ahead valve.
    Psteam[6] = R_steam * Msteam[6] * (Tsteam[6] + 273.15f) / 10.0f;
    Psteam[6] = Psteam[6] * 0.01f;
    // The header stores steam: while nothing flows in, the steam it still
    // holds and passes to the turbine has an enthalpy all the same (the node
    // procedure reports none, as it does for a superheater without flow):
    // that of dry steam at the header's own pressure and temperature, as the
    // node procedure gives it with inflow, so it follows the steam as it
    // cools with the header's metal. Like the drum, the header holds none
    // once below 0.0015 kg.
    if (Fsteam[1] + Fsteam[101] <= 0.001f && Msteam[6] >= 0.0015f) {
        Hsteam[6] = Steam_Enthalpy(Psteam[6], Tsteam[6], CP_steam);
        qDry[6] = 1;
    }
    // The formula gives 2.5 at half open and about 2.5e7 when shut, large but finite. Fully open
    // it would come out at or slightly below zero, so a small positive value is set instead.
    if (V_ahead_pos == 100.0f)
        R_Ahead = 1e-7f;
    else
        R_Ahead = 2.5f / (V_ahead_pos * 0.01f + 1e-7f) - 2.5f;
    // The ahead valve changes the pressure but not the enthalpy, so the turbine inlet takes over
    // the header's values. Its pressure follows from the network below.
    Hsteam[10] = Hsteam[6];
    Tsteam[10] = Tsteam[6];
    qDry[10] = qDry[6];

    // 9. The resistance network, in closed form; no check valves.
    R_Node13 = Parallel(R_bleed13, R_LP[2]);
    // Works from the condenser end upwards, as each node needs the total of everything behind it.
    // With the nominal values R_Node13 is 0.0204, R_Node12 0.149, R_Node11 0.686 and R_Node10
    // 2.52.
    R_Path12 = R_Node13 + R_LP[1];
    R_Node12 = Parallel(R_bleed12, R_Path12);
    R_Path11 = R_Node12 + R_HP[2];
    R_Node11 = Parallel(R_bleed11, R_Path11);
    R_Node10 = R_Node11 + R_HP[1];
    dP_Total = Psteam[6] - Psteam[14];
    R_Total = R_Node10 + R_Ahead;
    // A voltage divider: with the valve open, 60.05 bar in the header and 0.05 in the condenser,
    // node 11 gets 60 * 0.686 / 2.52 + 0.05, about 16.4 bar. Each pressure below builds on the one
    // before it.
    Psteam[11] = dP_Total * R_Node11 / R_Total + Psteam[14];
    Psteam[12] = (Psteam[11] - Psteam[14]) * R_Node12 / R_Path11 + Psteam[14];
    Psteam[13] = (Psteam[12] - Psteam[14]) * R_Node13 / R_Path12 + Psteam[14];
    Psteam[10] = dP_Total * R_Node10 / R_Total + Psteam[14];
    // In the same case 60 / 2.52 gives about 23.8 kg/s. At each node the flow in equals the next
    // stage's flow plus that node's bleed.
    Fsteam[6] = dP_Total / R_Total;
    Fsteam[10] = Fsteam[6];
    Fsteam[11] = (Psteam[11] - Psteam[12]) / R_HP[2];
    Fsteam[12] = (Psteam[12] - Psteam[13]) / R_LP[1];
    Fsteam[13] = (Psteam[13] - Psteam[14]) / R_LP[2];
    Fsteam[14] = (Psteam[11] - Psteam[14]) / R_bleed11;
    Fsteam[15] = (Psteam[12] - Psteam[14]) / R_bleed12;
    Fsteam[16] = (Psteam[13] - Psteam[14]) / R_bleed13;

    // 10. Stages, on the shaft speed of the last tick; the LP stages lose
    // efficiency as the condenser pressure rises towards Turbine_K.
    T_effic = 1;
    // The stages must run in this order: the outlet enthalpy of one is the inlet enthalpy of the
    // next.
    Turbine_Stage_Step(Psteam[10], Psteam[11], TQ_HP[1], Fsteam[10], Hsteam[10], Hsteam[11],
                       Torque_HP[1], Power_HP[1], Tsteam[11], qDry[11]);
    Turbine_Stage_Step(Psteam[11], Psteam[12], TQ_HP[2], Fsteam[11], Hsteam[11], Hsteam[12],
                       Torque_HP[2], Power_HP[2], Tsteam[12], qDry[12]);
    // With Turbine_K at 1 the efficiency is 1 at 0.047 bar and 0.5 at 0.547 bar, and it rests on
    // the floor of 0.3 from 0.747 bar.
    T_effic = (Turbine_K + 0.047f - Psteam[14]) / Turbine_K;
    if (T_effic < 0.3f)
        T_effic = 0.3f;
    Turbine_Stage_Step(Psteam[12], Psteam[13], TQ_LP[1], Fsteam[12], Hsteam[12], Hsteam[13],
                       Torque_LP[1], Power_LP[1], Tsteam[13], qDry[13]);
    Turbine_Stage_Step(Psteam[13], Psteam[14], TQ_LP[2], Fsteam[13], Hsteam[13], Hsteam[14],
                       Torque_LP[2], Power_LP[2], Tsteam[14], qDry[14]);

    // 11. Condenser: it condenses what the cooling water can take, at most
    // down to saturated water; the pressure follows in 10 s.
    Q_Condenser = (Tsteam[14] - Twater[3]) * 9091.0f;
    if (Fsteam[13] > 0.1f) {
        // Turns the heat the cooling water can take into kJ per kg of exhaust; the flow test above
        // keeps the divisor away from zero.
        q_Cooling = Q_Condenser / Fsteam[13];
        Model().get_Psat(&Psat_Work, &Tsteam[14]);
        Model().get_hf_hfg(&Psat_Work, &Bench_hf, &Bench_hfg);
        dH_Condensable = Hsteam[14] - Bench_hf;
        q_Condensed = q_Cooling < dH_Condensable ? q_Cooling : dH_Condensable;
        // Cooling water warmer than the exhaust, or exhaust below saturated
        // water, condenses nothing; it must not drive the pressure above the
        // 1 bar of a condenser that condenses nothing.
        if (q_Condensed < 0)
            q_Condensed = 0;
        // The more heat is drawn from each kilogram, the deeper the vacuum: 2000 kJ/kg gives about
        // 0.04 bar, and from 2083 the target stays at 0.
        Psteam14_set = 1.0f - q_Condensed / 2083.0f;
        if (Psteam14_set < 0)
            Psteam14_set = 0;
    } else {
        q_Condensed = 0;
        Psteam14_set = 0;
    }
    // Replaces the possible heat with the heat really taken, which is what warms the cooling water
    // below.
    Q_Condenser = q_Condensed * Fsteam[13];
    Hsteam[17] = Hsteam[14] - q_Condensed;
    dPsteam14 = (Psteam14_set - Psteam[14]) * 0.1f;
    Euler(Psteam[14], dPsteam14);
    Model().get_Tsat(&Psteam[14], &Tsteam[17]);
    // Through-flow at the inlet temperature cools the water, and the condenser heat warms it. With
    // the pump stopped the first term is zero and the heat stays in the water.
    Bench_Rate = ((Twater[2] - Twater[3]) * Fwater[2] + Q_Condenser / 3.935f) / 5000.0f;
    Euler(Twater[3], Bench_Rate);

    // 12. Shaft against a load growing with the square of the speed.
    Torque_Total = Torque_HP[2] + Torque_HP[1] + Torque_LP[1] + Torque_LP[2];
    TQ_shaft_load = shaft_rpm * shaft_rpm * 0.21368f;
    // Below about 21.6 rpm the square law falls under 100, and this floor acts as standing
    // friction. At 0.1 rpm or less it is left out, so it cannot push a resting shaft backwards.
    if (TQ_shaft_load < 100.0f && shaft_rpm > 0.1f)
        TQ_shaft_load = 100;
    Shaft_Accel = (Torque_Total - TQ_shaft_load) / 4000.0f;
    Euler(shaft_rpm, Shaft_Accel);

    // 13. Stop valves: air and steam leave a drum above the header; the
    // flows reach the header at the next tick.
    for (int b = 1; b <= 2; ++b) {
        // Boiler number and drum node differ: b indexes the air and the valve, d the steam.
        const int d = b == 1 ? 1 : 101;
        if (Pdrum[b] > Psteam[6] && Bench_Valve_Open[b] == 1) {
            Fair_Out = Pair[b] / 2.0f;
            Fsteam_Out = 0;
            // Total pressure opens the way, but steam leaves only when its own share exceeds the
            // header; until then the drum just vents air.
            if (Psteam[d] > Psteam[6]) {
                // 3 kg/s for each bar of difference, reaching the limit of 15 at 5 bar.
                Fsteam_Out = (Psteam[d] - Psteam[6]) * 3.0f;
                if (Fsteam_Out > 15.0f)
                    Fsteam_Out = 15;
            }
            // The header sees one flow for steam and air together, while the drum's two masses
            // below each lose their own part.
            Fsteam[d] = Fsteam_Out + Fair_Out;
        } else {
            // A closed valve or a higher header pressure stops the flow altogether, so steam does
            // not run back into a drum.
            Fair_Out = 0;
            Fsteam_Out = 0;
            Fsteam[d] = 0;
        }
        Bench_Scratch = -Fair_Out;
        Euler(Mair[b], Bench_Scratch);
        Bench_Scratch = -Fsteam_Out;
        Euler(Msteam[d], Bench_Scratch);
    }

    // 14. Valve symbols.
    if (V_ahead_pos == 0)
        Valve_Colour = RGB(0, 0, 0);
    else
        Valve_Colour = RGB(0, int(Round_Half_Even(double(V_ahead_pos * 1.25f + 125.0f))), 0);
    Valve_State[1] = Bench_Valve_Open[1] == 1;
    Valve_State[2] = Bench_Valve_Open[2] == 1;

    // Comes after the last change of state and before the display is released. Stopping the bench
    // keeps a bad value from being carried into further ticks; a cold start sets it running again.
    if (!State_Is_Finite()) {
        Bench_Running = 0;
        std::fputs("Boiler test bench halted: its step gave a value that is not a number\n",
                   stderr);
        return false;
    }

    // 15. In fast time the display follows only every 12th running tick.
    Display_Tick = int16_t(Display_Tick + 1);
    // The count restarts at 1 after a refresh, so the values 2 to 12 are skipped and 13 shows: one
    // refresh in twelve ticks. In normal time each tick shows.
    if (Fast_Time != 0 && Display_Tick <= 12)
        return false;
    Display_Tick = 1;
    return true;
}

// Sets constants first, then the network, then the node arrays with their exceptions, and the
// running mark last. The constants include the divisors that Can_Step tests.
void Bench_Model::Cold_Start()
{
    R_air = 0.2871f;
    R_steam = 0.4615f;
    Turbine_K = 1;
    T_ambient = 20;

    R_HP[1] = 1.8333f;
    R_HP[2] = 0.5812f;
    R_LP[1] = 0.1389f;
    R_LP[2] = 0.02137f;
    // Step recalculates the working resistances and torque factors from these nominal copies and
    // the scroll bars, so a lasting change belongs in the nominal values.
    R_Nominal[1] = R_HP[1];
    R_Nominal[2] = R_HP[2];
    R_Nominal[3] = R_LP[1];
    R_Nominal[4] = R_LP[2];
    TQ_HP[1] = 16.03f;
    TQ_HP[2] = 40.03f;
    TQ_LP[1] = 166.6f;
    TQ_LP[2] = 798.47f;
    TQ_Nominal[1] = TQ_HP[1];
    TQ_Nominal[2] = TQ_HP[2];
    TQ_Nominal[3] = TQ_LP[1];
    TQ_Nominal[4] = TQ_LP[2];

    R_bleed11 = 11.44f;
    R_bleed12 = 2.32f;
    R_bleed13 = 0.47f;
    // The same chain as in Step, so the network values agree with the resistances before the first
    // tick.
    R_Node13 = Parallel(R_LP[2], 0.47f);
    R_Path12 = R_Node13 + R_LP[1];
    R_Node12 = Parallel(R_Path12, 2.32f);
    R_Path11 = R_Node12 + R_HP[2];
    R_Node11 = Parallel(R_Path11, 11.44f);
    R_Node10 = R_Node11 + R_HP[1];

    Mwater[1] = 10000;
    Mwater[101] = 10000;
    // Below the 0.001 kg limit of the drum step, so the drum starts as one without steam.
    Msteam[1] = 0.0001f;
    Psteam[1] = 0.0001f;
    Msteam[101] = 0.0001f;
    Psteam[101] = 0.0001f;
    // Gives all nodes of both boilers and the turbine one cold state at 20 degC. Values that
    // differ have to be set after this loop, or it would overwrite them.
    for (int n = 1; n <= 200; ++n) {
        Fsteam[n] = 0;
        Psteam[n] = 0.0001f;
        Twater[n] = 20;
        Tsteam[n] = 20;
        Tsteel[n] = 20;
        Qheat[n] = 0;
        Qloss[n] = 0;
        Fwater[n] = 0;
    }
    Twater[2] = 17.5f;
    Twater[3] = 17.5f;
    Psteam[14] = 0.05f;
    for (int b = 1; b <= 2; ++b) {
        Tair[b] = 20;
        Vdrum[b] = 10;
        // The gas law of Boiler_Step solved for mass: 10 m3 at 101.3 kPa and 20 degC hold 12.04
        // kg. Temperature, volume and R_air must be set before it.
        Mair[b] = Vdrum[b] * 101.3f / ((Tair[b] + 273.15f) * R_air);
    }
    Psat_Work = 0.02337f;
    Cp_water = 4.2f;
    Cp_vapour = 2.2f;
    Cp_metal = 4.2f;
    Bench_Running = -1;
}

bool Bench_Model::State_Is_Finite() const
{
    // An infinite value fails as well as one that is not a number. The test covers the arrays
    // named here; single values such as the shaft speed are not among them.
    return All_Finite(Psteam) && All_Finite(Tsteam) && All_Finite(Hsteam) && All_Finite(qDry)
           && All_Finite(Fsteam) && All_Finite(Msteam) && All_Finite(Mwater)
           && All_Finite(Twater) && All_Finite(Fwater) && All_Finite(Tsteel)
           && All_Finite(Qheat) && All_Finite(Qloss) && All_Finite(Pdrum) && All_Finite(Pair)
           && All_Finite(Tair) && All_Finite(Mair) && All_Finite(Vdrum) && All_Finite(Fevap)
           && All_Finite(Attemp_Demand) && All_Finite(V_attemp_pos);
}
