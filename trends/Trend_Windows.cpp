// Trend and chart windows.
// The trend plotter, the Mollier chart, the steam calculator, the bar plot
// the graph set-up and the engineering test windows, each registered by its factory.
#include "Trend_Windows.h"

#include "GraphFrm.h"
#include "Mollier.h"
#include "frm_PlotVars.h"
#include "Mimic_Panel.h"
#include "PanelRegistry.h"
#include "Steam_Calculator.h"
#include "Real_PID.h"
#include "SetUp.h"
#include "TEST_SCOPE.h"
#include "Winsock_udp.h"
#include "comp_air.h"
#include "frm_Plot1.h"

void Register_Trend_Windows()
{
    Register_Panel(QStringLiteral("GraphFrm"), [] { return new GraphFrm; });
    Register_Panel(QStringLiteral("Mollier"), [] { return new Mollier; });
    Register_Panel(QStringLiteral("Steam_Calculator"), [] { return new Steam_Calculator; });
    Register_Panel(QStringLiteral("frm_PlotVars"), [] { return new frm_PlotVars; });
    // Windows no menu opens, reached by name: the bar plot and the engineers'
    // test windows.
    Register_Panel(QStringLiteral("frm_Plot1"), [] { return new frm_Plot1; });
    Register_Panel(QStringLiteral("SetUp"), [] { return new SetUp; });
    Register_Panel(QStringLiteral("comp_air"), [] { return new comp_air; });
    Register_Panel(QStringLiteral("Winsock_udp"), [] { return new Winsock_udp; });
    Register_Panel(QStringLiteral("Real_PID"), [] { return new Real_PID; });
    Register_Panel(QStringLiteral("TEST_SCOPE"), [] { return new TEST_SCOPE; });
}
