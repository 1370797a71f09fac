#pragma once
// The electrical plant's one-page overview ("SY200 - MAIN SWITCHBOARD"): the
// main busbar with the diesel alternator (source 1) and the turbo
// alternators 2 and 1 (sources 2, 3), the tie breaker (6), the emergency
// busbar with the emergency alternator (0) and the shore supply (5). Each
// source shows its breaker, its symbol, its power-available lamp and its
// values; "ON/OFF" asks for the shore connection; two buttons open the
// distribution boards. Four hidden relays VScroll1(1..4) carry the main
// machines' governor potentiometers back to the model.
//
// Sized to the menus above the bottom strip; placing sets the Top only.
#include "Mimic_Panel.h"

class Image_Control;
class QPushButton;
class QScrollBar;

class Main_SB : public Mimic_Panel
{
    Q_OBJECT
public:
    Main_SB();

    QPushButton *Shore_ONOF = nullptr;
    // VScroll1(1..4); element 0 unused.
    QScrollBar *VScroll1[5] = {};

    void Shore_ONOF_Click();
    void VScroll1_Change(int i);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;

private:
    void Build_Busbars();
    void Build_Source(int i, double x, const QString &label);
    void Build_Values();
    void Show_Values();
    void Show_Symbols();
    void Show_Symbol(int i, bool on);
    void Show_Breaker(int i, bool closed);
    void Show_Lamp(int i, bool on);
};
