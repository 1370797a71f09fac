#pragma once
// The flame-safeguard panels of the two boilers ("BURNER MANAGEMENT PORT",
// "BURNER MANAGEMENT STBD"): start and stop of the boiler's two FO burners
// with their flame scanners, the firing mode, the boiler start and the
// emergency trip, the FO recirculation valve, the purge permissives, the
// causes of a boiler trip, the logic alarms, and the flue-gas oxygen and
// smoke. The burner-management logic is the plant model's: a panel shows its
// logicals and values and sends push buttons.
//
// The two are one design with their own numbers and layout: this base holds
// the refresh, the lamp rules and the inputs from a Burner_Management_Numbers
// record; each panel builds its controls with the helpers below.
//
// No control-PC check, no dummybox: every push goes straight through
// Send_PC_Digital_Input.
#include "Mimic_Panel.h"

#include <QLabel>

#include <cstdint>

class EdgeGaugectl;
class HGauge;
class Shape;

// A label that reports the press and the release of the left button, and a
// click (a release over the label).
class Push_Label : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void MouseDown();
    void MouseUp();
    void Click();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// The numbers of one boiler's panel.
struct Burner_Management_Numbers {
    int16_t enable;           // STEAM_logicals: the panel's power; clear, all is dark
    int16_t trip_first;       // B_trip(0..6) show STEAM_logicals(trip_first + i)
    int16_t permissive_first; // Permissive(0..9)
    int16_t alarm_first;      // Logic_alarm(0..4)
    int16_t mode_first;       // Boiler_mode(1..3) show mode_first + 0..2
    int16_t mode_inputs[3];   // the inputs of Boiler_mode(1..3); 0 none
    int16_t burner_inputs[2][2]; // burner 1, 2: STOP (label 0), START (label 1)
    int16_t trip_input;       // TRIP
    int16_t start_input;      // START held for the boiler start
    int16_t recirc_valve;     // FO recirculation valve
    int16_t trip_valve;       // main FO trip valve, MOTV_Closed while closed
    int16_t trip_valve_symbol; // valve(n) drawn for the trip valve; -1 none
    int16_t flame_logicals[2]; // STEAM_logicals of the boiler's two FO flames
    int16_t scanner[4];       // STEAM_reals: burner 1 left, right, burner 2 left, right
    int16_t oxygen;           // STEAM_reals, % O2
    int16_t smoke;            // STEAM_reals, %
    int16_t burner_vrx[2];    // first of the three VRX_logicals of burner 1, 2
    int16_t *burner_phase[2]; // the flash phases of the two burners' lamp pairs
    int edge_minor_divisions; // short ticks between the edge gauges' marks
};

class Burner_Management : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;
    // Refreshes of one continuous press before the boiler start is sent.
    static constexpr int Start_Hold_Refreshes = 10;

    static constexpr int32_t Green_Lit = 0x00FF00;
    static constexpr int32_t Green_Dark = 0x008000;
    static constexpr int32_t Red_Lit = 0x0000FF;
    static constexpr int32_t Red_Dark = 0x000080;

    Burner_Management(const QString &name, const QString &caption,
                      const Burner_Management_Numbers &numbers);

    const Burner_Management_Numbers &Numbers() const { return m_n; }

    // START held down, and the refreshes counted while it is.
    bool Start_Held = false;
    int16_t Start_Hold_Ticks = 0;

    // The lamp pairs' colours by their state (see the refresh).
    void LABEL_control(QWidget *closeLamp, QWidget *openLamp, int16_t n);
    void Burner_LABEL_control(QWidget *stopLamp, QWidget *startLamp, int16_t n, int16_t &phase);

    // The press of START ends: on MouseUp, and also when the panel hides or
    // its window loses the mouse to another, so that a later show starts
    // the count afresh.
    void End_Start_Press();

protected:
    // The panel's layout (Build_Layout), then the inputs wired by name.
    void Form_Load() override;
    void Timer1_Timer() override;
    void hideEvent(QHideEvent *e) override;
    void changeEvent(QEvent *e) override;

    // The controls of the panel in design twips, made with the helpers below.
    virtual void Build_Layout() = 0;

    // ---- Helpers of Build_Layout ----------------------------------------------------
    static constexpr double Font = 9;
    static constexpr double Row = 470;
    static constexpr double Lamp = 300;

    QLabel *Text(const QString &name, int index, const QString &text, double l, double t,
                 double w, double h, double size = Font, bool bold = false,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // A heading, the next element of the array "Heading".
    QLabel *Heading(const QString &text, double l, double t, double w, double h = 360,
                    double size = 10, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    // A lamp (a circle) of the array name.
    Shape *Lamp_Shape(const QString &name, int index, double l, double t, int32_t colour);
    // A column of count lamps of the array name under its heading, each to
    // the left of its caption; row[i] is the row of lamp i (nullptr: row i).
    void Build_Lamp_Column(const char *name, int count, const char *const *captions,
                           const char *heading, double left, double top,
                           double captionWidth = 4100, const int *row = nullptr);
    // A lamp that is also a button: a label in its lamp colour.
    Push_Label *Lamp_Label(const QString &name, int index, const QString &text, double left,
                           double top, double width);
    // START (held) and TRIP: a caption in white over a shape of its colour.
    Push_Label *Add_Start_Area(const TwipsRect &area, const TwipsRect &caption);
    Push_Label *Add_Trip_Area(const TwipsRect &area, const TwipsRect &caption);
    // "Push for 5 seconds", hidden until START is pressed.
    QLabel *Add_Message_Label(double l, double t, double w, double h);
    // The two scanner gauges Scanner_gauge<b>(0), (1) of burner b, side by
    // side, the second step to the right of the first.
    void Add_Scanner_Gauges(int burner, double left, double top, double width, double height,
                            double step);
    // O2_gauge with O2_lbl, Smoke_gauge with Smoke_lbl: the gauge at
    // (left, top), its value label beneath it.
    void Add_Edge_Gauge(bool oxygen, double left, double top, double width, double height,
                        double labelTop);

private:
    void Wire_Inputs();
    void Show_Lamps(const char *name, int count, int first, bool on, int32_t lit, int32_t dark);
    void Recirc_Click(int index);

    Burner_Management_Numbers m_n;
    int16_t m_labelPhase = 0; // LABEL_control's flash phase
    int m_headings = 1;       // next element of the array "Heading"
    int m_captions = 1;       // next element of the array "Label"
    Shape *Boiler_start_shape = nullptr;
    Shape *Emergency_Trip_shape = nullptr;
    QLabel *Message_label = nullptr;
    EdgeGaugectl *O2_gauge = nullptr;
    EdgeGaugectl *Smoke_gauge = nullptr;
    QLabel *O2_lbl = nullptr;
    QLabel *Smoke_lbl = nullptr;
};

// The texts beside the trip-cause and logic-alarm lamps, the same on both
// panels.
extern const char *const Trip_Captions[7];
extern const char *const Alarm_Captions[5];

// Paints a lamp: a shape's fill, or a label's back colour with a readable
// text colour on it.
void Paint_Lamp(QWidget *lamp, int32_t colour);
