#include "Menus_Instructor.h"

#include "BackColour.h"
#include "DisplayUnits.h"
#include "ExerciseReset.h"
#include "GroupTables.h"
#include "InstructorActions.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "VB.h"

#include <QFileDialog>
#include <QHideEvent>
#include <QMetaObject>
#include <QShowEvent>
#include <algorithm>

namespace {

constexpr int32_t Green = 0x00FF00;
constexpr double Item_Top = 150;
constexpr double Item_Height = 315;
constexpr double Item_Gap = 60;
constexpr double First_Left = 120;

struct Item_Def {
    const char *name;
    const char *caption;
    double width; // twips
};

// The items left to right; the extra gap after an entry groups them.
const Item_Def Items[] = {
    {"mnuInitialise", "Initialise", 960}, {"mnuRun", "Run", 600},
    {"mnuHalt", "Halt", 600},             {"mnuLoadSnap", "Load Snap", 1020},
    {"mnuTakeSnap", "Take Snap", 1020},   {"mnuConstants", "Constants", 1020},
    {"mnuMetric", "Metric", 780},         {"mnuImperial", "Imperial", 840},
    {"mnuAdvanced", "Advanced Mode", 1560}, {"mnuStartLog", "Start Log", 960},
    {"mnuEndLog", "End Log", 900},        {"mnuViewLog", "View Log", 900},
    {"PC_Config", "PC Config", 1020},     {"mnuExit", "Exit", 600},
};

bool Group_Gap_After(const QString &name)
{
    return name == "mnuHalt" || name == "mnuConstants" || name == "mnuAdvanced" ||
           name == "mnuViewLog" || name == "PC_Config";
}

QString Choose_With_File_Dialog(const Log_File_Dialog &dialog)
{
    // "Log Files (*.log)|*.log|" in the file dialog's own form.
    QString filter = dialog.filter.section('|', 0, 0);
    if (filter.isEmpty())
        filter = QStringLiteral("Log Files (*.log)");
    const QString start =
        dialog.fileName.isEmpty() ? dialog.folder : dialog.folder + dialog.fileName;
    return QFileDialog::getOpenFileName(nullptr, dialog.title, start, filter);
}

void Show_In_Front(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
}

void Mark(QLabel *item, bool on)
{
    item->setFrameShadow(on ? QFrame::Sunken : QFrame::Raised);
}

} // namespace

Log_File_Chooser &Menus_Instructor::CommonDialog1()
{
    static Log_File_Chooser chooser = Choose_With_File_Dialog;
    return chooser;
}

Menus_Instructor::Menus_Instructor(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Menus_Instructor"));
    setWindowTitle(QStringLiteral("Instructor Menu"));
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    using M = Menus_Instructor;
    mnuInitialise = Make_Item("mnuInitialise", "Initialise", &M::Initialise_Click);
    mnuRun = Make_Item("mnuRun", "Run", &M::Run_Click);
    mnuHalt = Make_Item("mnuHalt", "Halt", &M::Halt_Click);
    mnuLoadSnap = Make_Item("mnuLoadSnap", "Load Snap", &M::Load_Snap_Click);
    mnuTakeSnap = Make_Item("mnuTakeSnap", "Take Snap", &M::Take_Snap_Click);
    mnuConstants = Make_Item("mnuConstants", "Constants", &M::Constants_Click);
    mnuMetric = Make_Item("mnuMetric", "Metric", nullptr);
    connect(mnuMetric, &Click_Label::Click, this, [this] { Units_Click(true); });
    mnuImperial = Make_Item("mnuImperial", "Imperial", nullptr);
    connect(mnuImperial, &Click_Label::Click, this, [this] { Units_Click(false); });
    mnuAdvanced = Make_Item("mnuAdvanced", "Advanced Mode", &M::Advanced_Click);
    mnuStartLog = Make_Item("mnuStartLog", "Start Log", &M::Start_Log_Click);
    mnuEndLog = Make_Item("mnuEndLog", "End Log", &M::End_Log_Click);
    mnuViewLog = Make_Item("mnuViewLog", "View Log", &M::View_Log_Click);
    PC_Config = Make_Item("PC_Config", "PC Config", &M::PC_Config_Click);
    mnuExit = Make_Item("mnuExit", "Exit", &M::Exit_Click);

    Timer1 = new Timer(this);
    Register_Control(Timer1, "Timer1");
    Timer1->setInterval(500);
    connect(Timer1, &Timer::fired, this, &Menus_Instructor::Timer1_Timer);
}

Click_Label *Menus_Instructor::Make_Item(const char *name, const char *caption,
                                         void (Menus_Instructor::*click)())
{
    auto *item = Make_Control<Click_Label>(TamskStretch1, QString::fromLatin1(name));
    item->setText(QString::fromLatin1(caption));
    item->setAlignment(Qt::AlignCenter);
    item->setFrameShape(QFrame::Panel);
    item->setFrameShadow(QFrame::Raised);
    item->setCursor(Qt::PointingHandCursor);
    if (click)
        connect(item, &Click_Label::Click, this, click);
    m_items << item;
    return item;
}

double Menus_Instructor::Place_Items()
{
    double left = First_Left;
    for (const Item_Def &d : Items) {
        auto *item = TamskStretch1->findChild<Click_Label *>(QString::fromLatin1(d.name));
        if (!item || item->isHidden())
            continue;
        Place_Twips(item, left, Item_Top, d.width, Item_Height);
        left += d.width + Item_Gap;
        if (Group_Gap_After(item->objectName()))
            left += 4 * Item_Gap;
    }
    return left + First_Left;
}

void Menus_Instructor::Load()
{
    // Display units: metric when the station file forces them.
    if (Is_Set(Force_SI_Units))
        SI_Units = -1;
    Fill_Display_Units();

    const bool instructor = Is_Set(Instructor_PC);
    for (Click_Label *item : m_items)
        item->setVisible(instructor);
    PC_Config->setVisible(instructor && Is_Set(Networked));
    mnuExit->setVisible(true);
    // Hidden items leave no hole: the shown ones close up.
    const double needed = Place_Items();

    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    const double left = Left_Of(menu) + 0.98 * Width_Of(menu);
    const double screenW = Screen_Width_Twips() / (Is_Set(Dual_Screen) ? 2 : 1);
    const double width = std::max({screenW - left, 6000.0, needed});
    Place_Twips(this, left, Top_Of(menu), width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, width, Design_Height);
    TamskStretch1->setBackColour(Background_Colour);
    for (Click_Label *item : m_items)
        Set_BackColor(item, VB_Button_Face);

    mnuStartLog->setEnabled(!Log_File_Open);
    mnuEndLog->setEnabled(Log_File_Open != 0);
    mnuViewLog->setEnabled(Log_File_Open != 0);
    Timer1_Timer();
    Timer1->setEnabled(true);
    Note_Placement();
}

void Menus_Instructor::Timer1_Timer()
{
    const bool running = Group_Run_State != 0;
    Set_BackColor(mnuRun, running ? Green : VB_Button_Face);
    Set_BackColor(mnuHalt, running ? VB_Button_Face : Green);
    // The exit dialogs close and reopen the log: the log items follow it.
    mnuStartLog->setEnabled(!Log_File_Open);
    mnuEndLog->setEnabled(Log_File_Open != 0);
    if (Log_File_Open)
        mnuViewLog->setEnabled(true);
    Mark(mnuMetric, SI_Units != 0);
    Mark(mnuImperial, SI_Units == 0);
    Mark(mnuAdvanced, Advanced_Mode != 0);
}

// ---- items ------------------------------------------------------------------

void Menus_Instructor::Initialise_Click()
{
    mnuRun->setEnabled(true);
    mnuHalt->setEnabled(true);
    Instructor_Initialise();
}

void Menus_Instructor::Run_Click()
{
    Instructor_Run();
    Timer1_Timer();
}

void Menus_Instructor::Halt_Click()
{
    Instructor_Halt();
    Timer1_Timer();
}

void Menus_Instructor::Load_Snap_Click()
{
    Open_Restore_Snapshot();
}

void Menus_Instructor::Take_Snap_Click()
{
    Open_Take_Snapshot();
}

void Menus_Instructor::Constants_Click()
{
    Show_Below(QStringLiteral("Model_Constants"));
}

void Menus_Instructor::Units_Click(bool metric)
{
    Set_SI_Units(metric);
    Timer1_Timer();
}

void Menus_Instructor::Advanced_Click()
{
    Toggle_Advanced_Mode();
    Timer1_Timer();
}

void Menus_Instructor::Start_Log_Click()
{
    mnuStartLog->setEnabled(false);
    mnuEndLog->setEnabled(true);
    mnuViewLog->setEnabled(true);
    Open_Session_Log();
}

void Menus_Instructor::End_Log_Click()
{
    mnuStartLog->setEnabled(true);
    mnuEndLog->setEnabled(false);
    Close_Session_Log();
}

void Menus_Instructor::View_Log_Click()
{
    const Log_Viewer show = [](const QString &text) {
        if (QWidget *viewer = Load_Panel(QStringLiteral("frm_LogView")))
            QMetaObject::invokeMethod(viewer, "Show_Text", Q_ARG(QString, text));
    };
    if (CommonDialog1())
        View_Log_File(CommonDialog1(), show);
}

void Menus_Instructor::PC_Config_Click()
{
    if (!Is_Set(Instructor_PC) || !Is_Set(Networked))
        return;
    Show_Below(QStringLiteral("frm_config_NEW"));
}

void Menus_Instructor::Exit_Click()
{
    if (Is_Set(Networked) && This_PC_number > 0) {
        Show_In_Front(Load_Panel(QStringLiteral("Exit_form")));
        return;
    }
    if (Log_File_Open) {
        Close_Session_Log();
        Log_File_Open = 0;
    }
    Show_In_Front(Load_Panel(QStringLiteral("Save_Log_Files_form")));
}

QWidget *Menus_Instructor::Show_Below(const QString &name)
{
    QWidget *w = Load_Panel(name);
    if (!w)
        return nullptr;
    const TwipsRect r = Get_Twips(w);
    Place_Twips(w, Left_Of(this), Top_Of(this) + Height_Of(this), r.Width, r.Height);
    Show_In_Front(w);
    return w;
}

// ---- placement state ----------------------------------------------------------

void Menus_Instructor::Note_Placement()
{
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = int32_t(Height_Of(this));
    Instructor_Menu_Width = int32_t(Width_Of(this));
}

void Menus_Instructor::showEvent(QShowEvent *e)
{
    Note_Placement();
    QWidget::showEvent(e);
}

void Menus_Instructor::hideEvent(QHideEvent *e)
{
    if (!e->spontaneous())
        Instructor_Menu_Shown = false;
    QWidget::hideEvent(e);
}
