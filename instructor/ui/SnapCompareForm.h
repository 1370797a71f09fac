#pragma once
// "Snapshot Reload": shown after a restore while the console's switches and
// potentiometers differ from those stored in the snapshot. It lists what to
// put right (DIList, AIList, refreshed every 3 s by Timer1) while the plant
// stays halted, and restarts the plant on "EXIT".
//
// Controls: Text1 (the title), Label1 "Switches" over DIList, Label2
// "Potentiometers" over AIList, Label3, Label4, Command1 "RUN I/O",
// Command2 "EXIT", Command3 "Engine Room  AIR ON", Timer1 (3000 ms).
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class TamskStretch;
class Timer;

class SnapCompareForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 11700;
    static constexpr double Design_Height = 8100;
    static constexpr int Refresh_Interval = 3000; // ms

    explicit SnapCompareForm(QWidget *parent = nullptr);

    // Form_Load: the potentiometer list is to be rebuilt; colours; placed
    // beside the menu. The lists stay empty until the first tick.
    Q_INVOKABLE void Load();

    // The comparisons (instructor/SnapCompare.h), as the window's methods.
    static void DI_Compare();
    static void AI_Compare();

    void Timer1_Timer();
    void Command1_Click(); // "RUN I/O"
    void Command2_Click(); // "EXIT"
    void Command3_Click(); // "Engine Room  AIR ON"

    TamskStretch *TamskStretch1 = nullptr;
    QLabel *Text1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *DIList = nullptr;
    QListWidget *AIList = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    Timer *Timer1 = nullptr;
};
