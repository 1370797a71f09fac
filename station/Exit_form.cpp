/*
 * Builds the framed Yes/No dialog shared by the two closing questions and carries out the answers
 * to the exit question. The constructor makes the controls, and Load, run by the registry, then
 * sizes the window from its frame and places it beside the menus. Show_Exit_form and
 * Show_Save_Log_Files_form fetch their dialog by name through Load_Dialog and bring it to the
 * front. On "Yes", the log is closed, the timers are stopped, the windows are unloaded with this
 * dialog last, and then the program is ended; that order matters. On "No", only the dialog goes,
 * and the log may be started again.
 */
#include "Exit_form.h"

#include "BackColour.h"
#include "Controls.h"
#include "ExerciseLog.h"
#include "Menus_form.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Save_Log_Files_form.h"
#include "TamskStretch.h"
#include "VB.h"
#include "frm_LogView.h"
#include "Window_State.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int32_t Frame_Border = RGB(24, 84, 116);
constexpr int32_t Frame_Fill = RGB(234, 244, 251);

template <class T>
T *Load_Dialog(const QString &name)
{
    // A name not yet registered is added on first use, so the dialogs also open when
    // Register_Exit_Windows has not run. If the name yields a window of another type, the cast
    // returns nullptr and the callers show nothing.
    if (!Panel_Registered(name))
        Register_Panel(name, [] { return new T; });
    return qobject_cast<T *>(Load_Panel(name));
}

QLabel *Make_Question_Label(QWidget *parent, const char *name, const QString &text, double top,
                            bool bold)
{
    auto *label = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    label->setFont(font);
    Place_Twips(label, 300, top, Exit_Question_Dialog::Design_Width - 600, 375);
    Set_Font_Size(label, 10);
    // The labels stand on the frame's fill, not on the window's background.
    Set_BackColor(label, Frame_Fill);
    return label;
}

QPushButton *Make_Answer_Button(QWidget *parent, const char *name, const char *caption,
                                double left)
{
    auto *button = Make_Control<QPushButton>(parent, QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    Place_Twips(button, left, 1680, 1335, 495);
    return button;
}

// Every timer of a window stops before the window goes, so that nothing
// (no model step, frame or status string) runs between the exit and the
// moment the window is destroyed.
void Stop_Timers(QWidget *window)
{
    if (!window)
        return;
    // The search goes down through all nested children, so timers owned by inner controls stop
    // too.
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
}

} // namespace

// ---------------------------------------------------------------------------

Exit_Question_Dialog::Exit_Question_Dialog(const QString &name, const QString &question,
                                           QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setWindowTitle(QString());
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    TamskStretch1->setDesignSize(Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);

    Shape2 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape2"));
    Place_Twips(Shape2, 0, 0, Design_Width, Design_Height);
    Shape2->setBorderWidth(2);
    Shape3 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape3"));
    Shape3->setShapeKind(Shape::RoundedRectangle);
    Place_Twips(Shape3, 150, 150, Design_Width - 300, Design_Height - 300);
    Shape3->setBorderColor(Frame_Border);

    Label1 = Make_Question_Label(TamskStretch1, "Label1", question, 420, true);
    Label2 = Make_Question_Label(TamskStretch1, "Label2",
                                 QStringLiteral("Are you sure you want to Exit ? "), 960, false);
    // "Yes" spans 1500..2835 and "No" 3420..4755, which leaves 1500 twips free on either side of
    // the 6255 wide frame.
    Command1 = Make_Answer_Button(TamskStretch1, "Command1", "Yes", 1500);
    Command2 = Make_Answer_Button(TamskStretch1, "Command2", "No", 3420);
    // The handler is virtual and is looked up at the click, not here, so the derived dialog's
    // answer runs although the base constructor makes the connection.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Exit_Question_Dialog::Load()
{
    // The frame gives the dialog its size.
    const TwipsRect frame = Get_Twips(Shape2);
    Place_Twips(this, Get_Twips(this).Left, Get_Twips(this).Top, Get_Twips(this).Width,
                frame.Height);
    Place_Twips(TamskStretch1, 0, 0, Get_Twips(TamskStretch1).Width, Inner_Height_Twips(this));
    Place_Twips(this, Get_Twips(this).Left, Get_Twips(this).Top, frame.Width,
                Get_Twips(this).Height);
    // The container is fitted again after the width change, as it was after the height change, so
    // that it fills the window's inner area.
    Place_Twips(TamskStretch1, 0, 0, Inner_Width_Twips(this), Inner_Height_Twips(this));

    // Just right of the main menu, below the instructor menu.
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    QWidget *instructor = Panel(QStringLiteral("Menus_Instructor"));
    // A menu that is not loaded counts as 0. With the main menu at top 0 and an instructor menu
    // 600 high, the dialog starts at 600; without the instructor menu it lines up with the main
    // menu's top.
    Set_Top(this, (instructor ? Height_Of(instructor) : 0) + (menu ? Top_Of(menu) : 0));
    Set_Left(this, (menu ? Width_Of(menu) + Left_Of(menu) : 0));

    Shape2->setBorderColor(Frame_Border);
    Shape2->setFillStyle(Shape::FillSolid);
    Shape2->setFillColor(Frame_Fill);
    Shape2->setBackStyle(Shape::BackOpaque);
    Shape2->setBackColor(Frame_Fill);

    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
}

// ---------------------------------------------------------------------------

Exit_form::Exit_form(QWidget *parent)
    : Exit_Question_Dialog(QStringLiteral("Exit_form"),
                           QStringLiteral("This action will end the exercise and return to "
                                          "Windows."),
                           parent)
{
}

std::function<void(int)> &Exit_form::End_Program()
{
    // Made at the first call and returned by reference, so a caller can assign another ending. An
    // empty function is allowed: Command1_Click then unloads the windows and stops there.
    static std::function<void(int)> end = [](int code) { QCoreApplication::exit(code); };
    return end;
}

void Exit_form::Command1_Click()
{
    // The exercise ends here, and with it its log (a student station's,
    // which holds no line, is removed).
    Close_Log_File();
    Instructor_Menu_Shown = false;
    // The dialog disappears at once but must stay alive, since its own handler is still running.
    hide();
    // Both lists are walked before the first window is unloaded, so no timer of one window can
    // fire while another is already gone. The second pass reaches top-level windows that the
    // registry does not list; stopping a timer twice does no harm.
    for (QWidget *window : Open_Windows())
        Stop_Timers(window);
    for (QWidget *window : QApplication::topLevelWidgets())
        Stop_Timers(window);

    Unload_All_Forms();
    Unload_Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    Unload_Panel(QStringLiteral("frmHiddenSounds"));
    Unload_Panel(QStringLiteral("Menus_form"));
    // Unload_All_Forms passes over minimised windows and the first window;
    // the program must end all the same.
    for (QWidget *window : Open_Windows()) {
        // This dialog is left out of the sweep because the loop and the lines after it still run
        // inside it.
        if (window != this)
            Unload_Window(window);
    }
    // From here on no member is used, as the object may be gone; End_Program is static and does
    // not need it.
    Unload_Window(this);
    if (End_Program())
        End_Program()(0);
}

void Exit_form::Command2_Click()
{
    // Both conditions are read before the unload, which may destroy the dialog and its flag.
    // Opened without the save question, "No" just closes the dialog and leaves the log alone.
    const bool restartLog = Reached_From_Save_Question && Log_File_Open != 255;
    Unload_Window(this);
    // The exercise goes on; so does its log, in a new file.
    if (restartLog)
        Open_Session_Log();
}

Exit_form *Show_Exit_form(bool afterSaveQuestion)
{
    auto *dialog = Load_Dialog<Exit_form>(QStringLiteral("Exit_form"));
    if (!dialog)
        return nullptr;
    // Set at every showing, so a dialog still loaded from an earlier call does not keep its old
    // flag and start a log wrongly.
    dialog->Reached_From_Save_Question = afterSaveQuestion;
    Show_In_Front(dialog);
    return dialog;
}

QWidget *Show_Save_Log_Files_form()
{
    auto *dialog = Load_Dialog<Save_Log_Files_form>(QStringLiteral("Save_Log_Files_form"));
    if (!dialog)
        return nullptr;
    Show_In_Front(dialog);
    return dialog;
}

void Register_Exit_Windows()
{
    // Only the factories are stored here; a dialog is built when its name is first loaded.
    Register_Panel(QStringLiteral("Exit_form"), [] { return new Exit_form; });
    Register_Panel(QStringLiteral("Save_Log_Files_form"), [] { return new Save_Log_Files_form; });
    Register_Log_Viewer();
}
