// A student station's backdrop fills its screen, as the host's does: student
// 1 of the sample classroom, a program of its own on this test's display
// (CTest runs it under Xvfb and openbox at 1280x1024 and 1920x1080,
// tests/e2e/CMakeLists.txt), with the host it connects to offscreen. Its
// host window, minimised while the station connects, shows once the
// trainee accepts: frameless, over the whole work area, below the menus.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"
#include "X_Server.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

using namespace X_Server;

TEST(Display_Student_Backdrop, AStudentsHostWindowFillsItsScreenBelowTheMenus)
{
    if (!Available())
        GTEST_SKIP() << Why_Not_Available().toStdString();
    TempInstall install(QStringLiteral("classroom/host"));
    const Free_Ports block;
    ASSERT_TRUE(block.Claimed());
    const int offset = block.Offset();
    Lngsim_Process host(install, QStringLiteral("classroom/host"), {QStringLiteral("/NETWORKED")},
                        offset);
    Lngsim_Process student(install, QStringLiteral("classroom/student1"),
                           {QStringLiteral("/NETWORKED")}, offset);
    student.Set_Environment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ASSERT_TRUE(host.Start()) << host.Standard_Error().toStdString();
    ASSERT_TRUE(student.Start()) << student.Standard_Error().toStdString();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    uint32_t backdrop = 0, menu = 0;
    const bool fills = Running_Program::Wait_Until(
        [&] {
            backdrop = Client_Named(QStringLiteral("frm_HOST_NOT_MDI"));
            menu = Client_Named(QStringLiteral("Instructor Menu"));
            Settle();
            return Mapped(backdrop) && Mapped(menu) && Geometry(backdrop) == screen
                   && Frame_Geometry(backdrop) == screen;
        },
        30000);
    EXPECT_TRUE(fills) << "the student's host window stands "
                       << Geometry(backdrop).x() << "," << Geometry(backdrop).y() << " "
                       << Geometry(backdrop).width() << "x" << Geometry(backdrop).height()
                       << " in a frame of " << Frame_Geometry(backdrop).width() << "x"
                       << Frame_Geometry(backdrop).height() << " on a screen of "
                       << screen.width() << "x" << screen.height();
    EXPECT_LT(Stacking_Index(backdrop), Stacking_Index(menu));
    Running_Program::Save_Screen(QStringLiteral("student_backdrop"));
    EXPECT_TRUE(student.Quit());
    EXPECT_TRUE(host.Quit());
}
