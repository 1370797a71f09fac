// One refresh of the plant panels built on the mimic panel pattern, with the
// plant arrays as the stand-in model leaves them at sea. The combustion air
// panel is the largest of them: some 150 controls, its value texts, lamps,
// picture sets and the pump display routine every 500 ms. The bunkers panel
// redraws its tank fills only when a level has moved.
#include "Plant_At_Sea.h"

#include "DisplayUnits.h"
#include "Menus_form.h"
#include "StationState.h"

#include "boilers/Bunkers.h"

namespace {

// before: run ahead of each refresh (and timed with it).
void Refresh(benchmark::State &state, const char *name, void (*before)(QWidget *) = nullptr)
{
    QWidget *panel = Panel_At_Sea(state, QString::fromLatin1(name));
    if (!panel)
        return;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (before)
            before(panel);
        emit timer->fired();
    }
    Unload_All();
}

void BM_Forced_Draft_Refresh(benchmark::State &state)
{
    Refresh(state, "Forced_Draft");
}
BENCHMARK(BM_Forced_Draft_Refresh)->Unit(benchmark::kMicrosecond);

void BM_Burner_Management_Refresh(benchmark::State &state)
{
    Refresh(state, "BRNR_MANAGEMENT_PORT");
}
BENCHMARK(BM_Burner_Management_Refresh)->Unit(benchmark::kMicrosecond);

// The bunkers panel with every one of its seven tank fills redrawn, as after
// a load or a resize (a steady plant redraws none).
void BM_Bunkers_Refresh_All_Tanks(benchmark::State &state)
{
    Refresh(state, "Bunkers", [](QWidget *panel) {
        static_cast<Bunkers *>(panel)->Redraw_All_Tanks();
    });
}
BENCHMARK(BM_Bunkers_Refresh_All_Tanks)->Unit(benchmark::kMicrosecond);

void BM_Bunkers_Refresh(benchmark::State &state)
{
    Refresh(state, "Bunkers");
}
BENCHMARK(BM_Bunkers_Refresh)->Unit(benchmark::kMicrosecond);

// The fuel-oil service and burners panel: 67 valve symbols, some 40 value
// texts, ten alarm lamps and the picture sets of both boilers every 500 ms.
void BM_FO_Service_and_Burners_Refresh(benchmark::State &state)
{
    Refresh(state, "FO_Service_and_Burners");
}
BENCHMARK(BM_FO_Service_and_Burners_Refresh)->Unit(benchmark::kMicrosecond);

// The older feed-water window, the largest of the feed panels: eighteen
// steps, eleven relays, eight regulator sets and some forty valve symbols.
void BM_Feed_Water_Refresh(benchmark::State &state)
{
    Refresh(state, "Feed_Water");
}
BENCHMARK(BM_Feed_Water_Refresh)->Unit(benchmark::kMicrosecond);

// The turbines, feed water and auxiliary steam panel, the largest live
// panel: 21 steps, some 70 valve symbols, eight regulator sets, five pumps;
// in advanced mode also the stage powers, flows and enthalpies.
void BM_Turbines_and_Aux_Steam_Refresh(benchmark::State &state)
{
    Advanced_Mode = int16_t(state.range(0));
    Refresh(state, "Turbines_and_Aux_Steam");
    Advanced_Mode = 0;
}
BENCHMARK(BM_Turbines_and_Aux_Steam_Refresh)->Arg(0)->Arg(-1)->Unit(benchmark::kMicrosecond);

// The air-ejector plant's condensate panel, the larger of the two variants:
// sixteen steps, six regulator sets, six by-passes, 32 on-off valves, three
// potentiometer relays, the LNG ball valve; in advanced mode also the ten
// flows and the two sliders.
void BM_Condensate_4_Refresh(benchmark::State &state)
{
    Advanced_Mode = int16_t(state.range(0));
    Refresh(state, "Condensate_4");
    Advanced_Mode = 0;
}
BENCHMARK(BM_Condensate_4_Refresh)->Arg(0)->Arg(-1)->Unit(benchmark::kMicrosecond);

// The main bearings panel every 250 ms: with range 1 every bearing's colour
// level changes on each refresh (50 and 150 degC in turn), so all 54 bearing
// shapes are recoloured; with 0 the levels stand and only the texts are
// written.
void BM_Main_Bearings_Refresh(benchmark::State &state)
{
    static bool hot = false;
    const bool changing = state.range(0) != 0;
    Refresh(state, "Main_Bearings_2", changing ? +[](QWidget *) {
        hot = !hot;
        for (int i = 1; i <= 25; ++i)
            STEAM_reals[i + 89] = hot ? 150.0f : 50.0f;
    } : nullptr);
}
BENCHMARK(BM_Main_Bearings_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The sea water services panel: four pumps, 48 valve symbols, the header
// valve's opening, eight value texts and two alarm lamps every 500 ms.
void BM_Salt_Water_NEW_Refresh(benchmark::State &state)
{
    Refresh(state, "Salt_Water_NEW");
}
BENCHMARK(BM_Salt_Water_NEW_Refresh)->Unit(benchmark::kMicrosecond);

// The main menu's status box every 200 ms on a student station: Arg 1 the
// host's word changes every refresh (heard, then "Host not responding"),
// Arg 0 nothing changes.
void BM_Menus_form_Status_Box_Refresh(benchmark::State &state)
{
    auto *menu = qobject_cast<Menus_form *>(Panel_At_Sea(state, QStringLiteral("Menus_form")));
    if (!menu)
        return;
    const bool changing = state.range(0) != 0;
    static bool lost = false;
    Host_Link_Status = [] { return lost ? QStringLiteral("Host not responding") : QString(); };
    for (auto _ : state) {
        if (changing)
            lost = !lost;
        menu->Timer2_Timer();
    }
    Host_Link_Status = nullptr;
    Unload_All();
}
BENCHMARK(BM_Menus_form_Status_Box_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
