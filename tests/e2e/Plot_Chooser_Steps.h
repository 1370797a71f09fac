#pragma once
// The plot-variable chooser as the instructor reaches it in the running
// program: "Plot" on the instructor bar, then "Set Up" on the trend plotter.
#include "Program_Fixture.h"

#include "GraphFrm.h"
#include "Menus_Instructor.h"
#include "frm_PlotVars.h"

#include <QPushButton>
#include <QTest>

// The chooser shown, nullptr when a step failed; *plotter receives the plotter.
inline frm_PlotVars *Open_Plot_Chooser(const Running_Program &program, GraphFrm **plotter = nullptr)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    if (!bar)
        return nullptr;
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Plot), Qt::LeftButton);
    auto *g = program.Window<GraphFrm>("GraphFrm");
    if (plotter)
        *plotter = g;
    if (!g)
        return nullptr;
    QTest::mouseClick(g->CmdSetup, Qt::LeftButton);
    auto *chooser = program.Window<frm_PlotVars>("frm_PlotVars");
    return chooser && chooser->isVisible() ? chooser : nullptr;
}
