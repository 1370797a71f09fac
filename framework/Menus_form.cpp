/*
 * Builds the column of entry labels from one table and turns a click on a label into panels that
 * are loaded, placed and brought in front. The table's index ties the steps together: it is the
 * label's control index and its slot in Menu_label, so the event filter can pass it to
 * Menu_label_Click, which finds the entry again, lights it and runs its action. The base class
 * does this for both menus and asks its subclass which screen it serves and how to place a panel.
 * Load has to run once after construction, since resizing is ignored until the design layout is
 * recorded. Menus_form adds a status box that a timer rewrites from shared run, group, link and
 * console state.
 */
#include "Menus_form.h"

#include "BackColour.h"
#include "FormLayouts.h"
#include "GroupTables.h"
#include "Housekeeping.h"
#include "Menus_form_Second_Screen.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Second_Screen_Background.h"
#include "StationState.h"
#include "VB.h"
#include "menus_Bottom.h"
#include "Window_Manager_Hints.h"
#include "Window_State.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>

namespace {

using A = Menu_Action;
using E = Menu_Edition;

// The two Selected colours mark the lit entry in Highlight. The status box borrows Selected_Back
// for its fill and Column_Back for the labels on it.
const int32_t Entry_Text = RGB(24, 84, 116);
const int32_t Selected_Back = RGB(97, 179, 222);
const int32_t Selected_Text = RGB(207, 232, 245);
const int32_t Column_Back = RGB(234, 244, 251);

// In twips, like the tops in the table: 60 + 1755 = 1815, the design width of the column.
constexpr double Entry_Left = 60;
constexpr double Entry_Width = 1755; // the column less the left margin
// Entries in a block stand 300 apart, so a label 315 high reaches 15 twips into the next one.
constexpr double Entry_Height = 315;
constexpr double Entry_Font = 11.25;

} // namespace

// An index must be unique and lie in 0 to Menu_Label_Max, because Build_Entries writes to that
// slot unchecked. The jumps of 600 in top, such as 2100 to 2700, leave an empty row between
// blocks. A null target goes with an action that picks its own panels; the actions that read
// target need a name there.
const Menu_Entry Menu_Entries[] = {
    {0, 8, "Busbars", A::Show, "Main_SB", nullptr, E::Both},
    {300, 9, "T/A S/B", A::Show, "Synchronising_form", "Main_SB_Gauges", E::Both},
    {600, 10, "D/A S/B", A::Show, "Main_SB_SSDG", nullptr, E::Both},
    {900, 11, "Emerg S/B", A::Show, "Emerg_SB_Gauges", nullptr, E::Both},
    {1200, 51, "Main Distrib", A::Show, "Main_SB_1_2", nullptr, E::Both},
    {1500, 52, "Emerg Distrib", A::Show, "Emergency_swbd_Paddles", nullptr, E::Both},
    {1800, 15, "Diesel Alt", A::Show, "SSDG_NEW_DA", nullptr, E::Both},
    {2100, 16, "Turbo Alts", A::Show, "SSTG_NEW", nullptr, E::Both},
    {2700, 0, "Cooling", A::Show, "Salt_Water_NEW", nullptr, E::Both},
    {3000, 1, "Distiller", A::Show, "Distil", nullptr, E::Both},
    {3300, 2, "Fire Main", A::Show, "Fire_Main", nullptr, E::Both},
    {3600, 3, "Bilge + OWS", A::Show, "Bilge_OWS", nullptr, E::Both},
    {3900, 4, "Bunkers", A::Show, "Bunkers", nullptr, E::Both},
    {4200, 49, "FO Service", A::Show, "FO_Service_and_Burners", nullptr, E::Both},
    {4500, 48, "LO + Purifier", A::Show, "Lube_Oil_and_Purifier", nullptr, E::Both},
    {4800, 7, "Control Air", A::Show, "Control_Air_System", nullptr, E::Both},
    {5100, 24, "Condensate", A::Condensate, nullptr, nullptr, E::Both},
    {5400, 47, "T/bines + Feed", A::Show, "Turbines_and_Aux_Steam", nullptr, E::Both},
    {5700, 26, "Main Condenser", A::Show, "Main_Condenser", nullptr, E::Both},
    {6000, 27, "Main Bearings", A::Show, "Main_Bearings_2", nullptr, E::Both},
    {6600, 29, "Stbd Boiler", A::Show, "Stbd_Boiler", nullptr, E::Both},
    {6900, 30, "Port Boiler", A::Show, "Port_Boiler", nullptr, E::Both},
    {7200, 31, "Gland Seal", A::Gland_Seal, nullptr, nullptr, E::Both},
    {7500, 34, "Comb Air", A::Instructor_Show, "Forced_Draft", nullptr, E::Both},
    {7800, 46, "FO Bnr Mgt Port", A::Show, "BRNR_MANAGEMENT_PORT", nullptr, E::Both},
    {8100, 45, "FO Bnr Mgt Stbd", A::Show, "BRNR_MANAGEMENT_STBD", nullptr, E::Both},
    {8400, 44, "Comb Ctrlls", A::Combustion_Group, nullptr, nullptr, E::Both},
    {8700, 43, "Boiler  Ctrlls", A::Boiler_Group, nullptr, nullptr, E::Both},
    {9000, 42, "LP Steam Gen", A::Show, "Stm_Stm_Generator", nullptr, E::Both},
    {9300, 41, "VIAX", A::Show, "VIAX", nullptr, E::Both},
    {9900, 40, "Steam Dump", A::Show, "Steam_Dump", nullptr, E::LNG},
    {10200, 39, "LD Compressors", A::Show, "LD_Compressor", nullptr, E::LNG},
    {10500, 38, "FG Bnr Mgt", A::Show, "BOP_Panel", nullptr, E::LNG},
    {10800, 37, "FG Flow Ctrlls", A::BOG_Pair, nullptr, nullptr, E::LNG},
    {11100, 36, "Purge Perm", A::Show, "N2_Purge_Permissives", nullptr, E::LNG},
    {11400, 35, "Start Perm", A::Show, "Start_Burner_Permissives", nullptr, E::LNG},
    {11700, 50, "Gas Detection", A::Show, "Gas_Detect", nullptr, E::LNG},
    {12300, 53, "Ballast", A::Show, "Ballast_BULK", nullptr, E::Steam_Only},
    {12600, 22, "Telegraph", A::Telegraph, "Frm_EOT_MECD", nullptr, E::Both},
    {12900, 55, "Overview", A::Show, "OverView", nullptr, E::Both},
    {13200, 19, "Actions", A::Actions, "frm_Student_Actions", nullptr, E::Both},
    {13500, 20, "Alarm Log", A::Alarm_Log, "Alarm_LOG", nullptr, E::Both},
};
// The header declares the array without a length, so code that sees only the header needs this
// count to walk it.
const int Menu_Entry_Count = int(std::size(Menu_Entries));

namespace {

// Not every number up to 55 has an entry: 5, for one, gives nullptr, and callers must allow for
// that.
const Menu_Entry *Entry_Of(int16_t index)
{
    for (const Menu_Entry &e : Menu_Entries) {
        if (e.index == index)
            return &e;
    }
    return nullptr;
}

// The top of the boiler group's first row, in twips. It is measured from the first screen's menu
// whichever menu was clicked, and is 0 while the instructor's menu is not shown.
double Top_Row()
{
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    return Instructor_Menu_Shown ? Top_Of(menu) + Instructor_Menu_Height : 0;
}

} // namespace

// ---------------------------------------------------------------------------

Navigation_Menu::Navigation_Menu(const QString &name, int16_t slot, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_slot(slot)
{
    setObjectName(name);
    setWindowTitle(QString());
    Set_Window_Role(this, Window_Role::Standing);
    Keep_Up(this);
    // The stretch container comes first because the backdrop and the labels are made inside it.
    // Shape2 is made before the labels so that they stack above it.
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);
    Shape2 = Make_Control<Shape>(TamskStretch1, "Shape2");
    Place_Twips(Shape2, 0, 0, Design_Width, Design_Height);
    Build_Entries();
}

// Makes a label for every table row, whatever its edition; Load later hides those not offered. The
// list gets 56 slots, all null at first, and the slots without an entry stay null, so loops over
// Menu_label must test for it.
void Navigation_Menu::Build_Entries()
{
    Menu_label.fill(nullptr, Menu_Label_Max + 1);
    for (const Menu_Entry &e : Menu_Entries) {
        auto *label = Make_Control<QLabel>(TamskStretch1, "Menu_label", e.index);
        label->setText(QString::fromLatin1(e.caption));
        // No indent: the entry's left edge already sets it off the column,
        // and the longest captions ("FO Bnr Mgt Stbd") fill the entry in Arial.
        label->setIndent(0);
        QFont f(QStringLiteral("Arial"));
        label->setFont(f);
        Place_Twips(label, Entry_Left, e.top, Entry_Width, Entry_Height);
        Set_Font_Size(label, Entry_Font);
        label->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the menu watches the label's mouse events itself in
        // eventFilter.
        label->installEventFilter(this);
        Menu_label[e.index] = label;
    }
}

// The range check lets callers pass an index such as -1 and get nullptr.
QLabel *Navigation_Menu::Entry(int16_t index) const
{
    return index >= 0 && index < Menu_label.size() ? Menu_label[index] : nullptr;
}

// Follows the table's order, not the index order of Menu_label, which would put Cooling (0) before
// Busbars (8). isHidden reads the label's own state as Load set it; isVisible would be false for
// all of them while the menu window is not on screen.
QList<QLabel *> Navigation_Menu::Visible_Entries() const
{
    QList<QLabel *> list;
    for (const Menu_Entry &e : Menu_Entries) {
        QLabel *l = Entry(e.index);
        if (l && !l->isHidden())
            list << l;
    }
    return list;
}

// The two editions read two separate flags, so neither is worked out as the opposite of the other.
// Being virtual, the choice can be narrowed for a particular menu.
bool Navigation_Menu::Entry_Offered(const Menu_Entry &e) const
{
    switch (e.edition) {
    case Menu_Edition::LNG:
        return Is_Set(LNG_Enabled);
    case Menu_Edition::Steam_Only:
        return Is_Set(No_LNG);
    case Menu_Edition::Both:
        break;
    }
    return true;
}

// A second call does nothing, so the layout is recorded just once, at design size. The order
// matters: the window must have the backdrop's size before recording, and the resizing to the
// desktop must come after it.
void Navigation_Menu::Load()
{
    if (m_loaded)
        return;
    // 1. Entries of this edition.
    for (const Menu_Entry &e : Menu_Entries)
        Entry(e.index)->setVisible(Entry_Offered(e));
    // 2. Colours of the column.
    Colour_Status_Box();
    Shape2->setBorderColor(Entry_Text);
    Shape2->setFillStyle(Shape::FillSolid);
    Shape2->setFillColor(Column_Back);
    Shape2->setBackColor(Column_Back);
    // 3. The window takes the backdrop's size.
    const TwipsRect backdrop = Get_Twips(Shape2);
    Resize_Window_Twips(this, backdrop.Width, backdrop.Height);
    Place_Twips(TamskStretch1, 0, 0, backdrop.Width, backdrop.Height);
    // 4. The design layout.
    Record_Form_Layout(this, m_slot);
    // Set between recording and resizing: Form_Resize returns at once while this is false, and
    // from here on it has a layout to scale from.
    m_loaded = true;
    // 5. Size class by the desktop's width; each assignment runs the resize rule.
    const bool wide = Desktop_Width_Pixels() > 1024;
    // The resize rule derives the height from the width, so the width assigned last decides the
    // final size. With a recorded layout of 1815 by 15315, a width of 1410 gives a height of about
    // 11898, and 1128 gives about 9518.
    Resize_Window_Twips(this, Width_Of(this), wide ? 7455 : 5563);
    Resize_Window_Twips(this, wide ? 1410 : 1128, Height_Of(this));
    // 6. Container, status box and entry colours.
    TamskStretch1->setBackColour(Background_Colour);
    Colour_Status_Box();
    for (QLabel *l : Menu_label) {
        if (l)
            Set_ForeColor(l, Entry_Text);
    }
}

void Navigation_Menu::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

// Keeps the recorded proportions by fitting the height to the present width, then scales the
// contents to the result.
void Navigation_Menu::Form_Resize()
{
    if (!m_loaded)
        return;
    // Guards a size change that would keep raising the handler.
    static int depth = 0;
    // Setting the height below can raise another resize and re-enter this method. The counter
    // admits four nested runs, and being static it is shared by both menus.
    if (depth > 3)
        return;
    ++depth;
    const Form_Layout &L = Form_Layouts[m_slot];
    // The width test also keeps the division from meeting a zero.
    if (L.Recorded && L.Width > 0)
        Resize_Window_Twips(this, Width_Of(this), Width_Of(this) * L.Height / L.Width);
    // Comes after the height is corrected, so the contents are scaled to the final window and not
    // to a passing shape.
    Standard_Rescale(this, m_slot);
    --depth;
}

// A click counts on release of the left button, and only if the pointer is still over the label;
// pressing and dragging off cancels it. The handled release is consumed, and other events go on to
// the label.
bool Navigation_Menu::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && me->button() == Qt::LeftButton
            && label->rect().contains(me->position().toPoint())) {
            Menu_label_Click(int16_t(Control_Index(label)));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// An index that no label has, such as -1, puts out every entry. Unlit labels turn transparent, so
// the column shows through and their back colour need not be reset.
void Navigation_Menu::Highlight(int16_t index)
{
    for (QLabel *l : Menu_label) {
        if (!l)
            continue;
        const bool chosen = Control_Index(l) == index;
        Set_BackStyle(l, chosen ? Back_Style::Opaque : Back_Style::Transparent);
        if (chosen)
            Set_BackColor(l, Selected_Back);
        Set_ForeColor(l, chosen ? Selected_Text : Entry_Text);
    }
}

// Public, so it can be called with an index that never came from a mouse: unknown indices and
// entries hidden in this edition are ignored.
void Navigation_Menu::Menu_label_Click(int16_t Index)
{
    const Menu_Entry *e = Entry_Of(Index);
    if (!e || !Entry(Index) || Entry(Index)->isHidden())
        return;
    // Set before any panel is hidden or loaded, so code run by those steps finds the screen of
    // this click.
    if (Second_Screen()) {
        Opened_On_Screen2 = true;
        Opened_Controller_Code = 0;
    } else {
        Opened_Controller_Code = 0;
        Opened_On_Screen2 = false;
    }
    if (e->action != Menu_Action::Telegraph)
        Hide_All_Panels(); // puts out the entry lit so far
    // Has to follow Hide_All_Panels, which would put this entry out again. For the telegraph,
    // which skips the hiding, this call is also what puts out the previous entry.
    Highlight(Index);
    Do_Action(*e);
}

// The window title identifies the panel. If the other screen's record holds the same title, it is
// cleared, so that one panel is not recorded on both screens. The panel must not be null.
void Navigation_Menu::Record(QWidget *panel)
{
    const QString caption = panel->windowTitle();
    Opened_On_Screen2 = Second_Screen();
    QString &mine = Second_Screen() ? Screen2_Panel_Caption : Screen1_Panel_Caption;
    QString &other = Second_Screen() ? Screen1_Panel_Caption : Screen2_Panel_Caption;
    mine = caption;
    if (other == caption)
        other.clear();
}

void Navigation_Menu::Do_Action(const Menu_Entry &e)
{
    // A panel that fails to load is skipped without a message. Show_a_Form is virtual, so the same
    // action places the panel for whichever menu was clicked.
    auto show = [this](const QString &name) {
        if (QWidget *p = Load_Panel(name))
            Show_a_Form(p);
    };
    switch (e.action) {
    case Menu_Action::Show:
    case Menu_Action::Telegraph:
        show(QString::fromLatin1(e.target));
        // Shown after the target, so for "T/A S/B" the gauges come in front of the synchronising
        // panel.
        if (e.second)
            show(QString::fromLatin1(e.second));
        break;
    case Menu_Action::Instructor_Show: {
        // The instructor bar's opener unloads the panel first; the bar lives
        // in a library above this one and is reached by name.
        QWidget *bar = Panel(QStringLiteral("Menus_Instructor"));
        QWidget *shown = nullptr;
        // The direct connection makes the call finish here, which the returned pointer depends on.
        // If the bar is absent, the call fails or it returns null, shown stays null and the panel
        // opens in the ordinary way below.
        if (!Second_Screen() && bar)
            QMetaObject::invokeMethod(bar, "Show_a_Form", Qt::DirectConnection,
                                      Q_RETURN_ARG(QWidget *, shown),
                                      Q_ARG(QString, QString::fromLatin1(e.target)));
        if (!shown)
            show(QString::fromLatin1(e.target));
        break;
    }
    case Menu_Action::Condensate:
        show(Condensate_Panel());
        break;
    case Menu_Action::Gland_Seal:
        show(Gland_Steam_Panel());
        break;
    case Menu_Action::Actions:
    case Menu_Action::Alarm_Log:
        show(QString::fromLatin1(e.target));
        // Must follow show, since Show_a_Form sets the left edge itself and would overwrite this
        // position.
        Set_Left(Panel(QString::fromLatin1(e.target)),
                 Width_Of(Panel(QStringLiteral("Menus_Instructor"))) / 3 + Left_Of(this));
        break;
    case Menu_Action::Combustion_Group:
        Show_Combustion_Group();
        break;
    case Menu_Action::Boiler_Group:
        Show_Boiler_Group();
        break;
    case Menu_Action::BOG_Pair:
        Show_BOG_Pair();
        break;
    }
}

// Falls back to the screen's width when the host window is absent or has no width yet.
double Navigation_Menu::Host_Width() const
{
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    return host && host->width() > 0 ? Width_Of(host) : Screen_Width_Twips();
}

// Places the plant master itself instead of through Show_a_Form, so it has to record the panel and
// start its timer here as well.
void Navigation_Menu::Show_Combustion_Group()
{
    Hide_Panel(QStringLiteral("Synchronising_form"));
    QWidget *PM = Load_Panel(QStringLiteral("Controller_PLANT_MASTER"));
    if (!PM)
        return;
    auto *stretch = PM->findChild<TamskStretch *>(QStringLiteral("TamskStretch1"));
    // Centring uses the width of the stretch container where there is one, otherwise that of the
    // whole window.
    const double S = stretch ? Get_Twips(stretch).Width : Width_Of(PM);
    const double W = Host_Width(), D = Screen_Divisor > 0 ? Screen_Divisor : 2;
    // W / D is the middle when D is 2: with W = 15000, S = 3000 and the menu at left 0, the panel
    // starts at 7500 - 1500 = 6000.
    Set_Left(PM, W / D + Left_Of(this) - S / 2);
    Set_Top(PM, Instructor_Menu_Shown ? Top_Of(this) + Instructor_Menu_Height : 0);
    Record(PM);
    Enable_Timer1(PM, true);
    Show_In_Front(PM);
    Show_Combustion_Controllers();
}

// Lays out three columns about the middle: starboard on the left, the balance controller in the
// centre, port on the right, with drum level and temperature under each feed pump.
void Navigation_Menu::Show_Boiler_Group()
{
    Hide_Panel(QStringLiteral("Synchronising_form"));
    QWidget *FPS = Load_Panel(QStringLiteral("Controller_FEED_PUMP_STBD"));
    QWidget *FPP = Load_Panel(QStringLiteral("Controller_FEED_PUMP_PORT"));
    QWidget *BAL = Load_Panel(QStringLiteral("Controller_feed_pump_Balance"));
    QWidget *DLS = Load_Panel(QStringLiteral("Controller_Drum_level_STBD"));
    QWidget *DLP = Load_Panel(QStringLiteral("Controller_Drum_level_PORT"));
    QWidget *TS = Load_Panel(QStringLiteral("Controller_Temp_STBD"));
    QWidget *TP = Load_Panel(QStringLiteral("Controller_Temp_PORT"));
    // All seven or none: a partial group is not shown, because the positions below are worked out
    // from one another.
    if (!FPS || !FPP || !BAL || !DLS || !DLP || !TS || !TP)
        return;
    const double M = Group_Middle();
    auto place = [](QWidget *w, double left, double top) {
        Set_Left(w, left);
        Set_Top(w, top);
        Show_In_Front(w);
    };
    // The starboard feed pump goes first, as the others take their top or left from it, directly
    // or in turn. With M = 10000, pumps 3000 wide and a balance 2000 wide, the lefts are 6000,
    // 9000 and 11000, edge to edge.
    place(FPS, M - Width_Of(FPS) - Width_Of(BAL) / 2, Top_Row());
    place(FPP, M + Width_Of(BAL) / 2, Top_Of(FPS));
    place(BAL, M - Width_Of(BAL) / 2, Top_Of(FPS));
    // The factor 1.05 leaves a gap of a twentieth of the height: under a panel 4000 high, the next
    // row starts 4200 below its top.
    place(DLS, Left_Of(FPS), Top_Of(FPS) + 1.05 * Height_Of(FPS));
    place(DLP, Left_Of(FPP), Top_Of(FPP) + 1.05 * Height_Of(FPP));
    place(TS, Left_Of(DLS), Top_Of(DLS) + 1.05 * Height_Of(DLS));
    place(TP, Left_Of(DLP), Top_Of(DLP) + 1.05 * Height_Of(DLP));
    for (QWidget *w : {BAL, FPS, FPP, DLS, DLP, TS, TP})
        Enable_Timer1(w, true);
}

// Shows both controllers or neither.
void Navigation_Menu::Show_BOG_Pair()
{
    QWidget *BS = Load_Panel(QStringLiteral("Controller_BOG_STBD"));
    QWidget *BP = Load_Panel(QStringLiteral("Controller_BOG_PORT"));
    if (!BS || !BP)
        return;
    const double M = Group_Middle();
    // The starboard panel ends at the middle and the port one starts a tenth of a width beyond it.
    // With M = 10000 and a width of 3000, they start at 7000 and 10300.
    Set_Left(BS, M - Width_Of(BS));
    Set_Top(BS, Height_Of(Panel(QStringLiteral("Menus_Instructor"))));
    Show_In_Front(BS);
    Set_Left(BP, Left_Of(BS) + 1.1 * Width_Of(BS));
    Set_Top(BP, Top_Of(BS));
    Show_In_Front(BP);
    Enable_Timer1(BS, true);
    Enable_Timer1(BP, true);
}

// ---------------------------------------------------------------------------

Menus_form::Menus_form(QWidget *parent)
    : Navigation_Menu(QStringLiteral("Menus_form"), 60, parent)
{
    // Called here and not in the base constructor, where a virtual call would reach the base's
    // empty version. It must be done before Load colours the box and before Timer2 first fires, as
    // both use its labels.
    Build_Status_Box();
    Timer2 = new Timer(this);
    Register_Control(Timer2, "Timer2");
    Timer2->setInterval(200);
    Timer2->setEnabled(true);
    connect(Timer2, &Timer::fired, this, &Menus_form::Timer2_Timer);
}

namespace {
// The run and group labels of the status box, at design.
constexpr double Run_Label_Top = 14340, Run_Label_Height = 285;
// The run label ends at 14625, 15 twips above this one, which ends at 15180, inside the box's
// bottom edge at 15255.
constexpr double Group_Label_Top = 14640, Group_Label_Height = 540;
} // namespace

void Menus_form::Build_Status_Box()
{
    // Made before the labels so that they stack above it. It spans 60 to 1575 and they span 180 to
    // 1455, a margin of 120 on either side.
    Shape1 = Make_Control<Shape>(TamskStretch1, "Shape1");
    Place_Twips(Shape1, 60, 13920, 1515, 1335);
    Shape1->setFillStyle(Shape::FillSolid);
    auto label = [this](const char *name, double top, double height) {
        auto *l = Make_Control<QLabel>(TamskStretch1, name);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(l, 180, top, 1275, height);
        Set_Font_Size(l, 9.75);
        return l;
    };
    Status_label = label("Status_label", 13980, 285);
    Status_label->setText(QStringLiteral("STATUS:"));
    Run_Label = label("Run_Label", Run_Label_Top, Run_Label_Height);
    Group_label = label("Group_label", Group_Label_Top, Group_Label_Height);
    // Group texts and link messages can be wider than the label and must break over its lines.
    Group_label->setWordWrap(true);
}

// Needs the box built already: none of the pointers is tested here.
void Menus_form::Colour_Status_Box()
{
    for (QLabel *l : {Status_label, Run_Label, Group_label})
        Set_BackColor(l, Column_Back);
    Shape1->setFillColor(Selected_Back);
    Shape1->setBorderColor(Entry_Text);
}

QStringList Menus_form::Station_Notes()
{
    // A console card's failure stops the other console with it, and only a
    // new start of the station opens the cards again.
    if (Console_IO_Stopped == 0)
        return {};
    // 1 and 2 name the failed card; any other value except 0 is told as both.
    const QString failed = Console_IO_Stopped == 1   ? QStringLiteral("card 1 failed;")
                           : Console_IO_Stopped == 2 ? QStringLiteral("card 2 failed;")
                                                     : QStringLiteral("both failed;");
    return {QStringLiteral("Consoles off:"), failed, QStringLiteral("restart station")};
}

// With group 2 and host entry 2 the text is "Host for Group 2"; with group 2 and another host
// entry it is "Client in Group 2".
QString Menus_form::Group_Text()
{
    // A number outside 0 to 15 reads slot 0, which keeps the array access in range.
    const int s = This_PC_number >= 0 && This_PC_number <= 15 ? This_PC_number : 0;
    const int g = PC_Group_number[s], h = PC_Group_Hosts[s];
    if (h == g && g > 0)
        return QStringLiteral("Host for Group ") + QString::number(g);
    if (g > 0)
        return QStringLiteral("Client in Group ") + QString::number(g);
    // Reached only without a positive group. It tests the real station number, not the substituted
    // slot, so a station out of range is told as a client here.
    if (This_PC_number == 0)
        return QStringLiteral("Host for Group ") + QString::number(g);
    return QStringLiteral("Client in Group 0");
}

void Menus_form::Timer2_Timer()
{
    // A student whose host has gone quiet or ended the exercise says so here,
    // in place of a run state that no longer moves; no box stops the timers.
    const QString host = Host_Link_Status ? Host_Link_Status() : QString();
    // What stays wrong on the station takes the group's place too.
    const QStringList notes = Station_Notes();
    // One message at a time: the host link comes first, then the console notes, then the group.
    const QString group = !host.isEmpty()   ? host
                          : !notes.isEmpty() ? notes.join(QLatin1Char('\n'))
                                             : Group_Text();
    // -1 alone means running; any other value shows as HALT.
    const QString state = Group_Run_State == -1 ? QStringLiteral("RUN") : QStringLiteral("HALT");
    // The notes' three lines take the run label's place too; the run state
    // then takes the caption's.
    const bool tall = !host.isEmpty() || !notes.isEmpty();
    const QString run = tall ? QString() : state;
    // The run state moves up here only for console notes. While a host message stands, it is shown
    // nowhere.
    const QString caption =
        host.isEmpty() && !notes.isEmpty() ? state : QStringLiteral("STATUS:");
    // The labels are written only on a change, as the timer comes round five times a second.
    if (Group_label->text() != group)
        Group_label->setText(group);
    if (Run_Label->text() != run)
        Run_Label->setText(run);
    if (Status_label->text() != caption)
        Status_label->setText(caption);
    // A rescale puts the labels back where they were designed (a note told
    // at start-up comes before the menu's first one): the label is placed
    // again whenever it does not stand as it should.
    if ((Group_label->y() == Run_Label->y()) != tall)
        Place_Group_Label(tall);
}

// Tall, the group label reaches from the run label's top to its own design bottom; otherwise it
// returns to its design place. The run label is never moved here, so it serves as the fixed
// reference.
void Menus_form::Place_Group_Label(bool tall)
{
    // Placed from the run label as it stands now, at whatever scale.
    const TwipsRect run = Get_Twips(Run_Label);
    const TwipsRect group = Get_Twips(Group_label);
    // At half scale the run label is 142.5 high with its top at 7170, so scale is 0.5. The group
    // label then runs from 7320 to 7590, or from 7170 to 7590 when tall.
    const double scale = run.Height / Run_Label_Height;
    const double top = tall ? run.Top : run.Top + (Group_Label_Top - Run_Label_Top) * scale;
    const double bottom =
        run.Top + (Group_Label_Top + Group_Label_Height - Run_Label_Top) * scale;
    Set_Twips(Group_label, {group.Left, top, group.Width, bottom - top});
    // When tall it lies over the run label, so it must be in front to be seen whole.
    Group_label->raise();
}

// Keeps the records as Record does, but for the first screen alone. A null panel is ignored and
// leaves them unchanged.
void Menus_form::Show_a_Form(QWidget *panel)
{
    if (!panel)
        return;
    Opened_On_Screen2 = false;
    Screen1_Panel_Caption = panel->windowTitle();
    if (Screen2_Panel_Caption == Screen1_Panel_Caption)
        Screen2_Panel_Caption.clear();
    // Shown, or brought in front where it showed under others already.
    Show_In_Front(panel);
    Enable_Timer1(panel, true);
    // Puts the panel against the menu's right edge; its top is left as it was. Do_Action may still
    // move it afterwards.
    Set_Left(panel, Left_Of(this) + Width_Of(this));
}

// The fallback to 2 also avoids dividing by a zero divisor. A host 20000 wide gives 10000.
double Menus_form::Group_Middle() const
{
    const double D = Screen_Divisor > 0 ? Screen_Divisor : 2;
    return Host_Width() / D;
}

// ---------------------------------------------------------------------------

Menus_form *Main_Menu()
{
    return Panel_As<Menus_form>(QStringLiteral("Menus_form"));
}

Menus_form_Second_Screen *Second_Menu()
{
    return Panel_As<Menus_form_Second_Screen>(QStringLiteral("Menus_form_Second_Screen"));
}

// Hands the registry functions that make the windows, so none is built here. The names must match
// those the rest of the code looks up, such as "Menus_form" in Main_Menu and Top_Row.
void Register_Framework_Windows()
{
    Register_Panel(QStringLiteral("Menus_form"), [] { return new Menus_form; });
    Register_Panel(QStringLiteral("Menus_form_Second_Screen"),
                   [] { return new Menus_form_Second_Screen; });
    Register_Panel(QStringLiteral("menus_Bottom"), [] { return new menus_Bottom; });
    Register_Panel(QStringLiteral("Second_Screen_Background"),
                   [] { return new Second_Screen_Background; });
}
