#include "NetworkInstall.h"

#include "CommandSender.h"
#include "ExerciseLog.h"
#include "ModelCycle.h"
#include "NetworkNotes.h"
#include "StationNetwork.h"

#include <QCoreApplication>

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
    // The notes counted in the minute still open go into the log before it
    // closes.
    Before_Log_Closes = Log_Pending_Network_Notes;
    // When the program ends on the host, its stations are told the exercise
    // has ended (rather than finding a host that no longer answers).
    if (QCoreApplication *app = QCoreApplication::instance()) {
        static QMetaObject::Connection told;
        QObject::disconnect(told);
        told = QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                                [] { Tell_Stations_Exercise_Ended(); });
    }
}
