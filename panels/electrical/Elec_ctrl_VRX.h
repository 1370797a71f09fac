#pragma once
// The small floating "Electrical Control Panel": the diesel generator's ON,
// OFF, AUTO, MAN and stand-by buttons, the emergency alternator's ON, OFF
// and AUTO, the ON/OFF of three pre-lubrication pumps and the shore supply,
// lit every 500 ms from the model's state characters and the pump states.
// Nothing in the menus opens it; it is loaded by its first showing, stands
// where the window manager puts it, keeps its size across closings
// (Elec_Panel_Height / Elec_Panel_Width) and is unloaded by its close box.
#include "Companion_Window.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

class Elec_ctrl_VRX : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 4470;
    static constexpr double Form_Height = 4875;
    // The smallest size the window takes in the normal state (twips).
    static constexpr double Min_Width = 4000;
    static constexpr double Min_Height = 1000;

    Elec_ctrl_VRX();

    // Set by every button; the next refresh clears it and gives dummybox
    // the focus.
    bool Return_Focus = false;
    QLineEdit *dummybox = nullptr;

    // A button of the table: the focus return, the control-PC check and the
    // instructor-or-part-task-trainer gate, then its input (0: the shore
    // supply's request).
    void Button_Click(int16_t input);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Left to the window manager: only the kept size is set.
    void Place_Window() override;
    void resizeEvent(QResizeEvent *e) override;
    // The kept size again at the first showing, once the frame is known.
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QPushButton *Button(QWidget *frame, const char *name, int index, const char *caption,
                        double left, double top, double width, double height);
    void Wire(QPushButton *b, int16_t input);
    // The value of a pump's word at click time.
    void Wire_Pump(QPushButton *b, int word, int16_t pump);
    void Wire_Generator(QPushButton *b, const int16_t *table);
    void Resize_Outer(double width, double height);
    bool m_shown = false;
};

// An empty window, "Earth Leak", with three option buttons; nothing opens it.
class EARTH_LEAK : public Companion_Window
{
    Q_OBJECT
public:
    EARTH_LEAK();

protected:
    void Form_Load() override;
};
