#pragma once
// Gas burner start: the start permissives and the timed light-off.

// Purged-flag clearing, the fifteen start conditions of each burner and
// Burner_Start_Permitted; once a model step.
void Update_Start_Permissives();

// The light-off of each burner whose gas start is set; once a model step.
void Burner_Light_Off();
