// The fuel-oil service panel in the program a user runs (lngsim as a
// subprocess on the shipped installation and the stand-in): shown over the
// combustion air panel by its "FO Service" button, and the fuel-to-burners
// panel over it, the next navigation of the menu hides both with the rest.
#include "Lngsim_Process.h"

#include <gtest/gtest.h>

TEST(FuelOilNavigationProgram, NavigationFromTheFuelOilServicePanelHidesIt)
{
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
    auto shown = [&program](const char *window) {
        return program.Ask(QStringLiteral("shown %1").arg(QLatin1String(window)));
    };
    const struct {
        const char *entry;   // the menu entry that navigates away
        const char *reached; // the panel it shows
    } cases[] = {{"0", "Salt_Water_NEW"}, {"49", "FO_Service_and_Burners"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // "Comb Air", then its "FO Service", then the service panel's way on
        // to the burners.
        EXPECT_TRUE(program.Ask(QStringLiteral("click Menus_form Menu_label 34")).startsWith("ok"));
        EXPECT_TRUE(program.Ask(QStringLiteral("click Forced_Draft Command8")).startsWith("ok"));
        ASSERT_EQ(shown("FO_Service"), QStringLiteral("shown 1"));
        EXPECT_TRUE(program.Ask(QStringLiteral("click FO_Service Command1")).startsWith("ok"));
        ASSERT_EQ(shown("Burner_FO_system"), QStringLiteral("shown 1"));

        EXPECT_TRUE(program.Ask(QStringLiteral("click Menus_form Menu_label %1")
                                    .arg(QLatin1String(c.entry)))
                        .startsWith("ok"));
        EXPECT_EQ(shown(c.reached), QStringLiteral("shown 1"));
        EXPECT_EQ(shown("FO_Service"), QStringLiteral("shown 0"));
        EXPECT_EQ(shown("Burner_FO_system"), QStringLiteral("shown 0"));
        EXPECT_EQ(shown("Forced_Draft"), QStringLiteral("shown 0"));
    }
    EXPECT_TRUE(program.Quit());
}
