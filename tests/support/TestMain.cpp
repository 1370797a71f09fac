// The main of every test program that does not bring its own (a program
// linking gtest_main takes that one: a library member is only pulled in for a
// symbol still missing). A QApplication exists for the whole run, on the
// offscreen platform unless another one is asked for, so widget tests need no
// display and logic tests may use timers and events.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
