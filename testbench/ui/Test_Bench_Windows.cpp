/*
 * Ties two window names to factories that build a new window per call.
 */
#include "Test_Bench_Windows.h"

#include "Boil_test.h"
#include "Boilers.h"
#include "PanelRegistry.h"

void Register_Test_Bench_Windows()
{
    Register_Panel(QStringLiteral("Boilers"), [] { return new Boilers; });
    Register_Panel(QStringLiteral("Boil_test"), [] { return new Boil_test; });
}
