/*
 * Needs Receive.h for its call, while Receive.cpp needs Sends.h back.
 */
#include "Sends.h"

#include "Receive.h"

void Send() { Receive(); }
