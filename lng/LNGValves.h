#pragma once
// LNG valve travel: open and close commands stroke the valves, and the
// fully-open flags follow their states. Once a model step.
void Move_LNG_Valves();
