// One scan of the active alarm list (Update_Active_Alarm_List) with 60
// standing alarms: the steady scan of a quiet plant, and the scan after a
// reset request, which empties the list and lists all 60 again.
#include "AlarmTable.h"
#include "ModelCycle.h"
#include "PlantArrays.h"

#include <benchmark/benchmark.h>

namespace {

void Stand_Sixty()
{
    Clear_Alarm_Table();
    Clear_Plant_Arrays();
    Current_Time_Text = QStringLiteral("10:00:00");
    for (int i = 0; i < 60; ++i) {
        const int n = 1 + i * 5; // spread over the table, 69 and 70 excepted
        alarm_[n] = 255;
        alarm_FLASH[n] = -1;
    }
    Update_Active_Alarm_List();
}

void BM_Scan_Sixty_Standing(benchmark::State &state)
{
    Stand_Sixty();
    for (auto _ : state) {
        Update_Active_Alarm_List();
        benchmark::DoNotOptimize(Alarm_List[1]);
    }
}
BENCHMARK(BM_Scan_Sixty_Standing);

void BM_Scan_Sixty_Standing_After_Reset(benchmark::State &state)
{
    Stand_Sixty();
    for (auto _ : state) {
        Reset_Alarms = -1;
        Update_Active_Alarm_List();
        benchmark::DoNotOptimize(Alarm_List[1]);
    }
}
BENCHMARK(BM_Scan_Sixty_Standing_After_Reset);

} // namespace

BENCHMARK_MAIN();
