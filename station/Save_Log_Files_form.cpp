#include "Save_Log_Files_form.h"

#include "ExerciseLog.h"
#include "PanelRegistry.h"

#include <QFile>
#include <QFileInfo>

Save_Log_Files_form::Save_Log_Files_form(QWidget *parent)
    : Exit_Question_Dialog(QStringLiteral("Save_Log_Files_form"),
                           QStringLiteral("Do you want to save Log files ?"), parent)
{
}

void Save_Log_Files_form::Command1_Click()
{
    Unload_Window(this);
    Show_Exit_form(true);
}

void Save_Log_Files_form::Command2_Click()
{
    Delete_Current_Log_File();
    Unload_Window(this);
    Show_Exit_form(true);
}

bool Delete_Current_Log_File()
{
    // No name (no log was opened) must never become the folder itself, and a
    // name is only ever a file name, never a path.
    const QString name = Log_File_Name.trimmed();
    if (name.isEmpty() || Log_Path.isEmpty() || name.contains('/') || name.contains('\\'))
        return false;
    const QString path = Log_Path + Log_File_Name;
    if (!QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}
