#pragma once
// The phasor synchroscope window ("Synchroscope and Synchronising
// Phasors"): how the incoming generator stands against the running
// busbars, as a phasor diagram (three bus and three incoming phasors) or as
// a dial with one pointer, with both voltages and frequencies and the phase
// difference; the incoming-machine selector, the check-synch and the
// synchroscope switches; and an off-line mode in which test sliders take the
// place of the plant values.
//
// Opened by name only; modeless, it keeps its own position. Its Timer1
// (50 ms) runs from the load until "Exit" or the close box unloads it, and
// moves the station's shared synchroscope (Synchroscope.h) by its own rule:
// the phase goes out only on line and on the host, the console's phase is
// taken every tick without a change flag, and off line the sliders give the
// lengths and the slip.
#include "Companion_Window.h"

class Line;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class Shape;
class Switch_Sequence;

class frm_synch : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Inner_Width = 7440;
    static constexpr double Inner_Height = 5955;
    // The dial view's pointer: 440 V worth of phasor.
    static constexpr int16_t Dial_Pointer_Length = 1144;

    frm_synch();

    // Module-level: they outlive the window, so a reopened window keeps its
    // modes (off line and phasor diagram at program start).
    static inline int16_t Scope_on_line = 0;
    static inline int16_t Phasor_view = 0;
    static inline int16_t Ref_phasor_length = 0;
    static inline int16_t Inc_phasor_length = 0;
    static inline int16_t Phasor_centre_X = 0;
    static inline int16_t Phasor_centre_Y = 0;
    static inline float Phasor_angle_1 = 0;
    static inline float Phasor_angle_2 = 0;
    static inline float Phasor_angle_3 = 0;
    // Back to the program's start (tests reuse one process).
    static void Reset_Modes();

    bool Return_Focus = false;
    int Dial_width_at_load = 0;
    int Dial_width_now = 0;
    float Phasor_scale = 1;

    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *frame3 = nullptr;
    QGroupBox *frame4 = nullptr;
    QLineEdit *dummybox = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *SynchExit = nullptr;
    Shape *Shape1 = nullptr;
    Shape *Shape2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *PH_diff = nullptr;
    QLabel *Phase_diff = nullptr;
    QLabel *V_inc = nullptr;
    QLabel *V_ref = nullptr;
    QLabel *Fdiff = nullptr;
    QSlider *Slider2[8] = {};
    Line *Line1[6] = {};
    Switch_Sequence *Sequence = nullptr;

    // Handlers.
    void ALT_select_Click(int i);
    void Check_Click(bool on);
    void Synch_Click(bool on);
    void Command1_Click();
    void Command4_Click();
    void setup_screen();
    void Timer1_Tick();

protected:
    void Form_Load() override;
    void Timer1_Timer() override { Timer1_Tick(); }
    void resizeEvent(QResizeEvent *e) override;

private:
    void Build_Frames();
    void Build_Off_Line();
    QLabel *Text(const QString &name, int index, const QString &caption, QWidget *parent,
                 double left, double top, double width, double height);
    void Caption(const char *label, const QString &text);
    void Draw_Line(Line *line, float angle, int16_t length) const;
};
