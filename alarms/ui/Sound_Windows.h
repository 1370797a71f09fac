#pragma once
// The sound windows: the hidden window of the sound control and the sound
// mixer, registered by name; and the hooks through which the sound engine
// loads the hidden window and decodes the pump and valve states.
void Register_Sound_Windows();
void Install_Sound_Hooks();
