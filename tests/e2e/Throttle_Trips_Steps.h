#pragma once
// The throttle trips window as a trainee reaches it in the running program:
// the menu's LO purifier panel, then its "Command1".
#include "Program_Fixture.h"

#include "Controls.h"
#include "turbines/Throttle_Trips.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// *trips: the window shown, once its refresh has run twice; a fatal failure
// when a step fails (call it under ASSERT_NO_FATAL_FAILURE).
inline void Open_Throttle_Trips(const Running_Program &program, Throttle_Trips *&trips)
{
    constexpr int16_t LO_Purifier_Entry = 48; // the menu entry of the LO purifier panel
    QWidget *lube = program.Open_From_Menu(LO_Purifier_Entry);
    ASSERT_NE(lube, nullptr);
    QTest::mouseClick(Control<QPushButton>(lube, QStringLiteral("Command1")), Qt::LeftButton);
    trips = program.Window<Throttle_Trips>("Throttle_Trips");
    ASSERT_NE(trips, nullptr);
    ASSERT_TRUE(Running_Program::Refreshed(trips));
}
