#pragma once
// "Gas Detection Panel": the four gas detectors of the gas-burning plant,
// vent duct and boiler hood, STBD (index 1, left) and PORT (index 2, right),
// as meters in % LEL with their alarm and trip lamps, and the START and STOP
// buttons of the four extraction fans.
//
// On the host, and on a station that is not networked, four sliders set the
// detector readings (a gas leak): a move shows at once on this station and
// goes out as an LNG real command. START acts only while the fans' supply
// (State_String character 468) is "1"; STOP always. No handler makes a
// control-PC check. Timer1 (500 ms, while the panel shows) redraws it. No
// layout slot: the panel keeps its design aspect and only its Top follows
// the menu.
#include "Mimic_Panel.h"

#include <array>
#include <cstdint>

class Line;
class QPushButton;
class QSlider;
class Shape;

class Gas_Detect : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    // Colours (&HBBGGRR).
    static constexpr int32_t Red = 0x0000FF;
    static constexpr int32_t Dark_Red = 128;
    static constexpr int32_t Green = 0x00FF00;
    static constexpr int32_t Dark_Green = 0x006000;
    static constexpr int32_t Light_Yellow = 0xE0FFFF;

    // The meter's pointer is drawn for a reading held to this range (% LEL),
    // so that any reading a peer sends keeps it within a few pixels of the
    // scale; a reading that is not a number stands at 0.
    static constexpr float Pointer_Low = -10.0f;
    static constexpr float Pointer_High = 110.0f;

    Gas_Detect();

    // The pointer's X (twips) for a reading on a scale from zeroX to
    // hundredX: zeroX + reading x span / 100, the span rounded to whole
    // twips, the reading held to Pointer_Low..Pointer_High, NaN as 0.
    static double Pointer_X(double zeroX, double hundredX, float reading);
    // Whether the sliders show on this station: the host, or not networked.
    static bool Leak_Sliders_Shown();

    // Handlers, public so that a test may press them as a click does.
    // i: fan or detector 1 (STBD) or 2 (PORT).
    void Vent_Fan_Start_cmd_Click(int i);
    void Vent_Fan_Stop_cmd_Click(int i);
    void Hood_Fan_Start_cmd_Click(int i);
    void Hood_Fan_Stop_cmd_Click(int i);
    void Vent_slider_Change(int i, int value);
    void Hood_slider_Change(int i, int value);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Colour_Controls() override;

private:
    void Build_Meter(int m, double left, double top, const QString &heading);
    void Build_Fan(bool hood, int i, double left, double top);
    void Build_Key();

    // Found once at load: the refresh writes through these. Meters 0..3:
    // vent 1, vent 2, hood 1, hood 2.
    std::array<Line *, 4> Pointer_Line{}, Zero_Line{}, One_Hundred_Line{};
    std::array<Shape *, 3> Vent_Alarm_Lamp{}, Vent_Trip_Lamp{}, Hood_Alarm_Lamp{},
        Hood_Trip_Lamp{};
    std::array<QPushButton *, 3> Vent_Fan_Start_cmd{}, Vent_Fan_Stop_cmd{},
        Hood_Fan_Start_cmd{}, Hood_Fan_Stop_cmd{};
    std::array<QSlider *, 3> Vent_slider{}, Hood_slider{};
    Shape *Border_shape = nullptr;
};
