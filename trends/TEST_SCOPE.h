#pragma once
// The synchroscope test window ("Synchro-Scope and Synchro-Lamp Test"):
// switches the relays of the console synchroscope and synchro-lamps and sets
// the frequency difference the synchroscope is to show, through the model
// library's TEST_SSCOPE. Opening it switches the host's console exchange on
// (IO_Running 255); closing it puts back the value it found. The relays and
// the frequency are module data (Engineering_Tests.h) and outlive the window.
// A companion window for the engineers; nothing in the menus opens it.
#include "Companion_Window.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

class TEST_SCOPE : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 10800;
    static constexpr double Form_Height = 5160;

    TEST_SCOPE();
    ~TEST_SCOPE() override;

    // The relay button of relay r (1..7).
    void Relay_Click(int relay);
    void VScroll1_Change(int value);

    // Command1..Command7 at 1..7.
    QPushButton *Command[8] = {};
    QScrollBar *VScroll1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QListWidget *Scope_list = nullptr;
    QLabel *Phase_diff = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Restore_IO_Running();
    uint8_t m_ioRunningFound = 0;
    bool m_restored = true;
};
