#pragma once
// Puts the station links in place of the core's hand-over points: the command
// path's sender becomes SendMessage, and the model cycle's network hooks the
// frame and status-string senders. Install_Station_Network (network/ui) calls
// this together with the hooks of the layers above.
void Install_Network_Senders();
