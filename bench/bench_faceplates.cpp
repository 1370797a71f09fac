// One tick of each controller group: the boiler group ("Boiler  Ctrlls"),
// the six drum-level, steam-temperature and feed-pump faceplates with the
// feed-pump set-point window, and the combustion group ("Comb Ctrlls"), the
// plant master with the boiler masters, fuel, air and fuel/air faceplates.
// The plant arrays are as the stand-in leaves them at sea, and one key of
// each group is held, so that the tick also sends. Every window of a group
// ticks every 100 ms while the group shows.
#include "Plant_At_Sea.h"

#include "controllers/Balance_Faceplate.h"
#include "Controller_Faceplate.h"
#include "StationState.h"

namespace {

const char *const Group[] = {"Controller_feed_pump_Balance", "Controller_FEED_PUMP_STBD",
                             "Controller_FEED_PUMP_PORT",    "Controller_Drum_level_STBD",
                             "Controller_Drum_level_PORT",   "Controller_Temp_STBD",
                             "Controller_Temp_PORT"};

const char *const Combustion_Group[] = {
    "Controller_PLANT_MASTER", "Controller_MASTER_STBD",   "Controller_MASTER_PORT",
    "Controller_FUEL_STBD",    "Controller_FUEL_PORT",     "Controller_AIR_STBD",
    "Controller_AIR_PORT",     "Controller_FUEL_AIR_STBD", "Controller_FUEL_AIR_PORT"};

// The group's windows shown with their timers off (the benchmark gives the
// ticks), and their Timer1s.
template <size_t N>
QList<Timer *> Show_Group(const char *const (&names)[N])
{
    Register_Windows_And_Menu();
    QList<Timer *> timers;
    for (const char *name : names) {
        QWidget *w = Show_Panel(QString::fromLatin1(name));
        timers << w->findChild<Timer *>(QStringLiteral("Timer1"));
    }
    return timers;
}

void Run_Ticks(benchmark::State &state, const QList<Timer *> &timers)
{
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (Timer *t : timers)
            emit t->fired();
    }
    Unload_All();
}

void BM_Boiler_Group_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    const QList<Timer *> timers = Show_Group(Group);
    // The starboard drum level in MAN with its output key held: one
    // controller variable a tick reaches the model.
    STEAM_integers[33] = 1;
    auto *dls = qobject_cast<Controller_Faceplate *>(Panel("Controller_Drum_level_STBD"));
    if (dls)
        dls->Key_MouseDown(Controller_Faceplate::Output_Up);
    Run_Ticks(state, timers);
}
BENCHMARK(BM_Boiler_Group_Tick)->Unit(benchmark::kMicrosecond);

void BM_Combustion_Group_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    const QList<Timer *> timers = Show_Group(Combustion_Group);
    // The starboard fuel/air balance key held: one controller variable a
    // tick reaches the model; the port fuel faceplate highlighted.
    Opened_Controller_Code = 2;
    auto *fas = qobject_cast<Balance_Faceplate *>(Panel("Controller_FUEL_AIR_STBD"));
    if (fas)
        fas->Balance_Key_MouseDown(Controller_Faceplate::Output_Up);
    Run_Ticks(state, timers);
    Opened_Controller_Code = 0;
}
BENCHMARK(BM_Combustion_Group_Tick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
