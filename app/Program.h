#pragma once
// The program's one start-up path. main() calls Run_Program; the end-to-end
// tests call Start_Program in their own process, so both run exactly the
// start-up a user runs.
//
// Options (see README): --station-dir, --install-dir, --network-dir,
// --model-library, --port-offset; the switches /NETWORKED and /NOLNG anywhere
// on the line.
//
// Environment:
//   LNGSIM_MSGBOX_STDERR=1  message boxes go to standard error and take their
//                           default answer instead of being shown.
//   LNGSIM_TEST_DRIVER=1    the program is driven by a test through its
//                           standard input (Program_Driver.h); implies the above.
#include <QString>
#include <QStringList>

class frm_intro_LNG;

// Exit code when the program cannot start: a station file cannot be read, or
// the plant model library cannot be loaded.
constexpr int Start_Up_Error_Exit = 2;

struct Program_Start {
    // The start-up window, loaded and shown; null when the start failed.
    frm_intro_LNG *intro = nullptr;
    // The exit code of a failed start (its message has been shown).
    int exitCode = 0;
};

// Everything up to the start-up window on screen: the folders from the
// arguments, the message boxes, the plant model library (before any model
// operation), the window registry and the start-up window's load step. A
// QApplication must exist. arguments: as QCoreApplication::arguments(), the
// program's name first.
Program_Start Start_Program(const QStringList &arguments);

// Before the QApplication is made: on the X11 platform (-platform xcb,
// QT_QPA_PLATFORM=xcb, or neither given outside a Wayland session), the one
// line to say when no display can be reached (DISPLAY unset, or its server
// not there), so that the program says so and ends with Start_Up_Error_Exit
// instead of Qt's abort; empty when the platform can start.
QString Display_Problem(int argc, char **argv);

// Start_Program, then the event loop; SIGTERM and SIGINT end the program as
// the instructor's Exit does (End_Program_As_Exit, frm_HOST_NOT_MDI.h).
// Returns the exit code.
int Run_Program(const QStringList &arguments);
