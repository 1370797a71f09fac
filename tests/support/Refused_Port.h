#pragma once
// A loopback port on which nothing listens, for a card or a peer that a test
// wants refused: a station port of a classroom offset that this test program
// has claimed and found free (ClassroomPorts.h), which no other test takes
// and the system gives no outgoing connection.
#include "ClassroomPorts.h"

#include <cstdint>

inline uint16_t Refused_Loopback_Port()
{
    // Held for the rest of the test program, so that no other test takes it.
    static const Free_Ports block({Port_Span{2000, 2000}});
    return uint16_t(2000 + block.Offset());
}
