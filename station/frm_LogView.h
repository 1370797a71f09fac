#pragma once
// The exercise-log viewer (caption "Exercise Log"): the text of a log file,
// "Refresh" to show the current exercise log again, "Print" for the
// selected text or, with nothing selected, the whole text, and "Exit".
// Reached by name ("frm_LogView") through the window registry; its invokable
// Show_Text is the viewer that View_Log_File (ExerciseLog.h) needs.
#include "ExerciseLog.h"

#include <QWidget>

#include <functional>

class QPrinter;
class QPushButton;
class QTextEdit;
class TamskStretch;

class frm_LogView : public QWidget
{
    Q_OBJECT
public:
    explicit frm_LogView(QWidget *parent = nullptr);

    // Load step (Load_Panel runs it): colours.
    Q_INVOKABLE void Load();
    // Shows the viewer not modal, in front, with the text.
    Q_INVOKABLE void Show_Text(const QString &text);

    void Command1_Click(); // "Refresh"
    void PrintLog_Click(); // "Print"
    void Exit_Click();     // "Exit"

    // What "Print" sends to the printer: the selected text, or all of it.
    QString Print_Text() const;

    // The print dialog: lets the user choose the printer (with "Selection"
    // offered when text is selected, no page range); false when cancelled,
    // and then nothing is printed. Tests replace it.
    using Printer_Chooser = std::function<bool(QPrinter &printer, bool selection)>;
    static Printer_Chooser &Choose_Printer();

    TamskStretch *TamskStretch1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *PrintLog = nullptr;
    QPushButton *Exit = nullptr;
    QTextEdit *RichTextBox1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void Form_Resize();
};

// Shows the viewer with the text (View_Log_File's viewer).
void Show_Log_Viewer(const QString &text);
// The open-file dialog of "View Log" (View_Log_File's chooser).
QString Choose_Log_File(const Log_File_Dialog &dialog);
// Registers the viewer with the window registry.
void Register_Log_Viewer();
