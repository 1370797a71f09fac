/*
 * Builds the instructor's menu bar from one table of items and turns clicks on them into simulator
 * actions. The constructor creates the labels, the bell and three stopped timers; Load then sizes
 * and places the bar, records its layout and starts the timers, so it has to run before the bar is
 * live. A click passes through Menu_label_Click, which filters it, to Do_Item, which acts.
 * Highlights mostly follow state rather than clicks: Timer1 polls the run state, time scale, units
 * and log flag, and Update_FX_Label redraws an item only when its entry in Menu_Label_Lit changes.
 */
#include "Menus_Instructor.h"

#include "BackColour.h"
#include "Bell_Image.h"
#include "CommandPath.h"
#include "DisplayUnits.h"
#include "ExerciseReset.h"
#include "FormLayouts.h"
#include "GroupTables.h"
#include "InstructorActions.h"
#include "MessageBox.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Paths.h"
#include "PlantArrays.h"
#include "ScreenPrint.h"
#include "Sounds.h"
#include "StationState.h"
#include "VB.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QMetaObject>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShowEvent>

namespace {

const int32_t Item_Text = RGB(24, 84, 116);
const int32_t Lit_Back = RGB(97, 179, 222);
const int32_t Lit_Text = RGB(207, 232, 245);
const int32_t Frame_Border = RGB(24, 84, 116);
const int32_t Frame_Fill = RGB(234, 244, 251);
const int32_t Disabled_Text = RGB(150, 172, 186);

// Item and bell measures are in twips of the design layout, as Place_Twips takes them.
constexpr double Item_Height = 315;
constexpr double Item_Font = 9.75;
constexpr double Bell_Left = 14880, Bell_Top = 60, Bell_Side = 480;

// Who sees an item.
enum class Offered { Everyone, Instructor, Instructor_LNG, Instructor_Networked };

// The index serves as control index, as slot in Menu_label and as case in Do_Item, so it must lie
// within 0 to Max_Item and be unique.
struct Item_Def {
    int16_t index;
    const char *caption;
    double left, top, width;
    Offered offered;
};

using M = Menus_Instructor;
using O = Offered;

// The bar's layout, column by column from the left. "Start Log" and
// "Constants" open the log and the model-constants window of the core; they
// sit in the free third row of their columns.
const Item_Def Items[] = {
    {M::Initialise, "Initialise", 60, 0, 975, O::Instructor},
    {M::Halt, "Halt", 60, 300, 915, O::Instructor},
    {M::Run, "Run", 60, 600, 915, O::Instructor},
    {M::Load_Snap, "Load Snap", 1140, 0, 1395, O::Instructor},
    {M::Take_Snap, "Take Snap", 1140, 300, 1395, O::Instructor},
    {M::Faults, "Faults", 2400, 0, 1395, O::Instructor},
    {M::End_Log, "End Log", 3180, 0, 1395, O::Instructor},
    {M::View_Log, "View Log", 3180, 300, 1395, O::Instructor},
    {M::Start_Log, "Start Log", 3180, 600, 1395, O::Instructor},
    {M::Parameters, "Parameters", 4440, 0, 1635, O::Instructor},
    {M::Advanced_Mode_Item, "Advanced Mode", 4440, 300, 1815, O::Instructor},
    {M::Constants, "Constants", 4440, 600, 1395, O::Instructor},
    {M::Fast_Time, "Fast Time", 6300, 0, 1395, O::Instructor},
    {M::Normal_Time, "Normal Time", 6300, 300, 1395, O::Instructor},
    {M::Slow_Time, "Slow Time", 6300, 600, 1395, O::Instructor},
    {M::Telegraph, "Telegraph", 7800, 0, 1395, O::Instructor},
    {M::LNG_Tanks, "LNG Tanks", 7800, 300, 1395, O::Instructor_LNG},
    {M::Sounds, "Sounds", 9120, 0, 1395, O::Instructor},
    {M::Sound_Mixer, "Sound Mixer", 9120, 300, 1395, O::Instructor},
    {M::SI_Units_Item, "SI Units", 10560, 0, 1515, O::Instructor},
    {M::Imperial_Units, "Imperial Units", 10560, 300, 1515, O::Instructor},
    {M::Plot, "Plot", 12180, 0, 1395, O::Instructor},
    {M::Print, "Print", 12180, 300, 1395, O::Instructor},
    {M::PC_Config, "PC Config", 13440, 300, 1395, O::Instructor_Networked},
    {M::Alarms, "Alarms", 14700, 600, 855, O::Everyone},
    {M::Exit, "Exit", 15960, 600, 1395, O::Everyone},
};

// The flags are read at the moment of the call. The LNG and networked items need the instructor
// flag as well as their own.
bool Is_Offered(Offered o)
{
    switch (o) {
    case O::Everyone:
        return true;
    case O::Instructor:
        return Is_Set(Instructor_PC);
    case O::Instructor_LNG:
        return Is_Set(Instructor_PC) && Is_Set(LNG_Enabled);
    case O::Instructor_Networked:
        return Is_Set(Instructor_PC) && Is_Set(Networked);
    }
    // Reached only by a value outside the enumeration; such an item stays hidden.
    return false;
}

QString Choose_With_File_Dialog(const Log_File_Dialog &dialog)
{
    // "Log Files (*.log)|*.log|" in the file dialog's own form.
    QString filter = dialog.filter.section('|', 0, 0);
    // Qt reads the pattern from the parentheses, so the part before the first bar is enough: "Log
    // Files (*.log)|*.log|" gives "Log Files (*.log)". An empty filter falls back to the same
    // text.
    if (filter.isEmpty())
        filter = QStringLiteral("Log Files (*.log)");
    // Folder and file name are joined as they are, so the folder has to end in a separator.
    const QString start =
        dialog.fileName.isEmpty() ? dialog.folder : dialog.folder + dialog.fileName;
    // Returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(nullptr, dialog.title, start, filter);
}

QWidget *Main_Menu_Window()
{
    return Panel(QStringLiteral("Menus_form"));
}

} // namespace

// Hands out a reference to one function-level object, so a caller can assign another chooser and
// the View Log item uses it from then on. Until then it is the Qt file dialog.
Log_File_Chooser &Menus_Instructor::CommonDialog1()
{
    static Log_File_Chooser chooser = Choose_With_File_Dialog;
    return chooser;
}

std::function<bool()> &Menus_Instructor::Printer_Installed()
{
    // The leading :: is essential: without it the name would find this member and the call would
    // recurse without end.
    return ::Printer_Installed();
}

Menus_Instructor::Menus_Instructor(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Menus_Instructor"));
    setWindowTitle(QStringLiteral("Instructor Menu"));
    Set_Window_Role(this, Window_Role::Standing);
    Keep_Up(this);
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);
    Shape2 = Make_Control<Shape>(TamskStretch1, "Shape2");
    Place_Twips(Shape2, 0, 0, Design_Width, Design_Height);
    // The frame spans the whole bar, so it must let mouse events through to what lies beneath.
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Build_Items();

    Icon_Image = Make_Control<Bell_Image>(TamskStretch1, "Icon_Image", 3);
    Place_Twips(Icon_Image, Bell_Left, Bell_Top, Bell_Side, Bell_Side);
    // These two stay hidden and only serve as picture sources: Timer3 copies one or the other into
    // Icon_Image, the bell the user sees.
    Bell_Image_Lit = new Bell_Image(TamskStretch1, true);
    Register_Control(Bell_Image_Lit, "Bell_Image");
    Bell_Grey_Image = new Bell_Image(TamskStretch1, false);
    Register_Control(Bell_Grey_Image, "Bell_Grey_Image");
    for (Bell_Image *picture : {Bell_Image_Lit, Bell_Grey_Image}) {
        Place_Twips(picture, Bell_Left, Bell_Top, Bell_Side, Bell_Side);
        picture->hide();
    }
    Picture1 = Make_Control<QWidget>(TamskStretch1, "Picture1");
    Picture1->setProperty("vbType", QStringLiteral("PictureBox"));
    Place_Twips(Picture1, 0, 0, 255, 255);
    Picture1->hide();

    // Each timer is created stopped, so no tick can reach the bar before Load has prepared it and
    // enables all three.
    auto timer = [this](const char *name, int ms, void (Menus_Instructor::*tick)()) {
        auto *t = new Timer(this);
        Register_Control(t, name);
        t->setEnabled(false);
        t->setInterval(ms);
        connect(t, &Timer::fired, this, tick);
        return t;
    };
    Timer1 = timer("Timer1", 500, &Menus_Instructor::Timer1_Timer);
    Timer2 = timer("Timer2", 200, &Menus_Instructor::Timer2_Timer);
    Timer3 = timer("Timer3", 250, &Menus_Instructor::Timer3_Timer);
}

void Menus_Instructor::Build_Items()
{
    // Slots for indices without a table row stay null, which is why loops over Menu_label test
    // each entry.
    Menu_label.fill(nullptr, Max_Item + 1);
    for (const Item_Def &d : Items) {
        auto *label = Make_Control<Click_Label>(TamskStretch1, "Menu_label", d.index);
        label->setText(QString::fromLatin1(d.caption));
        label->setFont(QFont(QStringLiteral("Arial")));
        label->setIndent(3);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Place_Twips(label, d.left, d.top, d.width, Item_Height);
        Set_Font_Size(label, Item_Font);
        label->setCursor(Qt::PointingHandCursor);
        // The index is copied so that the handler captures a plain value and not the loop's
        // reference.
        const int16_t index = d.index;
        connect(label, &Click_Label::Click, this, [this, index] { Menu_label_Click(index); });
        Menu_label[d.index] = label;
        Draw_Item(label, false);
    }
}

// Gives nullptr for a negative index, one past the end or one without a table row, so callers can
// pass an unchecked number.
Click_Label *Menus_Instructor::Item_Label(int16_t index) const
{
    return index >= 0 && index < Menu_label.size() ? Menu_label[index] : nullptr;
}

bool Menus_Instructor::Bell_Shows_Lit() const
{
    // Asks the picture on display, not the blink phase, so it also answers correctly while the
    // bell is steady.
    return Icon_Image->Lit();
}

// ---- load ---------------------------------------------------------------------

void Menus_Instructor::Load()
{
    // A second call does nothing, so the recorded layout and the placement are set up only once.
    if (m_loaded)
        return;
    // 1. Display units (the host window's start has set SI_Units := 0).
    Apply_Start_Up_Units();
    // 2. Items of this station.
    Set_Item_Visibility();
    // 3. The window takes the frame's size.
    const TwipsRect frame = Get_Twips(Shape2);
    // While m_loaded is still false, resizeEvent skips its rescaling, which would need the layout
    // recorded further down.
    Resize_Window_Twips(this, frame.Width, frame.Height);
    Place_Twips(TamskStretch1, 0, 0, frame.Width, frame.Height);
    // 4. At the top of the main menu, over its last 2 %.
    QWidget *menu = Main_Menu_Window();
    Set_Top(this, Top_Of(menu));
    // For a main menu at left 0 and 15000 wide, the bar starts at 14700 and covers the last 300
    // twips.
    Set_Left(this, Left_Of(menu) + 0.98 * Width_Of(menu));
    // 5. Placement state of the panels.
    Note_Placement();
    // 6. The design layout.
    Record_Form_Layout(this, Layout_Slot);
    // Set only after the layout is recorded, because from here on each resize event rescales the
    // controls against it.
    m_loaded = true;
    // 7. Colours.
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    Set_BackColor(this, Background_Colour);
    // Drawn after the background pass so that each label ends with the colours of its lit state.
    for (Click_Label *label : Menu_label) {
        if (label)
            Draw_Item(label, Menu_Label_Lit[Control_Index(label)] != 0);
    }
    Follow_Log_State();
    for (Timer *t : {Timer1, Timer2, Timer3})
        t->setEnabled(true);
}

void Menus_Instructor::Set_Item_Visibility()
{
    // A hidden item is also dead: Menu_label_Click refuses it even if the click comes from code.
    for (const Item_Def &d : Items)
        Menu_label[d.index]->setVisible(Is_Offered(d.offered));
    Icon_Image->setVisible(true);
}

// Publishes the bar's presence and whole-number size. Load and every show event call it, so
// showing the bar again restores the flag that hideEvent cleared.
void Menus_Instructor::Note_Placement()
{
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = int32_t(Round_Half_Even(Height_Of(this)));
    Instructor_Menu_Width = int32_t(Round_Half_Even(Width_Of(this)));
}

void Menus_Instructor::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_loaded)
        Standard_Rescale(this, Layout_Slot);
}

void Menus_Instructor::showEvent(QShowEvent *e)
{
    Note_Placement();
    QWidget::showEvent(e);
}

void Menus_Instructor::hideEvent(QHideEvent *e)
{
    // A spontaneous hide comes from the window system, for example on minimising; the bar then
    // still counts as shown. Only a hide from the program clears the flag.
    if (!e->spontaneous())
        Instructor_Menu_Shown = false;
    QWidget::hideEvent(e);
}

// ---- drawing ------------------------------------------------------------------

void Menus_Instructor::Apply_Frame_Colours()
{
    Shape2->setBorderColor(Frame_Border);
    Shape2->setFillStyle(Shape::FillSolid);
    Shape2->setFillColor(Frame_Fill);
    Shape2->setBackColor(Frame_Fill);
}

// Paints only and leaves Menu_Label_Lit alone; a caller that changes the state has to store it
// too.
void Menus_Instructor::Draw_Item(Click_Label *label, bool lit)
{
    if (lit) {
        Set_BackStyle(label, Back_Style::Opaque);
        Set_BackColor(label, Lit_Back);
        Set_ForeColor(label, Lit_Text);
    } else {
        // The lit background colour needs no reset, since a transparent label does not paint it.
        Set_BackStyle(label, Back_Style::Transparent);
        Set_ForeColor(label, Item_Text);
    }
    // A disabled item ("Start Log" while a log is open) shows greyed.
    QPalette p = label->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, Resolve_VB_Colour(Disabled_Text));
    label->setPalette(p);
}

// Redraws on a change only. With the stored state at -1, a call with any nonzero value matches
// neither branch and costs no repaint, which lets Timer1 call this for every item on each tick.
void Menus_Instructor::Update_FX_Label(int16_t item, int16_t on)
{
    Click_Label *label = Item_Label(item);
    if (!label)
        return;
    if (on != 0 && Menu_Label_Lit[item] == 0) {
        Menu_Label_Lit[item] = -1;
        Draw_Item(label, true);
    } else if (on == 0 && Menu_Label_Lit[item] != 0) {
        Menu_Label_Lit[item] = 0;
        Draw_Item(label, false);
    }
}

void Menus_Instructor::Timer1_Timer()
{
    // 1. Run and Halt from the instructor's group.
    Update_FX_Label(Run, VB_Flag(Group_Run_State != 0));
    // Both items test the same variable in opposite ways, so exactly one of Run and Halt is lit
    // after a tick.
    Update_FX_Label(Halt, VB_Flag(Group_Run_State == 0));
    // 2.
    Update_FX_Label(Advanced_Mode_Item, VB_Flag(Advanced_Mode != 0));
    // 3. The time scale as the model reports it: fast before slow.
    int16_t scale = Normal_Time;
    // Logical 5 is tested first, so Fast Time wins if both logicals are set. With 5 at 0 and 121
    // at 255 the result is Slow Time; with both at 0 it stays Normal Time.
    if (STEAM_logicals[5] != 0)
        scale = Fast_Time;
    else if (STEAM_logicals[121] != 0)
        scale = Slow_Time;
    // Passing all three items through the same comparison puts out the old highlight as the new
    // one comes on.
    for (int16_t item : {Fast_Time, Normal_Time, Slow_Time})
        Update_FX_Label(item, VB_Flag(item == scale));
    // 4., 5.
    Update_FX_Label(Sounds, VB_Flag(Sounds_On != 0));
    Update_FX_Label(SI_Units_Item, VB_Flag(SI_Units != 0));
    Update_FX_Label(Imperial_Units, VB_Flag(SI_Units == 0));
    // The exit dialogs close the log: its items follow.
    Follow_Log_State();
}

void Menus_Instructor::Timer2_Timer()
{
    Apply_Frame_Colours();
    for (Click_Label *label : Menu_label) {
        if (!label)
            continue;
        const auto item = int16_t(Control_Index(label));
        // Marking the item as lit first forces the next call to see a change from -1 to 0 and so
        // to repaint it. Items that should be lit come back with the next Timer1 tick.
        Menu_Label_Lit[item] = -1;
        Update_FX_Label(item, 0);
    }
    // Makes this a one-shot: it runs once, 200 ms after Load enables it.
    Timer2->setEnabled(false);
}

void Menus_Instructor::Timer3_Timer()
{
    // While the word is 1 the phase flips every 250 ms, so a full lit and grey cycle takes half a
    // second. For other values the bell stays lit.
    if (STEAM_words[18] == 1) {
        Bell_Blink_Phase = Bell_Blink_Phase != 0 ? 0 : -1;
        Icon_Image->Set_Picture(Bell_Blink_Phase != 0 ? *Bell_Image_Lit : *Bell_Grey_Image);
    } else {
        Icon_Image->Set_Picture(*Bell_Image_Lit);
    }
}

// Both items derive from one flag, so one is enabled whenever the other is not.
void Menus_Instructor::Follow_Log_State()
{
    // "Start Log" while no log is open, "End Log" while one is.
    Menu_label[Start_Log]->setEnabled(!Log_File_Open);
    Menu_label[End_Log]->setEnabled(Log_File_Open != 0);
}

// ---- items --------------------------------------------------------------------

void Menus_Instructor::Menu_label_Click(int16_t Index)
{
    Click_Label *label = Item_Label(Index);
    // isHidden reports the item's own setting from Set_Item_Visibility, whether or not the bar
    // itself is on screen.
    if (!label || label->isHidden() || !label->isEnabled())
        return;
    Apply_Frame_Colours();
    Do_Item(Index);
}

// Runs the action without the checks of Menu_label_Click, so a direct caller can trigger an item
// that is hidden or disabled.
void Menus_Instructor::Do_Item(int16_t index)
{
    switch (index) {
    case Initialise:
        Menu_label[Run]->setEnabled(true);
        Menu_label[Halt]->setEnabled(true);
        Instructor_Initialise();
        break;
    case Halt:
        Run_Or_Halt(false);
        break;
    case Run:
        Run_Or_Halt(true);
        break;
    case Load_Snap:
    case Take_Snap:
        Hide_All_Panels();
        // Unloading first keeps state from an earlier load or take out of the form; the mode is
        // then chosen before it is shown.
        Unload_Panel(QStringLiteral("SnapForm"));
        if (index == Load_Snap)
            Open_Restore_Snapshot();
        else
            Open_Take_Snapshot();
        Show_In_Front(Panel(QStringLiteral("SnapForm")));
        break;
    case Faults:
        Show_Tool(QStringLiteral("frm_faults"), true, true);
        break;
    case Start_Log:
        // Switched at once for the user; Timer1 sets both items again from Log_File_Open within
        // half a second, whatever the outcome of opening.
        Menu_label[Start_Log]->setEnabled(false);
        Menu_label[End_Log]->setEnabled(true);
        Open_Session_Log();
        break;
    case End_Log:
        Close_Session_Log();
        Follow_Log_State();
        break;
    case View_Log: {
        const Log_Viewer show = [](const QString &text) {
            // Show_Text is looked up by name at run time, so it must remain a slot or invokable
            // method with a QString argument; the compiler will not notice a renamed one.
            if (QWidget *viewer = Load_Panel(QStringLiteral("frm_LogView")))
                QMetaObject::invokeMethod(viewer, "Show_Text", Q_ARG(QString, text));
        };
        // With an empty chooser the click has no effect.
        if (CommonDialog1())
            View_Log_File(CommonDialog1(), show);
        break;
    }
    case Parameters:
        // Other panels stay up, and the timer is not started from here because the page runs its
        // own Timer1 as a one-shot after a change.
        Show_Tool(QStringLiteral("Instrp_VRX"), false, false);
        break;
    case Advanced_Mode_Item:
        Toggle_Advanced_Mode();
        break;
    case Constants:
        Show_Below(QStringLiteral("Model_Constants"));
        break;
    case Fast_Time:
        // The time items only send a request. The highlight moves when Timer1 next reads logicals
        // 5 and 121.
        Send_STEAM_Logical(5, 255);
        break;
    case Normal_Time:
        Send_STEAM_Logical(5, 0);
        break;
    case Slow_Time:
        Send_STEAM_Logical(121, 255);
        break;
    case Telegraph:
        Show_Tool(QStringLiteral("Frm_EOT"), false, true);
        break;
    case LNG_Tanks:
        Show_Tool(QStringLiteral("LNG_form"), true, true);
        break;
    case Sounds:
        // Any nonzero value counts as on and turns to 0; 0 turns to 255.
        Sounds_On = Sounds_On != 0 ? 0 : 255;
        break;
    case Sound_Mixer:
        Show_Tool(QStringLiteral("SoundMix"), false, true);
        break;
    case SI_Units_Item:
        Apply_SI_Set();
        break;
    case Imperial_Units:
        Apply_Imperial_Set();
        break;
    case Plot:
        // The plotter keeps a running series: it is shown as loaded, the way
        // the navigation menu shows its panels, not reloaded.
        Hide_All_Panels();
        Show_Loaded_Form(QStringLiteral("GraphFrm"));
        break;
    case Print:
        Print_Screen_Click();
        break;
    case PC_Config:
        Show_Below(QStringLiteral("frm_config_NEW"));
        break;
    case Alarms:
        Show_a_Form(QStringLiteral("Alarm_form"));
        break;
    case Exit:
        Exit_Click();
        break;
    default:
        break;
    }
}

void Menus_Instructor::Run_Or_Halt(bool run)
{
    if (run)
        Instructor_Run();
    else
        Instructor_Halt();
}

void Menus_Instructor::Show_Tool(const QString &name, bool hideAll, bool startTimer)
{
    // Hiding comes before loading and showing, so that the requested window is not hidden along
    // with the others.
    if (hideAll)
        Hide_All_Panels();
    QWidget *w = Load_Panel(name);
    if (!w)
        return;
    Show_In_Front(w);
    if (startTimer)
        Enable_Timer1(w, true);
}

// Opens a panel afresh beside the main menu. The first load only serves to read the window title
// for the screen bookkeeping; the window shown is the second one. Returns nullptr if either load
// fails.
QWidget *Menus_Instructor::Show_a_Form(const QString &name)
{
    QWidget *frm = Load_Panel(name);
    if (!frm)
        return nullptr;
    Opened_On_Screen2 = false;
    Screen1_Panel_Caption = frm->windowTitle();
    // A caption just noted for screen 1 is removed from screen 2, so the same panel is not listed
    // on both.
    if (Screen2_Panel_Caption == Screen1_Panel_Caption)
        Screen2_Panel_Caption.clear();
    // A loaded window is discarded with its state and loads afresh.
    Unload_Panel(name);
    // The earlier pointer must not be used after the unload, so it is replaced here.
    frm = Load_Panel(name);
    if (!frm)
        return nullptr;
    Show_In_Front(frm);
    Enable_Timer1(frm, true);
    QWidget *menu = Main_Menu_Window();
    // Puts the panel's left edge on the right edge of the main menu.
    Set_Left(frm, Left_Of(menu) + Width_Of(menu));
    return frm;
}

// Does the same bookkeeping and placement as Show_a_Form but without the unload, so a window that
// is already loaded keeps its contents.
QWidget *Menus_Instructor::Show_Loaded_Form(const QString &name)
{
    QWidget *frm = Load_Panel(name);
    if (!frm)
        return nullptr;
    Opened_On_Screen2 = false;
    Screen1_Panel_Caption = frm->windowTitle();
    if (Screen2_Panel_Caption == Screen1_Panel_Caption)
        Screen2_Panel_Caption.clear();
    Show_In_Front(frm);
    Enable_Timer1(frm, true);
    QWidget *menu = Main_Menu_Window();
    Set_Left(frm, Left_Of(menu) + Width_Of(menu));
    return frm;
}

void Menus_Instructor::Show_a_Form(QWidget *frm)
{
    // Only the name is passed on, and it must be the registered one. The window under that name is
    // unloaded and replaced, so the caller should use the registry again rather than its old
    // pointer.
    if (frm)
        Show_a_Form(frm->objectName());
}

void Menus_Instructor::Print_Screen_Click()
{
    Print_Document(QStringLiteral("screen"), QStringLiteral("Screen"), std::nullopt,
                   [](QPrinter &printer) { return Print_Screen(printer); });
}

void Menus_Instructor::Exit_Click()
{
    // A networked station with a number other than 0 gets its own exit window and leaves the log
    // open. Station 0 and a standalone PC go on to the log question.
    if (Is_Set(Networked) && This_PC_number != 0) {
        Show_In_Front(Load_Panel(QStringLiteral("Exit_form")));
        return;
    }
    // The log is closed before the question whether to keep it.
    if (Log_File_Open)
        Close_Log_File();
    Show_In_Front(Load_Panel(QStringLiteral("Save_Log_Files_form")));
}

QWidget *Menus_Instructor::Show_Below(const QString &name)
{
    QWidget *w = Load_Panel(name);
    if (!w)
        return nullptr;
    // Restoring the window first means the size read next is its normal size, not a minimised or
    // maximised one.
    Show_Normal(w);
    const TwipsRect r = Get_Twips(w);
    // Keeps the window's own size and aligns it with the bar's left edge: a bar at top 0 and 915
    // high puts it at top 915.
    Place_Twips(w, Left_Of(this), Top_Of(this) + Height_Of(this), r.Width, r.Height);
    Show_In_Front(w);
    return w;
}
