#pragma once
// The fire main "FIRE MAIN SYSTEM": the fire pump, the fire main pressure and
// the fire main valves. The valves 522..524 have no symbol of their own on
// the drawing: the shapes VV_shape(n) show their position colour and the
// labels VV_label(n) open their pop-up, on a station with rights only. The
// fire pump has no buttons: its pop-up starts and stops it.
#include "Mimic_Panel.h"

#include <array>

class QLabel;
class Shape;

class Fire_Main : public Mimic_Panel
{
    Q_OBJECT
public:
    Fire_Main();

    static constexpr int16_t Fire_Pump = 10;
    static constexpr int16_t First_Valve = 490;
    static constexpr int16_t Last_Valve = 524;
    static constexpr int16_t Deck_Valve = 575;
    static constexpr int Valve_Count = Last_Valve - First_Valve + 2; // 490..524, 575

    // Model valve of the k-th symbol in refresh order (490..524, then 575).
    static int16_t Valve_At(int k) { return k < Valve_Count - 1 ? int16_t(First_Valve + k) : Deck_Valve; }
    // The gate of a valve symbol: above 520 but 575 rights only.
    static Operator_Gate Valve_Gate(int16_t n);

    void valve_Click(int16_t n);
    void VV_label_Click(int16_t n);
    void TamskPump1_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Main_Pipe(std::initializer_list<double> points);
    TamskValveV1_2 *Add_Valve(int16_t n, double x, double y, bool vertical);

    std::array<TamskValveV1_2 *, Valve_Count> m_valves{};
    std::array<Shape *, 3> m_vvShapes{};
    QWidget *m_pump = nullptr;
    Value_Box *m_pressure = nullptr;
    int m_pipe = 0;
    int m_caption = 0;
};
