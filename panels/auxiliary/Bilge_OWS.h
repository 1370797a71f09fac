#pragma once
// The engine-room bilge system "Bilge system": the four bilge wells, the
// bilge pump with its automatic (standby) mode, the general-service pump, the
// oily-water separator with its oil monitor, the bilge oil and holding tanks
// and the overboard discharge. The pumps have no buttons: their pop-ups
// operate them. Valve clicks make no control-PC check; 538 and 539 open
// their pop-up on a station with rights only, 533 is not drawn.
#include "Mimic_Panel.h"

#include <array>

class Pump;
class Shape;

class Bilge_OWS : public Mimic_Panel
{
    Q_OBJECT
public:
    Bilge_OWS();

    static constexpr int16_t Bilge_Pump = 11;
    static constexpr int16_t GS_Pump = 37;
    static constexpr int16_t First_Valve = 525;
    static constexpr int16_t Last_Valve = 541;

    // A well's colours: logical set red on white, else alarm present orange,
    // else green (both on black).
    struct Colours {
        int32_t back, fore;
    };
    static Colours Well_Colours(bool logical, bool alarmPresent);
    // A tank level held to 0..100.
    static float Tank_Level(float value);
    // The separator lines show while the bilge pump stands or runs on standby.
    static bool Separator_Lines_Shown(int16_t pumpState) { return pumpState == 1 || pumpState == 2; }

    void valve_Click(int16_t n);
    void Pump1_Click();
    void TamskPump1_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    struct Well {
        Value_Box *box;
        int real, logical, alarm;
    };
    void Line_Pipe(std::initializer_list<double> points, int32_t colour);
    TamskValveV1_2 *Add_Valve(int16_t n, double x, double y, bool vertical);
    Value_Box *Box(const char *name, double l, double t, int16_t hh, int16_t h);
    void Show_Tank(Value_Box *box, TamskValveV1_2 *tank, float value, int16_t alarm);

    std::array<TamskValveV1_2 *, Last_Valve - First_Valve + 1> m_valves{};
    std::array<QWidget *, 6> m_owsLines{};
    std::array<Well, 4> m_wells{};
    Pump *m_bilgePump = nullptr;
    QWidget *m_gsPump = nullptr;
    Value_Box *m_ppm = nullptr, *m_pressure = nullptr, *m_oil = nullptr, *m_hold = nullptr;
    Shape *m_ppmShape = nullptr;
    TamskValveV1_2 *m_oilTank = nullptr, *m_holdTank = nullptr;
    int m_pipe = 0;
    int m_caption = 0;
    bool m_linesShown = false;
};
