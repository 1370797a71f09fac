/*
 * Turns plant values into the look of panel controls and hands console potentiometers back to the
 * model. The display functions read STEAM_reals, alarm_ and Selected_Valve and skip null controls.
 * For a potentiometer, Follow_Potentiometer moves the hidden relay, and the relay's valueChanged
 * does the sending.
 */
#include "Regulator_Displays.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "Nearest.h"
#include "Picture_Set.h"
#include "PlantArrays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QWidget>

#include <cmath>

namespace {

float Real(int16_t index)
{
    // An index outside the array reads as 0, so a regulator shows closed and a valve gets no
    // green.
    return index >= 0 && index <= 899 ? STEAM_reals[index] : 0.0f;
}

} // namespace

void update_regulator(int16_t index, QWidget *stage0, QWidget *stage1, QWidget *stage2,
                      QWidget *stage3)
{
    QWidget *const stages[4] = {stage0, stage1, stage2, stage3};
    // The step indexes stages directly, so Regulator_Step has to stay within 0..3.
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
    // A NaN fails both comparisons, so it needs its own test to end at 0.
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
    // Red and green share 255: at 40 % g is 102 and the colour RGB(153, 102, 0).
    symbol->setColourClosed(RGB(255 - g, g, 0));
}

void update_alarm_colour(int16_t n, QWidget *box)
{
    const int a = 350 + n;
    // An n that leads outside 1..450, such as 101, counts as no alarm and shows green.
    const bool present = a >= 1 && a <= 450 && alarm_[a] != 0;
    if (!box)
        return;
    Set_BackColor(box, present ? 0xFF : 0xFF00);
    Set_ForeColor(box, present ? 0xFFFFFF : 0);
}

void update_green_valve(int16_t index, TamskValveV1_2 *symbol)
{
    if (symbol)
        symbol->setColourClosed(RGB(0, Valve_Green(Real(index)), 0));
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

QScrollBar *Make_Potentiometer_Relay(QWidget *parent, const QString &name, int index,
                                     Qt::Orientation orientation, int16_t n)
{
    auto *relay = new QScrollBar(orientation, parent);
    Register_Control(relay, name, index);
    relay->setRange(0, 4 * 255);
    relay->hide();
    // The relay is also the connection's context, so the sending ends with it. Value 800 sends
    // 200.
    QObject::connect(relay, &QScrollBar::valueChanged, relay,
                     [n](int value) { Send_AI(n, int16_t(nearest(value / 4.0))); });
    return relay;
}

void Follow_Potentiometer(QAbstractSlider *relay, int16_t n)
{
    if (n < 0 || n > 48 || Pot_Changed[n] == 0)
        return;
    // Cleared before the move, so each change is handed on once. A relay already at that position
    // raises no valueChanged and sends nothing.
    Pot_Changed[n] = 0;
    update_the_slider(relay, Pot_Positions[n] * 4);
}
