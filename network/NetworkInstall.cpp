#include "NetworkInstall.h"

#include "CommandSender.h"
#include "ModelCycle.h"
#include "StationNetwork.h"

void Install_Network_Senders()
{
    Set_Command_Sender([](const QString &text) { SendMessage(text); });
    Model_Cycle_Hooks &hooks = Cycle_Hooks();
    hooks.Host_Sock_Tx_Connected = [](int16_t j) {
        return j >= 0 && j <= Max_Host_sock_Tx && HostSockTxConnected[j] == 255;
    };
    hooks.tcpip_send_array_single = tcpip_send_array_single;
    hooks.tcpip_send_array_integer = tcpip_send_array_integer;
    hooks.tcpip_send_array_Real_from_CLIENT = tcpip_send_array_Real_from_CLIENT;
    hooks.tcpip_send_array_integer_from_CLIENT = tcpip_send_array_integer_from_CLIENT;
    hooks.tcpip_send_Instructor_String = tcpip_send_Instructor_String;
}
