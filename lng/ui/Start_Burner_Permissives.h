#pragma once
// "Start Burner Permissives": the fifteen start conditions of each of the
// four gas burners, one lamp a condition, green while it holds and red
// while it does not, in four columns STBD No 1, STBD No 2, PORT No 1, PORT
// No 2. Display only, like N2_Purge_Permissives.
#include "Mimic_Panel.h"

#include <array>

class Shape;

class Start_Burner_Permissives : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 10500;

    Start_Burner_Permissives();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    std::array<Shape *, 60> m_lamp{}; // BNR_Start_Permissive(15 (i - 1) + c - 1)
};

