// The console I/O on the GUI thread: one I/O cycle (162 card calls) on the
// simulated cards, and one whole Timer_IO tick of the host (the images from
// and to the stand-in model at sea, the cycle, the input logging) on two
// Modbus TCP servers on loopback. The network is the I/O thread's: the tick only hands
// over and takes images, and the thread's exchange is let end between ticks
// outside the timing, as the 250 ms between two ticks let it.
#include "ConsoleImages.h"
#include "Housekeeping.h"
#include "IO.h"
#include "IoDriver.h"
#include "ModbusIoDriver.h"
#include "SimulatedIoDriver.h"
#include "StationState.h"

#include "ModbusTestServer.h"
#include "Plant_At_Sea.h"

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

void BM_Timer_IO_Tick_Modbus_Loopback(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    ModbusTestServer card1, card2;
    auto owned = std::make_unique<ModbusIoDriver>(
        ModbusIoDriver::Address{QStringLiteral("127.0.0.1"), card1.Port()},
        ModbusIoDriver::Address{QStringLiteral("127.0.0.1"), card2.Port()});
    ModbusIoDriver *cards = owned.get();
    Set_IO_Driver(std::move(owned));
    int16_t status = 0;
    if (!IO_Driver().IO_Init(1, status) || !IO_Driver().IO_Init(2, status)) {
        state.SkipWithError("the loopback servers did not answer");
        Set_IO_Driver(nullptr);
        return;
    }
    Housekeeping_Services &h = Housekeeping_Hooks();
    h.DO = DO;
    h.AO = AO;
    h.DI = DI;
    h.AI = AI;
    bool cycled = true;
    h.IO_Cycle = [&cycled] {
        Never_Stopped timer;
        return cycled = IO_Cycle(timer);
    };
    Host_PC = -1;
    IO_Running = 255;
    IO_Cards_OK = -1;
    cards->Wait_Until_Idle(2000);
    for (auto _ : state) {
        Timer_IO_Tick();
        state.PauseTiming();
        const bool ended = cards->Wait_Until_Idle(2000);
        state.ResumeTiming();
        if (!cycled || !ended) {
            state.SkipWithError("a card failed or did not answer");
            break;
        }
    }
    h = Housekeeping_Services();
    IO_Running = 0;
    IO_Cards_OK = 0;
    Set_IO_Driver(nullptr);
}
BENCHMARK(BM_Timer_IO_Tick_Modbus_Loopback)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
