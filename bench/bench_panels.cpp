// One refresh of the plant panels built on the mimic panel pattern, with the
// plant arrays as the stand-in model leaves them at sea. The combustion air
// panel is the largest of them: some 150 controls, its value texts, lamps,
// picture sets and the pump display routine every 500 ms. The bunkers panel
// redraws its tank fills only when a level has moved.
#include "Plant_At_Sea.h"

#include "DisplayUnits.h"
#include "Laden_Voyage.h"
#include "Paths.h"
#include "StationState.h"

#include "BOP_Panel.h"
#include "LNG_Panels.h"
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

// ---- The LNG plant's burner panel and its permissive panels -----------------------
// On the laden voyage of the LNG benchmarks, the stand-in at sea on the
// steam side. With 1 the plant's values move between refreshes (node
// pressures and temperatures, control-valve positions, the oil valves, a
// valve stroking, a purge running, permissives flipping); with 0 they stand
// and only the blink phase turns.

QWidget *LNG_Panel_On_Voyage(benchmark::State &state, const char *name)
{
    if (!Plant_At_Sea(state))
        return nullptr;
    Paths::Folders folders;
    folders.stationDir = folders.installDir = folders.networkDir =
        QStringLiteral(LNGSIM_SOURCE_DIR "/data/install");
    Paths::Set_Folders(folders);
    Laden_Voyage(0);
    Register_Windows_And_Menu();
    Register_LNG_Panels();
    QWidget *panel = Show_Panel(QString::fromLatin1(name));
    if (!panel)
        state.SkipWithError(name);
    QCoreApplication::processEvents();
    return panel;
}

void Move_LNG_Values()
{
    static bool up = false;
    up = !up;
    const float d = up ? 1.0f : -1.0f;
    for (int n = 4; n <= 6; ++n) {
        Gas_Node_Pressure[n] += d;
        Gas_Node_Temp[n] += d;
    }
    for (int k = 1; k <= 2; ++k) {
        BOG_Valve_Position[k] += d;
        STEAM_reals[192 + k] += d;
        Header_Purge_Percent[k] = up ? 40.0f : 60.0f;
        Header_Purge_Permissive[8 * k - 8] = up ? -1 : 0;
    }
    for (int i = 1; i <= 4; ++i) {
        Burner_Purge_Percent[i] = up ? 30.0f : 70.0f;
        Burner_Start_Permissive[i][3] = up ? -1 : 0;
        Burner_Purge_Permissive[i][5] = up ? -1 : 0;
    }
    Main_Line_Purge_Percent = up ? 20.0f : 80.0f;
    Main_Line_Purge_Permissive[0] = up ? -1 : 0;
    LNG_Valve_State[10] = up ? 1 : 3;
    LNG_Valve_Travel[25] = up ? 0.5f : 1.5f;
    FG_Trip_Cause[2] = up ? -1 : 0;
}

void LNG_Refresh(benchmark::State &state, const char *name)
{
    QWidget *panel = LNG_Panel_On_Voyage(state, name);
    if (!panel)
        return;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        if (changing)
            Move_LNG_Values();
        emit timer->fired();
    }
    Unload_All();
}

void BM_BOP_Panel_Refresh(benchmark::State &state)
{
    LNG_Refresh(state, "BOP_Panel");
}
BENCHMARK(BM_BOP_Panel_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The 100 ms purge shading: 21 pipe legs, two header shapes and labels.
void BM_BOP_Panel_Purge_Shading(benchmark::State &state)
{
    auto *panel = static_cast<BOP_Panel *>(LNG_Panel_On_Voyage(state, "BOP_Panel"));
    if (!panel)
        return;
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        if (changing)
            Move_LNG_Values();
        emit panel->Timer3->fired();
    }
    Unload_All();
}
BENCHMARK(BM_BOP_Panel_Purge_Shading)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_N2_Purge_Permissives_Refresh(benchmark::State &state)
{
    LNG_Refresh(state, "N2_Purge_Permissives");
}
BENCHMARK(BM_N2_Purge_Permissives_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Start_Burner_Permissives_Refresh(benchmark::State &state)
{
    LNG_Refresh(state, "Start_Burner_Permissives");
}
BENCHMARK(BM_Start_Burner_Permissives_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// ---- The LD compressor panel and the BOG flow controller faceplates ---------------
// On the same voyage. With 1 the compressor room's values move between
// refreshes (nodes 1..3, the heater demand, a trip, compressor 2's state,
// valve travels); with 0 they stand.

void Move_Compressor_Values()
{
    static bool up = false;
    up = !up;
    const float d = up ? 1.0f : -1.0f;
    for (int n = 1; n <= 3; ++n) {
        Gas_Node_Pressure[n] += d;
        Gas_Node_Temp[n] += d;
    }
    Heater_Demand = up ? 40.0f : 60.0f;
    LD_LP_Trip[2] = up ? -1 : 0;
    LD_State[2] = up ? 2 : 1;
    LNG_Valve_Travel[54] = up ? 0.5f : 1.5f;
    LNG_Valve_Travel[19] = up ? 1.0f : 2.0f;
}

void BM_LD_Compressor_Refresh(benchmark::State &state)
{
    QWidget *panel = LNG_Panel_On_Voyage(state, "LD_Compressor");
    if (!panel)
        return;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        if (changing)
            Move_Compressor_Values();
        emit timer->fired();
    }
    Unload_All();
}
BENCHMARK(BM_LD_Compressor_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One 100 ms tick of the STBD faceplate in AUTO: with 1 the flow and the set
// point move, with 0 they stand, with 2 the mode also flips every tick, so
// that scales, captions and lamps are redrawn each time.
void BM_BOG_Faceplate_Tick(benchmark::State &state)
{
    QWidget *face = LNG_Panel_On_Voyage(state, "Controller_BOG_STBD");
    if (!face)
        return;
    auto *timer = face->findChild<Timer *>(QStringLiteral("Timer1"));
    const int64_t mode = state.range(0);
    bool up = false;
    for (auto _ : state) {
        up = !up;
        if (mode >= 1) {
            Gas_Flow[4] = up ? 0.45f : 0.55f;
            BOG_Setpoint[1] = up ? 0.4f : 0.6f;
            BOG_Valve_Position[1] = up ? 40.0f : 60.0f;
        }
        if (mode == 2)
            BOG_Auto[1] = up ? 0 : -1;
        emit timer->fired();
    }
    BOG_Auto[1] = -1;
    Unload_All();
}
BENCHMARK(BM_BOG_Faceplate_Tick)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
