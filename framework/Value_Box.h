#pragma once
// Value boxes: the text boxes of a mimic panel that show one plant value with
// its unit (TFO_heater, PFO_out, FFO_recirc(1) ...), and the texts they show.
//
// The model holds every value in SI units (degC, bar, kg/s, %); a box shows it
// in the display units the instructor chose (instructor/DisplayUnits.h),
// formatted by a number picture ("##0", "###0.0" ...: 0 a digit always shown,
// # a digit shown only when significant, halves rounded away from zero). A
// value that is not a number shows as "---" with its unit: the refresh goes
// on whatever the model sends.
//
// A box with alarms attached is also the lamp of those alarms (green with
// black text while none stands, red with white text while any does) and
// opens the alarm set-point editor on them when clicked.
#include <QLineEdit>
#include <QString>

#include <cstdint>

// The degree sign (code 176 of the Windows-1252 code page).
inline const QString Degree_Sign = QString(QChar(0xB0));

// A value by a picture, then its unit text as it stands (no blank added). A
// Single rounds on the 7 digits it holds (100.45 shows "100.5" by "##0.0"),
// a Double on 15.
QString Value_Text(double value, const QString &picture, const QString &unit);
QString Value_Text(float value, const QString &picture, const QString &unit);
// Temperature T (degC): T x Temp_Factor + Temp_Offset, the degree sign and
// Temp_Unit, with no blank between them: "212" + "°" + "F".
QString Temperature_Text(float celsius, const QString &picture);
// Pressure P (bar): P x Press_Factor followed by Press_Unit, which begins with
// a blank.
QString Pressure_Text(float bar, const QString &picture);
// Pressure P (bar) as Format_Pressure shows P x Press_Factor (the picture and
// unit follow the factor).
QString Pressure_Text(float bar);
// Mass flow F (kg/s): F x Flow_Factor followed by Flow_Unit.
QString Flow_Text(float kgPerSecond, const QString &picture);
// Mass flow F (kg/s) on the boiler and turbine panels: in SI units F x
// Flow_Factor by the picture with Flow_Unit; in imperial units pounds a
// second, F x Flow_Factor / 3600 by imperialPicture (the picture when none
// is given) with " lb/s".
QString Mass_Flow_Text(float kgPerSecond, const QString &picture,
                       const QString &imperialPicture = QString());
// A level or position in %: the picture followed by " %".
QString Percent_Text(float percent, const QString &picture);

class Value_Box : public QLineEdit
{
    Q_OBJECT
public:
    explicit Value_Box(QWidget *parent = nullptr);

    // The refresh's text: the same text again writes nothing and repaints
    // nothing.
    void setText(const QString &text);

    // The alarms of this box, as the rows of the set-point editor (0: no row).
    void Set_Alarms(int16_t hh, int16_t h, int16_t l, int16_t ll);
    bool Has_Alarms() const;
    // Refresh step 3: the lamp colours; a box without alarms is left alone.
    void Show_Alarms();

signals:
    // A click, with the box's element index (-1 for a single box); a box with
    // alarms has already opened the set-point editor on them.
    void Click(int index);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int16_t m_rows[4] = {};
};
