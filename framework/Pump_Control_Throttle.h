#pragma once
// The pop-up of the throttle hydraulic pump of the lube-oil panel: START, and
// RESET of the throttle trip, which blinks while the trip wants resetting.
#include "PopupControls.h"

class DeviVuzPump;

class Pump_Control_Throttle : public Popup_Window
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 4200;
    static constexpr double Design_Height = 2250;

    explicit Pump_Control_Throttle(QWidget *parent = nullptr);

    void ONpump_Click();
    void Trip_throttle_Click();

    QPushButton *Trip_throttle = nullptr; // RESET
    QPushButton *ONpump3 = nullptr;       // ONpump(3), START
    QLabel *Start_label = nullptr;
    QLabel *Reset_label = nullptr;
    DeviVuzPump *TamskPump1[3] = {};

    bool Blink() const { return m_blink; }
    bool Reset_Held() const { return m_held; }

protected:
    void Form_Load() override;
    void Tick() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool m_blink = false;
    bool m_held = false;
};
