// Trend and chart windows.
// The trend plotter, the Mollier chart and the steam calculator, each
// registered by its factory.
#include "Trend_Windows.h"

#include "GraphFrm.h"
#include "Mollier.h"
#include "frm_PlotVars.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"
#include "Steam_Calculator.h"

void Register_Trend_Windows()
{
    Register_Panel(QStringLiteral("GraphFrm"), [] { return new GraphFrm; });
    Register_Panel(QStringLiteral("Mollier"), [] { return new Mollier; });
    Register_Panel(QStringLiteral("Steam_Calculator"), [] { return new Steam_Calculator; });
    Register_Panel(QStringLiteral("frm_PlotVars"), [] { return new frm_PlotVars; });
}
