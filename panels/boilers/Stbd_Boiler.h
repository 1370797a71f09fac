#pragma once
// The boiler mimics "Stbd Boiler" (Stbd_Boiler, boiler 1) and "Port Boiler"
// (Port_Boiler, boiler 2): the water and steam side of a main boiler. The
// steam drum with its gauge glass and level, the main and auxiliary feed
// with the feed regulator and the auxiliary-feed regulating valve, the
// economiser, the superheated steam to the main steam stop valve, the
// attemperator and the desuperheated steam with the turbo-alternator branch,
// vents, drains, blow-down and surface blow, the safety valves, and the
// burners' flame lamps.
//
// The two windows are one design with other numbers: one class, built from
// the side's record (Stbd_Boiler.cpp), Port_Boiler with the starboard valve
// numbers + 30 and its own boxes, alarms, channel and faceplates. The panel
// only shows and hands operator actions to the pop-ups and faceplates; it
// sends nothing but analogue input 4 (port 5) from its hidden HScroll2.
#include "Mimic_Panel.h"

#include <cstdint>

class QScrollBar;

class Stbd_Boiler : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16875;
    static constexpr double Form_Height = 11745;

    enum class Side { Stbd, Port };
    // The starboard window Stbd_Boiler, or the port window Port_Boiler.
    explicit Stbd_Boiler(Side side = Side::Stbd);

    bool Is_Port() const { return m_side == Side::Port; }
    // The starboard valve number n as this panel numbers it (port: n + 30).
    int16_t Valve(int16_t n) const { return int16_t(n + (Is_Port() ? 30 : 0)); }

    // Event 9 of the symbol array valve: the clicked symbol's index.
    void valve_Click(int16_t n);
    // "Steam Temp Control" (Command5) and "Drum Level Control" (Command6).
    void Command5_Click();
    void Command6_Click();
    // Port "Command1", starboard "Command7": the test bench window Boilers,
    // loaded on first use, shown non-modally.
    static void Show_Test_Bench();

    // The gauge glass's percentage of a drum level in inches: 100 above
    // 8.9999, else the whole part of (L + 9) x 100 / 18, held to 1 at least.
    static int Gauge_Glass_Percent(float inches);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Drawing();
    void Build_Steam_Side();
    void Build_Feed_Side();
    void Build_Burners();
    void Build_Boxes();
    void Build_Buttons();
    void Open_Faceplate(const char *faceplate, int16_t code);
    void Show_Values();
    void Show_Valves();

    Side m_side;
    int m_line = 0;    // next element of the pipe legs
    int m_caption = 1; // next element of the fixed captions
    QScrollBar *HScroll2 = nullptr;
};
