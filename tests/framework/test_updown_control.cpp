// The up-down control: stepping towards Max and Min, a range given either
// way round, and a position that lies outside the range.
#include "UpDown_Control.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

UpDown_Control *Make(int min, int max, int value, int increment = 1)
{
    auto *u = new UpDown_Control;
    u->setMin(min);
    u->setMax(max);
    u->setValue(value);
    u->setIncrement(increment);
    return u;
}

} // namespace

TEST(UpDown_Control, StepsStayInsideTheRangeWhicheverWayRoundItIsGiven)
{
    struct Case {
        const char *name;
        int min, max, value, increment;
        bool up;
        int after;
    } cases[] = {
        {"up", 3, 7500, 150, 1, true, 151},
        {"down", 3, 7500, 150, 5, false, 145},
        {"up to Max", 3, 7500, 7498, 5, true, 7500},
        {"down to Min", 3, 7500, 4, 5, false, 3},
        {"at Max", 3, 7500, 7500, 1, true, 7500},
        // Max below Min: up goes towards Max, which is downwards.
        {"inverted up", -1, -1375, -28, 1, true, -29},
        {"inverted down", -1, -1375, -28, 1, false, -27},
        {"inverted at Max", -1, -1375, -1375, 1, true, -1375},
        {"inverted at Min", -1, -1375, -1, 1, false, -1},
        // Outside the range: an arrow pointing away leaves it, one pointing
        // in brings it to the near end.
        {"above, up", 3, 7500, 9000, 1, true, 9000},
        {"above, down", 3, 7500, 9000, 1, false, 7500},
        {"below, down", 3, 7500, 1, 1, false, 1},
        {"below, up", 3, 7500, 1, 1, true, 3},
        // A range of 0 to 0 does not move.
        {"empty up", 0, 0, 0, 1, true, 0},
        {"empty down", 0, 0, 0, 1, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<UpDown_Control> u(Make(c.min, c.max, c.value, c.increment));
        u->Step(c.up);
        EXPECT_EQ(u->Value(), c.after);
    }
}

TEST(UpDown_Control, SettingTheRangeKeepsThePositionAndClicksStepByHalves)
{
    std::unique_ptr<UpDown_Control> u(Make(0, 100, 250));
    u->setMax(10);
    EXPECT_EQ(u->Value(), 250);
    u->setMax(100);
    u->setValue(50);
    u->resize(45, 13);
    u->show();
    int changes = 0;
    QObject::connect(u.get(), &UpDown_Control::Change, [&changes] { ++changes; });
    QTest::mouseClick(u.get(), Qt::LeftButton, {}, QPoint(40, 6));
    EXPECT_EQ(u->Value(), 51);
    QTest::mouseClick(u.get(), Qt::LeftButton, {}, QPoint(4, 6));
    QTest::mouseClick(u.get(), Qt::LeftButton, {}, QPoint(4, 6));
    EXPECT_EQ(u->Value(), 49);
    EXPECT_EQ(changes, 3);
    u->setEnabled(false);
    QTest::mouseClick(u.get(), Qt::LeftButton, {}, QPoint(40, 6));
    EXPECT_EQ(u->Value(), 49);
}
