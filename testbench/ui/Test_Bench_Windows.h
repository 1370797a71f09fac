#pragma once
// The boiler test bench's two windows, Boilers and Boil_test, handed to the
// window registry (companion windows, loaded on first use).
void Register_Test_Bench_Windows();
