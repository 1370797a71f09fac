// The display units: the conversions every panel applies with each set, and
// the set a station starts with.
#include "DisplayUnits.h"
#include "StationState.h"

#include <gtest/gtest.h>

namespace {

// Applies each unit set and checks the flag, unit texts and conversions it leaves, then which set
// a station starts with. The sets live in program globals that the tests write directly, so the
// tear-down puts the imperial set back for the next test.
class DisplayUnitsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Pressure_In_MPa = 0;
        Force_SI_Units = 0;
        Apply_Imperial_Set();
    }
};

TEST_F(DisplayUnitsTest, EachSetConvertsTheModelsValues)
{
    // Each row converts the same model values, 100, 10 and 1: a pressure of 10 shows as 145.02
    // psi, 10 Bar or 1 MPa. In the flag columns -1 means true.
    const struct {
        const char *name;
        void (*apply)();
        int16_t mpa;
        int16_t si;
        const char *temp, *press, *flow;
        float t100, p10, f1;
    } cases[] = {
        {"imperial", Apply_Imperial_Set, 0, 0, "F", " psi  ", " lbs/hr", 212, 145.02f, 7938},
        {"imperial, MPa station", Apply_Imperial_Set, -1, 0, "F", " psi  ", " lbs/hr", 212,
         145.02f, 7938},
        {"SI", Apply_SI_Set, 0, -1, "C", " Bar", " kg/s", 100, 10, 1},
        {"SI, MPa station", Apply_SI_Set, -1, -1, "C", " MPa", " kg/s", 100, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Must precede the apply call, since the SI set picks Bar or MPa from it; the imperial set
        // gives psi either way.
        Pressure_In_MPa = c.mpa;
        c.apply();
        EXPECT_EQ(SI_Units, c.si);
        EXPECT_EQ(Temp_Unit, c.temp);
        EXPECT_EQ(Press_Unit, c.press);
        EXPECT_EQ(Flow_Unit, c.flow);
        EXPECT_FLOAT_EQ(Shown_Temperature(100), c.t100);
        EXPECT_FLOAT_EQ(Shown_Pressure(10), c.p10);
        EXPECT_FLOAT_EQ(Shown_Flow(1), c.f1);
        // The status string's path applies the same sets.
        Set_SI_Units(c.si != 0);
        EXPECT_EQ(Press_Unit, c.press);
    }
}

TEST_F(DisplayUnitsTest, AStationStartsImperialUnlessItsFileForcesSI)
{
    for (int16_t forced : {0, -1}) {
        Force_SI_Units = forced;
        SI_Units = 0; // as the host window's start leaves it
        Apply_Start_Up_Units();
        EXPECT_EQ(SI_Units, forced);
        EXPECT_EQ(Temp_Unit, forced ? "C" : "F");
        EXPECT_FLOAT_EQ(Press_Factor, forced ? 1.0f : 14.502f);
    }
}

} // namespace
