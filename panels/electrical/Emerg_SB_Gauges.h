#pragma once
// The emergency switchboard's front ("EmergSBGauges"): the emergency
// busbars', the emergency alternator's and the shore supply's meters; the
// alternator's START, STOP and AUTO; CLOSE and OPEN of the alternator's
// breaker (one input, 748, let through only in the direction the last
// refresh allows), of the shore breaker and of the tie breaker; the power-
// available lamps; the shore phase-sequence TEST (input 753 held while
// pressed) with its two direction lamps.
//
// The front is TamskStretch2, sized to Border_shape, inside TamskStretch1,
// which the window fits to the menus above the bottom strip, at Left =
// Menus_form.Width.
#include "Mimic_Panel.h"

class GaugeCtl;
class QPushButton;
class Shape;

class Emerg_SB_Gauges : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr int16_t EDA_Stop = 745;
    static constexpr int16_t EDA_Start = 746;
    static constexpr int16_t EDA_Auto = 747;
    static constexpr int16_t EDA_Breaker = 748;
    static constexpr int16_t Tie_Close = 749;
    static constexpr int16_t Tie_Open = 750;
    static constexpr int16_t Shore_Close = 751;
    static constexpr int16_t Shore_Open = 752;
    static constexpr int16_t Phase_Test = 753;

    Emerg_SB_Gauges();

    TamskStretch *TamskStretch2 = nullptr;
    Shape *Border_shape = nullptr;

    // The breaker buttons of index 0 (alternator), 5 (shore), 6 (tie).
    void ACB_Close_cmd_Click(int index);
    void ACB_Open_cmd_Click(int index);
    void Button_Click(int16_t input);
    void SHORE_Phase_Test_MouseDown();
    void SHORE_Phase_Test_MouseUp();

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void Form_Resize() override;

private:
    void Build_Gauges();
    void Build_Controls();
    void Show_Gauges();
    void Show_States();
    QPushButton *Button(const QString &name, int index = -1);
};
