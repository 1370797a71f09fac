#include "AlarmLog.h"

#include "MessageBox.h"
#include "Paths.h"
#include "VB.h"

#include <QDir>
#include <QFileInfo>

QString Alarm_Log_File() { return Paths::Install_File(QStringLiteral("Logs\\Alarm_Log.txt")); }

void Clear_Alarm_Log_File() {
    const QString path = Alarm_Log_File();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!Write_Latin1_Lines(path, {QStringLiteral(" ")}))
        MsgBox(QStringLiteral("There was an error writing to Alarm_Log.txt\n"
                              "Ensure this file is correct before proceeding"),
               MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Initialization Error"));
}
