#pragma once
// The steam dump to the condenser: valves, positions and flows. Once a model
// step.
void Steam_Dump_Step();
