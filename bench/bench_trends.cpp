// The trend plotter at its design size (15734 x 11025 twips), offscreen, with
// eight pens sampled from the plant at sea: one sampling tick (the buffer
// shifted, no drawing), one redraw tick (8 x 480 points sent, new time labels,
// the replot; and one without a new sample), and the chart's bar mode with its eight bars updated and
// replotted, as the bar plot window draws it; the bar plot window's own tick.
#include "Plant_At_Sea.h"

#include "ClassroomPorts.h"
#include "CommandPath.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "Mollier.h"
#include "PlantArrays.h"
#include "Plot_Chart.h"
#include "PlotVars.h"
#include "Paths.h"
#include "Trend_Windows.h"
#include "StationNetwork.h"
#include "StationState.h"
#include "Winsock_udp.h"
#include "frm_Plot1.h"

#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUdpSocket>

#include <cmath>

namespace {

// The plotter on eight pens with the 480-point "8 minutes" window running.
GraphFrm *Plotter_At_Sea(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return nullptr;
    Register_Windows_And_Menu();
    Register_Trend_Windows();
    auto *g = qobject_cast<GraphFrm *>(Show_Panel(QStringLiteral("GraphFrm")));
    if (!g) {
        state.SkipWithError("no GraphFrm");
        return nullptr;
    }
    Place_Twips(g, Left_Of(g), Top_Of(g), GraphFrm::Form_Width, GraphFrm::Form_Height);
    // Records go to a scratch folder, not the installation's Plots.
    static QTemporaryDir plots;
    g->Plots_Folder = plots.path();
    const int16_t variables[8] = {438, 54, 80, 30, 60, 70, 483, 38};
    for (int i = 0; i < 8; ++i) {
        Plot_Channels[i + 1] = variables[i];
        Pen_Channels[i] = variables[i];
        g->Set_Pen_Legend(i + 1, QStringLiteral("Pen %1").arg(i + 1));
    }
    Send_Plot_Channels();
    Model_Cycle_Tick();
    g->Plot_Time_option[2]->setChecked(true);
    g->Start_command_Click();
    g->Plots_To_Record = 1000;
    g->Timer1->setEnabled(false);
    QCoreApplication::processEvents();
    return g;
}

void BM_GraphFrm_Sampling_Tick(benchmark::State &state)
{
    GraphFrm *g = Plotter_At_Sea(state);
    if (!g)
        return;
    for (auto _ : state)
        emit g->Timer1->fired();
    Unload_All();
}
BENCHMARK(BM_GraphFrm_Sampling_Tick)->Unit(benchmark::kMicrosecond);

// Each redraw has a new sample in every pen and a new end time, so every
// point and every label changes.
void BM_GraphFrm_Redraw_Tick(benchmark::State &state)
{
    GraphFrm *g = Plotter_At_Sea(state);
    if (!g)
        return;
    for (int i = 0; i < 480; ++i)
        emit g->Timer1->fired();
    emit g->Timer2->fired();
    // What each redraw draws: eight pens of 480 points, or the figure means
    // nothing.
    int pens = 0;
    for (int n = 0; n < 8; ++n) {
        const QCPGraph *pen = g->Graph1->graph(n);
        if (pen && pen->visible() && pen->dataCount() == GraphFrm::Max_Points)
            ++pens;
    }
    state.counters["pens"] = pens;
    if (pens != 8) {
        state.SkipWithError("the plot does not draw eight pens of 480 points");
        Unload_All();
        return;
    }
    float wave = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int n = 1; n <= 8; ++n)
            Plot_Values[n] = 127.5f + 100.0f * std::sin(wave + n);
        wave += 0.1f;
        emit g->Timer1->fired();
        g->Axis_End_Time = g->Axis_End_Time.addSecs(1);
        state.ResumeTiming();
        emit g->Timer2->fired();
    }
    state.counters["replot_ms"] = g->Graph1->replotTime(true);
    Unload_All();
}
BENCHMARK(BM_GraphFrm_Redraw_Tick)->Unit(benchmark::kMicrosecond);

// A redraw tick without a new sample since the last: nothing is sent or drawn.
void BM_GraphFrm_Redraw_Tick_No_Sample(benchmark::State &state)
{
    GraphFrm *g = Plotter_At_Sea(state);
    if (!g)
        return;
    emit g->Timer1->fired();
    emit g->Timer2->fired();
    const int redraws = g->Graph1->Redraw_Count();
    for (auto _ : state)
        emit g->Timer2->fired();
    if (g->Graph1->Redraw_Count() != redraws)
        state.SkipWithError("redrawn without a new sample");
    Unload_All();
}
BENCHMARK(BM_GraphFrm_Redraw_Tick_No_Sample)->Unit(benchmark::kMicrosecond);

// The chart in bar mode at the plotter's chart size: eight bars, each a new
// value, and the replot.
void BM_Plot_Chart_Bars(benchmark::State &state)
{
    Plot_Chart chart;
    chart.resize(int(11400 / 15), int(7620 / 15));
    chart.Set_Mode(Plot_Chart::Mode::Bar);
    chart.Set_Sets(8);
    chart.Set_Y_Axis(0, 100, 10);
    chart.Set_Grid(Plot_Chart::Grid::Both);
    for (int s = 1; s <= 8; ++s)
        chart.Set_Colour(s, s == 1 ? 14 : s == 8 ? 8 : s - 1);
    chart.show();
    QCoreApplication::processEvents();
    float wave = 0;
    for (auto _ : state) {
        for (int s = 1; s <= 8; ++s)
            chart.Set_Data(s, 1, 50 + 40 * std::sin(wave + s));
        wave += 0.1f;
        chart.Redraw();
    }
    state.counters["replot_ms"] = chart.replotTime(true);
}
BENCHMARK(BM_Plot_Chart_Bars)->Unit(benchmark::kMicrosecond);

// One Mollier tick at its design size, the five states from the plant at
// sea: axes, entropies through the steam tables, the end point, the grid,
// the replot and the window's repaint. Arg(1): the HP inlet's enthalpy moves
// every tick, so every cell and point changes; Arg(0): nothing changes.
void BM_Mollier_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    Register_Windows_And_Menu();
    Register_Trend_Windows();
    auto *m = qobject_cast<Mollier *>(Load_Panel(QStringLiteral("Mollier")));
    if (!m) {
        state.SkipWithError("no Mollier");
        return;
    }
    Place_Twips(m, Left_Of(m), Top_Of(m), Mollier::Form_Width, Mollier::Form_Height);
    m->show();
    m->Timer1->setEnabled(false);
    Model_Cycle_Tick();
    emit m->Timer1->fired();
    QCoreApplication::processEvents();
    const bool changing = state.range(0) != 0;
    const float h = STEAM_reals[65];
    int n = 0;
    for (auto _ : state) {
        if (changing)
            STEAM_reals[65] = h + float(++n % 20);
        emit m->Timer1->fired();
        m->repaint();
    }
    state.counters["replot_ms"] = m->Graph1->replotTime(true);
    STEAM_reals[65] = h;
    Unload_All();
}
BENCHMARK(BM_Mollier_Tick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// One rebuild of the chooser's eight channels: rows, Plot_Channels and
// Pen_Channels, the plotter's eight legends and one redraw, and the send to
// the model library.
void BM_PlotVars_Rebuild_Eight_Channels(benchmark::State &state)
{
    GraphFrm *g = Plotter_At_Sea(state);
    if (!g)
        return;
    Reset_Plot_Channels();
    Highest_Plot_Variable = 1000;
    const int16_t variables[8] = {438, 54, 80, 30, 60, 70, 483, 38};
    for (int i = 0; i < 8; ++i)
        Enter_Plot_Variable(QStringLiteral("%1 Pen %2").arg(variables[i], 4, 10, QLatin1Char('0')).arg(i + 1));
    for (auto _ : state) {
        Plot_List_Changed = 255;
        benchmark::DoNotOptimize(Rebuild_Plot_Channels());
    }
    Reset_Plot_Channels();
    Unload_All();
}
BENCHMARK(BM_PlotVars_Rebuild_Eight_Channels)->Unit(benchmark::kMicrosecond);

// Record_History of eight pens of 480 points, and loading that file back.
void BM_GraphFrm_Record_History_8x480(benchmark::State &state)
{
    GraphFrm *g = Plotter_At_Sea(state);
    if (!g)
        return;
    for (int i = 0; i < 480; ++i)
        emit g->Timer1->fired();
    g->Channels_In_Use = 8;
    g->Title_Text->setText(QStringLiteral("Bench"));
    for (auto _ : state)
        g->Record_History();
    Unload_All();
}
BENCHMARK(BM_GraphFrm_Record_History_8x480)->Unit(benchmark::kMicrosecond);

void BM_GraphFrm_Load_History_8x480(benchmark::State &state)
{
    GraphFrm *g = Plotter_At_Sea(state);
    if (!g)
        return;
    for (int i = 0; i < 480; ++i)
        emit g->Timer1->fired();
    g->Channels_In_Use = 8;
    g->Title_Text->setText(QStringLiteral("Bench"));
    g->Record_History();
    const QString path = g->Plots_Folder + QLatin1Char('/')
                         + GraphFrm::Medium_Date(QDate::currentDate()) + QLatin1Char('/')
                         + g->History_File_Name();
    g->Stop_command_Click();
    for (auto _ : state)
        if (!g->Load_History_File(path))
            state.SkipWithError("history file not loaded");
    Unload_All();
}
BENCHMARK(BM_GraphFrm_Load_History_8x480)->Unit(benchmark::kMicrosecond);

// The bar plot at its design size on eight chosen channels: one display tick
// with the repaint it causes, the values moving (every bar redrawn) or
// standing (nothing written, nothing drawn). At "10 mm/s" it ticks every
// 10 ms.
void BM_frm_Plot1_Tick(benchmark::State &state)
{
    if (!Plant_At_Sea(state))
        return;
    Register_Windows_And_Menu();
    Register_Trend_Windows();
    const int16_t variables[8] = {438, 54, 80, 30, 60, 70, 483, 38};
    for (int i = 1; i <= 8; ++i)
        Plot_Channel[i].Variable_Number = variables[i - 1];
    auto *w = qobject_cast<frm_Plot1 *>(Load_Panel(QStringLiteral("frm_Plot1")));
    if (!w) {
        state.SkipWithError("no frm_Plot1");
        return;
    }
    w->show();
    w->Timer1->setEnabled(false);
    QCoreApplication::processEvents();
    const bool moving = state.range(0) == 1;
    float wave = 0;
    for (auto _ : state) {
        if (moving) {
            for (int i = 1; i <= 8; ++i)
                Plot_Values[i] = 127.5f + 120.0f * std::sin(wave + float(i));
            wave += 0.1f;
        }
        w->Tick();
        QCoreApplication::processEvents();
    }
    state.counters["redraws"] = w->Graph1->Redraw_Count();
    Unload_All();
    Reset_Plot_Channels();
}
BENCHMARK(BM_frm_Plot1_Tick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One pass of the UDP test window under a flood: a hundred datagrams from
// its peer waiting (sent outside the timing), read and shown with the
// window already holding its last hundred arrivals. The longest the flood
// holds the GUI thread at a time, so the model cycle's gap is at most this
// beyond its tick.
void BM_Winsock_udp_Flood_Pass(benchmark::State &state)
{
    Register_Windows_And_Menu();
    Register_Trend_Windows();
    Station_IP_Address[1] = QStringLiteral("127.0.0.1");
    const Free_Ports ports{Udp_Test_Ports};
    if (!ports.Claimed()) {
        state.SkipWithError("no free block of ports");
        return;
    }
    Set_Port_Offset(ports.Offset());
    auto *w = qobject_cast<Winsock_udp *>(Load_Panel(QStringLiteral("Winsock_udp")));
    if (!w) {
        state.SkipWithError("no Winsock_udp");
        return;
    }
    w->show();
    const QHostAddress local(QStringLiteral("127.0.0.1"));
    QUdpSocket peer;
    if (!peer.bind(local, quint16(w->Peer_Port()))) {
        state.SkipWithError("the peer's port is taken");
        return;
    }
    int n = 0;
    const auto send_pass = [&] {
        for (int i = 0; i < Winsock_udp::Datagrams_Per_Pass; ++i)
            peer.writeDatagram("P" + QByteArray::number(++n).rightJustified(6, '0'), local,
                               quint16(w->Local_Port()));
        while (!w->Winsock1->hasPendingDatagrams())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1);
    };
    for (int i = 0; i < 3; ++i) {
        send_pass();
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        state.PauseTiming();
        send_pass();
        state.ResumeTiming();
        QCoreApplication::processEvents();
    }
    Unload_All();
    Set_Port_Offset(0);
}
BENCHMARK(BM_Winsock_udp_Flood_Pass)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return Run_Benchmarks_Offscreen(argc, argv);
}
