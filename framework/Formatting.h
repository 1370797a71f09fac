#pragma once
// Short display texts of plant values, with as many decimals as suit the size
// of the number or the pressure unit.
#include <QString>

// A pressure already multiplied by Press_Factor, with the unit that factor
// stands for: "7.3 Bar", "0.73 MPa", "105 psi".
QString Format_Pressure(float value);

// A value with one space and its unit; the decimals follow the value's size
// (none beyond 100, one beyond 10, two up to 10). Blanks at both ends go, so
// an empty unit leaves the number alone.
QString Format_With_Unit(float value, const QString &unit);
