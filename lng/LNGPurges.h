#pragma once
// Nitrogen purges of the main line, the boiler headers and the burners.

// The purge permissives and permitted flags; once a model step.
void Update_Purge_Permissives();

// The purge sequences, 0.1 s a call, from the 100 ms controls.
void Run_Purge_Sequences();
