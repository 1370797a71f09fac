// One refresh of the main distribution board Main_SB_1_2 on the stand-in at
// sea, shown offscreen and painted: with every one of the 48 feeders changing
// (closed and tripped in turn: handle and lamp both redrawn) and with none.
#include "Plant_At_Sea.h"

namespace {

void Refresh(benchmark::State &state, bool changing)
{
    QWidget *panel = Panel_At_Sea(state, QStringLiteral("Main_SB_1_2"));
    if (!panel)
        return;
    QCoreApplication::processEvents();
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    char c = '1';
    for (auto _ : state) {
        if (changing) {
            c = c == '1' ? '2' : '1';
            for (int i = 0; i < 48; ++i)
                State_String[433 + i] = c;
        }
        emit timer->fired();
        QCoreApplication::processEvents(); // the redrawn handles and lamps paint
    }
    Unload_All();
}

void BM_Main_SB_1_2_Refresh_Every_Feeder_Changing(benchmark::State &state)
{
    Refresh(state, true);
}
BENCHMARK(BM_Main_SB_1_2_Refresh_Every_Feeder_Changing)->Unit(benchmark::kMicrosecond);

void BM_Main_SB_1_2_Refresh_None_Changing(benchmark::State &state)
{
    Refresh(state, false);
}
BENCHMARK(BM_Main_SB_1_2_Refresh_None_Changing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
