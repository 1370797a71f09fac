#pragma once
// The snapshot dialog's progress box. During a restore it shows what is being
// reloaded (Text1), the phase (Text2) and ProgressBar1 moving in 20 steps of
// 50 ms, driven by Timer1 so that the model timer and every other window
// keep running; after the last step it unloads itself and hands over to the
// rest of the restore. For a refused save it shows a message (Text3) with
// CmdOK instead.
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class TamskStretch;
class Timer;

class SnapProgressForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 5520;
    static constexpr double Design_Height = 2160;
    static constexpr int Steps = 20;
    static constexpr int Step_Interval = 50; // ms

    explicit SnapProgressForm(QWidget *parent = nullptr);
    ~SnapProgressForm() override;

    // Load step: colours and place, over the snapshot dialog.
    Q_INVOKABLE void Load();

    // Shows the box with the progress bar and runs the 20 steps; after the
    // last one the box unloads and done runs.
    void Run_Reload_Steps(const QString &what, std::function<void()> done);
    // Shows the box with a message and CmdOK.
    void Show_Message(const QString &message);
    void CmdOK_Click();

    // The step about to be taken, 1..20 (0 before the first).
    int Step() const { return m_step; }

    TamskStretch *TamskStretch1 = nullptr;
    QLabel *Text1 = nullptr;
    QLabel *Text2 = nullptr;
    QLabel *Text3 = nullptr;
    QPushButton *CmdOK = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    Timer *Timer1 = nullptr;

private:
    void Take_Step();
    void Timer1_Timer();

    int m_step = 0;
    int m_stepSize = 0;
    std::function<void()> m_done;
};
