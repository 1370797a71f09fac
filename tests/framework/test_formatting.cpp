// Display texts of plant values: the pressure unit's decimals and the
// decimals that follow a value's size.
#include "DisplayUnits.h"
#include "Formatting.h"

#include <gtest/gtest.h>

namespace {

struct Pressure_Case {
    float factor;
    float value;
    const char *text;
};

struct Unit_Case {
    float value;
    const char *unit;
    const char *text;
};

class Formatting : public ::testing::Test
{
protected:
    void TearDown() override { Press_Factor = saved; }
    float saved = Press_Factor;
};

} // namespace

TEST_F(Formatting, PressureTakesDecimalsAndUnitFromThePressureFactor)
{
    const Pressure_Case cases[] = {
        {1.0f, 7.26f, "7.3 Bar"},
        {0.1f, 0.726f, "0.73 MPa"},
        {14.502f, 105.1f, "105 psi"},
        {10.0f, 7.26f, "7.3 Bar"},   // exactly 10 still one decimal
        {0.5f, 7.26f, "7.26 MPa"},   // exactly 0.5 two decimals
        {1.0f, -0.04f, "0.0 Bar"},   // no minus sign on a value shown as zero
        {1.0f, -3.46f, "-3.5 Bar"},
        {14.502f, 12345.4f, "12345 psi"}, // no thousands separator
    };
    for (const auto &c : cases) {
        Press_Factor = c.factor;
        EXPECT_EQ(Format_Pressure(c.value).toStdString(), c.text)
            << "factor " << c.factor << " value " << c.value;
    }
}

TEST_F(Formatting, WithUnitDecimalsFollowTheValue)
{
    const Unit_Case cases[] = {
        {100.0f, "bar", "100.0 bar"},
        {100.7f, "bar", "101 bar"},
        {10.0f, "bar", "10.00 bar"},
        {10.01f, "bar", "10.0 bar"},
        {-10.0f, "bar", "-10.0 bar"},
        {-9.999f, "bar", "-10.00 bar"},
        {-100.0f, "bar", "-100 bar"},
        {-100.4f, "bar", "-100 bar"},
        {0.5f, "", "0.50"},             // an empty unit leaves the number alone
        {105.1f, " psi  ", "105  psi"}, // trailing blanks of the unit go
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format_With_Unit(c.value, QString::fromLatin1(c.unit)).toStdString(), c.text)
            << "value " << c.value;
}
