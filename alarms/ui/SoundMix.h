#pragma once
// The sound mixer: for each of the twenty sound channels a volume slider, a
// frequency slider (hundreds of hertz), the frequency in hertz and a test box
// that plays the channel while the plant is halted. It loads and saves the
// sound configuration file. Closing it unloads it; it opens afresh next time.
//
// A slider gives its value to the tables only once it has been moved: until
// then the table keeps what the file (or the engine) put there, even where
// that lies between two slider steps or beyond the slider's ends.
#include <QWidget>

#include <array>

#include "Sounds.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TamskStretch;
class Timer;

class SoundMix : public QWidget
{
    Q_OBJECT
public:
    SoundMix();

    // Form_Load, run by the window registry right after creation.
    Q_INVOKABLE void Load();
    void Form_Unload();
    void InitializeSliders();
    void Timer1_Timer();
    void CmdLoad_Click();
    void CmdSave_Click();
    void CmdExit_Click();

    // Controls, by their system names; rows 0..20 (row 0 is never used).
    static constexpr int Rows = Sound_Channel_Count;
    TamskStretch *TamskStretch1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QCheckBox *, Rows + 1> Check0{};
    std::array<QScrollBar *, Rows + 1> scrVolume0{};
    std::array<QScrollBar *, Rows + 1> scrSpeed0{};
    std::array<QLineEdit *, Rows + 1> FreqVal0{};
    QPushButton *CmdLoad = nullptr;
    QPushButton *CmdSave = nullptr;
    QPushButton *CmdExit = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    Timer *Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Build_Controls();
    void Build_Row(int row);
    bool Test_Channel(int row);

    bool m_setting = false;   // InitializeSliders is moving the sliders
    bool m_unloaded = false;
    std::array<bool, Rows + 1> m_volumeMoved{};
    std::array<bool, Rows + 1> m_speedMoved{};
};
