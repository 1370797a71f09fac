#pragma once
// The instructor's view of the eleven model constants: what the model uses now
// (as it reports them in STEAM_reals), and "Update" to read CONSTANTS.txt again.
#include <QWidget>

class QLabel;
class QPushButton;
class TamskStretch;
class Timer;

class Model_Constants : public QWidget
{
    Q_OBJECT
public:
    explicit Model_Constants(QWidget *parent = nullptr);

    // Load step: size, colours, then the window takes its container's size.
    void Form_Load();
    // Timer1, every 500 ms: each row's value in its format.
    void Timer1_Timer();
    // "Update": the constants file goes to the model again.
    void Command1_Click();

private:
    void Build_Controls();

    TamskStretch *m_stretch = nullptr;
    QLabel *m_value[12] = {}; // Constant(1..11)
    Timer *m_timer = nullptr;
};
