#pragma once
// The main bearings panel ("Main Bearings"): the propulsion shaft line from
// the HP, LP and astern turbines through the reduction gearing and the thrust
// block to the line shaft and the stern tube, with each of the 25 main
// bearings as a temperature and as a colour on the drawing, the LO cooler
// outlet, the shaft speed and power, the turning gear with its motor, the
// shaft lock, the shaft roll-over and the growth of the HP casing on its
// sliding foot. Refreshes every 250 ms.
#include "Mimic_Panel.h"

#include <array>
#include <cstdint>

class Line;
class QGroupBox;
class QLabel;
class QPushButton;
class Shape;

class Main_Bearings_2 : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr int Interval = 250;
    static constexpr int Rows = 26;
    // The drawn width of the HP casing never falls below one pixel.
    static constexpr int Least_Casing_Width = 15;

    Main_Bearings_2();

    // Colour level 0..63 of a bearing at t degC: 0 at 0 and below (and for a
    // value that is not a number), 63 at 200 and above, else Int(t x 63 / 200).
    static int Colour_Level(float celsius);
    // The fill and border colour of that level: RGB(4 x level, 0, 0).
    static int32_t Level_Colour(int level);

    // ---- Handlers -----------------------------------------------------------
    // ONpump(0) "START" of the turning-gear motor; ONpump(1) "ON" of the
    // roll-over sends nothing.
    void ONpump_Click(int index);
    // OFFpump(0) "STOP" of the motor, OFFpump(1) "OFF" of the roll-over (291).
    void OFFpump_Click(int index);
    // sbyPUMP(1) "AUTO" of the roll-over: 292 on any station.
    void sbyPUMP_Click(int index);
    void TURN_IN_Click();  // 246
    void Turn_OUT_Click(); // 243
    // A bearing value opens the bearing alarm (120) in the HIGH row; the LO
    // cooler outlet and above nothing.
    void Param_lbl_Click(int index);
    void Command5_Click(); // "LO"

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    void Build_Turbines();
    void Build_Gearing_And_Shaft();
    void Build_Rows();
    void Build_Turning_Gear();
    void Build_Readouts();
    // Bearing i at (x, y) on its shaft: the halves Bearing_A(i) above and
    // Bearing_B(i) below, and its number Bearing_lbl(i) with its tool-tip.
    void Add_Bearing(int i, double x, double y, const char *number, const char *tip);
    QLabel *Caption(const QString &text, double l, double t, double w, double h,
                    double points = 8, bool bold = false);
    QPushButton *Button(QWidget *parent, const char *name, int index, const char *caption,
                        double l, double t, double w, double h);
    Shape *Lamp(QWidget *parent, const char *name, int index, int32_t colour, double l,
                double t);
    // A frame of the panel, titled, in Arial 8.
    QGroupBox *Frame(const char *name, const char *title, double l, double t, double w,
                     double h);
    void Shaft(double x1, double y, double x2);

    // Refresh steps.
    void Show_Roll_Over();
    void Show_Lock();
    void Show_Casing(int foot);
    void Show_Turning_Gear();
    void Show_Shaft();
    void Show_Bearings();

    // A control's rectangle in design twips, and placing it by one.
    TwipsRect Design(QWidget *w) const;
    void Place_Design(QWidget *w, const TwipsRect &r) const;
    // The foot value held where it cannot overflow the rounding and the
    // casing keeps a width of one pixel at least.
    int Foot_Value() const;

    // The last drawn colour level of each bearing; -1 until drawn, so that a
    // new window draws every bearing on its first refresh.
    std::array<int, Rows + 1> m_level{};
    int m_lastFoot = -100;
    double m_casingWidth = 0;
    double m_casingLeft = 0;
    int m_caption = 1;
    int m_shaft = 0;

    std::array<QLabel *, Rows + 1> m_value{};
    std::array<Shape *, Rows + 1> m_a{};
    std::array<Shape *, Rows + 1> m_b{};
    Shape *m_c12 = nullptr;
    Shape *m_c13 = nullptr;
    Shape *m_hp = nullptr;
    Shape *m_foot = nullptr;
    Shape *m_oval = nullptr;
    QWidget *m_arrow = nullptr;
    Line *m_line875 = nullptr;
    Line *m_hpPipe = nullptr;
    Line *m_lpPipe = nullptr;
    QLabel *m_rpm = nullptr;
    QLabel *m_kw = nullptr;
    QLabel *m_shp = nullptr;
    QPushButton *m_rollOn = nullptr;
    QPushButton *m_rollOff = nullptr;
    QPushButton *m_rollAuto = nullptr;
    QWidget *m_gearIn[3] = {};
    QWidget *m_gearOut[3] = {};
    Line *m_gearLine = nullptr;
    QLabel *m_locked = nullptr;
    QLabel *m_unlocked = nullptr;
    Shape *m_lockShapes[2] = {};
    Shape *m_unlockShapes[2] = {};
};
