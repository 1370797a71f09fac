/*
 * Builds the text lines of the alarm log, and empties and reads back its file. Log_Rising_Alarms
 * walks Alarm_List as the last scan left it and remembers in alarm_LOGGED what it has already
 * reported. It only returns the new lines, so storing them is up to its caller. Alarm_Log_Line
 * takes description, unit and limit from the alarm table.
 */
#include "AlarmLog.h"

#include "AlarmTable.h"
#include "MessageBox.h"
#include "ModelCycle.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "VB.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Initialization_Error = QStringLiteral("Initialization Error");

} // namespace

QString Alarm_Log_File() { return Paths::Install_File(QStringLiteral("Logs\\Alarm_Log.txt")); }

void Clear_Alarm_Log_File() {
    const QString path = Alarm_Log_File();
    // Without the folder the write below would fail; a failure to create it shows up there too.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!Write_Latin1_Lines(path, {QStringLiteral(" ")}))
        MsgBox(QStringLiteral("There was an error writing to Alarm_Log.txt\n"
                              "Ensure this file is correct before proceeding"),
               MsgButtons::OK, MsgIcon::Critical, Initialization_Error);
}

QString Alarm_Log_Line(int16_t n, bool si) {
    QString line = Current_Time_Text + QStringLiteral("  ") + Format(n, QStringLiteral("000"))
                   + QStringLiteral("   ") + Alarm_Description(n);
    const QString unit = Alarm_Unit_Field(n);
    // The unit field is always padded to four characters, so a missing text line also ends here.
    if (unit == QLatin1String("    "))
        return line;
    const Shown_Limit limit = Alarm_Shown_Limit(n);
    // A pressure factor of 1 stands for bar: the log never writes MPa.
    const Display_Limit shown = Convert_Alarm_Limit(unit, limit.limit, si, 1.0f);
    // A high limit of 145 psi in SI is 145 / 14.5 and ends the line with ">10.0 bar ".
    return line + QStringLiteral("  ") + limit.sign + Format(shown.value, QStringLiteral("###0.0"))
           + QLatin1Char(' ') + shown.unit;
}

QStringList Log_Rising_Alarms(bool si) {
    QStringList lines;
    for (int k = 1; k <= Alarm_Count; ++k) {
        const int16_t n = Alarm_List[k];
        // Empty slots hold 0, which must not reach the arrays below.
        if (n < 1 || n > Alarm_Count)
            continue;
        // An alarm can stay listed after its condition has gone; clearing the mark lets the next
        // rise be logged again.
        if (alarm_[n] == 0) {
            alarm_LOGGED[n] = 0;
        } else if (alarm_LOGGED[n] == 0) {
            alarm_LOGGED[n] = -1;
            lines << Alarm_Log_Line(n, si);
        }
    }
    return lines;
}

std::optional<QStringList> Read_Alarm_Log_Rows() {
    const std::optional<QStringList> lines = Read_Latin1_Lines(Alarm_Log_File());
    if (!lines)
        return std::nullopt;
    QStringList rows;
    for (const QString &line : *lines) {
        qsizetype b = 0;
        while (b < line.size() && (line.at(b) == u' ' || line.at(b) == u'\t'))
            ++b;
        rows << line.mid(b);
    }
    return rows;
}

void Report_Alarm_Log_Read_Error() {
    MsgBox(QStringLiteral("There was an error reading Alarm_Log.txt\n"
                          "Ensure this file is correct before proceeding"),
           MsgButtons::OK, MsgIcon::Critical, Initialization_Error);
}
