#pragma once
// The two dialogs at the end of an exercise, shown not modal one after the
// other just right of the main menu and below the instructor menu:
//   Save_Log_Files_form  "Do you want to save Log files ?"  (No deletes it)
//   Exit_form            "This action will end the exercise and return to
//                        Windows."  (Yes unloads every window: the program
//                        ends)
// Both are reached by name through the window registry ("Exit_form",
// "Save_Log_Files_form"), which Register_Exit_Windows fills.
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class Shape;
class TamskStretch;

// The look both dialogs share: a framed box (Shape2, which gives the dialog
// its size) with a decoration band (Shape3), two Arial labels and the
// buttons "Yes" (Command1) and "No" (Command2).
class Exit_Question_Dialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 6255;
    static constexpr double Design_Height = 2535;

    // The load step (Load_Panel runs it): size from Shape2, place, colours.
    Q_INVOKABLE void Load();

    TamskStretch *TamskStretch1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    Shape *Shape2 = nullptr;
    Shape *Shape3 = nullptr;

protected:
    Exit_Question_Dialog(const QString &name, const QString &question, QWidget *parent);
    virtual void Command1_Click() = 0;
    virtual void Command2_Click() = 0;
};

class Exit_form : public Exit_Question_Dialog
{
    Q_OBJECT
public:
    explicit Exit_form(QWidget *parent = nullptr);

    // Set by the save question when it shows this dialog: a "No" then
    // starts the exercise log again, so that the exercise that goes on is
    // still logged.
    bool Reached_From_Save_Question = false;

    // How the program is ended once every window is unloaded (tests record
    // it); by default the application's event loop ends with code 0.
    static std::function<void(int code)> &End_Program();

    void Command1_Click() override; // "Yes"
    void Command2_Click() override; // "No"
};

class Save_Log_Files_form;

// Shows Exit_form (not modal, in front). afterSaveQuestion: see
// Exit_form::Reached_From_Save_Question.
Exit_form *Show_Exit_form(bool afterSaveQuestion = false);
// Shows the save question (not modal, in front).
QWidget *Show_Save_Log_Files_form();

// Registers Exit_form, Save_Log_Files_form and frm_LogView with the window
// registry.
void Register_Exit_Windows();
