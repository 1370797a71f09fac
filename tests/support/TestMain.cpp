// The main of every test program that does not bring its own (a program
// linking gtest_main takes that one: a library member is only pulled in for a
// symbol still missing). A QApplication exists for the whole run, on the
// offscreen platform unless another one is asked for, so widget tests need no
// display and logic tests may use timers and events.
//
// The default offscreen screen (800x600) is smaller than a station's, and
// the placement tests check the places the formulas give on a station's
// desktop: there the windows stand on a desktop without edges. Tests run on
// a screen given to the platform (offscreen:configfile=..., or a display)
// keep the windows inside that screen as the program does.
#include "Window_Frame.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen" || platform == "minimal")
        Set_Screen_Area_Source([](const QRect &) { return QRect(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
