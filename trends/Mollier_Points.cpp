/*
 * Works on the shared Mollier_Point_Table. Rows 1 to 5 need pressure and enthalpy before their
 * entropy is computed, and row 1 needs its entropy before row 0 is derived from it. Imperial
 * conversion overwrites the table it is given, so it belongs after both steps.
 */
#include "Mollier_Points.h"

#include "ModelLibrary.h"

void Clear_Mollier_Points()
{
    Mollier_Point_Table = Mollier_Point_Table_Type{};
}

// The calls feed one another: the saturation values go into get_Tsteam, whose T and cp go on to
// get_ssteam. The dryness handed over is the table's, not x.
void Compute_Point_Entropy()
{
    Mollier_Point_Table_Type &t = Mollier_Point_Table;
    for (int i = 1; i < Mollier_Rows; ++i) {
        float P = t.Mollier_Pressure[i], h = t.Mollier_Enthalpy[i];
        float Tsat = 0, hf = 0, hfg = 0, T = 0, x = 0, cp = 0;
        Model().get_Tsat(&P, &Tsat);
        Model().get_hf_hfg(&P, &hf, &hfg);
        // Only the temperature of the state is wanted here; T(i) keeps its own.
        Model().get_Tsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &cp);
        float sf = 0, sfg = 0, s = 0;
        float dryness = t.Mollier_Dryness[i];
        Model().get_sf_sfg(&P, &sf, &sfg);
        Model().get_ssteam(&P, &Tsat, &s, &sf, &sfg, &T, &dryness, &cp);
        t.Mollier_Entropy[i] = s;
        t.Mollier_Dryness[i] = dryness;
    }
}

void Isentropic_End_Point()
{
    Mollier_Point_Table_Type &t = Mollier_Point_Table;
    if (t.Mollier_Enthalpy[1] == 0)
        return;
    float P = Mollier_End_Pressure, sf = 0, sfg = 0, hf = 0, hfg = 0;
    Model().get_sf_sfg(&P, &sf, &sfg);
    Model().get_hf_hfg(&P, &hf, &hfg);
    // The quotient is the steam fraction at the end pressure. With round figures s 6.5, sf 0.5,
    // sfg 8, hfg 2400 and hf 130 it is 0.75, giving 1930.
    t.Mollier_Enthalpy[0] = (t.Mollier_Entropy[1] - sf) / sfg * hfg + hf;
    t.Mollier_Entropy[0] = t.Mollier_Entropy[1];
    t.Mollier_Pressure[0] = Mollier_End_Pressure;
    t.Mollier_Dryness[0] = t.Mollier_Dryness[1];
    t.Mollier_Temperature[0] = t.Mollier_Temperature[5];
}

// A second call on the same table would scale it again. Dryness is a ratio and stays.
void Convert_To_Imperial(Mollier_Point_Table_Type &t)
{
    for (int i = 0; i < Mollier_Rows; ++i) {
        t.Mollier_Enthalpy[i] = float(t.Mollier_Enthalpy[i] * 0.4299);
        t.Mollier_Entropy[i] = float(t.Mollier_Entropy[i] * 0.2388);
        t.Mollier_Temperature[i] = float(t.Mollier_Temperature[i] * 1.8 + 32);
        t.Mollier_Pressure[i] = float(t.Mollier_Pressure[i] * 14.502);
    }
}

// Leaves entropy and row 0 as they were; both computations must follow.
void Load_Reference_Expansion()
{
    static const float Rows[5][4] = {
        {62.09f, 503.7f, 3427, 1},     {17.18f, 339.5f, 3120, 1}, {3.81f, 179.6f, 2819, 1},
        {0.55f, 83.7f, 2524, 0.946f}, {0.05f, 32.9f, 2254, 0.873f},
    };
    Mollier_Point_Table_Type &t = Mollier_Point_Table;
    for (int i = 1; i < Mollier_Rows; ++i) {
        t.Mollier_Pressure[i] = Rows[i - 1][0];
        t.Mollier_Temperature[i] = Rows[i - 1][1];
        t.Mollier_Enthalpy[i] = Rows[i - 1][2];
        t.Mollier_Dryness[i] = Rows[i - 1][3];
    }
}
