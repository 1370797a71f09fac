// The trend plotter on the real window: samples in per cent with halves to
// even, the pens in use, the time labels, the series and its records, the
// plotter hidden and shown again, and its two prints.
#include "Pdf_Pages.h"
#include "Trend_Fixture.h"
#include "VB.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using GraphPlotter = Trend_Fixture;

// The window as the menu leaves it, before any pen is assigned or Start is pressed: the one-minute
// window, one plot, and sampling already enabled.
TEST_F(GraphPlotter, LoadsWithItsControlsCaptionsAndColours)
{
    GraphFrm *g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->windowTitle(), "Graph_Plotter");
    EXPECT_EQ(g->Design_Width(), 15734);
    EXPECT_EQ(g->Design_Height(), 11025);
    for (const char *name : {"Graph1", "Start_command", "Stop_command", "CmdSetup", "Command1",
                             "Command2", "Command3", "cmdExit", "Title_Text", "LegendFrame",
                             "History_Frame", "Date_List", "File_List", "Date_label", "dirList",
                             "Timer1", "Timer2"})
        EXPECT_NE(Find_Control(g, name), nullptr) << name;
    EXPECT_EQ(VB_Type_Name(Find_Control(g, "Graph1")), "Graph");
    // The index is the option's number in the control array, not its place on the screen. The
    // shortest window has number 20, outside the run from 0 to 7.
    const std::pair<int, const char *> times[] = {
        {20, "1 minute"},
        {0, "2 minutes"},
        {1, "4minutes"},
        {2, "8 minutes"},
        {3, "16 minutes"},
        {4, "32 minutes"},
        {5, "64 minutes   ( 1 hour )"},
        {6, "128 minutes ( 2 hours )"},
        {7, "256 minutes ( 4 hours )"}};
    for (auto [index, caption] : times)
        EXPECT_EQ(Control<QRadioButton>(g, "Plot_Time_option", index)->text(), caption);
    EXPECT_TRUE(g->Plot_Time_option[20]->isChecked());
    EXPECT_TRUE(g->Stop_plot_option[0]->isChecked());
    EXPECT_EQ(g->Timer1->Interval(), 500);
    EXPECT_EQ(g->Timer2->Interval(), 1000);
    EXPECT_TRUE(g->Timer2->Enabled());
    EXPECT_EQ(Get_BackColor(g->Start_command), RGB(192, 192, 192));
    EXPECT_EQ(Get_BackColor(g->Stop_command), RGB(255, 128, 128));
    // The graph's own colour numbers. Pen 8 takes number 8 and 7 is passed over, so the number
    // cannot be worked out from the pen.
    const int graphColour[8] = {0, 1, 2, 3, 4, 5, 6, 8};
    const int32_t legend[8] = {RGB(0, 0, 0),     RGB(0, 0, 255),   RGB(0, 255, 0),
                               RGB(0, 255, 255), RGB(255, 0, 0),   RGB(255, 0, 255),
                               RGB(255, 255, 0), RGB(128, 128, 128)};
    for (int i = 0; i < 8; ++i) {
        // The caption record and the label differ on purpose: the record still holds the design
        // caption, which marks a pen never assigned, while the label shows nothing.
        EXPECT_EQ(g->Pen_Caption[i], "Label2") << "the record of a pen never assigned";
        EXPECT_EQ(g->Label2[i]->text(), "") << "shows a blank, not the design caption";
        EXPECT_EQ(Get_ForeColor(g->Label2[i]), legend[i]) << i;
        EXPECT_EQ(g->Line1[i]->BorderColor(), legend[i]) << i;
        EXPECT_EQ(g->Line1[i]->BorderWidth(), 5);
        EXPECT_EQ(g->Graph1->Colour(i + 1), graphColour[i]) << i;
    }
    EXPECT_EQ(g->Graph1->Points(), 120);
    EXPECT_EQ(g->Graph1->Sets(), 8);
    EXPECT_EQ(g->Graph1->Y_Title(), "%");
    EXPECT_EQ(g->Graph1->Y_Maximum(), 100);
    EXPECT_EQ(g->Graph1->Y_Minimum(), 0);
    EXPECT_EQ(g->Graph1->Y_Divisions(), 10);
    EXPECT_FALSE(g->Graph1->legend->visible());
    EXPECT_TRUE(Timer1_Enabled(g)); // shown by the menu: sampling at once
}

// WCAG 2's contrast ratio of two colours, 1 to 21.
double Contrast_Ratio(const QColor &a, const QColor &b)
{
    // Each channel is first brought from its stored sRGB value to linear light, then weighted,
    // green most and blue least. Black gives 0 and white gives 1.
    auto luminance = [](const QColor &c) {
        auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green())
               + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the lighter colour on top makes the order of the arguments irrelevant. Black and
    // white give 1.05 / 0.05, that is 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(GraphPlotter, EveryPensLegendReadsInItsColourClearOfThePlot)
{
    // Each name as the screen draws it: its ink in the pen's colour, on a
    // ground (the label's commonest colour) that gives it WCAG's contrast
    // for normal text, 4.5 to 1: the legend's names are small, and "Not
    // Allocated" in yellow or cyan on the pale frame read at 1.2 to 1.
    GraphFrm *g = Open();
    ASSERT_NE(g, nullptr);
    // The two free pens are the fourth and the seventh, cyan and yellow, the hardest colours to
    // read on a pale ground.
    Set_Captions(g, {"Drum level", "Steam pressure", "Feed temperature", "Not Allocated",
                     "Cross-over damper", "Ship speed", "Not Allocated", "Shaft speed"});
    // The labels are grabbed as pixels, so the window has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
    const QColor pen[8] = {Qt::black,          QColor(0, 0, 255),   QColor(0, 255, 0),
                           QColor(0, 255, 255), QColor(255, 0, 0),  QColor(255, 0, 255),
                           QColor(255, 255, 0), QColor(128, 128, 128)};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        // One fixed pixel format makes equal colours equal numbers, which the counting below
        // depends on.
        const QImage shot = g->Label2[i]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::map<QRgb, int> count;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++count[shot.pixel(x, y)];
        const QRgb ground = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) {
                                return a.second < b.second;
                            })->first;
        // Ink: pixels on the way from the ground to the pen's colour, at
        // least half way (the glyphs' edges are smoothed into the ground).
        const QColor g(ground);
        // Inside this loop g is the ground's colour and hides the plotter of the same name. The
        // vector d runs from the ground to the pen's colour.
        const double d[3] = {double(pen[i].red() - g.red()), double(pen[i].green() - g.green()),
                             double(pen[i].blue() - g.blue())};
        // If the ground had the pen's own colour this would be 0 and t not a number. No pixel
        // would then count as ink, and the check on the ink would fail as it should.
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        int ink = 0;
        for (const auto &[rgb, n] : count) {
            const QColor c(rgb);
            const double v[3] = {double(c.red() - g.red()), double(c.green() - g.green()),
                                 double(c.blue() - g.blue())};
            // The pixel's place along that vector: 0 is the ground, 1 the pen's full colour. On
            // white with a black pen, a grey of 100 gives 155 / 255, about 0.61, and counts as
            // ink.
            const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
            double off = 0;
            // What is left after taking out the part along the vector, squared: how far the pixel
            // strays towards some other colour.
            for (int k = 0; k < 3; ++k)
                off += (v[k] - t * d[k]) * (v[k] - t * d[k]);
            // Both conditions are needed. The first drops faint edges and the second drops strong
            // pixels of a different colour.
            if (t >= 0.5 && std::sqrt(off) < 40)
                ink += n;
        }
        EXPECT_GT(ink, 10) << "the name is drawn in its pen's colour";
        EXPECT_GE(Contrast_Ratio(pen[i], QColor(ground)), 4.5)
            << "on " << QColor(ground).name().toStdString();
    }
    // The legend stands under the chart, over none of its plot.
    EXPECT_FALSE(g->LegendFrame->geometry().intersects(g->Graph1->geometry()));
}

TEST_F(GraphPlotter, SamplesAreTheValuesInPerCentRoundedHalfToEven)
{
    GraphFrm *g = Open();
    // Six names put pens 1 to 6 in use. They must be set before Start, which works out how many
    // pens are sampled.
    Set_Captions(g, {"a", "b", "c", "d", "e", "f"});
    Start(g);
    // The per cent value is value * 100 / 255, so 31.875 gives 12.5 and 95.625 gives 37.5.
    // Rounding halves up would turn the first into 13, and cutting off would turn the second into
    // 37. A channel of 0 or below plots 0 whatever its value is.
    const struct {
        int pen;
        int16_t channel;
        float value;   // Plot_Values, 0..255
        float percent; // Pen_Values
        int16_t sample;
    } cases[] = {
        {1, 438, 255.0f, 100.0f, 100}, {2, 438, 127.5f, 50.0f, 50},
        {3, 438, 31.875f, 12.5f, 12},  // a half: to the even 12
        {4, 438, 95.625f, 37.5f, 38},  // a half: to the even 38
        {5, 0, 200.0f, 0.0f, 0},       // a free pen
        {6, -1, 200.0f, 0.0f, 0},
    };
    for (const auto &c : cases) {
        // Pen_Channels counts from 0 and Plot_Values from 1, so the same pen has two indexes.
        Pen_Channels[c.pen - 1] = c.channel;
        Plot_Values[c.pen] = c.value;
    }
    Sample(g, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pen);
        EXPECT_FLOAT_EQ(g->Pen_Values[c.pen], c.percent);
        EXPECT_EQ(g->New_Samples[c.pen], c.sample);
        // The newest sample sits in the last row of the buffer. The row before it is still 0
        // because only one sample has been taken.
        EXPECT_EQ(g->Plot_Buffer[120][c.pen], c.sample);
        EXPECT_EQ(g->Plot_Buffer[119][c.pen], 0);
    }
    // The redraw tick sends the new samples, once.
    const int redraws = g->Graph1->Redraw_Count();
    // Sampling and drawing run on separate timers. The second tick finds nothing new, so the
    // redraw count rises by one and not by two.
    emit g->Timer2->fired();
    EXPECT_EQ(g->Graph1->Data(2, 120), 50);
    emit g->Timer2->fired();
    EXPECT_EQ(g->Graph1->Redraw_Count(), redraws + 1);
}

TEST_F(GraphPlotter, StartSamplesThePensUpToTheHighestOneInUse)
{
    // The count is the number of the highest assigned pen, not how many are assigned. A freed pen
    // below it is still sampled, as pen 2 in the first case. Only the exact texts "Label2" and
    // "Not Allocated" mark a free pen, so "label2" or a trailing blank counts as a name, and so
    // does an empty caption below pen 8.
    const struct {
        const char *what;
        std::vector<QString> captions;
        int inUse;
    } cases[] = {
        {"pens 1 and 3, pen 2 freed", {"Damper", "Not Allocated", "Drum level"}, 3},
        {"none assigned", {}, 0},
        {"all freed or never assigned", {"Not Allocated", "Label2", "Not Allocated"}, 0},
        {"comparison is exact", {"Label2", "label2", "Not Allocated ", "Label2 "}, 4},
        {"pen 8", {"", "", "", "", "", "", "", "Last"}, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        GraphFrm *g = Open();
        // The channels and values are the same in each case, so the captions alone account for the
        // different counts.
        for (int n = 1; n <= 8; ++n) {
            Pen_Channels[n - 1] = n == 2 ? 0 : 438; // pen 2's variable is freed
            Plot_Values[n] = 255;
        }
        Set_Captions(g, c.captions);
        Start(g);
        EXPECT_EQ(g->Channels_In_Use, c.inUse);
        Sample(g, 3);
        for (int n = 1; n <= 8; ++n) {
            // Pens past the count stay at 0 although their value is at full scale, and pen 2 is at
            // 0 because it has no channel. In the first case pens 1 and 3 read 100 and the others
            // 0.
            const int expected = n > c.inUse ? 0 : n == 2 ? 0 : 100;
            EXPECT_EQ(g->Plot_Buffer[120][n], expected) << "pen " << n;
            EXPECT_EQ(g->Graph1->Legend_Text(n), g->Label2[n - 1]->text());
            EXPECT_NE(g->Label2[n - 1]->text(), "Label2") << "never the design caption";
        }
        // Captions stay with the window, so each case needs a fresh one in which no pen has been
        // assigned.
        Unload_Panel("GraphFrm");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GraphPlotter, TimeLabelsCountBackFromTheNewestSample)
{
    // Labels stand at each 60th point and at point 1, which is given the time a full window back.
    // With option 7 a step is 32 seconds, so 60 points are 32 minutes: point 420 reads 11:28:00
    // and point 1, 256 minutes back, 07:44:00. At half a second a step, point 60 falls on a half
    // minute and stays blank. Times run back through midnight, from 00:01:00 to 23:59:00.
    const struct {
        int option;    // Plot Time option chosen before Start
        int16_t points; // Points_Per_Pen after it (a history file may give others)
        QTime end;
        std::vector<std::pair<int, const char *>> labels;
        int spacing;
    } cases[] = {
        {20, 120, {12, 0, 0}, {{120, "12:00:00"}, {60, ""}, {1, "11:59:00"}}, 10},
        {0, 120, {0, 1, 0}, {{120, "00:01:00"}, {60, "00:00:00"}, {1, "23:59:00"}}, 10},
        {1, 240, {10, 0, 0},
         {{240, "10:00:00"}, {180, "09:59:00"}, {120, "09:58:00"}, {60, "09:57:00"},
          {1, "09:56:00"}}, 20},
        {2, 480, {12, 0, 0}, {{480, "12:00:00"}, {420, "11:59:00"}, {1, "11:52:00"}}, 30},
        {7, 480, {12, 0, 0},
         {{480, "12:00:00"}, {420, "11:28:00"}, {60, "08:16:00"}, {1, "07:44:00"}}, 30},
        // 480 points with no 480-point option chosen: one minute a step.
        {20, 480, {12, 0, 0}, {{480, "12:00:00"}, {1, "11:52:00"}}, 30},
        // Any other length has no labels.
        {20, 100, {12, 0, 0}, {{100, ""}, {60, ""}, {1, ""}}, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        SCOPED_TRACE(c.points);
        GraphFrm *g = Open();
        // Start takes over the chosen option, so the choice has to be made first.
        Choose_Plot_Time(g, c.option);
        Start(g);
        // Only the cases whose length does not match their option get here. The graph is set up
        // again because its points and tick spacing follow from the length.
        if (g->Points_Per_Pen != c.points) { // as a history file would leave it
            g->Points_Per_Pen = c.points;
            g->Initialise_the_Graph();
        }
        EXPECT_EQ(g->Graph1->X_Tick_Spacing(), c.spacing);
        // The labels are worked out from this time during the update, so it is set before the call
        // and stands in for the moment of the last sample.
        g->Axis_End_Time = c.end;
        g->Update_the_graph();
        for (auto [point, text] : c.labels)
            EXPECT_EQ(g->Graph1->X_Label(point), text) << "point " << point;
        Unload_Panel("GraphFrm");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GraphPlotter, StartTakesTheChosenWindowAndTodaysDateAsTitle)
{
    GraphFrm *g = Open();
    // Points times interval is the window's length: 120 at 500 ms is one minute, and 480 at 32000
    // ms is 256 minutes. From option 2 on the points stay at 480 and only the interval grows.
    const struct {
        int option;
        int16_t points;
        int interval;
    } cases[] = {{20, 120, 500}, {0, 120, 1000}, {1, 240, 1000}, {2, 480, 1000},
                 {3, 480, 2000}, {4, 480, 4000}, {5, 480, 8000}, {6, 480, 16000},
                 {7, 480, 32000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        // One window serves all the cases, and the time options are locked while it runs, so it is
        // stopped before each choice.
        Click(g->Stop_command);
        Choose_Plot_Time(g, c.option);
        Start(g);
        EXPECT_EQ(g->Points_Per_Pen, c.points);
        EXPECT_EQ(g->Timer1->Interval(), c.interval);
        EXPECT_EQ(g->Graph1->Points(), c.points);
        EXPECT_TRUE(g->Timer1->Enabled());
    }
    // The C locale gives English month names on any system.
    EXPECT_EQ(g->Graph1->X_Title(),
              QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yy")));
    EXPECT_EQ(Get_BackColor(g->Start_command), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(g->Stop_command), RGB(192, 192, 192));
    // Running: the set-up controls locked, the history browser away.
    EXPECT_TRUE(g->Plotter_Running);
    EXPECT_FALSE(g->CmdSetup->isEnabled());
    EXPECT_FALSE(g->Title_Text->isEnabled());
    EXPECT_FALSE(g->Plot_Time_option[3]->isEnabled());
    EXPECT_FALSE(g->Stop_plot_option[2]->isEnabled());
    EXPECT_TRUE(g->History_Frame->isHidden());
}

TEST_F(GraphPlotter, TenPlotsRecordTenFullWindowsThenStop)
{
    GraphFrm *g = Open();
    Set_Captions(g, {"Damper"});
    Pen_Channels[0] = 438;
    Plot_Values[1] = 127.5f;
    // Stop option 1 stands for ten plots, as the next check confirms.
    Click_Option(g->Stop_plot_option[1]);
    EXPECT_EQ(g->Plots_To_Record, 10);
    Start(g);
    // Far more ticks than ten plots need. The surplus shows that sampling ends by itself, since a
    // stopped timer takes no further samples.
    Sample(g, 5000);
    ASSERT_EQ(records.size(), 10u);
    for (const Record &r : records) {
        EXPECT_EQ(r.samples, 120);
        EXPECT_EQ(r.newest[1], 50);
    }
    // Ten windows of 120 samples, with none lost or taken twice between one record and the next.
    EXPECT_EQ(ticks, 1200);
    EXPECT_FALSE(g->Timer1->Enabled());
    EXPECT_FALSE(g->Plotter_Running);
    EXPECT_EQ(Get_BackColor(g->Start_command), RGB(192, 192, 192));
    EXPECT_EQ(Get_BackColor(g->Stop_command), RGB(255, 128, 128));
    EXPECT_TRUE(g->CmdSetup->isEnabled());
    EXPECT_TRUE(g->Title_Text->isEnabled());
    EXPECT_TRUE(g->Plot_Time_option[3]->isEnabled());
    EXPECT_FALSE(g->History_Frame->isHidden());
    // Both counters go back to 0, so the next series starts from nothing.
    EXPECT_EQ(g->Plots_Done, 0);
    EXPECT_EQ(g->Sample_Count, 0);
}

TEST_F(GraphPlotter, ShownFromTheMenuItLooksRunningWhileItSamplesAndStoppedAfterItsLastPlot)
{
    // Shown from the menu: it samples "1 minute", "1" plot, without Start.
    GraphFrm *g = Open();
    Set_Captions(g, {"Damper"});
    const int32_t Grey = RGB(192, 192, 192), Light_Red = RGB(255, 128, 128),
                  Green = RGB(0, 255, 0);
    // The pair of button colours is all that tells a user whether the plotter samples, so both are
    // compared together.
    auto look = [g] {
        return std::pair{Get_BackColor(g->Start_command), Get_BackColor(g->Stop_command)};
    };
    EXPECT_EQ(look(), std::pair(Grey, Light_Red)) << "before its first sample";
    // The colours change with the first sample, not when the window is shown.
    Sample(g, 1);
    EXPECT_EQ(look(), std::pair(Green, Grey)) << "sampling";
    EXPECT_FALSE(g->Plotter_Running) << "its set-up stays usable";
    EXPECT_TRUE(g->CmdSetup->isEnabled());
    // Of these 500 only 119 are taken. With the one above they make the 120 of a single plot.
    Sample(g, 500);
    ASSERT_EQ(records.size(), 1u) << "one plot, then it stops";
    EXPECT_EQ(ticks, 120);
    EXPECT_FALSE(g->Timer1->Enabled());
    EXPECT_EQ(look(), std::pair(Grey, Light_Red)) << "stopped after its last plot, as after Stop";

    // Hidden and shown again: it samples, and says so, once more.
    Hide_All_Panels();
    // Showing the window through the menu is what sets the sampling going again after a plot has
    // finished.
    Main_Menu()->Show_a_Form(g);
    Sample(g, 1);
    EXPECT_EQ(look(), std::pair(Green, Grey));
    Click(g->Stop_command);
    EXPECT_EQ(look(), std::pair(Grey, Light_Red));
}

TEST_F(GraphPlotter, APenAtZeroOrAHundredPerCentStaysInSight)
{
    // Pen 1 (black) at 0 %, pen 2 (blue) at 100 %, as the chart shows them,
    // sampled as the menu starts it: the six free pens plot 0 unseen, not
    // over pen 1.
    GraphFrm *g = Open();
    Set_Captions(g, {"Drum level", "Steam pressure"});
    Pen_Channels[0] = Pen_Channels[1] = 438;
    Plot_Values[1] = 0;
    Plot_Values[2] = 255;
    // One short of the 120 that would record the plot and stop the sampling, and enough to carry
    // both lines across the middle of the chart.
    Sample(g, 119);
    // Called directly so that the chart holds the samples before it is grabbed.
    g->Timer2_Timer();
    const QImage chart = g->Graph1->grab().toImage();
    // The test is for darkness and not for hue. Pure blue has a grey value of 39 and passes too,
    // but pen 2 lies at the top, away from the rows where pen 1 is looked for.
    auto black = [&](int x, int y) { return qGray(chart.pixel(x, y)) < 100; };
    // The time axis: the lowest row of a black line across the chart (pen 1
    // at 0 % is one too, above it).
    std::vector<int> run_of(chart.height(), 0);
    // For each row, the longest unbroken stretch of dark pixels. Text and tick marks give short
    // stretches, a line across the chart a long one.
    for (int y = 0; y < chart.height(); ++y) {
        int run = 0;
        for (int x = 0; x < chart.width(); ++x) {
            run = black(x, y) ? run + 1 : 0;
            run_of[y] = std::max(run_of[y], run);
        }
    }
    // Nine tenths of the longest stretch is enough to count, because pen 1's line and the axis
    // need not be equally long. The loop keeps the last match, which is the lowest row.
    const int longest = *std::max_element(run_of.begin(), run_of.end());
    int axis = 0;
    for (int y = 0; y < chart.height(); ++y)
        if (run_of[y] >= longest * 9 / 10)
            axis = y;
    // Between two ticks, pen 1 is a black line of its own a few pixels above
    // it, and pen 2 a blue one below the chart's top.
    const int x = chart.width() / 2 + 3;
    bool pen1 = false, pen2 = false;
    // The search ends two rows above the axis, so that a thick or smoothed axis line is not taken
    // for the pen.
    for (int y = axis - 20; y <= axis - 2; ++y)
        pen1 = pen1 || black(x, y);
    for (int y = 1; y < axis; ++y) {
        const QColor c = chart.pixelColor(x, y);
        pen2 = pen2 || (c.blue() > 200 && c.red() < 80 && c.green() < 80);
    }
    EXPECT_TRUE(pen1) << "pen 1 at 0 % lies clear of the time axis";
    EXPECT_TRUE(pen2) << "pen 2 at 100 % is seen";
    // The room for the lines must not come from widening the scale, which would change what the
    // axis tells the reader.
    EXPECT_EQ(g->Graph1->Y_Minimum(), 0) << "the scale still reads 0 to 100";
    EXPECT_EQ(g->Graph1->Y_Maximum(), 100);
}

TEST_F(GraphPlotter, StopRecordsOnceAndARestartCountsAfresh)
{
    GraphFrm *g = Open();
    Set_Captions(g, {"Damper"});
    Choose_Plot_Time(g, 1); // 240 points
    Start(g);
    Sample(g, 100);
    // Stop records the part of a window taken so far, here 100 samples out of 240.
    Click(g->Stop_command);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].samples, 100);
    EXPECT_FALSE(g->Timer1->Enabled());
    EXPECT_EQ(g->Sample_Count, 0);
    EXPECT_EQ(Get_BackColor(g->Stop_command), RGB(255, 128, 128));

    // A shorter window: the first record after exactly its 120 new samples.
    Choose_Plot_Time(g, 20);
    Start(g);
    // If the 100 samples from before the stop were still counted, a record would come after 20 of
    // these. None comes, and the next sample completes the window.
    Sample(g, 119);
    EXPECT_EQ(records.size(), 1u);
    Sample(g, 1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].samples, 120);
    EXPECT_FALSE(g->Timer1->Enabled()); // "1" plot
}

TEST_F(GraphPlotter, TheNextRecordComesAfterAWholeWindowWhateverWasCountedOrLoaded)
{
    // The sampling a menu starts, with history files loaded meanwhile.
    const auto write_plot = [this](int points) {
        // Writes a history file of the given length. Texts stand in quotes and the time between #
        // signs, as Visual Basic writes them. The option number has to fit the length: 2 for 480
        // points, 20 for 120. One value follows for each point, then the time of the newest
        // sample.
        QStringList l{"\"Loaded\"", "\"15-Dec-26\"", QString::number(points), "1"};
        for (int i = 1; i <= 8; ++i)
            l << QString("\"Pen %1\"").arg(i);
        l << (points == 480 ? "2" : "20");
        for (int k = 0; k < points; ++k)
            l << "40";
        l << "#12:00:00#";
        const QString path = Paths::Install_File("Plots") + QString("/plot %1").arg(points);
        EXPECT_TRUE(Write_Latin1_Lines(path, l));
        return path;
    };
    // Loading a file starts the count afresh. After 300 samples a 120-point file does not record
    // at once but after 120 more, and after 100 samples a 480-point file needs the full 480, not
    // 380. A count already past the window's length gives a record at the next sample, even at
    // 32767, where one more would overflow 16 bits.
    const struct {
        const char *what;
        int firstFile;   // points of a file loaded before sampling, 0: none
        int before;      // samples taken before the second file or the count set
        int secondFile;  // points of the file loaded then, 0: none
        int count;       // Sample_Count set then, -1: left
        int expected;    // samples from then to the next record
    } cases[] = {
        {"count reaching the window's length", 0, 0, 0, -1, 120},
        {"a shorter file loaded after 300 samples of a 480-point one", 480, 300, 120, -1, 120},
        {"a longer file loaded after 100 samples of a 120-point window", 0, 100, 480, -1, 480},
        {"a count past the window's length", 0, 10, 0, 200, 1},
        {"a count at the counter's limit", 0, 10, 0, 32767, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        records.clear();
        GraphFrm *g = Open();
        ASSERT_TRUE(g);
        Set_Captions(g, {"Damper"});
        if (c.firstFile)
            ASSERT_TRUE(g->Load_History_File(write_plot(c.firstFile)));
        Sample(g, c.before);
        // The samples taken before always stay below the current window, so a record here would
        // mean the count was wrong from the start.
        ASSERT_TRUE(records.empty());
        if (c.secondFile)
            ASSERT_TRUE(g->Load_History_File(write_plot(c.secondFile)));
        if (c.count >= 0)
            g->Sample_Count = int16_t(c.count);
        // A record's sample number is measured from this mark. Moving it here leaves out the
        // samples taken during the preparation.
        ticksAtRecord = ticks;
        Sample(g, 1000);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].samples, c.expected);
        EXPECT_EQ(g->Sample_Count, 0);
        EXPECT_FALSE(g->Timer1->Enabled()); // the "1" plot done
        Unload_Panel("GraphFrm");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GraphPlotter, HiddenByNavigationItPausesAndShownAgainItResumes)
{
    GraphFrm *g = Open();
    Set_Captions(g, {"Damper"});
    Start(g);
    Sample(g, 50);
    Hide_All_Panels();
    EXPECT_TRUE(g->isHidden());
    EXPECT_FALSE(g->Timer1->Enabled());
    // Hiding is a pause and not a stop, so no part of a window is recorded.
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(g->Plotter_Running); // the series and its buttons stay
    EXPECT_EQ(Get_BackColor(g->Start_command), RGB(0, 255, 0));
    Sample(g, 10); // the stopped timer gives nothing
    EXPECT_EQ(g->Sample_Count, 50);

    Main_Menu()->Show_a_Form(g);
    EXPECT_TRUE(g->Timer1->Enabled());
    // The 50 samples from before the pause still count, so 70 more complete the window of 120.
    Sample(g, 70);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].samples, 120);
}

TEST_F(GraphPlotter, SetUpClearsThePlotAndExitUnloadsWithoutARecord)
{
    GraphFrm *g = Open();
    Set_Captions(g, {"Damper"});
    Pen_Channels[0] = 438;
    Plot_Values[1] = 255;
    Sample(g, 3);
    // The button is usable because the sampling was begun by the menu. After Start it would be
    // locked.
    Click(g->CmdSetup);
    EXPECT_EQ(g->Plot_Buffer[120][1], 0);
    EXPECT_EQ(g->Graph1->Data(1, 120), 0);
    EXPECT_EQ(g->Graph1->X_Title(), "");
    // Clearing removes the samples and the date but leaves the pens with their names.
    EXPECT_EQ(g->Graph1->Legend_Text(1), "Damper");

    // Both buttons leave the plotter. Each pass opens it again, because the click before has
    // unloaded it.
    for (const char *button : {"Command3", "cmdExit"}) {
        SCOPED_TRACE(button);
        GraphFrm *w = Open();
        Start(w);
        Sample(w, 10);
        Click(Control<QPushButton>(w, button));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Panel("GraphFrm"), nullptr);
        // Ten samples were waiting, and unlike Stop, leaving throws them away.
        EXPECT_TRUE(records.empty());
    }
}

TEST_F(GraphPlotter, EachResizePutsItsTopBelowTheMenuAndTheInstructorBar)
{
    GraphFrm *g = Open();
    QWidget *menu = Panel("Menus_form");
    const struct {
        bool barShown;
        double expectedBelowMenu;
    } cases[] = {{true, 975}, {false, 0}};
    // The height is 975 in both cases, so the second one shows that a hidden bar takes up no room.
    for (const auto &c : cases) {
        Instructor_Menu_Shown = c.barShown;
        Instructor_Menu_Height = 975;
        // The window is first moved to a wrong place, so a right position afterwards can only come
        // from the resize.
        Set_Top(g, 5000); // moved away, then resized
        // The width shrinks in each pass, because setting the same size again would raise no
        // resize event.
        g->resize(g->width() - 10, g->height());
        QCoreApplication::processEvents();
        // The tolerance allows for rounding to whole pixels.
        EXPECT_NEAR(Top_Of(g), Top_Of(menu) + c.expectedBelowMenu, 15) << c.barShown;
    }
    // These are globals, set back so that later tests find no bar.
    Instructor_Menu_Shown = false;
    Instructor_Menu_Height = 0;
}

TEST_F(GraphPlotter, PrintsOnThePrinterInTheChosenOrientation)
{
    QTemporaryDir dir;
    QString file;
    // The printer is handed the address of the name, so each later change of file sends the next
    // print elsewhere. The string must outlive the prints.
    Print_To(&file);
    GraphFrm *g = Open();
    const struct {
        const char *button;
        bool wide;
    } cases[] = {{"Command1", true}, {"Command2", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        file = dir.filePath(QString::fromLatin1(c.button) + ".pdf");
        Click(Control<QPushButton>(g, c.button));
        const QList<QSizeF> pages = Pdf_Page_Sizes(file);
        ASSERT_EQ(pages.size(), 1);
        // Command1 prints the page wider than it is high, Command2 the other way round.
        EXPECT_EQ(pages[0].width() > pages[0].height(), c.wide);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // A printer that fails: said, not silent.
    file = dir.filePath("no/such/folder/x.pdf");
    // The folder does not exist, so the print cannot open its file and the user has to be told.
    Click(g->Command1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "The graph could not be printed.");
    EXPECT_EQ(boxes.boxes[0].title, "Print");
}

TEST_F(GraphPlotter, WithoutAPrinterThePlotGoesToAPdfInPlots)
{
    GraphFrm *g = Open();
    const QString plots = Paths::Install_File("Plots");
    // With the folder gone, any file found afterwards comes from this print, and the print has to
    // create the folder itself.
    QDir(plots).removeRecursively();
    Click(g->Command2);
    const QStringList pdfs = QDir(plots).entryList({"Graph_*.pdf"}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "Print");
    // The message has to name the very file found on disk, written with the separators of the
    // system.
    EXPECT_EQ(boxes.boxes[0].text,
              "No printer is installed: the graph was printed to the file "
                  + QDir::toNativeSeparators(plots + "/" + pdfs[0]));
    const QList<QSizeF> pages = Pdf_Page_Sizes(plots + "/" + pdfs[0]);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_LT(pages[0].width(), pages[0].height());
}

} // namespace
