#pragma once
// The alarm set-point editor "Alarm Set Point": up to four rows (high-high,
// high, low, low-low), each with an alarm's default, current and pending
// limit, an up-down that moves the pending limit, a button that sends it and
// one that sends the default back. Panels open it through the kit's
// Open_Alarm_Set_Point (Alarm_Set_Point_Opener.h), which reaches it through
// the opener installed below; every unload sets the four row numbers back to 0.
#include "Controls.h"
#include "TamskStretch.h"

#include <QWidget>

class QLabel;
class QPushButton;
class UpDown_Control;

class Alarm_set_point : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 10275;  // Shape2
    static constexpr double Design_Height = 1035;

    explicit Alarm_set_point(QWidget *parent = nullptr);

    // The load, run once by Load_Panel: size, place, colours, rows, rights,
    // and the pop-up controls closed.
    Q_INVOKABLE void Load();

    // Lays the rows out for the present row numbers and units.
    void InitializeAlarmSetPoints();
    // Alarm numbers, Current and Change columns; every Timer1 tick.
    void JFSetPointRefresh();
    // Rows 0..3 send the pending limit; 4 is Exit.
    void Command1_Click(int index);
    // Sends row index's default limit back to the model.
    void FORCE_default_Click(int index);

    TamskStretch *TamskStretch1 = nullptr;
    Shape *Shape2 = nullptr;
    Timer *Timer1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1[4] = {};
    QLabel *Label4[4] = {};
    QLabel *Label2[4] = {};
    QLabel *NEW_label[4] = {};
    QLabel *Alarm_No[4] = {};
    UpDown_Control *UpDown2[4] = {};
    QPushButton *Command1[5] = {};
    QPushButton *FORCE_default[4] = {};

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Form_Load();
    void Timer1_Timer();
    bool m_loaded = false;
    bool m_unloaded = false;
};

// Installs the kit's set-point opener: unload the editor, store the four row
// numbers, load and show it again. Register_Alarm_Windows calls it.
void Install_Alarm_Set_Point_Opener();
