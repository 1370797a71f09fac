#pragma once
// In a circle with Receive.
void Send();
