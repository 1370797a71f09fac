// The chart component: data by (set, point) in the three modes, the palette,
// axes and labels, one replot per Redraw, printing with the legend.
#include "BackColour.h"
#include "Controls.h"
#include "Pdf_Pages.h"
#include "Plot_Chart.h"
#include "VB.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Two counters tell the kinds of drawing apart: replots counts afterReplot, which marks a replot
// of the whole chart, while Redraw_Count also goes up when a layer alone is drawn. replots keeps
// adding up, so a test sets it back to 0 before it measures a later step.
class PlotChart : public ::testing::Test
{
protected:
    Plot_Chart chart;
    int replots = 0;
    void SetUp() override
    {
        chart.resize(1000, 600);
        QObject::connect(&chart, &QCustomPlot::afterReplot, [this] { ++replots; });
    }
    // With another kind of ticker on the axis the cast gives null and the map is empty, so the
    // callers' checks fail instead of reading through a null pointer.
    QMap<double, QString> Ticks() const
    {
        auto ticker = chart.xAxis->ticker().dynamicCast<QCPAxisTickerText>();
        return ticker ? ticker->ticks() : QMap<double, QString>();
    }
};

TEST_F(PlotChart, PaletteNumbersGiveTheSixteenColours)
{
    // From 1 to 6 the number is a sum of 1 for blue, 2 for green and 4 for red: 5 = 4 + 1 gives
    // red and blue. 9 to 14 add 8 for the same mix at half strength, so 13 = 8 + 5 is (128, 0,
    // 128). 7 and 8 are greys and 15 is white; 16 and -1, just outside the palette, give black.
    const struct {
        int number;
        QColor colour;
    } cases[] = {{0, QColor(0, 0, 0)},        {1, QColor(0, 0, 255)},
                 {2, QColor(0, 255, 0)},      {3, QColor(0, 255, 255)},
                 {4, QColor(255, 0, 0)},      {5, QColor(255, 0, 255)},
                 {6, QColor(255, 255, 0)},    {7, QColor(192, 192, 192)},
                 {8, QColor(128, 128, 128)},  {9, QColor(0, 0, 128)},
                 {10, QColor(0, 128, 0)},     {11, QColor(0, 128, 128)},
                 {12, QColor(128, 0, 0)},     {13, QColor(128, 0, 128)},
                 {14, QColor(128, 128, 0)},   {15, QColor(255, 255, 255)},
                 {16, QColor(0, 0, 0)},       {-1, QColor(0, 0, 0)}};
    for (const auto &c : cases)
        EXPECT_EQ(Plot_Chart::Palette_Colour(c.number), c.colour) << c.number;
    EXPECT_EQ(chart.objectName(), "Graph1");
    EXPECT_EQ(VB_Type_Name(&chart), "Graph");
}

TEST_F(PlotChart, LineSetsHoldTheirPointsAndChangeThemInPlace)
{
    chart.Set_Sets(8);
    chart.Set_Points(120);
    ASSERT_EQ(chart.graphCount(), 8);
    // Sets and points count from 1, QCustomPlot's graphs and data from 0: set 3 is graph(2), and
    // its point 120 sits at index 119 with key 120.
    chart.Set_Data(3, 1, 10);
    chart.Set_Data(3, 120, 90);
    chart.Set_Data(9, 1, 50);   // no set 9
    chart.Set_Data(3, 121, 50); // no point 121
    chart.Set_Data(3, 0, 50);
    EXPECT_EQ(chart.Data(3, 1), 10);
    EXPECT_EQ(chart.Data(3, 120), 90);
    EXPECT_EQ(chart.graph(2)->data()->size(), 120);
    EXPECT_EQ(chart.graph(2)->data()->at(119)->key, 120);

    // More points: the old ones stay, the new ones are 0; fewer: cut at the end.
    chart.Set_Points(480);
    EXPECT_EQ(chart.graph(2)->data()->size(), 480);
    EXPECT_EQ(chart.Data(3, 120), 90);
    EXPECT_EQ(chart.Data(3, 480), 0);
    EXPECT_EQ(chart.xAxis->range().upper, 480);
    chart.Set_Points(60);
    EXPECT_EQ(chart.graph(2)->data()->size(), 60);
    EXPECT_EQ(chart.Data(3, 1), 10);
    // Clear_Data fills the points with its argument and does not remove them; set 8 point 60 is
    // the last point of the last set.
    chart.Clear_Data(5);
    EXPECT_EQ(chart.Data(3, 1), 5);
    EXPECT_EQ(chart.Data(8, 60), 5);
}

TEST_F(PlotChart, SettersRecordAndRedrawReplotsOnceWithTheLabels)
{
    chart.Set_Points(120);
    chart.Set_X_Tick_Spacing(10);
    chart.Set_X_Label(120, "12:00:00");
    chart.Set_X_Label(1, "11:59:00");
    chart.Set_Data(1, 5, 40);
    chart.Set_Y_Axis(0, 100, 10);
    chart.Set_Y_Title("%");
    chart.Set_X_Title("15-Dec-26");
    EXPECT_EQ(replots, 0);
    chart.Redraw();
    EXPECT_EQ(replots, 1);
    EXPECT_EQ(chart.Redraw_Count(), 1);

    const QMap<double, QString> ticks = Ticks();
    EXPECT_EQ(ticks.value(120), "12:00:00");
    EXPECT_EQ(ticks.value(1), "11:59:00");
    // The tick is looked for first because value gives an empty string for an absent key too:
    // point 60 has a tick, but no text.
    EXPECT_TRUE(ticks.contains(60));
    EXPECT_TRUE(ticks.value(60).isEmpty());
    EXPECT_EQ(ticks.size(), 13); // point 1 and every tenth point
    // Drawn at both ends of the axis.
    EXPECT_TRUE(chart.xAxis->tickVectorLabels().contains("12:00:00"))
        << chart.xAxis->tickVectorLabels().join(',').toStdString();
    EXPECT_TRUE(chart.xAxis->tickVectorLabels().contains("11:59:00"));
    EXPECT_EQ(chart.yAxis->range().lower, 0);
    EXPECT_EQ(chart.yAxis->range().upper, 100);
    EXPECT_EQ(chart.yAxis->label(), "%");

    chart.Clear_X_Labels();
    chart.Redraw();
    EXPECT_TRUE(Ticks().value(120).isEmpty());
    // Queued: several changes meet in one replot in the next event loop turn.
    QCoreApplication::processEvents(); // what the resize left queued
    // The count starts here, after the queue is emptied, or the resize's replot would be added to
    // the one expected.
    replots = 0;
    chart.Set_Data(1, 5, 41);
    chart.Redraw(true);
    chart.Set_Data(1, 6, 42);
    chart.Redraw(true);
    EXPECT_EQ(replots, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(replots, 1);
}

// Redraw replots only what changed since the last: nothing when every
// setter was given what the chart holds, the sets' layer alone for data and
// set colours, the whole chart for an axis, a title, a label or the grid.
TEST_F(PlotChart, RedrawReplotsOnlyWhatChanged)
{
    // The labels are cleared and given again, so even the same arguments change the chart for a
    // moment. Redraw must compare the final state with what it last drew, or "everything again"
    // would count as a change.
    auto set_all = [this](double value, const QString &label) {
        chart.Set_Y_Axis(0, 100, 10);
        chart.Set_Y_Title("%");
        chart.Clear_X_Labels();
        chart.Set_X_Label(120, label);
        chart.Set_Data(1, 5, value);
    };
    chart.Set_Points(120);
    set_all(40, "12:00:00");
    chart.Redraw();
    // The rows build on one another: "a time label" repeats 41 so that the label alone is new, and
    // the second grid row finds the grid already on. redraws is the step in Redraw_Count and whole
    // the number of full replots, so 1, 0 means a layer alone and 1, 1 the whole chart.
    const struct {
        const char *what;
        std::function<void()> change;
        int redraws;
        int whole;
    } cases[] = {
        {"everything again", [&] { set_all(40, "12:00:00"); }, 0, 0},
        {"a value", [&] { set_all(41, "12:00:00"); }, 1, 0},
        {"a set's colour", [&] { chart.Set_Colour(1, 4); }, 1, 0},
        {"a time label", [&] { set_all(41, "12:00:01"); }, 1, 1},
        {"the vertical axis", [&] { chart.Set_Y_Axis(0, 50, 10); }, 1, 1},
        {"the grid", [&] { chart.Set_Grid(Plot_Chart::Grid::Both); }, 1, 1},
        {"the grid again", [&] { chart.Set_Grid(Plot_Chart::Grid::Both); }, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int redraws = chart.Redraw_Count();
        replots = 0;
        c.change();
        chart.Redraw();
        EXPECT_EQ(chart.Redraw_Count() - redraws, c.redraws);
        EXPECT_EQ(replots, c.whole);
    }
    // Scatter points given again as they stand: nothing.
    chart.Set_Mode(Plot_Chart::Mode::Scatter);
    chart.Set_XY(2, 1, 0.5, 30);
    chart.Redraw();
    const int redraws = chart.Redraw_Count();
    // Emptied and refilled with the same point between two Redraws, the set ends as it was drawn,
    // so the count stands still.
    chart.Clear_XY();
    chart.Set_XY(2, 1, 0.5, 30);
    chart.Redraw();
    EXPECT_EQ(chart.Redraw_Count(), redraws);
}

TEST_F(PlotChart, BarsAreOneASetInTheSetsColours)
{
    chart.Set_Mode(Plot_Chart::Mode::Bar);
    chart.Set_Sets(8);
    for (int s = 1; s <= 8; ++s) {
        // Set 1 takes colour 14 and sets 2 to 8 take 1 to 7: eight different colours, so a bar
        // with its neighbour's brush is noticed.
        chart.Set_Colour(s, s == 1 ? 14 : s - 1);
        chart.Set_Data(s, 1, s * 10);
    }
    chart.Set_Data(2, 2, 99); // a bar has one value
    chart.Redraw();
    ASSERT_EQ(chart.plottableCount(), 8);
    for (int s = 1; s <= 8; ++s) {
        auto *bars = qobject_cast<QCPBars *>(chart.plottable(s - 1));
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->data()->size(), 1);
        EXPECT_EQ(bars->data()->at(0)->key, s);
        EXPECT_EQ(bars->data()->at(0)->value, s * 10);
        EXPECT_EQ(bars->brush().color(), Plot_Chart::Palette_Colour(s == 1 ? 14 : s - 1));
    }
    EXPECT_EQ(chart.Data(2, 1), 20);
}

TEST_F(PlotChart, ScatterDrawsOnlyTheGivenPointsWithoutALine)
{
    chart.Set_Mode(Plot_Chart::Mode::Scatter);
    chart.Set_Sets(6);
    chart.Set_Points(6);
    // Four divisions need five labels, one at either end included: division 2 ends at 6 + 2 x (10
    // - 6) / 4 = 8, which carries "8".
    chart.Set_X_Axis(6, 10, 4, {"6", "7", "8", "9", "10"});
    chart.Set_XY(2, 1, 6.5, 3100);
    chart.Set_XY(2, 2, 6.5, 3100);
    chart.Set_XY(4, 4, 7.2, 2500);
    chart.Redraw();
    EXPECT_EQ(chart.graph(1)->data()->size(), 2);
    EXPECT_EQ(chart.graph(3)->data()->size(), 1);
    // Set_Points(6) adds no zero points in this mode: a set given nothing stays empty.
    EXPECT_EQ(chart.graph(0)->data()->size(), 0);
    EXPECT_EQ(chart.graph(1)->lineStyle(), QCPGraph::lsNone);
    EXPECT_FALSE(chart.graph(1)->scatterStyle().isNone());
    EXPECT_EQ(chart.xAxis->range().lower, 6);
    EXPECT_EQ(chart.xAxis->range().upper, 10);
    EXPECT_EQ(Ticks().value(8), "8");
    chart.Clear_XY();
    chart.Redraw();
    EXPECT_EQ(chart.graph(1)->data()->size(), 0);
}

TEST_F(PlotChart, GridAndTheMollierColoursByPaletteNumber)
{
    const struct {
        Plot_Chart::Grid grid;
        bool x, y;
    } grids[] = {{Plot_Chart::Grid::None, false, false},
                 {Plot_Chart::Grid::X, true, false},
                 {Plot_Chart::Grid::Y, false, true},
                 {Plot_Chart::Grid::Both, true, true}};
    for (const auto &g : grids) {
        chart.Set_Grid(g.grid);
        EXPECT_EQ(chart.xAxis->grid()->visible(), g.x);
        EXPECT_EQ(chart.yAxis->grid()->visible(), g.y);
    }

    // The Mollier window's colour rule sets the two properties by number.
    QWidget mollier;
    mollier.setObjectName("Mollier");
    auto *graph = new Plot_Chart(&mollier);
    Register_Control(graph, "Graph1");
    // White gives background 15 with overlay 0, the light blue below gives 7 with 15; the last two
    // checks follow these numbers to the brush and the tick labels.
    Apply_Back_Colour(&mollier, 0xFFFFFF);
    EXPECT_EQ(graph->Background(), 15);
    EXPECT_EQ(graph->OverlayColor(), 0);
    Apply_Back_Colour(&mollier, RGB(207, 232, 245));
    EXPECT_EQ(graph->Background(), 7);
    EXPECT_EQ(graph->OverlayColor(), 15);
    EXPECT_EQ(graph->axisRect()->backgroundBrush().color(), QColor(192, 192, 192));
    EXPECT_EQ(graph->xAxis->tickLabelColor(), QColor(255, 255, 255));
}

TEST_F(PlotChart, PrintsAPageInEitherOrientationWithTheLegend)
{
    QTemporaryDir dir;
    chart.Set_Sets(2);
    chart.Set_Legend_Text(1, "Cross-over damper");
    chart.Redraw();
    const struct {
        QPageLayout::Orientation orientation;
        bool wide;
    } cases[] = {{QPageLayout::Landscape, true}, {QPageLayout::Portrait, false}};
    for (const auto &c : cases) {
        const QString file = dir.filePath(c.wide ? "wide.pdf" : "tall.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        ASSERT_TRUE(chart.Print(printer, c.orientation));
        // The file is read while printer still exists, so Print must have ended the page and
        // closed the file before it returns.
        const QList<QSizeF> pages = Pdf_Page_Sizes(file);
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].width() > pages[0].height(), c.wide);
        // The screen keeps its legend hidden.
        EXPECT_FALSE(chart.legend->visible());
    }
    // A set without a legend text still has its legend entry: two sets, one text.
    EXPECT_EQ(chart.legend->itemCount(), 2);
    EXPECT_EQ(chart.graph(0)->name(), "Cross-over damper");

    // The folder does not exist, so the PDF cannot be opened and Print must report that by its
    // result.
    QPrinter broken(QPrinter::HighResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    broken.setOutputFileName(dir.filePath("no/such/folder/x.pdf"));
    EXPECT_FALSE(chart.Print(broken, QPageLayout::Landscape));
}

} // namespace
