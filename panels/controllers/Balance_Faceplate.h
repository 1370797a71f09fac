#pragma once
// The reduced faceplates without a controller mode: the fuel/air ratio
// faceplates, the plant master and the feed-pump set point. Their lower
// arrow pair (DEC_label, INC_label) steps a balance, a Byte 0..255 on the
// horizontal gauge H_gauge, and sends it on every tick a key is held; the
// set-point pair (INC_SP_label, DEC_SP_label) steps the left edge gauge's
// value by 1 a tick without a limit of its own. Unheld, both follow the
// model, rounded as "##0" writes a number. The keys take a press in every
// mode: no mode is read, shown or switched.
//
// Two limits of our own: a model value outside 0..255 is held to that range
// before it becomes the gauge's Byte, and the stepped set point is held
// within the 16-bit range in which it is sent.
#include "Controller_Faceplate.h"

#include <cstdint>

class HGauge;
class QLabel;

struct Balance_Constants {
    int16_t balance_variable; // controller variable sent by INC_label / DEC_label
    int16_t balance_index;    // STEAM_reals followed by H_gauge (and Balance_lbl)
    // The set-point pair and the edge gauges; -1: the window has none.
    int16_t set_point_variable = -1;
    int16_t set_point_index = -1; // followed by EdgeGaugectl1
    int16_t right_index = -1;     // EdgeGaugectl2, unrounded
};

class Balance_Faceplate : public Controller_Faceplate
{
    Q_OBJECT
public:
    Balance_Faceplate(const QString &name, const QString &caption, const Balance_Constants &k,
                      double designWidth, double designHeight, QWidget *parent = nullptr);

    const Balance_Constants &Balance() const { return m_k; }

    // Any key, in every mode: held with the pressed look; released.
    void Balance_Key_MouseDown(Key key);
    void Balance_Key_MouseUp(Key key);

    // The value the set-point keys step, which EdgeGaugectl1 shows.
    float Set_Point_Value = 0;

    HGauge *H_gauge = nullptr;
    QLabel *Balance_lbl = nullptr;

    // "##0" of a model value as the gauge's Byte: rounded, held to 0..255
    // (a value that is not a number gives 0).
    static int Gauge_Byte(float value);

protected:
    // The steps of the tick that the window has: balance, Balance_lbl, set
    // point, right gauge.
    void Timer1_Timer() override;

    // ---- Building (Form_Load) ------------------------------------------------
    // H_gauge with five marks, labelled 1, 3 and 5, its value 127 until the
    // first tick.
    HGauge *Add_Balance_Gauge(double left, double top, double width, double height,
                              const char *mark1, const char *mark3, const char *mark5);
    // A key of the window, wired to the handlers above.
    Hold_To_Repeat_Key *Add_Balance_Key(Key key, int direction, double left, double top,
                                        double width = 495, double height = 375);
    // The balance in percent: Label1 (its caption) and Balance_lbl beside it.
    void Add_Balance_Percent(const QString &caption, double left, double top, double width);

private:
    void Step_Balance();
    void Step_Set_Point();
    Balance_Constants m_k;
};
