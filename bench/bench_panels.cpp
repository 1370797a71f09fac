// One refresh of every built panel (every registered window on the panel
// pattern that is not a stand-in), with the plant arrays as the stand-in
// model leaves them at sea and every alarm on the active list, in two cases:
//   changing  the plant alternates between two states that differ in every
//             value (every real, flag, state character, alarm bit, position,
//             the LNG plant's too, and the order of the alarm list), so each
//             refresh redraws everything the panel shows, as a real plant
//             model moves every gauge every refresh;
//   steady    the plant stands still, so a refresh should find nothing to
//             write and repaint nothing.
// The time is the panel's Timer1; the painting the refresh causes (the
// posted events processed after it) is timed apart, as the counter
// paint_us, the average a refresh. The folders are a scratch copy of data/
// (Plant_At_Sea.h): the alarm log and the plots are written there.
#include "GraphFrm.h"
#include "Plant_At_Sea.h"

#include "DisplayUnits.h"
#include "Menus_form.h"
#include "Mimic_Panel.h"
#include "Register_Windows.h"
#include "Laden_Voyage.h"
#include "Paths.h"
#include "StationState.h"

#include "BOP_Panel.h"
#include "LNG_Panels.h"
#include "boilers/Bunkers.h"
#include "ConsoleImages.h"
#include "IoDriver.h"
#include "SimulatedIoDriver.h"
#include <QTemporaryDir>
#include <QTabBar>
#include "Bench_Model.h"
#include "Boilers.h"
#include "AlarmLog.h"
#include "AlarmTable.h"
#include "Alarm_LOG.h"
#include "Log_List.h"
#include "VB.h"
#include "LNGState.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// ---- two plant states ---------------------------------------------------------

// A plant array, or a single plant value, and how the second state moves it.
struct Span {
    void *data;
    size_t bytes;
    void (*move)(void *data, size_t bytes);
};

template <class A>
using Element = std::remove_all_extents_t<A>;

template <class A>
Element<A> *Elements(void *p)
{
    return static_cast<Element<A> *>(p);
}

// Reals by some 7 % (a value at 0 to 0.7).
template <class A>
Span Reals(A &a)
{
    return {&a, sizeof a, [](void *p, size_t bytes) {
                auto *x = Elements<A>(p);
                for (size_t i = 0; i < bytes / sizeof *x; ++i)
                    if (std::isfinite(x[i]))
                        x[i] = Element<A>(x[i] * 1.07 + 0.7);
            }};
}

// Flags and alarm bits inverted: set ones cleared, clear ones set to On.
template <auto On, class A>
Span Flags(A &a)
{
    return {&a, sizeof a, [](void *p, size_t bytes) {
                auto *x = Elements<A>(p);
                for (size_t i = 0; i < bytes / sizeof *x; ++i)
                    x[i] = x[i] ? Element<A>(0) : Element<A>(On);
            }};
}

// Integers, words and codes one step on in their lowest bit.
template <class A>
Span Bits(A &a)
{
    return {&a, sizeof a, [](void *p, size_t bytes) {
                auto *x = Elements<A>(p);
                for (size_t i = 0; i < bytes / sizeof *x; ++i)
                    x[i] = Element<A>(x[i] ^ 1);
            }};
}

// States 0..N-1 one state on.
template <int N, class A>
Span Steps(A &a)
{
    return {&a, sizeof a, [](void *p, size_t bytes) {
                auto *x = Elements<A>(p);
                for (size_t i = 0; i < bytes / sizeof *x; ++i)
                    x[i] = Element<A>(x[i] >= 0 && x[i] < N ? (x[i] + 1) % N : 0);
            }};
}

// Positions by 37 of 100 (Range 100), or by 37 % of a travel of 0..Range.
template <int Range, class A>
Span Positions(A &a)
{
    return {&a, sizeof a, [](void *p, size_t bytes) {
                auto *x = Elements<A>(p);
                const double d = Range * 0.37;
                for (size_t i = 0; i < bytes / sizeof *x; ++i)
                    x[i] = Element<A>(x[i] < Range / 2.0 ? x[i] + d : x[i] - d);
            }};
}

// Every plant value a panel's refresh reads, the LNG plant's included, and
// the active alarm list. In the second state every one of them has moved:
// reals by some 7 %, flags and alarm bits inverted, state characters,
// integers and codes one step on, positions by 37 of 100, and the alarm list
// in the other order.
std::vector<Span> Plant_Spans()
{
    return {
        Reals(STEAM_reals), Reals(LNG_REALS), Reals(Plot_Values),
        {State_String, sizeof State_String,
         [](void *p, size_t bytes) {
             for (char *c = static_cast<char *>(p); c < static_cast<char *>(p) + bytes; ++c)
                 if (*c >= '0' && *c <= '3')
                     *c = char('0' + (*c - '0' + 1) % 4);
         }},
        Bits(alarm_INTEGER), Bits(elec_alarm_INTEGER), Flags<255>(VRX_logicals),
        Positions<100>(Pot_Positions),
        {Packed_Valve_Positions, sizeof Packed_Valve_Positions,
         [](void *, size_t) {
             for (int16_t &w : Packed_Valve_Positions) {
                 const int f = (Packed_First(w) + 37) % 100, s = (Packed_Second(w) + 37) % 100;
                 w = int16_t(100 * f + s);
             }
         }},
        Flags<255>(STEAM_logicals), Bits(STEAM_integers), Bits(STEAM_words),
        Flags<255>(alarm_), Flags<-1>(alarm_FLASH), Flags<-1>(alarm_STEADY),
        Flags<-1>(alarm_CRITICAL), Flags<255>(elec_alarm), Flags<-1>(elec_alarm_FLASH),
        Flags<-1>(elec_alarm_STEADY), Positions<100>(Valve_Position), Bits(Status_Code),
        Bits(Pump_State), Bits(Controller_State), Flags<-1>(FO_Flame),
        // The active list, every alarm on it (Refresh), in the other order.
        {Alarm_List, sizeof Alarm_List,
         [](void *, size_t) { std::reverse(Alarm_List + 1, Alarm_List + 1 + Alarm_Count); }},
        // The LNG plant.
        Reals(Ambient_Temp), Reals(Atmos_Pressure), Reals(Tank_Liquid_Temp),
        Reals(Tank_Liquid_Mass), Reals(Tank_SVP), Reals(Tank_Heat_In), Reals(Tank_Boil_Off_Heat),
        Reals(Tank_Vapour_Volume), Reals(Tank_Pressure_Pa), Reals(Tank_Pressure),
        Reals(Tank_Vapour_Mass), Reals(Tank_Vapour_Temp_K), Reals(Tank_Vapour_Temp),
        Reals(Tank_Boil_Off), Reals(Tank_Header_Flow), Reals(Tank_Vent_Flow),
        Reals(Tank_Header_Flow_Total), Reals(Gas_Node_Pressure), Reals(Gas_Node_Pressure_Pa),
        Reals(Gas_Node_Mass), Reals(Gas_Node_Temp_K), Reals(Gas_Node_Temp), Reals(Gas_Node_Heat),
        Reals(Gas_Flow), Steps<4>(LD_State), Flags<-1>(LD_LP_Trip), Flags<-1>(LD_HP_Trip),
        Reals(LD_Power), Reals(Vaporiser_Demand), Reals(Heater_Demand), Reals(Heater_Duty),
        Steps<4>(LNG_Valve_State), Positions<2>(LNG_Valve_Travel),
        Flags<-1>(Master_Gas_Valve_Open), Flags<-1>(FG_Emergency_Valve_Open),
        Flags<-1>(Header_N2_Valve_Open), Flags<-1>(Header_Vent_Valve_Open),
        Flags<-1>(N2_Supply_Valve_Open), Flags<-1>(Burner_N2_Valve_Open),
        Flags<-1>(Burner_Shutoff_Valve_Open), Flags<-1>(Burner_Gas_Valve_Open),
        Flags<-1>(Burner_Gas_Start), Reals(Light_Off_Timer), Flags<-1>(Gas_Flame),
        Reals(Burner_Gas_Heat), Flags<-1>(Burner_Start_Permissive),
        Flags<-1>(Burner_Start_Permitted), Flags<-1>(Burner_Auto_Mode),
        Flags<-1>(Burner_Auto_Permitted), Flags<-1>(Main_Line_Purge_Active),
        Positions<100>(Main_Line_Purge_Percent), Flags<-1>(Header_Purge_Active),
        Positions<100>(Header_Purge_Percent), Flags<-1>(Burner_Purge_Active),
        Positions<100>(Burner_Purge_Percent), Flags<-1>(Main_Line_Purge_Permissive),
        Flags<-1>(Main_Line_Purge_Permitted), Flags<-1>(Header_Purge_Permissive),
        Flags<-1>(Header_Purge_Permitted), Flags<-1>(Burner_Purge_Permissive),
        Flags<-1>(Burner_Purge_Permitted), Flags<-1>(Main_Line_Purged), Flags<-1>(Header_Purged),
        Flags<-1>(Burner_Purged), Flags<-1>(FG_Trip_Cause), Flags<-1>(FG_Trip),
        Flags<-1>(Stbd_Gas_Trip_Cause), Flags<-1>(Port_Gas_Trip_Cause),
        Flags<-1>(Boiler_Gas_Trip), Positions<1>(BOG_Setpoint), Positions<1>(BOG_Manual_Output),
        Flags<-1>(BOG_Auto), Positions<100>(BOG_PID_Output), Positions<100>(BOG_Valve_Position),
        Positions<100>(Gas_Vent_LEL), Positions<100>(Gas_Hood_LEL), Flags<-1>(Gas_Vent_Alarm),
        Flags<-1>(Gas_Hood_Alarm), Flags<-1>(Gas_Vent_Trip), Flags<-1>(Gas_Hood_Trip),
        Flags<-1>(Vent_Fan_Running), Flags<-1>(Hood_Fan_Running), Flags<-1>(Dump_Enabled),
        Positions<100>(Dump_Valve_Position), Reals(Dump_Steam_Flow), Flags<-1>(BOP_Flash),
    };
}

using Image = std::vector<std::vector<char>>;

Image Take_Plant()
{
    Image out;
    for (const Span &s : Plant_Spans())
        out.emplace_back(static_cast<const char *>(s.data),
                         static_cast<const char *>(s.data) + s.bytes);
    return out;
}

void Put_Plant(const Image &image)
{
    const std::vector<Span> spans = Plant_Spans();
    for (size_t i = 0; i < spans.size(); ++i)
        std::memcpy(spans[i].data, image[i].data(), spans[i].bytes);
}

// The second state: every value of the first moved.
void Move_Every_Value()
{
    for (const Span &s : Plant_Spans())
        s.move(s.data, s.bytes);
}

// ---- the refresh ------------------------------------------------------------------

enum class Plant { Changing, Steady };

// A fixed count of refreshes a benchmark: the painting, timed apart, would
// otherwise make the slowest refreshes run for minutes.
constexpr int Refreshes = 300;

void Refresh_Once(Timer *timer)
{
    emit timer->fired();
    QCoreApplication::processEvents();
}

double Seconds_Since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// before: run ahead of each refresh (and timed with it).
void Refresh(benchmark::State &state, const QString &name, Plant plant,
             void (*before)(QWidget *) = nullptr)
{
    if (!Plant_At_Sea(state))
        return;
    Register_All_Windows();
    Load_Panel(QStringLiteral("Menus_form"));
    QWidget *panel = Show_Panel(name);
    if (!panel) {
        state.SkipWithError("not registered");
        return;
    }
    // The plotter records a full series into a scratch folder, not into the
    // sample installation's Plots, which every test's installation copies.
    if (auto *g = qobject_cast<GraphFrm *>(panel)) {
        static QTemporaryDir plots;
        g->Plots_Folder = plots.path();
    }
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    // Every alarm on the active list, as in a long exercise: so each one
    // that rises in the second state is shown and logged, and logged again
    // when it has cleared in the first and rises once more.
    int16_t list[std::size(Alarm_List)];
    std::copy(std::begin(Alarm_List), std::end(Alarm_List), list);
    for (int16_t n = 1; n <= Alarm_Count; ++n)
        Alarm_List[n] = n;
    const Image at_sea = Take_Plant();
    Move_Every_Value();
    const Image moved = Take_Plant();
    Put_Plant(at_sea);
    QCoreApplication::processEvents();
    // The first refresh after showing draws everything; not timed.
    Refresh_Once(timer);
    bool second = false;
    double paint = 0;
    for (auto _ : state) {
        if (plant == Plant::Changing) {
            state.PauseTiming();
            second = !second;
            Put_Plant(second ? moved : at_sea);
            state.ResumeTiming();
        }
        if (before)
            before(panel);
        emit timer->fired();
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();
        paint += Seconds_Since(t0);
        state.ResumeTiming();
    }
    state.counters["paint_us"] =
        benchmark::Counter(paint * 1e6 / double(std::max<int64_t>(1, state.iterations())));
    Put_Plant(at_sea);
    std::copy(std::begin(list), std::end(list), Alarm_List);
    Unload_All();
}

// The built panels: every registered window on the panel pattern that is
// not a stand-in, found by loading each once.
QStringList Built_Panels()
{
    QStringList out;
    QString error;
    if (!Plant_At_Sea(&error))
        return out;
    Register_All_Windows();
    Load_Panel(QStringLiteral("Menus_form"));
    for (const QString &name : Registered_Panels()) {
        QWidget *w = Load_Panel(name);
        auto *panel = qobject_cast<Panel_Window *>(w);
        if (panel && !w->inherits("Placeholder_Mimic") && !w->inherits("Placeholder_Companion")
            && !w->inherits("Placeholder_Faceplate") && panel->Timer1)
            out.append(name);
    }
    Unload_All();
    return out;
}

void Register_Panel_Benchmarks()
{
    for (const QString &name : Built_Panels()) {
        for (Plant plant : {Plant::Changing, Plant::Steady}) {
            const std::string label = "BM_Refresh/" + name.toStdString()
                                      + (plant == Plant::Changing ? "/changing" : "/steady");
            benchmark::RegisterBenchmark(label.c_str(),
                                         [name, plant](benchmark::State &state) {
                                             Refresh(state, name, plant);
                                         })
                ->Iterations(Refreshes)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// The alarm log over a long exercise: the log holding range(0) rows (its
// file's, read as a reopened log reads them), then one alarm rising each
// time: its row added to the list and the file, and the painting that
// follows. An append costs the same at any length.
void BM_Alarm_Log_Append(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    const int rows = int(state.range(0));
    QStringList lines{QStringLiteral(" ")};
    for (int i = 1; i < rows; ++i)
        lines << QStringLiteral("%1:%2:%3  %4   %5  >1234.5 degC")
                     .arg(10 + i / 3600 % 10)
                     .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(1 + i % 450, 3, 10, QLatin1Char('0'))
                     .arg(QStringLiteral("Alarm %1").arg(i), -37);
    Write_Latin1_Lines(Alarm_Log_File(), lines);
    Register_All_Windows();
    Load_Panel(QStringLiteral("Menus_form"));
    auto *log = qobject_cast<Alarm_LOG *>(Show_Panel(QStringLiteral("Alarm_LOG")));
    if (!log || log->List1->count() != rows) {
        state.SkipWithError("the log did not fill");
        return;
    }
    QCoreApplication::processEvents();
    // One alarm in the active list, rising and clearing.
    const int16_t n = 12;
    int16_t list[std::size(Alarm_List)];
    std::copy(std::begin(Alarm_List), std::end(Alarm_List), list);
    const uint8_t was = alarm_[n];
    std::fill(std::begin(Alarm_List), std::end(Alarm_List), int16_t(0));
    Alarm_List[1] = n;
    for (auto _ : state) {
        state.PauseTiming();
        alarm_[n] = 0;
        log->Log_Tick();
        alarm_[n] = 255;
        state.ResumeTiming();
        log->Log_Tick();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = log->List1->count();
    alarm_[n] = was;
    std::copy(std::begin(list), std::end(list), Alarm_List);
    Unload_All();
    Clear_Alarm_Log_File();
}
BENCHMARK(BM_Alarm_Log_Append)
    ->Arg(1000)
    ->Arg(50000)
    ->Iterations(Refreshes)
    ->Unit(benchmark::kMicrosecond);

// The bunkers panel with every one of its seven tank fills redrawn, as after
// a load or a resize (a steady plant redraws none).
void BM_Bunkers_Refresh_All_Tanks(benchmark::State &state)
{
    Refresh(state, QStringLiteral("Bunkers"), Plant::Steady, [](QWidget *panel) {
        static_cast<Bunkers *>(panel)->Redraw_All_Tanks();
    });
}
BENCHMARK(BM_Bunkers_Refresh_All_Tanks)->Iterations(Refreshes)->Unit(benchmark::kMicrosecond);

// The two panels that show more in advanced mode: the stage powers, flows
// and enthalpies of the turbines panel, the ten flows and two sliders of the
// condensate panel. Range 0: changing, 1: steady.
void BM_Turbines_and_Aux_Steam_Advanced(benchmark::State &state)
{
    Advanced_Mode = -1;
    Refresh(state, QStringLiteral("Turbines_and_Aux_Steam"),
            state.range(0) ? Plant::Steady : Plant::Changing);
    Advanced_Mode = 0;
}
BENCHMARK(BM_Turbines_and_Aux_Steam_Advanced)->Arg(0)->Arg(1)->Iterations(Refreshes)->Unit(benchmark::kMicrosecond);

void BM_Condensate_4_Advanced(benchmark::State &state)
{
    Advanced_Mode = -1;
    Refresh(state, QStringLiteral("Condensate_4"),
            state.range(0) ? Plant::Steady : Plant::Changing);
    Advanced_Mode = 0;
}
BENCHMARK(BM_Condensate_4_Advanced)->Arg(0)->Arg(1)->Iterations(Refreshes)->Unit(benchmark::kMicrosecond);

// The test bench window running its own model: every tick a bench step and
// its whole display (normal time), started from cold with both boilers fired,
// the pumps running and the stop and ahead valves open. Its halted tick is
// its BM_Refresh row.
void BM_Boilers_Running_Tick(benchmark::State &state)
{
    Refresh(state, QStringLiteral("Boilers"), Plant::Steady, [](QWidget *panel) {
        if (Bench().Bench_Running != 0)
            return;
        auto *w = static_cast<Boilers *>(panel);
        w->Command1_Click();
        for (int i = 1; i <= 2; ++i) {
            Bench().Burner_On[i] = 255;
            Bench().Firing_Rate[i] = 20000;
            Bench().Bench_Valve_Open[i] = 1;
        }
        for (int i = 1; i <= 3; ++i)
            w->Pump2_Click(i);
        Bench().V_ahead_pos = 100;
    });
    Bench().Bench_Running = 0;
}
BENCHMARK(BM_Boilers_Running_Tick)->Iterations(Refreshes)->Unit(benchmark::kMicrosecond);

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
        Scratch_Data() + QStringLiteral("/install");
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

// The refresh of an LNG room panel on the voyage; with 1, move() changes its
// values before each refresh.
void LNG_Refresh(benchmark::State &state, const char *name, void (*move)() = Move_LNG_Values)
{
    QWidget *panel = LNG_Panel_On_Voyage(state, name);
    if (!panel)
        return;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    const bool changing = state.range(0) != 0;
    for (auto _ : state) {
        if (changing)
            move();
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

// ---- The steam dump and gas detection panels ---------------------------------------
// On the same voyage. With 1 the dump's and the detectors' values move
// between refreshes (a control valve, a blinking dump valve, the hotwell,
// two readings, a lamp, a fan); with 0 they stand.

void Move_Dump_And_Gas_Values()
{
    static bool up = false;
    up = !up;
    Dump_Valve_Position[1] = up ? 40.0f : 60.0f;
    LNG_Valve_State[11] = up ? 1 : 3;
    STEAM_reals[465] = up ? 4.0f : 4.4f;
    STEAM_reals[381] = up ? 60.0f : 62.5f;
    Gas_Vent_LEL[1] = up ? 20.0f : 40.0f;
    Gas_Hood_LEL[2] = up ? 5.0f : 55.0f;
    Gas_Vent_Alarm[1] = up ? 0 : -1;
    Vent_Fan_Running[2] = up ? -1 : 0;
}

void BM_Steam_Dump_Refresh(benchmark::State &state)
{
    LNG_Refresh(state, "Steam_Dump", Move_Dump_And_Gas_Values);
}
BENCHMARK(BM_Steam_Dump_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Gas_Detect_Refresh(benchmark::State &state)
{
    LNG_Refresh(state, "Gas_Detect", Move_Dump_And_Gas_Values);
}
BENCHMARK(BM_Gas_Detect_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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
    LNG_Refresh(state, "LD_Compressor", Move_Compressor_Values);
}
BENCHMARK(BM_LD_Compressor_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// ---- The LNG tanks panel ------------------------------------------------------------
// On the same voyage. With 1 every tank's readings move between refreshes
// (temperatures, masses, pressures, flows, so every label and level bar is
// rewritten), the clock runs, a vent strokes and another stands open (the
// cloud drawn anew), a vapour valve travels and the fast-time mode flips;
// with 0 they stand (a standing open vent still draws the cloud).

void Move_Tank_Values()
{
    static bool up = false;
    up = !up;
    const double d = up ? 1.0 : -1.0;
    for (int i = 0; i < 4; ++i) {
        Tank_Liquid_Temp[i] += 0.01 * d;
        Tank_Vapour_Temp[i] += 0.01 * d;
        Tank_Liquid_Mass[i] += 150000 * d;
        Tank_Vapour_Mass[i] += d;
        Tank_SVP[i] += 0.001 * d;
        Tank_Pressure[i] += 0.1 * d;
        Tank_Boil_Off[i] += 0.01 * d;
        Tank_Header_Flow[i] += 0.01 * d;
        Tank_Heat_In[i] += d;
    }
    Sim_Date_Time = Sim_Date_Time.addSecs(1);
    LNG_Valve_State[61] = up ? 1 : 2;
    LNG_Valve_Travel[41] = up ? 0.5f : 1.5f;
    Fast_Time_Mode = up ? 1 : 0;
}

void BM_LNG_form_Refresh(benchmark::State &state)
{
    QWidget *panel = LNG_Panel_On_Voyage(state, "LNG_form");
    if (!panel)
        return;
    auto *timer = panel->findChild<Timer *>(QStringLiteral("Timer1"));
    const bool changing = state.range(0) != 0;
    LNG_Valve_State[63] = 3;
    for (auto _ : state) {
        if (changing)
            Move_Tank_Values();
        emit timer->fired();
    }
    LNG_Valve_State[61] = LNG_Valve_State[63] = 0;
    Fast_Time_Mode = 0;
    Unload_All();
}
BENCHMARK(BM_LNG_form_Refresh)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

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

// The main menu's status box every 200 ms on a student station: Arg 1 the
// host's word changes every refresh (heard, then "Host not responding"),
// Arg 0 nothing changes.
void BM_Menus_form_Status_Box_Refresh(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    Register_All_Windows();
    auto *menu = qobject_cast<Menus_form *>(Load_Panel(QStringLiteral("Menus_form")));
    if (!menu) {
        state.SkipWithError("not registered");
        return;
    }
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

// One Timer1 tick of Hardware Testing on the simulated cards (the I/O cycle
// and its page's monitor): Arg 0 the switch page with switch 5 changing every
// tick, Arg 2 the potentiometer page with AI 3 moving 10 every tick, so the
// list is rebuilt each time.
void BM_Hardware_Test_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    Register_All_Windows();
    auto driver = std::make_unique<SimulatedIoDriver>();
    SimulatedIoDriver *cards = driver.get();
    cards->Set_Logging(false);
    Set_IO_Driver(std::move(driver));
    auto *w = qobject_cast<Panel_Window *>(Load_Panel(QStringLiteral("FrmHardwareTest")));
    if (!w) {
        state.SkipWithError("not registered");
        return;
    }
    w->show();
    const int tab = int(state.range(0));
    w->findChild<QTabBar *>(QStringLiteral("TabStrip1"))->setCurrentIndex(tab);
    Refresh_Once(w->Timer1);
    bool up = false;
    for (auto _ : state) {
        state.PauseTiming();
        up = !up;
        if (tab == 0)
            cards->Set_Input_Block(1, 80, {uint8_t(up ? 32 : 0), 0, 0, 0});
        else
            cards->Set_Input_Block(1, 50, {0, 0, 0, 0, 0, 0, uint8_t(up ? 10 : 0), 0});
        state.ResumeTiming();
        emit w->Timer1->fired();
    }
    Unload_All();
    Set_IO_Driver(nullptr);
}
BENCHMARK(BM_Hardware_Test_Tick)->Arg(0)->Arg(2)->Iterations(Refreshes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Register_Panel_Benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
