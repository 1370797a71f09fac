// The pump pop-ups of the program a user runs, lngsim as a subprocess on the
// shipped installation and the stand-in: pumps whose inputs the PC input
// texts do not name (the FO supply pump, a sea-water service pump, the
// pre-lube pumps of T/A 1 and the D/A, the D/A's LO pump) open under their
// own names, and a pump of those texts keeps its own.
#include "Lngsim_Process.h"

#include <gtest/gtest.h>

TEST(PopupNamesProgram, PumpPopUpsOpenUnderTheirPumpsNames)
{
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
    const struct {
        int pump;
        const char *name;
    } cases[] = {
        {3, "FO Supply Pump No 1"},     {13, "SW Service Pump No 2"},
        {20, "T/A No 1 Pre-Lube Pump"}, {8, "D/A Pre-Lube Pump"},
        {47, "D/A LO Pump"},            {4, "FO Transfer Pump # 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pump);
        EXPECT_EQ(program.Ask(QStringLiteral("pump %1").arg(c.pump)),
                  QStringLiteral("ok pump %1").arg(c.pump));
        EXPECT_EQ(program.Ask(QStringLiteral("text Pump_Control DI_Text_label")).trimmed(),
                  QStringLiteral("text ") + QLatin1String(c.name));
    }
    EXPECT_TRUE(program.Quit());
}
