#pragma once
// The LO storage and separator window "LO STORAGE & SEPARATOR SYSTEM": the
// LO sump, storage, renovating and sludge tanks, the separator water tank,
// the LO separator (pump 22) with its valves, its three solenoid valves from
// the state string and its three-way valve, and the purifier section's
// levels, pressure and flows. The separator lamp shares its blink phase with
// the lube-oil and purifier panel.
//
// No menu or panel opens it: it is made by its first Load_Panel and
// refreshes from its first showing on; Hide_All_Panels leaves it alone.
// Layout slot 215, resized as the older lube-oil window.
#include "Mimic_Panel.h"

#include <array>

class QPushButton;
class Shape;
class Tamsk3WayValve;

class XEP_purifier : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr int16_t Layout_Slot = 215;
    static constexpr double Height_Share = 0.97;
    static constexpr int16_t Separator_Pump = 22;
    static constexpr int16_t Three_Way_Input = 287;

    XEP_purifier();

    // The model valve of symbol k: 550 + k for 0, 1, 3..11, 570 for 20, else
    // none (-1: the solenoid valves 12..14 and the level symbols 15..19).
    static int16_t Valve_Of(int k);

    void valve_Click(int k);
    void Tamsk3WayValve1_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Form_Resize() override;
    void Colour_Controls() override;

private:
    TamskValveV1_2 *Add_Valve(int k, double x, double y, bool vertical);
    TamskValveV1_2 *Add_Level(int k, double l, double t, double w, double h, int32_t fluid);
    Value_Box *Box(const char *name, double l, double t, double w = 1000);
    void Pipe(std::initializer_list<double> points, int32_t colour);

    // Symbols 0, 1, 3..11 and 20 in refresh order.
    std::array<TamskValveV1_2 *, 12> m_valves{};
    std::array<TamskValveV1_2 *, 3> m_solenoids{};
    std::array<TamskValveV1_2 *, 5> m_levels{}; // symbols 15..19
    std::array<QWidget *, 7> m_advanced{};
    Tamsk3WayValve *m_threeWay = nullptr;
    Shape *m_lamp = nullptr;
    QWidget *m_pump = nullptr;
    QPushButton *m_command2 = nullptr;
    Value_Box *m_sump = nullptr, *m_renovating = nullptr, *m_storage = nullptr,
              *m_sludge = nullptr, *m_water = nullptr, *m_pressure = nullptr;
    std::array<Value_Box *, 5> m_flows{}; // fls02, fls03, fls10, fls80, fls20
    int m_pipe = 0;
    int m_caption = 0;
};
