#pragma once
// Burner management of each boiler: firing modes from the flames, AUTO, and
// the purges it starts by itself. Once a model step.
void Burner_Auto_Step();
void Start_Auto_Purges();
