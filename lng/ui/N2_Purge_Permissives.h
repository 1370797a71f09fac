#pragma once
// "N2 Purge Permissives": one lamp a condition of the main-line, header and
// burner nitrogen purges, green while it holds and red while it does not,
// with its caption beside it. Display only: no buttons, and a click on a
// lamp or caption does nothing. The lamps read this station's copy of the
// LNG plant (on a station without a model, the last LNG integer block).
#include "Mimic_Panel.h"

#include <array>

class Shape;

class N2_Purge_Permissives : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;

    N2_Purge_Permissives();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    std::array<Shape *, 11> m_mainLine{};
    std::array<Shape *, 16> m_header{};
    std::array<Shape *, 32> m_burner{}; // BNR_Purge_Permissive(8 (i - 1) + j)
};
