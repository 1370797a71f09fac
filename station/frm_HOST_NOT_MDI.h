#pragma once
// The host window: the full-screen backdrop that every station loads hidden at
// start-up. Its load step prepares the relay card, the shared-memory exchange,
// the point texts and plant tables, the sound engine and the alarm texts,
// initialises the model library and leaves it halted, then opens the console
// cards; its timers then drive the simulation (the model cycle and the
// housekeeping timers, Timer_IO with the console I/O cycle). Its unload closes
// the cards.
#include <QWidget>

#include <cstdint>

class QFrame;
class QPushButton;
class QTimer;

// Ends the exercise and the program as the instructor's Exit does, without
// its questions: the exercise log is closed (and kept), every timer stops,
// every window is unloaded and the event loop ends with code 0 (through
// Exit_form::End_Program). SIGTERM and SIGINT end the program this way, and
// so does OK on a full virtual-valve numbering during a reset.
void End_Program_As_Exit();

// &HBBGGRR; the light blue of every panel, which the background colour goes
// back to when the instructor asks for the default.
inline int32_t Default_Background_Colour = 0;

class frm_HOST_NOT_MDI : public QWidget
{
    Q_OBJECT
public:
    explicit frm_HOST_NOT_MDI(QWidget *parent = nullptr);
    ~frm_HOST_NOT_MDI() override;

    // The load step, once per program run. Returns false when a plant table
    // could not be read at start-up: the message has been shown and the caller
    // ends the program.
    bool Form_Load();

    // Timer handlers.
    void Timer1_Timer();      // model cycle, 250 ms
    void Timer2_Timer();      // 100 ms housekeeping
    void Timer_IO_Timer();    // console images, 250 ms
    void Exec_Timer_Timer();  // 1 s housekeeping
    void Timer3_Timer();      // one shot: the overview page

    // Controls, by their system names.
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer_IO = nullptr;
    QTimer *Exec_Timer = nullptr;
    QTimer *Timer3 = nullptr;
    QFrame *Frame_FIX = nullptr;
    QPushButton *Command2 = nullptr;

    // Halts the model and the host's console I/O (both run flags and
    // IO_Running cleared), then loads the hardware test window and brings it
    // to the front; it stays in front of the overview page that follows.
    // Accept runs it when the command line holds "/HARDWARETEST".
    void Hardware_Test_Procedure();

    // The unload: the console cards are closed (once, when the program's
    // end unloads the window, at the latest when the window goes). A close
    // of the user's or the window manager's while the window is loaded is
    // refused.
    void Form_Unload();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *Make_Timer(const char *name, int interval, bool running);
    void Install_Services();
    void Initialise_Model();
    void Halt_Model();
    bool m_unloaded = false;
    bool m_hardwareTestShown = false;
};
