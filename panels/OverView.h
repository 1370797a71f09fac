#pragma once
// The overview page (caption "OverView"): the first page after start-up and
// the page an exercise reset returns to. Coloured boxes beside the names of
// plant quantities, grouped by system; the electrical single line with its
// busbar, breaker and generator boxes; the two vacuum pumps; and 23 buttons
// that open the system panels by name through the window registry.
//
// Its first creation in a program run also starts the first exercise: the
// load step resets it, and Timer2 resets it once more half a second later.
// A later creation (after the page was unloaded) leaves the running exercise
// alone.
#include "Mimic_Panel.h"

#include <QList>

#include <cstdint>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

// True from the overview's first creation until Timer2 has run the second
// reset.
inline bool Overview_First_Load = false;

// Box colours (&HBBGGRR), copied from the key shapes.
constexpr int32_t Overview_Green = 0x00FF00;
constexpr int32_t Overview_Red = 0x0000FF;
constexpr int32_t Overview_Purple = 0xFF80FF;

// The states the refresh computes from the shared arrays: a system or boiler
// box is red when its state is non-zero; the electrical boxes carry their
// colour.
struct Overview_States {
    int16_t Box[45] = {};
    int16_t Boiler[14] = {};
    int32_t Elec[8] = {};
};
Overview_States Compute_Overview_States();

class OverView : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Button_Size = 915;

    explicit OverView(QWidget *parent = nullptr);

    void Timer2_Timer();
    // The button CommandN (1..23).
    void Command_Click(int n);
    // The target window name of CommandN (1..23) now (Command7: the
    // synchronising panel, with the switchboard gauges after it).
    static QString Button_Target(int n);

    // The overview's own show: record on the first screen, re-create the
    // window, start its Timer1 and put it beside the main menu.
    static void Show_a_Form(QWidget *&window);

    QList<Shape *> Box_shape;    // 0..44
    QList<Shape *> Boiler_shape; // 0..13
    QList<Shape *> Elec_shape;   // 0..7
    QList<Shape *> Shape1;       // the group frames, by their index (null where none)
    Shape *Shape2 = nullptr;
    Shape *Green_shape = nullptr;
    Shape *Red_shape = nullptr;
    Shape *Purple_shape = nullptr;
    QGroupBox *Loading_Frame = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    Timer *Timer2 = nullptr;
    QList<QPushButton *> Command; // 1..23 (0 unused)

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;

private:
    void Build_Controls();
    void Build_Groups();
    void Build_Electrical();
    void Build_Key();
    void Build_Pumps();
    void Build_Buttons();
    void Apply_Edition();
    QLabel *Label_Of(const QString &caption) const;
};

// Registers the overview with the window registry (in place of its
// placeholder).
void Register_OverView();
// Program start again (tests): the next creation counts as the first.
void Forget_Overview_Creation();
