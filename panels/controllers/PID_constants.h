#pragma once
// The PID constants editor ("PID Constants"): the integral time and the
// proportional band of the controller PID_Controller_Number, stepped by
// holding the arrow keys of their rows; the derivative time is shown as
// "0.0 sec" and never changes.
//
// A companion window: opened by a faceplate's "PID Settings", which hands
// over the controller (core/PIDHandOver.h) and sets its Left beside the
// menu of the faceplate's screen; its Top lies at the menu's top, below the
// instructor bar while that shows. Navigation leaves it open and ticking; its
// close box unloads it. Values come from STEAM_reals(2n + 398) and
// (2n + 399); changes go to the model through Send_PID_Constant.
#include "Companion_Window.h"

class Hold_To_Repeat_Key;
class QLabel;

class PID_constants : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 4455;
    static constexpr double Form_Height = 2415;
    static constexpr int Refresh_Interval = 100;
    // Rows by the keys' index: 0 derivative time, 1 integral time, 2
    // proportional band.
    enum Row { Td = 0, Ti = 1, Pb = 2 };

    PID_constants();

    // The title of controller n ("Plant Master" for 11 ...), or an empty
    // string for a number outside 1..13, which leaves the title as it is.
    static QString Title_Of(int16_t n);

    bool Up_Held[4] = {};
    bool Down_Held[4] = {};

    void INC_label_MouseDown(int index);
    void INC_label_MouseUp(int index);
    void DEC_label_MouseDown(int index);
    void DEC_label_MouseUp(int index);

    QLabel *Title_label = nullptr;
    QLabel *Pband_label = nullptr;
    QLabel *Ti_label = nullptr;
    QLabel *Td_label = nullptr;
    Hold_To_Repeat_Key *INC_label[3] = {};
    Hold_To_Repeat_Key *DEC_label[3] = {};

protected:
    void Form_Load() override;
    // Integral time, proportional band, title.
    void Timer1_Timer() override;
    // Top at the menu's top (below the instructor bar); the Left is the
    // opener's.
    void Place_Window() override;

private:
    // A key of row index went down (held) or up; inc: INC_label, else DEC_label.
    void Set_Held(bool inc, int index, bool held);
    void Step_Row(Row row, float &value, int16_t constant, float send_scale, int real,
                  float read_scale, QLabel *label, const QString &unit);
};
