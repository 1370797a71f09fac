/*
 * Shows the alarm log and keeps its file in step with it. Form_Load builds the controls, fills the
 * list from the file and then opens the file for appending; from then on each timer tick asks
 * Log_Rising_Alarms for new lines and puts them into both. Clearing closes, empties and reopens
 * the file, and closing the window closes it.
 */
#include "Alarm_LOG.h"

#include "AlarmLog.h"
#include "AlarmTable.h"
#include "Alarm_form.h"
#include "DisplayUnits.h"
#include "PanelRegistry.h"
#include "VB.h"

#include "Log_List.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString Log_Header = QStringLiteral(
    "       TIME          ID              Critical Alarm Description                            "
    "Value");

constexpr int32_t Button_Colour = RGB(234, 244, 251);

} // namespace

Alarm_LOG::Alarm_LOG()
    : Mimic_Panel(QStringLiteral("Alarm_LOG"), QStringLiteral("Active Alarms"), 1000)
{}

void Alarm_LOG::Form_Load()
{
    QWidget *s = TamskStretch1;
    Label3 = Make_Alarm_Label(s, QStringLiteral("Label3"), QStringLiteral("Alarm Log"));
    Place_Twips(Label3, 240, 120, 6000, 360);
    Set_Font_Size(Label3, 12);
    Label4 = Make_Alarm_Label(s, QStringLiteral("Label4"), Log_Header);
    Place_Twips(Label4, 240, 525, 15675, 270);
    Set_Font_Size(Label4, 10.5);
    List1 = Make_Alarm_Log_List(s, QStringLiteral("List1"));
    Place_Twips(List1, 240, 795, 15675, 10020);
    Set_Font_Size(List1, 9.75);
    auto button = [s](const QString &name, const QString &text, double left) {
        auto *b = Make_Control<QPushButton>(s, name);
        b->setText(text);
        b->setFocusPolicy(Qt::NoFocus);
        Place_Twips(b, left, 11070, 1800, 600);
        Set_Font_Size(b, 10);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    Clear_Log_cmd = button(QStringLiteral("Clear_Log_cmd"), QStringLiteral("Clear Log"), 240);
    Exit_cmd = button(QStringLiteral("Exit_cmd"), QStringLiteral("Exit"), 14115);
    connect(Clear_Log_cmd, &QPushButton::clicked, this, [this] { Clear_Log_cmd_Click(); });
    connect(Exit_cmd, &QPushButton::clicked, this, [this] { Exit_cmd_Click(); });

    // 1. Button colours; the log in bold (as its maker made it).
    Set_BackColor(Clear_Log_cmd, Button_Colour);
    Set_BackColor(Exit_cmd, Button_Colour);
    // 2., 3. What the file holds already, then the file open for appending.
    Alarm_Log_LOAD();
    Open_For_Append();
    // 4. The alarm texts (the colours follow in the panel's load).
    Read_Alarm_Text_File();
}

void Alarm_LOG::Alarm_Log_LOAD()
{
    // No value means the file could not be read, which is reported and leaves the list as it is;
    // an empty list of rows is a good read and adds nothing.
    const std::optional<QStringList> rows = Read_Alarm_Log_Rows();
    if (!rows) {
        Report_Alarm_Log_Read_Error();
        return;
    }
    List1->Add_Rows(*rows);
}

void Alarm_LOG::Open_For_Append()
{
    m_file.setFileName(Alarm_Log_File());
    // A file that cannot be opened leaves the log on the screen only.
    m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}

void Alarm_LOG::Log_Tick()
{
    const QStringList lines = Log_Rising_Alarms(SI_Units != 0);
    if (lines.isEmpty())
        return;
    List1->Add_Rows(lines);
    // The tick's lines in one write.
    if (m_file.isOpen()) {
        QByteArray bytes;
        // The file is opened without text mode, so the line end is written out here. Latin-1 gives
        // one byte a character; characters outside it are lost.
        for (const QString &line : lines)
            bytes += line.toLatin1() + "\r\n";
        m_file.write(bytes);
        // Hands the lines to the system at once, so that they do not sit in the program's buffer
        // until the next write or the close.
        m_file.flush();
    }
}

void Alarm_LOG::Clear_Log_cmd_Click()
{
    // Closed first, because the file is emptied separately through Clear_Alarm_Log_File, and
    // reopened last so that Log_Tick finds it open again.
    m_file.close();
    List1->Clear();
    Clear_Alarm_Log_File();
    Open_For_Append();
}

void Alarm_LOG::Exit_cmd_Click() { Unload_Window(this); }

void Alarm_LOG::closeEvent(QCloseEvent *e)
{
    m_file.close();
    Mimic_Panel::closeEvent(e);
    // Closed from its title bar: unloaded like Exit.
    if (Panel(objectName()) == this)
        Unload_Window(this);
}
