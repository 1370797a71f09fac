#pragma once
// In a circle with Sends.
void Receive();
