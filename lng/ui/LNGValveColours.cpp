/*
 * Turns a valve's travel and selection into the colours of its symbol. Both public colouring
 * functions go through one helper, which finds the symbol by its BV index and does nothing if the
 * form has none; they differ only in the surround of an unselected valve.
 */
#include "LNGValveColours.h"

#include "BackColour.h"
#include "Controls.h"
#include "LNGState.h"
#include "Nearest.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QWidget>

namespace {

constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t Yellow = RGB(255, 255, 0);
constexpr int32_t Light_Yellow = RGB(255, 255, 224);
constexpr float Closed_Travel = 0.1f;

void Colour_Valve(QWidget *form, int16_t n, int k, int32_t unselectedBack)
{
    auto *symbol = Control<TamskValveV1_2>(form, QStringLiteral("BV"), k);
    if (!symbol)
        return;
    symbol->setBackColour(n == Selected_Valve ? Yellow : unselectedBack);
    // A number outside 0..100 counts as travel 0, so its symbol turns red and the array is not
    // read out of bounds.
    const float travel = n >= 0 && n <= 100 ? LNG_Valve_Travel[n] : 0.0f;
    const int32_t colour = LNG_Valve_Travel_Colour(travel);
    symbol->setColourClosed(colour);
    symbol->setColourOpen(colour);
}

} // namespace

int32_t LNG_Valve_Travel_Colour(float travel)
{
    if (travel < Closed_Travel)
        return Red;
    // In single, as the travel is: 0.1f x 125 is 12.5 exactly there, one
    // more in double.
    const float green = travel * 125.0f;
    return RGB(0, Nearest_In(green, 0, 255), 0);
}

void Colour_LNG_Valve(QWidget *form, int16_t n, int k)
{
    Colour_Valve(form, n, k, Background_Colour);
}

void Colour_BOP_Valve(QWidget *form, int16_t n, int k)
{
    Colour_Valve(form, n, k, Light_Yellow);
}
