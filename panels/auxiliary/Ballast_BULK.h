#pragma once
// The ballast system "Ballast" of the edition without LNG plant: the two
// ballast pumps with their sea suction, overboard, ring main and pipe tunnel
// valves, the port and starboard ballast tanks and the levels of the
// heavy-oil and diesel-oil tanks between them. It fills the panel area above
// the menus' bottom strip. The pumps have no buttons: their pop-ups operate
// them. Some symbols of the drawing are disabled: never drawn, clicks ignored.
#include "Mimic_Panel.h"

#include <array>

class QLabel;

class Ballast_BULK : public Mimic_Panel
{
    Q_OBJECT
public:
    Ballast_BULK();

    static constexpr int16_t Pump_1 = 27;
    static constexpr int16_t Pump_2 = 42;
    static constexpr int Last_Symbol = 34;

    // The model valve of symbol i: up to 29 i + 300, from 30 i + 333.
    static int16_t Model_Valve(int i) { return int16_t(i <= 29 ? i + 300 : i + 333); }
    // Symbols 1, 3, 6, 7, 9, 11, 31, 32 and 34 are disabled.
    static bool Disabled(int i);
    // A tank fraction as a percentage text, held to 100 above 1.
    static QString Wing_Text(float fraction);

    void valve_Click(int i);
    void TamskPump1_Click(int index);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void showEvent(QShowEvent *e) override;
    void Colour_Controls() override;

private:
    void Pipe(std::initializer_list<double> points);
    void Add_Valve(int i, double x, double y, bool vertical);
    QLabel *Level_Label(const char *name, int index, double l, double t);
    void Tank(int shape, const char *caption, double l, double t, double w, double h);

    std::array<TamskValveV1_2 *, Last_Symbol + 1> m_valves{};
    std::array<QLabel *, 4> m_oil{};   // ZHO_deep(2), (1), ZDO_double_bottom(2), (1)
    std::array<QLabel *, 8> m_wings{}; // port 1, stbd 1, port 2 ... stbd 4
    std::array<QWidget *, 2> m_pumps{};
    int m_pipe = 0;
    int m_caption = 0;
};
