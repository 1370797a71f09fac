/*
 * Needs Sends.h for its call, while Sends.cpp needs Receive.h back.
 */
#include "Receive.h"

#include "Sends.h"
#include "Marks.h"

void Receive() { Send(); }
