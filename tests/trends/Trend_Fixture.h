#pragma once
// The fixture of the trend window tests: a temporary installation, the
// framework's and the trend windows registered, a recording message box, the
// plotter's records counted, and the print entries pointed at PDF files.
#include "Controls.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PlotVars.h"
#include "CommandPath.h"
#include "Plot_Chart.h"
#include "RecordingMessageBox.h"
#include "ScreenPrint.h"
#include "StationState.h"
#include "TempInstall.h"
#include "Trend_Windows.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

class Trend_Fixture : public ::testing::Test
{
protected:
    // One record: the samples taken since the series began or the record
    // before, and pens 1..3 of the buffer's newest point.
    struct Record {
        int samples;
        int16_t newest[4];
    };

    void SetUp() override
    {
        Unload_Every_Window();
        Reset_Station_State();
        Clear_Plant_Arrays();
        std::fill(std::begin(Pen_Channels), std::end(Pen_Channels), 0);
        std::fill(std::begin(Plot_Channels), std::end(Plot_Channels), 0);
        Reset_Plot_Channels();
        Register_Framework_Windows();
        Register_Trend_Windows();
        Load_Panel(QStringLiteral("Menus_form"));
        savedRecorder = GraphFrm::History_Recorder();
        savedInstalled = Printer_Installed();
        savedPrepare = Prepare_Default_Printer();
        GraphFrm::History_Recorder() = [this](GraphFrm &g) {
            Record r{ticks - ticksAtRecord, {}};
            for (int n = 1; n <= 3; ++n)
                r.newest[n] = g.Plot_Buffer[g.Points_Per_Pen][n];
            records.push_back(r);
            ticksAtRecord = ticks;
        };
        Printer_Installed() = [] { return false; };
    }

    void TearDown() override
    {
        Unload_Every_Window();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GraphFrm::History_Recorder() = savedRecorder;
        Printer_Installed() = savedInstalled;
        Prepare_Default_Printer() = savedPrepare;
        Clear_Plant_Arrays();
        Reset_Station_State();
        std::fill(std::begin(Pen_Channels), std::end(Pen_Channels), 0);
        std::fill(std::begin(Plot_Channels), std::end(Plot_Channels), 0);
        Reset_Plot_Channels();
        Plot_Clock() = [] { return QTime::currentTime(); };
        Screen1_Panel_Caption.clear();
        Screen2_Panel_Caption.clear();
    }

    // The plotter shown from the navigation menu: beside it, Timer1 running.
    GraphFrm *Open()
    {
        auto *g = qobject_cast<GraphFrm *>(Load_Panel(QStringLiteral("GraphFrm")));
        if (g)
            Main_Menu()->Show_a_Form(g);
        return g;
    }

    // Up to n sampling ticks, while Timer1 runs (as the real timer gives them).
    void Sample(GraphFrm *g, int n)
    {
        for (int i = 0; i < n && g->Timer1->Enabled(); ++i) {
            ++ticks;
            emit g->Timer1->fired();
        }
    }
    void Start(GraphFrm *g)
    {
        QTest::mouseClick(g->Start_command, Qt::LeftButton);
        ticksAtRecord = ticks;
    }
    static void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // An option button takes a click on its mark or its caption.
    static void Click_Option(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    static void Choose_Plot_Time(GraphFrm *g, int index)
    {
        Click_Option(g->Plot_Time_option.value(index));
        ASSERT_TRUE(g->Plot_Time_option.value(index)->isChecked());
    }
    // The print entries print on an installed printer that writes the PDF
    // file named by *file when the print starts.
    static void Print_To(const QString *file)
    {
        Printer_Installed() = [] { return true; };
        Prepare_Default_Printer() = [file](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(*file);
        };
    }
    // Legend captions of pens 1..8, as the plot-variable chooser leaves them.
    static void Set_Captions(GraphFrm *g, const std::vector<QString> &captions)
    {
        for (int i = 0; i < 8; ++i)
            g->Set_Pen_Legend(i + 1, i < int(captions.size()) ? captions[i]
                                                              : GraphFrm::Never_Assigned);
    }

    TempInstall install;
    RecordingMessageBox boxes;
    std::vector<Record> records;
    int ticks = 0;
    int ticksAtRecord = 0;

private:
    std::function<void(GraphFrm &)> savedRecorder;
    std::function<bool()> savedInstalled;
    std::function<void(QPrinter &)> savedPrepare;
};
