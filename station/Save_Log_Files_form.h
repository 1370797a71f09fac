#pragma once
// The save question at exit: "Yes" keeps the exercise's log file, "No"
// deletes it; either way the exit confirmation follows.
#include "Exit_form.h"

class Save_Log_Files_form : public Exit_Question_Dialog
{
    Q_OBJECT
public:
    explicit Save_Log_Files_form(QWidget *parent = nullptr);

    void Command1_Click() override; // "Yes"
    void Command2_Click() override; // "No"
};

// Deletes the current exercise log, Log_Path + Log_File_Name. Only a file is
// ever removed: with no log name, or a name that is no file, nothing is
// touched. True when a file was deleted.
bool Delete_Current_Log_File();
