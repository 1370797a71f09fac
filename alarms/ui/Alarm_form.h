#pragma once
// The alarm window "Active Alarms": the standing alarms of the active list in
// two lists, the critical ones in bold above the others, rebuilt every second
// with the time each entered, its number, description and limit, and a
// blinking marker on the alarms not yet accepted. SILENCE, RESET and ACCEPT
// send their push-button inputs through the command path; ACCEPT also
// accepts the gas-trip alarms this station latches itself.
#include "Mimic_Panel.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

class QLabel;
class Log_List;
class QListWidget;
class QPushButton;

// The blink phase of the markers, inverted at every rebuild of the window.
inline int16_t Alarm_Blink = 0;

// The push-button inputs of one alarm button, each 200 ms after the one
// before it, then the button's further effect. The pause runs on a timer, so
// the model timer and the windows go on meanwhile; a later button's inputs
// queue behind those still waiting, and the queue outlives the window, so an
// Exit just after RESET still sends all four.
void Send_Alarm_Inputs(std::initializer_list<int16_t> inputs,
                       std::function<void()> then = nullptr);
// Whether inputs of an alarm button are still waiting their turn.
bool Alarm_Inputs_Pending();

class Alarm_form : public Mimic_Panel
{
    Q_OBJECT
public:
    Alarm_form();

    // One entry of the lists for position k of the active list (without its
    // marker); empty when the position holds no alarm to show.
    static QString Entry_Text(int k);

    void Rebuild();
    void Alarm_Silence_Click();
    void Command3_Click();  // RESET
    void Command6_Click();  // ACCEPT
    void Command2_Click();  // Exit

    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Alarm_Silence = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command2 = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override { Rebuild(); }
    void closeEvent(QCloseEvent *e) override;
};

// The list boxes of the alarm windows: red text on white in a fixed-pitch
// font, so that the columns of the entries line up under their header.
QListWidget *Make_Alarm_List(QWidget *parent, const QString &name, bool bold);
// The alarm log's list, as those look in bold: one that only grows at its end.
Log_List *Make_Alarm_Log_List(QWidget *parent, const QString &name);
// A title or column header above a list, in bold.
QLabel *Make_Alarm_Label(QWidget *parent, const QString &name, const QString &text);
