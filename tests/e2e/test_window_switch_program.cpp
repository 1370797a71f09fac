// "/WINDOW:name" on the command line of the real program: after Accept each
// named window opens, in front of the overview and refreshing, whatever the
// name's case and on a student station too; a name no window has is said in
// one box that lists the windows' names. As a subprocess (build/bin/lngsim)
// /WINDOW:TEST_SCOPE opens the engineers' synchroscope test window.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"

#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Window_Switch.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

namespace {

// The null test comes first, so a name for which Panel gives nothing reads as false instead of
// being dereferenced; this lets the same check run before Accept.
bool Shown_And_Refreshing(const char *name)
{
    QWidget *w = Panel(QString::fromLatin1(name));
    return w && w->isVisible() && Timer1_Enabled(w);
}

} // namespace

TEST(Window_Switch, TheNamesAreTakenFromEverySwitchInAnyCase)
{
    // The fourth entry has blanks round its name, which are trimmed; the fifth lacks the slash and
    // is dropped; the last names nothing and still yields an empty string. The names keep the case
    // they were typed in.
    const QStringList arguments = {"/NOLNG", "/WINDOW:frm_Plot1", "/window:SetUp",
                                   "/Window:  Real_PID ", "WINDOW:not_a_switch", "/WINDOW:"};
    EXPECT_EQ(Window_Switch_Names(arguments),
              (QStringList{"frm_Plot1", "SetUp", "Real_PID", ""}));
}

TEST(Window_Switch_Program, EachNamedWindowOpensAfterAcceptAndAnUnknownOneIsSaid)
{
    // These are the windows' own names, while the switches below spell two of them in lower case:
    // setup must open SetUp and eot_test must open EOT_Test.
    const std::vector<const char *> opened = {"frm_Plot1", "SetUp", "Gland_Steam", "EOT_Test",
                                              "Lube_Oil"};
    Running_Program program(QStringLiteral("station"),
                            {"/WINDOW:frm_Plot1", "/window:setup", "/WINDOW:Gland_Steam",
                             "/WINDOW:No_Such_Window", "/window:eot_test", "/WINDOW:Lube_Oil"});
    ASSERT_TRUE(program.Started());
    // Without this check the later one could pass on windows that were open from the start.
    for (const char *name : opened)
        EXPECT_FALSE(Shown_And_Refreshing(name)) << name << " before Accept";
    ASSERT_TRUE(program.Accept());
    for (const char *name : opened)
        EXPECT_TRUE(Running_Program::Wait_Until([&] { return Shown_And_Refreshing(name); }))
            << name;
    Running_Program::Save_Screen(QStringLiteral("window_switch"));

    QStringList said;
    for (const auto &b : program.Boxes().boxes)
        if (b.title == QLatin1String("Command Line"))
            said << b.text;
    // The size is asserted before said[0] is read, so an absent box ends the test here rather than
    // indexing an empty list.
    ASSERT_EQ(said.size(), 1) << "one box for the unknown names";
    EXPECT_TRUE(said[0].contains(QLatin1String("\"No_Such_Window\""))) << said[0].toStdString();
    for (const QString &name : Window_Switch_Windows())
        EXPECT_TRUE(said[0].contains(name)) << "the box lists " << name.toStdString();
}

TEST(Window_Switch_Program, AStudentStationOpensTheNamedWindowToo)
{
    TempInstall install(QStringLiteral("classroom/host"));
    // Host and student share one offset. The install and the claimed block are declared before the
    // processes, so they are destroyed after them.
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, "classroom/host", {"/NETWORKED"}, offset);
    Lngsim_Process student(install, "classroom/student1", {"/NETWORKED", "/window:comp_air"},
                           offset);
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(student.Start()) << student.Standard_Error().toStdString();
    EXPECT_EQ(student.Ask_Until_Answer("shown comp_air", "shown 1"), "shown 1");
    EXPECT_TRUE(student.Quit());
    EXPECT_TRUE(host.Quit());
}

TEST(Window_Switch_Program, TheProgramOpensTestScopeByItsSwitch)
{
    TempInstall install;
    Lngsim_Process station(install, "station", {"/WINDOW:TEST_SCOPE"});
    ASSERT_TRUE(station.Start());
    EXPECT_EQ(station.Ask_Until_Answer("shown TEST_SCOPE", "shown 1"), "shown 1");
    // Asked once only, as the line above has already waited for the window to be shown.
    EXPECT_EQ(station.Ask("text TEST_SCOPE Command7"), "text SCOPE ON/OFF");
    EXPECT_TRUE(station.Quit());
}
