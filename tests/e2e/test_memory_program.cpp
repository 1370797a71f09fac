// What the real program holds as a user walks it: build/bin/lngsim on a
// display (CTest runs it under Xvfb and openbox at 1280x1024 and 1920x1080,
// tests/e2e/CMakeLists.txt), each
// entry of the first-screen menu clicked in turn (each hides the panel before
// it), then every window opened by its name and left open. A window that
// cannot be seen, hidden or covered whole by others, keeps no drawing buffer,
// so the resident size stays near that of the windows in sight.
#include "Lngsim_Process.h"
#include "Menus_form.h"
#include "PanelRegistry.h"
#include "Waits.h"

#include <QTest>
#include <gtest/gtest.h>

void Register_All_Windows();

namespace {

// After the walk and with every window open; the program holds about 80 MB
// once accepted.
constexpr double Walk_Limit_MB = 150;
constexpr double Every_Window_Limit_MB = 250;

// Windows no one opens by name: the start-up window (gone after Accept), the
// host window (up from Accept), the exit dialogs and the hidden sound window.
const QStringList Not_Opened = {"frm_intro_LNG", "frm_HOST_NOT_MDI", "Exit_form",
                                "Save_Log_Files_form", "frmHiddenSounds"};

// The resident size once the buffers given back are gone: the X server's
// word that a window lies covered and the release after it may come late on
// a busy machine, so this waits up to Long_Wait_Ms for the size to come
// within the limit (at once where it does) and reads it then.
double Settled_MB(const Lngsim_Process &station, double limit)
{
    double mb = station.Resident_MB();
    (void)QTest::qWaitFor([&] { return (mb = station.Resident_MB()) <= limit; }, Long_Wait_Ms);
    return mb;
}

TEST(Display_Memory, WindowsThatCannotBeSeenHoldNoDrawingBuffers)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb"))
        GTEST_SKIP() << "what a display holds: run on the xcb platform";
    TempInstall install;
    Lngsim_Process station(install, QStringLiteral("station"));
    station.Set_Environment(QStringLiteral("QT_QPA_PLATFORM"),
                            qEnvironmentVariable("QT_QPA_PLATFORM"));
    station.Set_Environment(QStringLiteral("LNGSIM_MSGBOX_STDERR"), QStringLiteral("1"));
    station.Set_Environment(QStringLiteral("ALSOFT_DRIVERS"), QStringLiteral("null"));
    ASSERT_TRUE(station.Start()) << station.Standard_Error().toStdString();
    ASSERT_TRUE(station.Ask("click Menus_Instructor Menu_label 26").startsWith("ok")); // Run
    const double accepted = station.Resident_MB();

    int walked = 0;
    for (int i = 0; i < Menu_Entry_Count; ++i) {
        const QString answer =
            station.Ask(QStringLiteral("click Menus_form Menu_label %1").arg(Menu_Entries[i].index));
        walked += answer.startsWith(QLatin1String("ok"));
        QTest::qWait(200); // a trainee's pace: the panel shows and paints before the next click
    }
    const double walk = Settled_MB(station, Walk_Limit_MB);
    EXPECT_EQ(walked, Menu_Entry_Count - 1) << "every entry but the steam-only edition's";
    EXPECT_LE(walk, Walk_Limit_MB) << "after the walk; " << accepted << " MB once accepted";

    Register_All_Windows();
    int opened = 0;
    for (const QString &name : Registered_Panels()) {
        if (Not_Opened.contains(name))
            continue;
        opened += station.Ask(QStringLiteral("show ") + name).startsWith(QLatin1String("ok"));
        QTest::qWait(50); // the pace of the walk, as above
    }
    const double every = Settled_MB(station, Every_Window_Limit_MB);
    EXPECT_GE(opened, 95);
    EXPECT_LE(every, Every_Window_Limit_MB) << opened << " windows open";
    std::printf("resident: %.1f MB accepted, %.1f MB after the walk of %d entries, %.1f MB with "
                "%d windows open\n",
                accepted, walk, walked, every, opened);
    EXPECT_TRUE(station.Quit());
}

} // namespace
