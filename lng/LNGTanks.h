#pragma once
// The four cargo tanks (elements 0..3 of the tank arrays): heat leak, boil-off
// by how far the vapour lies below the liquid's saturation pressure, vapour to
// the vapour header (gas node 1) and out of the vent (relief) valves.

// One pass of LNG_Time_Step for tanks 1..4, first in each model pass.
void Step_Cargo_Tanks();

// The relief valves 61..64: commanded open above 23 kPa gauge, and shut below
// 20 kPa gauge once fully open. Once a model step, after the passes.
void Tank_Vent_Control();

// All four tanks at one liquid temperature (degrees C), full, with saturated
// vapour. The other tank values keep theirs until the next pass.
void Set_Tank_Temperature(double temperature);

// A station that runs no model: tank i (0..3) as the model station's frames
// carry it (liquid temperature and mass, vapour mass, boil-off, flow to the
// vapour header), with the readings that follow from these as a pass derives
// them (saturation pressure, heat leak, pressure and vapour temperature).
// Values that are not finite leave the tank as it was.
void Take_Carried_Tank(int i, double liquidTemp, double liquidMass, double vapourMass,
                       double boilOff, double headerFlow);

// Vapour mass (kg) the tanks were given to keep each tank's vapour at 1 g or
// more: a mass book outside the store that nothing but a mass balance reads.
inline double Tank_Guard_Mass = 0;
