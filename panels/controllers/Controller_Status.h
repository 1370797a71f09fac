#pragma once
// The controller status page ("Controller Status / Controller Gauge
// Scales"): for the ten boiler controllers, starboard and port, whether each
// is in manual ("M") or automatic ("A") and what the left-hand and
// right-hand gauges of its faceplate mean in the present display units; in
// manual the left-hand gauge is the output " 0 to 100% ". Below them the
// plant master, always "A", with its pressure range on both gauges.
//
// A companion window opened by the plant master's "Status", in layout slot
// 44: its Top at the menu's top (below the instructor bar while it shows),
// its Left the opener's; Timer1 (100 ms) rewrites every cell; "Exit" or the
// close box unloads it.
#include "Companion_Window.h"

#include <cstdint>

class QLabel;
class QPushButton;

class Controller_Status : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 11295;
    static constexpr double Form_Height = 4755;
    static constexpr int Refresh_Interval = 100;
    static constexpr int Rows = 10; // elements 0..9; the plant master is element 10

    Controller_Status();

    // The texts of the controller whose mode entry is n (33..42): the right
    // scale from the table, the left one the same in modes 2 and 3, else the
    // manual scale and manual := true.
    static void work_it_out(int16_t n, QString &LH, QString &RH, bool &manual);
    // The scale of mode entry n in the present units (empty for another n),
    // and the plant master's.
    static QString Scale_Text(int16_t n);
    static QString Plant_Master_Scale();

    QLabel *Man_Auto_lbl[Rows] = {};
    QLabel *LH_scale[Rows + 1] = {};
    QLabel *RH_scale[Rows + 1] = {};
    QLabel *I_lbl[Rows] = {};
    QLabel *Auto_lbl = nullptr;
    QPushButton *Exit = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
};
