#include "Regulator_Displays.h"

#include "BackColour.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QAbstractSlider>
#include <QWidget>

#include <cmath>

namespace {

float Real(int16_t index)
{
    return index >= 0 && index <= 899 ? STEAM_reals[index] : 0.0f;
}

} // namespace

void update_regulator(int16_t index, QWidget *stage0, QWidget *stage1, QWidget *stage2,
                      QWidget *stage3)
{
    QWidget *const stages[4] = {stage0, stage1, stage2, stage3};
    const int chosen = Regulator_Step(Real(index));
    // Visible is the picture's own flag, as the panel's load or refresh left
    // it, whether or not the window shows just now.
    if (stages[chosen] && !stages[chosen]->isHidden())
        return;
    for (int k = 0; k < 4; ++k) {
        if (stages[k])
            stages[k]->setVisible(k == chosen);
    }
}

int32_t Valve_Green(float percent)
{
    if (percent > 99)
        return 255;
    if (percent < 1 || std::isnan(percent))
        return 0;
    return Times_2_55(percent);
}

void update_bypass(int16_t index, TamskValveV1_2 *symbol, int16_t valve)
{
    if (!symbol)
        return;
    symbol->setBackColour(Selected_Valve == valve ? 0xFFFF : Background_Colour);
    const int32_t g = Valve_Green(Real(index));
    symbol->setColourClosed(RGB(255 - g, g, 0));
}

void update_the_slider(QAbstractSlider *slider, int value)
{
    if (!slider)
        return;
    if (value >= slider->maximum())
        slider->setValue(slider->maximum());
    else if (value <= slider->minimum())
        slider->setValue(slider->minimum());
    else
        slider->setValue(value);
}
