/*
 * Shows an exercise log as read-only text in a window of its own, with refresh, print and exit.
 * Show_Log_Viewer registers the window's factory if need be, loads the window by name and hands it
 * the text; Choose_Log_File only asks for a path. Refresh reads the current log through the shared
 * Log_View_Text, while printing works from whatever the text box holds.
 */
#include "frm_LogView.h"

#include "BackColour.h"
#include "Controls.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "TamskStretch.h"
#include "Window_State.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {

// In twips, 1440 to the inch: at 96 dpi, 15 to a pixel, the design is 681 by 623 pixels.
constexpr double Design_Width = 10215;
constexpr double Design_Height = 9345;

QPushButton *Make_Button(QWidget *parent, const char *name, const char *caption, double left)
{
    auto *button = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    Place_Twips(button, left, 8640, 1455, 495);
    return button;
}

} // namespace

frm_LogView::frm_LogView(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frm_LogView"));
    setWindowTitle(QStringLiteral("Exercise Log"));
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    TamskStretch1->setDesignSize(Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);

    RichTextBox1 = Make_Control<QTextEdit>(TamskStretch1, QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    // Unwrapped lines in a fixed-pitch font keep the columns of the log aligned.
    RichTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    RichTextBox1->setFont(QFont(QStringLiteral("Courier New")));
    Place_Twips(RichTextBox1, 120, 120, Design_Width - 240, 8340);
    Set_Font_Size(RichTextBox1, 9);

    // The three buttons stand centred: the first starts at 2280, and the last ends at 6480 + 1455
    // = 7935, which leaves 2280 of the 10215 on the right.
    Command1 = Make_Button(TamskStretch1, "Command1", "Refresh", 2280);
    PrintLog = Make_Button(TamskStretch1, "PrintLog", "Print", 4380);
    Exit = Make_Button(TamskStretch1, "Exit", "Exit", 6480);
    connect(Command1, &QPushButton::clicked, this, &frm_LogView::Command1_Click);
    connect(PrintLog, &QPushButton::clicked, this, &frm_LogView::PrintLog_Click);
    connect(Exit, &QPushButton::clicked, this, &frm_LogView::Exit_Click);
}

void frm_LogView::Load()
{
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
}

void frm_LogView::Show_Text(const QString &text)
{
    Show_In_Front(this);
    RichTextBox1->setPlainText(text);
}

void frm_LogView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Only the stretch control is placed here; the text box and buttons are its children, with
    // positions relative to it.
    Place_Twips(TamskStretch1, 0, 0, Inner_Width_Twips(this), Inner_Height_Twips(this));
}

void frm_LogView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    Form_Resize();
}

// Moves the window without sizing it: left edge at the menu's width, top at the menu's top,
// lowered by the instructor bar when that is shown. Without a menu both start from 0. It runs on
// every show event, so a window the user has moved returns here when shown again.
void frm_LogView::Form_Resize()
{
    const QWidget *menu = Panel(QStringLiteral("Menus_form"));
    Set_Left(this, menu ? Width_Of(menu) : 0);
    double top = menu ? Top_Of(menu) : 0;
    if (Instructor_Menu_Shown)
        top += Instructor_Menu_Height;
    Set_Top(this, top);
}

void frm_LogView::Command1_Click()
{
    // An unreadable file leaves the last text standing; the log is re-opened
    // for appending all the same.
    Load_Log_Text(Log_Path + Log_File_Name);
    // The text arrives through the shared Log_View_Text, so it replaces whatever Show_Text put in
    // the box, even from another file.
    RichTextBox1->setPlainText(Log_View_Text);
}

QString frm_LogView::Print_Text() const
{
    // Going through the fragment gives ordinary line breaks; the cursor's selectedText() would
    // hold Unicode paragraph separators instead.
    const QString selected = RichTextBox1->textCursor().selection().toPlainText();
    return selected.isEmpty() ? RichTextBox1->toPlainText() : selected;
}

// Returns a reference to one static function object, so a chooser assigned through it serves every
// later print.
frm_LogView::Printer_Chooser &frm_LogView::Choose_Printer()
{
    static Printer_Chooser choose = [](QPrinter &printer, bool selection) {
        QPrintDialog dialog(&printer);
        Keep_On_Screen_Always(&dialog);
        QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
        options &= ~QAbstractPrintDialog::PrintPageRange;
        options.setFlag(QAbstractPrintDialog::PrintSelection, selection);
        dialog.setOptions(options);
        if (selection)
            printer.setPrintRange(QPrinter::Selection);
        return dialog.exec() == QDialog::Accepted;
    };
    return choose;
}

void frm_LogView::PrintLog_Click()
{
    const bool selection = RichTextBox1->textCursor().hasSelection();
    QPrinter printer(QPrinter::HighResolution);
    // Nothing is printed on a printer the user did not choose.
    if (!Choose_Printer() || !Choose_Printer()(printer, selection))
        return;
    QTextDocument document;
    // A new document has the application's default font; taking the box's font keeps the columns
    // aligned on paper.
    document.setDefaultFont(RichTextBox1->font());
    document.setPlainText(Print_Text());
    document.print(&printer);
}

void frm_LogView::Exit_Click()
{
    Unload_Window(this);
}

// ---------------------------------------------------------------------------

void Show_Log_Viewer(const QString &text)
{
    if (!Panel_Registered(QStringLiteral("frm_LogView")))
        Register_Log_Viewer();
    // The cast yields null if no viewer was loaded, and the text is then dropped silently.
    if (auto *viewer = qobject_cast<frm_LogView *>(Load_Panel(QStringLiteral("frm_LogView"))))
        viewer->Show_Text(text);
}

QString Choose_Log_File(const Log_File_Dialog &dialog)
{
    // "Log Files (*.log)|*.log|" in the file dialog's own form.
    QString filter = dialog.filter.section('|', 0, 0);
    if (filter.isEmpty())
        filter = QStringLiteral("Log Files (*.log)");
    // Folder and name are joined as they stand, so the folder must end with its own separator.
    const QString start =
        dialog.fileName.isEmpty() ? dialog.folder : dialog.folder + dialog.fileName;
    // A cancelled dialog returns a null string, which callers can test with isEmpty().
    return QFileDialog::getOpenFileName(nullptr, dialog.title, start, filter);
}

void Register_Log_Viewer()
{
    Register_Panel(QStringLiteral("frm_LogView"), [] { return new frm_LogView; });
}
