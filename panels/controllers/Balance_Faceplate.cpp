/*
 * Steps a balance and a set point while their keys are held, and otherwise lets the gauges follow
 * STEAM_reals. The mouse handlers only set or clear Held; the stepping and sending wait for
 * Timer1_Timer, which reads those flags. A gauge's shown value is also the start of the next step,
 * so the last value followed from the model is where a press begins. Parts that a window has not
 * built, or whose index is negative, are skipped on the tick.
 */
#include "Balance_Faceplate.h"

#include "CommandPath.h"
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "HGauge.h"
#include "Hold_To_Repeat_Key.h"
#include "Mimic_Panel.h"
#include "PlantArrays.h"
#include "VB.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Font = 8.25;

// Guards the array: an index outside 0..899, such as the -1 of an absent part, reads as 0.
float Real(int index)
{
    return index >= 0 && index <= 899 ? STEAM_reals[index] : 0.0f;
}

} // namespace

Balance_Faceplate::Balance_Faceplate(const QString &name, const QString &caption,
                                     const Balance_Constants &k, double designWidth,
                                     double designHeight, QWidget *parent)
    : Controller_Faceplate(name, caption, Refresh_Interval, designWidth, designHeight, parent)
    , m_k(k)
{}

// NaN and the infinities are settled first, so only finite numbers reach Format. Then 99.7 becomes
// "100" and gives 100, while 300 is held to 255 and -3 to 0.
int Balance_Faceplate::Gauge_Byte(float value)
{
    if (std::isnan(value))
        return 0;
    if (std::isinf(value))
        return value > 0 ? 255 : 0;
    return int(std::clamp(Val(Format(value, QStringLiteral("##0"))), 0.0, 255.0));
}

// ---------------------------------------------------------------------------
// Building

HGauge *Balance_Faceplate::Add_Balance_Gauge(double left, double top, double width,
                                             double height, const char *mark1,
                                             const char *mark3, const char *mark5)
{
    // Step_Balance does nothing until this has set H_gauge.
    H_gauge = Make_Control<HGauge>(TamskStretch1, QStringLiteral("H_gauge"));
    Place_Twips(H_gauge, left, top, width, height);
    H_gauge->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(H_gauge, 7.5);
    H_gauge->setMark_Count(5);
    H_gauge->setScale_Mark(1, QString::fromLatin1(mark1));
    H_gauge->setScale_Mark(3, QString::fromLatin1(mark3));
    H_gauge->setScale_Mark(5, QString::fromLatin1(mark5));
    H_gauge->setValue(127);
    return H_gauge;
}

Hold_To_Repeat_Key *Balance_Faceplate::Add_Balance_Key(Key key, int direction, double left,
                                                       double top, double width, double height)
{
    Hold_To_Repeat_Key *k = Add_Key(key, direction, left, top, width, height);
    // The key is captured by value, so one pair of handlers serves whichever keys the window adds.
    connect(k, &Hold_To_Repeat_Key::MouseDown, this, [this, key] { Balance_Key_MouseDown(key); });
    connect(k, &Hold_To_Repeat_Key::MouseUp, this, [this, key] { Balance_Key_MouseUp(key); });
    return k;
}

void Balance_Faceplate::Add_Balance_Percent(const QString &caption, double left, double top,
                                            double width)
{
    Drawing_Label(TamskStretch1, QStringLiteral("Label1"), -1, caption, left, top, width, 255,
                  Font, false, Qt::AlignRight | Qt::AlignVCenter);
    // Starts 60 twips after the caption's right edge: left 300 and width 900 put it at 1260. The
    // "100%" stands only until the first tick.
    Balance_lbl = Drawing_Label(TamskStretch1, QStringLiteral("Balance_lbl"), -1,
                                QStringLiteral("100%"), left + width + 60, top, 735, 255, Font,
                                true, Qt::AlignLeft | Qt::AlignVCenter);
}

// ---------------------------------------------------------------------------
// Keys

void Balance_Faceplate::Balance_Key_MouseDown(Key key)
{
    Held[key] = true;
    // The look is changed only if the key exists; Held is set either way.
    if (Keys[key])
        Keys[key]->setBorderStyle(Hold_To_Repeat_Key::Border_None);
}

void Balance_Faceplate::Balance_Key_MouseUp(Key key)
{
    Held[key] = false;
    if (Keys[key])
        Keys[key]->setBorderStyle(Hold_To_Repeat_Key::Fixed_Single);
}

// ---------------------------------------------------------------------------
// The tick

void Balance_Faceplate::Timer1_Timer()
{
    Step_Balance();
    // Taken from the model and not from H_gauge, so during a held key it shows what the model
    // reports, not the stepped value. A balance of 127.5 reads 50.0%.
    if (Balance_lbl)
        Balance_lbl->setText(
            Format(Real(m_k.balance_index) * 100 / 255, QStringLiteral("##0.0")) + "%");
    if (m_k.set_point_index >= 0 && EdgeGaugectl1)
        Step_Set_Point();
    if (m_k.right_index >= 0 && EdgeGaugectl2)
        EdgeGaugectl2->setValue(Real(m_k.right_index));
}

// Up wins; the Byte stops at its ends but is sent on every held tick.
void Balance_Faceplate::Step_Balance()
{
    if (!H_gauge)
        return;
    // Steps start from the gauge and not from the model, so they add up even while the model still
    // reports the old balance.
    const int value = H_gauge->Value();
    if (Held[Output_Up] || Held[Output_Down]) {
        if (Held[Output_Up])
            H_gauge->setValue(std::min(value + 1, 255));
        else
            H_gauge->setValue(std::max(value - 1, 0));
        // Sent even at an end stop: with the up key held at 255, each tick sends 255 again.
        Send_Controller_Var(m_k.balance_variable, int16_t(H_gauge->Value()));
        return;
    }
    H_gauge->setValue(Gauge_Byte(Real(m_k.balance_index)));
}

// One step a held tick, no limit but the 16-bit range the value is sent in.
void Balance_Faceplate::Step_Set_Point()
{
    // While a key is held the model is not read, or its older value would undo the step. With both
    // keys down, up wins.
    if (Held[Set_Point_Up] || Held[Set_Point_Down]) {
        const float step = Held[Set_Point_Up] ? 1.0f : -1.0f;
        // The limits keep the later CInt within int16_t.
        Set_Point_Value = std::clamp(Set_Point_Value + step, float(INT16_MIN), float(INT16_MAX));
        EdgeGaugectl1->setValue(Set_Point_Value);
        Send_Controller_Var(m_k.set_point_variable, CInt(Set_Point_Value));
        return;
    }
    // As the model reports it, "##0"; a value that is not a number counts as 0.
    const float model = Real(m_k.set_point_index);
    const double shown = std::isnan(model) ? 0.0 : Val(Format(model, QStringLiteral("##0")));
    // Stored as well as shown, so that the next press starts here: a model value of 71.6 is shown
    // as 72 and the first up step sends 73.
    Set_Point_Value = float(std::clamp(shown, double(INT16_MIN), double(INT16_MAX)));
    EdgeGaugectl1->setValue(Set_Point_Value);
}
