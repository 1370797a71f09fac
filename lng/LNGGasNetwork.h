#pragma once
// The boil-off-gas network: gas nodes 1 (vapour header), 3 (LD compressor
// discharge and BOG heater), 4 (fuel-gas header after the master gas valve),
// 5 and 6 (STBD and PORT boiler gas headers), joined by Gas_Flow 1..13, with
// the LD compressors, the BOG heater, the forcing vaporiser and the heat the
// gas burners release.
//
// Every node pass: mass m += (inflows - outflows) x dt with each flow as it
// stands when the node is stepped (so a giving node stepped before its flow
// is computed uses the flow's previous value, the receiving node the new one);
// heat loss (T - ambient) x 0.05 kW; the inflow term, the sum over inflows of
// (source temperature - T) x flow; Node_Energy_Step; then the gas law for the
// pressure. Flows are proportional to the pressure difference across passing
// valves and are not clamped: a node below atmospheric draws air in through
// its vents, and a flow runs backwards where the far end stands higher. A
// flow enters a node's inflow term only while it runs into that node; running
// backwards it is an outflow there and leaves the temperature alone. The
// masses vented and burnt are booked in LNGMassLedger.h.
//
// The edge below, where a pass would take a node past empty (the compressor
// trips act only between model steps, after 100 or 1000 passes in fast
// time): the compressors draw no more from the vapour header in a pass than
// it holds above Least_Node_Mass, and any node that a pass still overdraws is
// held at Least_Node_Mass, the shortfall booked in Node_Guard_Mass. Dividing
// by a mass near zero would otherwise carry a temperature to infinity and
// from there to every node and to the steam model.

// kg: the least mass a gas node holds.
constexpr float Least_Node_Mass = 0.01f;

// One pass each, in this order after the cargo tanks (LNG_Loop_Count times a
// model step):
void Step_Vapour_Header();        // node 1 and the forcing vaporiser
void Step_LD_Compressors();       // flows 1, 2, the compressors' factors and power
void Step_Compressor_Discharge(); // BOG heater, node 3, then flow 3 (master gas valve)
void Step_FG_Header();            // node 4
void Step_Boiler_Headers();       // flows 4..13, then nodes 5 and 6
// Gas_Node_Heat of nodes 4..6 is never computed: it keeps what the last
// snapshot load gave it.

// Burner_Gas_Heat of burners 1..4 from flows 8, 10, 9, 11 while their gas
// flame burns (55823 kJ/kg); once a model step, last.
void Set_Burner_Gas_Heat();

// T += LNG_Time_Step x r, r = ((Q - loss) / cp + inflow) / mass rounded to a
// single (kW, kW, kJ/(kg K), kg/s K, kg, degrees C). A rate or temperature
// that would not be finite leaves T as it was.
void Node_Energy_Step(float heat, float loss, double cp, float inflow, float mass,
                      float &temperature);

// kg/s out of a vent at node pressure P (kPa): (P - Atmos_Pressure) x 0.00254
// while valve v passes, else 0.
float Vent_Flow(int v, float pressure);

// kg/s into a burner through its shut-off valve a and gas valve b in series:
// (P - Atmos_Pressure) x 0.00254 while both pass, else 0.
float Burner_Gas_Flow(int a, int b, float pressure);

// Gas_Flow element of burner i (1..4): 8, 10, 9, 11.
constexpr int Burner_Flow[5] = {0, 8, 10, 9, 11};
