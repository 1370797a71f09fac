#pragma once
// The alarm log window (caption "Active Alarms", list "Alarm Log"): while it
// shows, every alarm of the active list whose condition rises is added once
// to its list and appended to the alarm log file; when it opens it shows the
// lines already in the file. "Clear Log" empties the file. The list only
// grows at its end over an exercise, so it is a Log_List: a row added costs
// the same at any length and repaints only itself.
#include "Mimic_Panel.h"

#include <QFile>

class Log_List;
class QLabel;
class QPushButton;

class Alarm_LOG : public Mimic_Panel
{
    Q_OBJECT
public:
    Alarm_LOG();

    // Reads the alarm log file into List1, one row a line.
    void Alarm_Log_LOAD();

    void Log_Tick();
    void Clear_Log_cmd_Click();
    void Exit_cmd_Click();

    Log_List *List1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Clear_Log_cmd = nullptr;
    QPushButton *Exit_cmd = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override { Log_Tick(); }
    void closeEvent(QCloseEvent *e) override;

private:
    void Open_For_Append();
    // The file stays open for appending while the window is loaded.
    QFile m_file;
};
