// The program a user runs (lngsim as a subprocess on the shipped
// installation and the stand-in, through its test driver): the LO separator
// and both air compressors open their pump pop-ups from their symbols, and
// valves whose pop-ups read another system's name or a word twice read
// their own, the condenser's OPEN / CLOSE button its scoop valve, the
// distiller's sea-water inlet and brine overboard the sea water services
// panel's, its tank's outlet its own (not the condensate panel's valve of
// that number), and that panel's FW header regulator its own.
#include "Lngsim_Process.h"

#include <gtest/gtest.h>

TEST(SymbolPopupsProgram, SymbolsOpenTheirPopUpsUnderTheirOwnNames)
{
    TempInstall install;
    Lngsim_Process program(install, QStringLiteral("station"));
    ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
    const struct {
        int menu;
        const char *click, *popup, *caption;
    } cases[] = {
        {48, "Lube_Oil_and_Purifier TamskPump1 3", "Pump_Control", "LO Purifier"},
        {7, "Control_Air_System TamskPump1 0", "Pump_Control", "Control Air Compressor"},
        {7, "Control_Air_System TamskPump1 1", "Pump_Control", "Service Air Compressor"},
        {48, "Lube_Oil_and_Purifier valve 554", "Valve_Control", "LO Purifier Valve V554 (554)"},
        {1, "Distil valve 1", "Valve_Control", "Distiller Valve V052 (52)"},
        {1, "Distil valve 105", "Valve_Control", "Aux Steam Valve V105 (105)"},
        {1, "Distil valve 16", "Valve_Control", "Distiller Valve V566 (566)"},
        {1, "Distil valve 5", "Valve_Control", "Sea Water Valve V348 (348)"},
        {1, "Distil valve 6", "Valve_Control", "Sea Water Valve V349 (349)"},
        {0, "Salt_Water_NEW valve 37", "Valve_Control",
         "Sea Water FW Header Regulating Valve V598 (598)"},
        {26, "Main_Condenser valve 17", "Valve_Control",
         "Main Condenser Bilge Injection Valve V277 (277)"},
        {26, "Main_Condenser Command1", "Valve_Control", "Main Condenser Scoop Valve V269 (269)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.click);
        const QString menu = QStringLiteral("click Menus_form Menu_label %1").arg(c.menu);
        ASSERT_TRUE(program.Ask(menu).startsWith(QStringLiteral("ok"))) << menu.toStdString();
        const QString click = QStringLiteral("click ") + QLatin1String(c.click);
        ASSERT_TRUE(program.Ask_Until(click, [](const QString &a) {
                               return a.startsWith(QStringLiteral("ok"));
                           }).startsWith(QStringLiteral("ok")));
        const QString shown = QStringLiteral("shown ") + QLatin1String(c.popup);
        ASSERT_EQ(program.Ask_Until_Answer(shown, QStringLiteral("shown 1")),
                  QStringLiteral("shown 1"));
        const QString text =
            program.Ask(QStringLiteral("text %1 DI_Text_label").arg(QLatin1String(c.popup)));
        EXPECT_EQ(text.simplified(), QStringLiteral("text ") + QLatin1String(c.caption));
        program.Ask(QStringLiteral("close %1").arg(QLatin1String(c.popup)));
    }
    EXPECT_TRUE(program.Quit());
}
