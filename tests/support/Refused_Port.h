#pragma once
// A loopback port on which nothing listens, for a card or a peer that a test
// wants refused: a station port of a classroom offset that this test program
// has locked and found free (ClassroomPorts.h), which no other test takes
// and the system gives no outgoing connection.
#include "ClassroomPorts.h"

#include <cstdint>

inline uint16_t Refused_Loopback_Port()
{
    static const int offset = Free_Classroom_Port_Offset(150, 65, 150, 11);
    return uint16_t(2000 + offset);
}
