#pragma once
// The controls of the main switchboard's sections, built once for every
// panel that carries them (the diesel-alternator section, the turbo-
// alternator section, the synchronising panel): the governor's set-point
// knob, its raise/lower switch with hold-to-repeat, the AVR pair, the
// breaker's CLOSE, OPEN and reverse-power TRIP buttons, the incoming-machine
// selector, the check-synch, synchroscope and earth-lamp switches, the
// generator column's meters and lamps, and the synchroscope's 50 ms tick.
//
// A panel owns one Switchboard_Section, creates its controls through it in
// Form_Load (in design twips, inside the container it gives) and hands each
// the machine it acts on: that is the panel's machine map. Machines: 1 the
// diesel alternator, 2 turbo alternator 2, 3 turbo alternator 1, 4 the
// fourth main-busbar machine (index of the electrical input tables, of
// State_String 425 + m and 429 + m, of VRX_logicals 4 + m). The refresh
// steps are called from the panel's Timer1 in the order of its own list.
//
// Every input leaves through the command path; a switch's inputs go through
// a Switch_Sequence, 200 ms apart, without holding up the GUI. The section
// adds Timer2 (250 ms, the governor repeat) to its panel, and Timer3 (50 ms,
// the synchroscope) where the panel has a synchroscope.
#include <QMap>
#include <QObject>

#include <cstdint>

class CosPhi_S;
class Click_Label;
class GaugeCtl;
class Image_Control;
class Line;
class Mimic_Panel;
class QPushButton;
class QWidget;
class Shape;
class Switch_Sequence;
class Timer;

class Switchboard_Section : public QObject
{
    Q_OBJECT
public:
    // The front's colour, that of the inner stretch container.
    static constexpr int32_t Front_Colour = 0xE0FFFF;
    // The knob's centre lies this far (twips) below the middle of its picture.
    static constexpr double Knob_Centre_Drop = 100;
    // The pointer runs from this far from the centre to that far (design twips).
    static constexpr double Pointer_From = 250;
    static constexpr double Pointer_To = 600;

    explicit Switchboard_Section(Mimic_Panel *panel);

    // ---- Building (the panel's Form_Load) ---------------------------------------
    // The hidden face holders: the five switch faces and GOV_up(0),
    // GOV_down(0), GOV_central(0).
    void Make_Face_Holders(QWidget *parent);
    // Knob index with its pointer Pot_arrow(index): sends Gen_Pot_DI(machine)
    // (machine 0: none) and re-syncs from potentiometer potFlag.
    Image_Control *Add_Knob(QWidget *parent, int index, int machine, int16_t potFlag,
                            double left, double top, double width, double height);
    // Governor switch GOV_Switch(index) with its lower and raise inputs.
    Image_Control *Add_Governor_Switch(QWidget *parent, int index, int16_t lower, int16_t raise,
                                       double left, double top, double width, double height);
    // ACB_Close_cmd(m), ACB_Open_cmd(m), REV_TRIP_cmd(m) of machine m.
    QPushButton *Add_ACB_Close(QWidget *parent, int m, double left, double top, double width,
                               double height);
    QPushButton *Add_ACB_Open(QWidget *parent, int m, double left, double top, double width,
                              double height);
    QPushButton *Add_Reverse_Trip(QWidget *parent, int m, double left, double top,
                                  double width, double height);
    // The AVR labels "Auto" and "Man" (index -1 for a single control) acting
    // on machine m, and the switch AVR_switch(m).
    Click_Label *Add_AVR_Auto(QWidget *parent, int index, int m, double left, double top,
                              double width, double height);
    Click_Label *Add_AVR_Man(QWidget *parent, int index, int m, double left, double top,
                             double width, double height);
    Image_Control *Add_AVR_Switch(QWidget *parent, int m, double left, double top, double width,
                                  double height);
    // The power-available lamp Power_Available(m).
    Shape *Add_Power_Available(QWidget *parent, int m, double left, double top, double size);
    // A round meter (GaugeCtl) and the power-factor meter CosPhi_ALT(column).
    GaugeCtl *Add_Gauge(QWidget *parent, const QString &name, int index, double left, double top,
                        double size);
    CosPhi_S *Add_Power_Factor_Meter(QWidget *parent, const QString &name, int index,
                                     double left, double top, double size);
    // The scale legends of a generator column's V_ALT, Vex_ALT, kA_ALT and
    // kW_ALT gauges.
    void Set_Machine_Legends(int column);

    // The synchronising equipment: selector position k (0 none, 1..3 the
    // machine) INCOMING_label(k) and the switch INCOMING_switch; the check-
    // synch switch (its ON label's index given), the synchroscope switch
    // SYNCH_switch(0) with its ON and OFF labels, and the synchroscope
    // Gauge_SYNCH (a full-turn dial) ticked by Timer3.
    Click_Label *Add_Selector_Label(QWidget *parent, int k, const QString &caption, double left,
                                    double top, double width, double height);
    Image_Control *Add_Selector(QWidget *parent, double left, double top, double size);
    Click_Label *Add_Check_Synch_ON(QWidget *parent, int index, double left, double top,
                                    double width, double height);
    Click_Label *Add_Check_Synch_OFF(QWidget *parent, double left, double top, double width,
                                     double height);
    Image_Control *Add_Check_Synch_Switch(QWidget *parent, double left, double top, double size);
    Click_Label *Add_Synchroscope_ON(QWidget *parent, double left, double top, double width,
                                     double height);
    Click_Label *Add_Synchroscope_OFF(QWidget *parent, double left, double top, double width,
                                      double height);
    Image_Control *Add_Synchroscope_Switch(QWidget *parent, double left, double top,
                                           double size);
    GaugeCtl *Add_Synchroscope(QWidget *parent, double left, double top, double size);
    // The earth-lamp switch EARTH_switch with its labels Earth_ON(onIndex),
    // Earth_OFF and Earth_Lamp_Test(testIndex), and lamp Earth_shp(k).
    Click_Label *Add_Earth_ON(QWidget *parent, int index, double left, double top, double width,
                              double height);
    Click_Label *Add_Earth_OFF(QWidget *parent, double left, double top, double width,
                               double height);
    Click_Label *Add_Earth_Lamp_Test(QWidget *parent, int index, double left, double top,
                                     double width, double height);
    Image_Control *Add_Earth_Switch(QWidget *parent, double left, double top, double size);
    Shape *Add_Earth_Lamp(QWidget *parent, int k, double left, double top, double size);

    // ---- Handlers ----------------------------------------------------------------
    void potPicture_MouseMove(int index, int button, double x, double y);
    void Potent_change(int index);
    void GOV_Switch_MouseDown(int index, int button, double x);
    void GOV_Switch_MouseUp(int index, int button);
    void Timer2_Timer();
    void ACB_Close_cmd_Click(int m);
    void ACB_Open_cmd_Click(int m);
    void REV_TRIP_cmd_Click(int m);
    void AVR_Auto_Click(int m);
    void AVR_Man_Click(int m);
    void INCOMING_label_Click(int k);
    void Check_Synch_Click(bool on);
    void Synchroscope_Click(bool on);
    void SYNCH_switch_MouseDown();
    void Earth_ON_Click();
    void Earth_OFF_Click();
    void Earth_Lamp_Test_Click();
    // The synchroscope's tick: only while the panel's refresh runs.
    void Timer3_Timer();
    // A governor hold ends (the switch back to its middle) when the panel
    // leaves the screen or the window loses the mouse.
    void End_Governor_Hold();

    // ---- Refresh steps ---------------------------------------------------------------
    // Every knob whose potentiometer changed in the model takes its position.
    void Knob_Resync();
    // Every knob's pointer at its own angle (after a resize).
    void Redraw_Pointers();
    // Machine m's buttons, AVR switch and power lamp.
    void Show_Machine(int m);
    // A generator column's meters, showing machine m.
    void Show_Meters(int column, int m);
    // The selector from VRX_logicals 12..15; the synchroscope and check-synch
    // switches from 19 and 16; the earth switch, meter and lamps.
    void Show_Selector();
    void Show_Synch_Switches();
    void Show_Earth(GaugeCtl *earthGauge);

    // ---- State -------------------------------------------------------------------------
    struct Knob {
        int machine = 0;
        int16_t potFlag = 0;
        double Knob_Theta = 0;  // radians, 0 right, anticlockwise; 3.14 a half turn
        double Knob_Value = 0;  // 0..255
        bool Knob_Frozen = false;
        double Knob_Theta_Frozen = 0;
        Image_Control *picture = nullptr;
        Line *arrow = nullptr;
    };
    const Knob *Knob_State(int index) const;
    // The knob value of an angle, and the angle of a value.
    static double Knob_Value_Of(double theta);
    static double Knob_Theta_Of(double value);

    bool GOV_Held = false;
    int16_t GOV_Point = 0;
    Timer *Timer2 = nullptr;
    Timer *Timer3 = nullptr;
    GaugeCtl *Gauge_SYNCH = nullptr;
    Switch_Sequence *Sequence = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Governor {
        int16_t lower = 0;
        int16_t raise = 0;
    };
    void CHECK_theta_movement(Knob &k, double dx, double dy);
    void Redraw_Pointer(const Knob &k);
    void Set_Switch_Face(const char *name, int index, const char *face);
    void Set_Governor_Face(Image_Control *sw, const char *face);
    Click_Label *Add_Label(QWidget *parent, const QString &name, int index,
                           const QString &caption, double left, double top, double width,
                           double height);
    Image_Control *Add_Switch(QWidget *parent, const QString &name, int index, double left,
                              double top, double size);

    Mimic_Panel *m_panel;
    QMap<int, Knob> m_knobs;
    QMap<int, Governor> m_governors;
};
