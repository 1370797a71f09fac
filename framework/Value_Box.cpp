/*
 * Formats numbers as text in the chosen display units, and shows text in a read-only box that can
 * double as an alarm lamp. The unit functions scale their argument and mostly pass it through
 * Value_Text to Text_Of, which catches non-finite results. A box's four alarm numbers serve twice:
 * Show_Alarms colours it by them, and a left click hands them to the set-point editor.
 */
#include "Value_Box.h"

#include "Alarm_Set_Point_Opener.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "Formatting.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QMouseEvent>

#include <cmath>

namespace {

template <typename T>
QString Text_Of(T value, const QString &picture, const QString &unit)
{
    // NaN and infinity keep their unit, so a percentage reads "--- %".
    if (!std::isfinite(value))
        return QStringLiteral("---") + unit;
    return Format(value, picture) + unit;
}

} // namespace

QString Value_Text(double value, const QString &picture, const QString &unit)
{
    return Text_Of(value, picture, unit);
}

QString Value_Text(float value, const QString &picture, const QString &unit)
{
    return Text_Of(value, picture, unit);
}

QString Temperature_Text(float celsius, const QString &picture)
{
    return Value_Text(celsius * Temp_Factor + Temp_Offset, picture, Degree_Sign + Temp_Unit);
}

QString Pressure_Text(float bar, const QString &picture)
{
    return Value_Text(bar * Press_Factor, picture, Press_Unit);
}

QString Pressure_Text(float bar)
{
    const float shown = bar * Press_Factor;
    // Format_Pressure takes no unit or picture from here, so non-finite values are turned aside
    // before it.
    if (!std::isfinite(shown))
        return Value_Text(shown, QString(), QString());
    return Format_Pressure(shown);
}

QString Flow_Text(float kgPerSecond, const QString &picture)
{
    return Value_Text(kgPerSecond * Flow_Factor, picture, Flow_Unit);
}

QString Mass_Flow_Text(float kgPerSecond, const QString &picture, const QString &imperialPicture)
{
    if (Is_Set(SI_Units))
        return Flow_Text(kgPerSecond, picture);
    // Dividing by 3600 turns an hourly figure into one per second: 7200 lb/h shows as 2 lb/s.
    return Value_Text(kgPerSecond * Flow_Factor / 3600, imperialPicture.isEmpty() ? picture
                                                                                  : imperialPicture,
                      QStringLiteral(" lb/s"));
}

QString Percent_Text(float percent, const QString &picture)
{
    return Value_Text(percent, picture, QStringLiteral(" %"));
}

// ---------------------------------------------------------------------------

Value_Box::Value_Box(QWidget *parent) : QLineEdit(parent)
{
    // The refresh writes the text; a trainee only reads it (or clicks it).
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setTextMargins(0, 0, 0, 0);
}

void Value_Box::setText(const QString &text)
{
    // Unchanged text is neither noted as a write nor set again. QLineEdit::setText is not virtual,
    // so a call through a QLineEdit pointer bypasses this check.
    if (text == QLineEdit::text())
        return;
    Note_Control_Write();
    QLineEdit::setText(text);
}

void Value_Box::Set_Alarms(int16_t hh, int16_t h, int16_t l, int16_t ll)
{
    m_rows[0] = hh;
    m_rows[1] = h;
    m_rows[2] = l;
    m_rows[3] = ll;
}

bool Value_Box::Has_Alarms() const
{
    return m_rows[0] || m_rows[1] || m_rows[2] || m_rows[3];
}

void Value_Box::Show_Alarms()
{
    // Without the test a box that has no alarms would be painted green.
    if (Has_Alarms())
        Show_Alarm_Group_Lamp(this, m_rows[0], m_rows[1], m_rows[2], m_rows[3]);
}

void Value_Box::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    // Letting go outside the box cancels the click.
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()))
        return;
    // No control-PC check: the editor's own buttons decide who may change a
    // limit.
    if (Has_Alarms())
        Open_Alarm_Set_Point(m_rows[0], m_rows[1], m_rows[2], m_rows[3]);
    emit Click(Control_Index(this));
}
