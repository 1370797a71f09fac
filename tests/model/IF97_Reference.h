#pragma once
// The steam-table core as first written, term by term with an integer power
// per term: kept as the reference the fast core is checked against.
// Industrial formulation of the properties of water and steam (IAPWS-IF97),
// computed in double precision.
//
// Implemented: region 1 (compressed water), region 2 (superheated steam),
// region 4 (saturation line), the region 2/3 boundary, and the backward
// equations T(p,h) of regions 1 and 2 (sub-regions 2a, 2b, 2c) and T(p,s) of
// region 1. Region 3 (the near-critical zone above 165 bar and 350 degC) and
// region 5 (above 800 degC) are not implemented: no state of the plant reaches
// them.
//
// Units in this namespace are those of the formulation: pressure MPa,
// temperature K, specific enthalpy kJ/kg, specific entropy kJ/(kg K),
// specific volume m3/kg, speed of sound m/s. The plant-unit layer at the end
// (bar, degC) is what the model library's steam-table operations use.

namespace if97_reference {

constexpr double R = 0.461526;       // specific gas constant, kJ/(kg K)
constexpr double Tc = 647.096;       // critical temperature, K
constexpr double pc = 22.064;        // critical pressure, MPa
constexpr double Tt = 273.16;        // triple point, K
constexpr double T_min = 273.15;     // lower end of regions 1, 2 and 4, K
constexpr double T_max = 1073.15;    // upper end of region 2, K
constexpr double T_13 = 623.15;      // boundary between regions 1 and 3, K
constexpr double p_max = 100.0;      // upper end of regions 1 and 2, MPa

// Properties of one state.
struct State {
    double v = 0;   // specific volume, m3/kg
    double h = 0;   // specific enthalpy, kJ/kg
    double u = 0;   // specific internal energy, kJ/kg
    double s = 0;   // specific entropy, kJ/(kg K)
    double cp = 0;  // specific isobaric heat capacity, kJ/(kg K)
    double w = 0;   // speed of sound, m/s
};

// Region 4: saturation pressure (MPa) at T (K) and saturation temperature (K)
// at p (MPa), valid from 273.15 K to the critical point.
double psat(double T);
double tsat(double p);

// Boundary between regions 2 and 3: pressure (MPa) at T (K) and back.
double p_b23(double T);
double t_b23(double p);

// Boundary between sub-regions 2b and 2c of the backward equations.
double p_b2bc(double h);
double h_b2bc(double p);

// Forward equations at pressure p (MPa) and temperature T (K).
State region1(double p, double T);
State region2(double p, double T);

// Forward properties at (p, T), region 1 below the saturation line (or up to
// 623.15 K above the saturation pressure of that temperature), region 2 above
// it. States of region 3 are evaluated with the nearer of the two equations.
State props_pT(double p, double T);
double h_pT(double p, double T);

// Backward equations: temperature (K) from pressure (MPa) and enthalpy or
// entropy. The region-2 form chooses its sub-region itself.
double t_ph_region1(double p, double h);
double t_ps_region1(double p, double s);
double t_ph_region2(double p, double h);

// Backward temperature refined with Newton steps on the forward equation, so
// that h_pT(p, T) reproduces h to round-off.
double t_ph_region1_exact(double p, double h);
double t_ph_region2_exact(double p, double h);

// ---------------------------------------------------------------------------
// Plant units: pressure bar absolute, temperature degC, kJ/kg, kJ/(kg K).
// Inputs outside the range of the formulation are clamped to it (a value
// that is not a number counts as the lower end), so every result is finite.
namespace plant {

constexpr double P_min_bar = 0.00611213;  // saturation pressure at 0 degC
constexpr double P_sat_max_bar = 220.64;  // critical pressure
constexpr double P_props_max_bar = 165.2916;  // saturation at 350 degC
constexpr double T_min_C = 0.0;
constexpr double T_sat_max_C = 373.946;
constexpr double T_max_C = 800.0;

// Clamp helpers (NaN gives the lower end).
double clamp(double v, double lo, double hi);

double Psat(double T_C);
double Tsat(double P_bar);

struct Saturation {
    double Tsat = 0;  // degC
    double hf = 0, hfg = 0;
    double sf = 0, sfg = 0;
};
// Saturated water and steam at P; the pressure is clamped to
// [P_min_bar, P_props_max_bar].
Saturation saturation(double P_bar);

// Enthalpy of the state at P and T (Tsat as the caller holds it): steam at T
// above Tsat, wet steam of dryness x at T equal to Tsat, water at T below it.
// cp receives the specific heat of that phase (of saturated steam when wet).
struct HResult {
    double h = 0;
    double cp = 0;
};
HResult hsteam(double P_bar, double Tsat, double hf, double hfg, double T, double x);

// Temperature and dryness of the state of enthalpy h at P: water below hf
// (x = 0), Tsat and the dryness in the wet region, steam above hf + hfg
// (x = 1).
struct TResult {
    double T = 0;
    double x = 0;
    double cp = 0;
};
TResult tsteam(double P_bar, double Tsat, double h, double hf, double hfg);

// Entropy of the state at P given by T and, at T equal to Tsat, dryness x;
// x comes back as 1 for steam above Tsat, 0 for water below it, and clamped
// to 0..1 in the wet region.
struct SResult {
    double s = 0;
    double x = 0;
    double cp = 0;
};
SResult ssteam(double P_bar, double Tsat, double sf, double sfg, double T, double x);

} // namespace plant
} // namespace if97_reference
