#pragma once
// The throttle trips and cut-backs of the main turbine ("Throttle Trips and
// Cut-Backs"): nine trip lamps, the drum-level, boiler-pressure and VIAX
// cut-backs and the speed feedback with their AUTO and OFF buttons, the
// governor output and speed set point, and the throttle (MANOEUVER, NORMAL)
// and boiler (PORT, BOTH, STBD) operating modes.
//
// A companion window: the lube-oil panel's "Trips" button opens it
// (Open_Throttle_Trips) at its own Left; navigation leaves it shown and
// refreshing; "x" or the close box unloads it, and the next opening loads it
// afresh. The selectors act only on a station with instructor rights or on
// a part-task trainer; a trip lamp opens the alarm set-point editor on that
// trip's alarm on every station.
#include "Companion_Window.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// Inverted by every refresh of the window; kept outside it, so it survives
// the window's unloading.
inline int16_t Throttle_Trips_Flash = 0;

class Throttle_Trips : public Companion_Window
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 10560;
    static constexpr double Form_Height = 5040;
    static constexpr int Trips = 9;
    static constexpr int Selectors = 4; // three cut-backs and the speed feedback

    Throttle_Trips();

    // Set by the selector buttons; the next refresh clears it and gives
    // dummybox the focus.
    bool Refocus_Pending = false;

    // The handlers; index i of the control arrays.
    void TRIP_Click(int i);
    void AUTO_Click(int i);
    void OFF_Click(int i);
    void MANOUVER_cmd_Click();
    void NORMAL_cmd_Click();
    void PORT_cmd_Click();
    void BOTH_cmd_Click();
    void STBD_cmd_Click();
    void Command1_Click();

    // The speed set point text of s rpm (positive ahead).
    static QString Speed_Set_Text(float s);

    QLabel *TRIP[Trips] = {};
    QPushButton *AUTO[Selectors] = {};
    QPushButton *OFF[Selectors] = {};
    QPushButton *MANOUVER_cmd = nullptr;
    QPushButton *NORMAL_cmd = nullptr;
    QPushButton *PORT_cmd = nullptr;
    QPushButton *BOTH_cmd = nullptr;
    QPushButton *STBD_cmd = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *GOV_pos = nullptr;
    QLabel *Speed_set_rpm = nullptr;
    QLineEdit *dummybox = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    // Top at the menu's top, below the instructor bar while it shows; the
    // Left is the opener's.
    void Place_Window() override;
    void resizeEvent(QResizeEvent *e) override;

private:
    // A selector: Refocus_Pending, then the input with rights only.
    void Select(int16_t input);
    QPushButton *Make_Button(const QString &name, int index, const QString &caption, double l,
                             double t, double w, double h);
};

// The lube-oil panel's "Trips": the window at the opener's Left, shown, its
// Timer1 running.
void Open_Throttle_Trips(QWidget *opener);
