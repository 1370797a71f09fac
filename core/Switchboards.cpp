/*
 * Issues two switchboard requests, each by one of two routes: directly on the station that runs
 * the model, otherwise as a text command left in Tx_Message and sent over the network.
 */
#include "Switchboards.h"

#include "CommandPath.h"
#include "CommandSender.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"

namespace {

constexpr uint8_t Request = 255;

} // namespace

void Send_Shore_Connection()
{
    if (I_am_running_model != 0) {
        Shore_Connection = Request;
        return;
    }
    Tx_Message = "#SET_SHORE#" + Command_Integer(Request) + "#";
    Send_Network_Command(Tx_Message);
}

void Send_Trip_Breaker(int16_t n)
{
    if (I_am_running_model != 0) {
        // The model takes addresses, so the constant needs a local copy.
        uint8_t value = Request;
        Model().set_TRIP_BREAKER(&n, &value);
        return;
    }
    Tx_Message = "#SET_TRIP_BREAKER#" + Command_Integer(n) + "#" + Command_Integer(Request) + "#";
    Send_Network_Command(Tx_Message);
}
