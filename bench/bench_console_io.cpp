// One console I/O cycle (162 card calls): on the simulated cards, and on two
// Modbus TCP servers on loopback, the cards' round trips included. The cycle
// runs inside the host's 250 ms Timer_IO tick on the GUI thread.
#include "ConsoleImages.h"
#include "IO.h"
#include "IoDriver.h"
#include "ModbusIoDriver.h"
#include "SimulatedIoDriver.h"

#include "ModbusTestServer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Never_Stopped final : IO_Driving_Timer {
    void Disable() override {}
};

// A plant at sea as the consoles see it: some lamps flashing, some steady,
// every meter somewhere on its scale.
void Fill_Output_Images()
{
    for (int e = 0; e <= 2111; ++e)
        DO[e] = (e % 7 == 0 || e % 11 == 1) ? 255 : 0;
    for (int e = 0; e <= 271; ++e)
        AO[e] = uint8_t(e * 37);
}

void BM_IO_Cycle_Simulated(benchmark::State &state)
{
    auto driver = std::make_unique<SimulatedIoDriver>();
    driver->Set_Logging(false);
    driver->Set_Input_Block(1, 80, {0x55, 0, 0, 1});
    driver->Set_Input_Block(2, 21, {10, 0, 20, 0, 30, 0, 40, 0});
    Set_IO_Driver(std::move(driver));
    Fill_Output_Images();
    Never_Stopped timer;
    for (auto _ : state)
        benchmark::DoNotOptimize(IO_Cycle(timer));
    Set_IO_Driver(nullptr);
}
BENCHMARK(BM_IO_Cycle_Simulated)->Unit(benchmark::kMicrosecond);

void BM_IO_Cycle_Modbus_Loopback(benchmark::State &state)
{
    ModbusTestServer card1, card2;
    Set_IO_Driver(std::make_unique<ModbusIoDriver>(
        ModbusIoDriver::Address{QStringLiteral("127.0.0.1"), card1.Port()},
        ModbusIoDriver::Address{QStringLiteral("127.0.0.1"), card2.Port()}));
    int16_t status = 0;
    if (!IO_Driver().IO_Init(1, status) || !IO_Driver().IO_Init(2, status)) {
        state.SkipWithError("the loopback servers did not answer");
        Set_IO_Driver(nullptr);
        return;
    }
    Fill_Output_Images();
    Never_Stopped timer;
    for (auto _ : state) {
        if (!IO_Cycle(timer)) {
            state.SkipWithError("a card call failed");
            break;
        }
    }
    Set_IO_Driver(nullptr);
}
BENCHMARK(BM_IO_Cycle_Modbus_Loopback)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
