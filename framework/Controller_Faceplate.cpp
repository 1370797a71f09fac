/*
 * Builds a controller's faceplate from a record of constants and keeps it in step with the plant.
 * Loading makes the gauges, keys, lamps and buttons; after that the mouse handlers of the keys
 * only set flags in Held, and the timer tick acts on them. Each tick reads the mode, steps and
 * sends a held value or follows the model's, and refreshes lamps and gauges. A mode button sends
 * its digital input at once, but its lamp changes only when the model reports the new mode. The
 * functions at the end place windows beside the navigation menu of the faceplate's screen.
 */
#include "Controller_Faceplate.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "Hold_To_Repeat_Key.h"
#include "Menus_form.h"
#include "Menus_form_Second_Screen.h"
#include "ModelLibrary.h"
#include "PIDHandOver.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr double Font = 8.25;
constexpr int32_t Heading_Colour = 0x745418; // RGB(24, 84, 116)

// Indexed by Key, as Key_Places is; Build_Face casts its loop counter to Key, so the enum and both
// tables must be reordered together.
const char *const Key_Names[4] = {"INC_label", "DEC_label", "INC_SP_label", "DEC_SP_label"};
// The mode tables are indexed from 0 while the model numbers its modes from 1: entry 0 (MAN) is
// mode 1, entry 3 (VLV) is mode 4.
const char *const Mode_Names[4] = {"MAN_cmd", "AUTO_cmd", "SP_cmd", "VLV_cmd"};
const char *const Lamp_Names[4] = {"MAN_label", "AUTO_label", "SP_label", "VLV_label"};
const char *const Mode_Captions[4] = {"MAN", "AUTO", "SP", "VLV"};
const char *const Lamp_Captions[4] = {"MAN  ", "AUTO", "SP", "VLV"};
// The lamps' design colours: SP lit until the model reports a mode.
constexpr int32_t Lamp_Design[4] = {Controller_Faceplate::Lamp_Off, Controller_Faceplate::Lamp_Off,
                                    Controller_Faceplate::Lamp_On, Controller_Faceplate::Lamp_Off};

struct Key_Place {
    double left, top;
    int direction;
};
constexpr Key_Place Key_Places[4] = {
    {2160, 3000, Hold_To_Repeat_Key::Up},   // INC_label
    {1560, 3000, Hold_To_Repeat_Key::Down}, // DEC_label
    {360, 960, Hold_To_Repeat_Key::Up},     // INC_SP_label
    {360, 1440, Hold_To_Repeat_Key::Down},  // DEC_SP_label
};

float Real(int index)
{
    // An index outside 0 to 899 reads as 0 instead of reaching past the array, so a gauge with
    // such an index shows 0.
    return index >= 0 && index <= 899 ? STEAM_reals[index] : 0.0f;
}

int16_t Mode_Of(int index)
{
    // Slot 0 and anything above 100 give mode 0, which is no mode: neither key pair ramps and the
    // lamps keep their colours.
    return index >= 1 && index <= 100 ? STEAM_integers[index] : 0;
}

// One step of a held pair: up wins; the value stays inside the 16-bit range
// (it does not wrap) and is sent on every tick the key is held. Unheld, the
// value follows the model's, held to the range before rounding.
void Step_Or_Follow(bool up, bool down, int16_t &local, int16_t variable, int index)
{
    if (up) {
        if (local < INT16_MAX)
            ++local;
        Send_Controller_Var(variable, local);
    } else if (down) {
        if (local > INT16_MIN)
            --local;
        Send_Controller_Var(variable, local);
    } else {
        // Following while unheld makes the next press start from the plant's own value: with the
        // model at 62.4 local becomes 62, and the first tick with the up key held sends 63, the
        // next 64.
        local = CInt(Real(index));
    }
}

// Modes 1 and 3 ramp the output, 2 and 4 the set point. No mode does both, so at most one pair of
// keys acts on a tick.
bool Ramps_Output(int16_t mode) { return mode == 1 || mode == 3; }
bool Ramps_Set_Point(int16_t mode) { return mode == 2 || mode == 4; }

} // namespace

// Used by Build_Face when a record brings no layout of its own. The values are matched to the
// struct's fields by position, so a field added or moved there shifts these.
const Faceplate_Layout Template_Layout{120,  1200, 2625, 120,  3000, 1560, 3000,
                                       1680, 3480, 1260, 3720, 1035, 3075, 4155,
                                       3015, 4095, 4200, 240,  2895, 555,  15.75};

Controller_Faceplate::Controller_Faceplate(const Faceplate_Constants &constants, QWidget *parent)
    : Panel_Window(QString::fromLatin1(constants.name), QString::fromLatin1(constants.caption),
                   Refresh_Interval, constants.width, constants.height, parent)
    , m_c(constants)
    , m_has_record(true)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

Controller_Faceplate::Controller_Faceplate(const QString &name, const QString &caption,
                                           int interval, double designWidth,
                                           double designHeight, QWidget *parent)
    : Panel_Window(name, caption, interval, designWidth, designHeight, parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void Controller_Faceplate::Place_Window()
{
    // The position is read back first, so the window returns to its design size without leaving
    // the place where it stands.
    const TwipsRect now = Get_Twips(this);
    Place_Twips(this, now.Left, now.Top, Design_Width(), Design_Height());
}

// ---------------------------------------------------------------------------
// Form_Load

void Controller_Faceplate::Form_Load()
{
    // The face is built from the record's titles, options and layout, so a window constructed
    // without a record gets none of it here.
    if (m_has_record)
        Build_Face();
}

EdgeGaugectl *Controller_Faceplate::Add_Edge_Gauge(int i, double left, double top, double width,
                                                   double height)
{
    // i counts from 0 and the control names from 1: i = 0 makes EdgeGaugectl1, and any other i is
    // stored as EdgeGaugectl2.
    auto *g = Make_Control<EdgeGaugectl>(TamskStretch1,
                                         QStringLiteral("EdgeGaugectl%1").arg(i + 1));
    Place_Twips(g, left, top, width, height);
    g->setFont(QFont(QStringLiteral("Arial")));
    Set_Font_Size(g, 7.5);
    // Six labelled marks top down with four divisions between them; no
    // scale text.
    static const char *const marks[6] = {"100", "80", "60", "40", "20", " 0"};
    for (int m = 1; m <= 6; ++m)
        g->setScale_Mark(m, QString::fromLatin1(marks[m - 1]));
    g->setMinor_Divisions(4);
    g->setTitle(QString());
    (i == 0 ? EdgeGaugectl1 : EdgeGaugectl2) = g;
    return g;
}

Hold_To_Repeat_Key *Controller_Faceplate::Add_Key(Key key, int direction, double left,
                                                  double top, double width, double height)
{
    auto *k = Make_Control<Hold_To_Repeat_Key>(TamskStretch1, QString::fromLatin1(Key_Names[key]));
    k->setDirection(direction);
    Place_Twips(k, left, top, width, height);
    Keys[key] = k;
    return k;
}

void Controller_Faceplate::Add_Frame(const QString &title, double titleTop, double faceWidth,
                                     double faceHeight, double frameWidth, double frameHeight,
                                     bool withFace)
{
    QWidget *c = TamskStretch1;
    // Made before the frame and the title so that it lies behind them, as Qt stacks later siblings
    // on top. Without it Big_Label is not set here; Show_Highlight returns early under the same
    // option and does not touch it.
    if (withFace) {
        Big_Label = Make_Control<QLabel>(c, QStringLiteral("Big_Label"));
        Place_Twips(Big_Label, 0, 0, faceWidth, faceHeight);
        Set_BackColor(Big_Label, Highlight);
    }
    Shape1 = Make_Control<Shape>(c, QStringLiteral("Shape1"));
    Shape1->setBorderWidth(3);
    Place_Twips(Shape1, 60, 60, frameWidth, frameHeight);
    Label19 = Drawing_Label(c, QStringLiteral("Label19"), -1, title, 180, titleTop, 855, 735,
                            9.75, true, Qt::AlignLeft | Qt::AlignTop);
    Label19->setWordWrap(true);
}

void Controller_Faceplate::Build_Face()
{
    QWidget *c = TamskStretch1;
    const Faceplate_Layout &L = m_c.layout ? *m_c.layout : Template_Layout;
    Add_Frame(QString::fromLatin1(m_c.title), L.title_top, L.face_width, L.face_height,
              L.frame_width, L.frame_height, !(m_c.options & Never_Highlighted));

    // The second gauge starts 840 twips after the first, 15 less than the width of 855, so their
    // edges overlap by 15 twips.
    for (int i = 0; i < 2; ++i)
        Add_Edge_Gauge(i, L.gauge_left + 840 * i, 240, 855, L.gauge_height);

    for (int k = 0; k < 4; ++k) {
        const bool output = k == Output_Up || k == Output_Down;
        // The output pair moves with the layout, the up key 600 twips right of the down key; the
        // set point pair has fixed places from the table.
        const double left = output ? L.key_left + (k == Output_Up ? 600 : 0) : Key_Places[k].left;
        auto *key = Add_Key(Key(k), Key_Places[k].direction, left,
                            output ? L.key_top : Key_Places[k].top);
        // k is captured by value, since the handlers run long after the loop variable is gone.
        connect(key, &Hold_To_Repeat_Key::MouseDown, this, [this, k] { Key_MouseDown(Key(k)); });
        connect(key, &Hold_To_Repeat_Key::MouseUp, this, [this, k] { Key_MouseUp(Key(k)); });
    }
    QLabel *label2 = Drawing_Label(c, QStringLiteral("Label2"), -1, QStringLiteral("Set Point"),
                                   240, 1920, 735, 375, Font, false, Qt::AlignCenter);
    Drawing_Label(c, QStringLiteral("Label1"), -1, QStringLiteral("Manual"), L.label1_left,
                  L.label1_top, 855, 255, Font, false, Qt::AlignCenter);

    // The lamp labels lie under their buttons and are never seen; the tick
    // gives their colours to the buttons.
    auto mode_left = [&L](int m) { return L.mode_left + (m % 2) * 540; };
    // The modes fill a grid of two columns and two rows: m = 3 (VLV) gives column 1, row 1, so 540
    // twips right of and 360 below MAN.
    auto mode_top = [&L](int m) { return L.mode_top + (m / 2) * 360; };
    for (int m = 0; m < 4; ++m) {
        QLabel *lamp = Drawing_Label(c, QString::fromLatin1(Lamp_Names[m]), -1,
                                     QString::fromLatin1(Lamp_Captions[m]), mode_left(m),
                                     mode_top(m), 555, 375, Font);
        // Sets only the starting colour of the SP lamp; the first tick that reads a mode from 1 to
        // 4 recolours all four.
        const bool dark = m == 2 && (m_c.options & SP_Lamp_Dark);
        Set_BackColor(lamp, dark ? Lamp_Off : Lamp_Design[m]);
        lamp->setVisible(false);
        Mode_label[m] = lamp;
    }
    // Made after the lamp labels and at the same places, so the buttons lie over them. The click
    // passes m + 1, the model's mode number.
    for (int m = 0; m < 4; ++m) {
        auto *b = Make_Control<QPushButton>(c, QString::fromLatin1(Mode_Names[m]));
        b->setText(QString::fromLatin1(Mode_Captions[m]));
        b->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(b, mode_left(m), mode_top(m), 555, 375);
        Set_Font_Size(b, Font);
        Set_BackColor(b, Lamp_Off);
        connect(b, &QPushButton::clicked, this, [this, m] { Mode_cmd_Click(m + 1); });
        Mode_cmd[m] = b;
    }

    auto button = [&](const char *name, const char *caption, double l, double t, double w) {
        auto *b = Make_Control<QPushButton>(c, QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(b, l, t, w, 315);
        Set_Font_Size(b, Font);
        return b;
    };
    Command3 = button("Command3", "PID Settings", L.command3_left, L.command3_top,
                      L.command3_width);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Exit_cmd = button("Exit_cmd", "Exit", 2340, 3720, 675);
    Exit_cmd->setVisible(false);
    connect(Exit_cmd, &QPushButton::clicked, this, [this] { Exit_cmd_Click(); });

    if (m_c.heading) {
        QLabel *h = Drawing_Label(c, QStringLiteral("Label12"), -1,
                                  QString::fromLatin1(m_c.heading), L.heading_left,
                                  L.heading_top, L.heading_width, L.heading_height,
                                  L.heading_points, true, Qt::AlignCenter);
        Set_ForeColor(h, Heading_Colour);
    }

    QList<QWidget *> hidden;
    if (Two_Modes())
        hidden << Mode_cmd[2] << Mode_cmd[3];
    // A controller with two modes loses the SP and VLV buttons as well as the set point keys and
    // their caption; the option alone hides just the keys and caption. The controls are still
    // made, so the pointers to them stay valid.
    if (Two_Modes() || (m_c.options & Set_Point_Keys_Hidden))
        hidden << Keys[Set_Point_Up] << Keys[Set_Point_Down] << label2;
    for (QWidget *w : hidden)
        w->setVisible(false);

    // The focus sink, on the window itself beneath the container.
    dummybox = Make_Control<QLineEdit>(this, QStringLiteral("dummybox"));
    Place_Twips(dummybox, 2280, 1440, 435, 285);
    // Lowered, not hidden: Qt does not give the focus to a hidden widget until it is shown, so the
    // tick's setFocus would have no effect.
    dummybox->lower();
}

// ---------------------------------------------------------------------------
// Handlers

void Controller_Faceplate::Mode_cmd_Click(int mode)
{
    // The input is sent at once, while the focus is moved off the clicked button by the next tick,
    // which reads and clears Refocus_Request.
    Mode_label_Click(mode);
    Refocus_Request = true;
}

void Controller_Faceplate::Mode_label_Click(int mode)
{
    if (mode < 1 || mode > 4)
        return;
    // An entry of 0 means that this controller has no input for the mode, and the click sends
    // nothing.
    const int16_t input = m_c.mode_inputs[mode - 1];
    if (input != 0)
        Send_PC_Digital_Input(input);
}

void Controller_Faceplate::Key_MouseDown(Key key)
{
    const int16_t mode = Mode_Of(m_c.mode_index);
    const bool output = key == Output_Up || key == Output_Down;
    // A press counts only if the current mode ramps that pair; otherwise the key neither sinks nor
    // sets its flag. Nothing is sent from here, as the stepping is done by set_controller on the
    // tick.
    if (output ? !Ramps_Output(mode) : !Ramps_Set_Point(mode))
        return;
    Held[key] = true;
    if (Keys[key])
        Keys[key]->setBorderStyle(Hold_To_Repeat_Key::Border_None);
}

void Controller_Faceplate::Key_MouseUp(Key key)
{
    // No test of the mode here: the mode may have changed since the press, and the flag must still
    // be cleared or the value would go on ramping when the mode came back.
    Held[key] = false;
    if (Keys[key])
        Keys[key]->setBorderStyle(Hold_To_Repeat_Key::Fixed_Single);
}

void Controller_Faceplate::Command3_Click()
{
    Open_PID_Constants(m_c.pid_controller);
}

void Controller_Faceplate::Open_PID_Constants(int16_t n)
{
    // The three hand-over values together, from the controllers' table.
    Select_PID_Controller(n);
    // The station's own library, not the command path: this call never
    // leaves the station.
    int16_t constant = 0;
    float value = 0.0f;
    // Read after Select_PID_Controller, so the order of the two matters. The values are copied to
    // locals because the call takes their addresses.
    int16_t controller = PID_Controller_Number;
    Model().set_CONTROLLER_PID_constants(&constant, &value, &controller);

    Open_Beside_Menu_Of_Screen(this, QStringLiteral("PID_constants"));
}

void Controller_Faceplate::Exit_cmd_Click()
{
    if (Exit_cmd)
        Exit_cmd->setVisible(false);
    Unload_Window(this);
}

// ---------------------------------------------------------------------------
// The tick

void Controller_Faceplate::Timer1_Timer()
{
    // The rest of the tick reads m_c and controls that Build_Face makes, so it must not run
    // without a record.
    if (!m_has_record)
        return;
    if (Refocus_Request) {
        Refocus_Request = false;
        if (dummybox)
            dummybox->setFocus();
    }
    Show_Highlight();
    // Must come before Copy_Lamps, which takes the buttons' colours from these labels; the other
    // way round the buttons would lag a tick behind.
    Show_Mode_Lamps(Mode_Of(m_c.mode_index));
    set_controller(m_c.mode_index, m_c.output_variable, m_c.set_point_variable,
                   m_c.output_index, m_c.set_point_index, m_c.gauge_index);
    // The right gauge shows the real next after the left gauge's: with gauge_index 40 the left
    // reads slot 40 and the right slot 41, the latter unrounded.
    EdgeGaugectl2->setValue(Real(m_c.gauge_index + 1));
    Copy_Lamps();
}

void Controller_Faceplate::Show_Highlight()
{
    if (m_c.options & Never_Highlighted)
        return;
    // Opened_Controller_Code is shared by all faceplates and set by Open_Panel_From_Faceplate, so
    // opening another controller's panel puts this highlight out on its next tick, unless both
    // have the same code.
    const bool lit = Opened_Controller_Code == m_c.highlight_code;
    // Opaque on every tick, changed or not.
    Set_BackColor(Big_Label, lit ? Highlight : Background_Colour);
    Shape1->setBorderColor(lit ? Highlight : 0);
}

void Controller_Faceplate::Show_Mode_Lamps(int16_t mode)
{
    // A mode outside 1 to 4 leaves the last lamp lit instead of putting all of them out.
    if (mode < 1 || mode > 4)
        return;
    for (int m = 0; m < 4; ++m)
        Set_BackColor(Mode_label[m], m + 1 == mode ? Lamp_On : Lamp_Off);
}

void Controller_Faceplate::Copy_Lamps()
{
    // With two modes only MAN and AUTO are copied, since the SP and VLV buttons are hidden.
    const int shown = Two_Modes() ? 2 : 4;
    for (int m = 0; m < shown; ++m)
        Set_BackColor(Mode_cmd[m], Get_BackColor(Mode_label[m]));
}

void Controller_Faceplate::set_controller(int16_t mode_index, int16_t output_variable,
                                          int16_t set_point_variable, int16_t output_index,
                                          int16_t set_point_index, int16_t gauge_index)
{
    // The mode is read on every tick, so a key still held when the mode stops ramping its pair
    // sends nothing more. The pair that does not ramp keeps its local value untouched until its
    // mode returns.
    const int16_t mode = Mode_Of(mode_index);
    if (Ramps_Output(mode))
        Step_Or_Follow(Held[Output_Up], Held[Output_Down], Local_Output, output_variable,
                       output_index);
    if (Ramps_Set_Point(mode))
        Step_Or_Follow(Held[Set_Point_Up], Held[Set_Point_Down], Local_Set_Point,
                       set_point_variable, set_point_index);
    // The left gauge shows the value as "##0" writes it.
    EdgeGaugectl1->setValue(float(Val(Format(Real(gauge_index), QStringLiteral("##0")))));
}

// ---------------------------------------------------------------------------
// Placing beside the menus

Navigation_Menu *Menu_Of_Screen(const QWidget *w)
{
    Navigation_Menu *second = Second_Menu();
    // A window standing exactly at the second menu's left edge already belongs to the second
    // screen. A null window, or no second menu, gives the main menu.
    if (w && second && Left_Of(w) >= Left_Of(second))
        return second;
    return Main_Menu();
}

void Beside_Menu_Of_Screen(const QWidget *w, QWidget *target)
{
    // Only the left edge is set: a menu at 0 that is 3000 twips wide puts the target at 3000, its
    // top unchanged. Without a menu the target stays where it is.
    if (const QWidget *menu = Menu_Of_Screen(w))
        Set_Left(target, Left_Of(menu) + Width_Of(menu));
}

QWidget *Open_Beside_Menu_Of_Screen(const QWidget *w, const QString &name)
{
    QWidget *target = Load_Panel(name);
    if (!target)
        return nullptr;
    // Placed before it is shown, so that it does not appear elsewhere first and then jump. Null is
    // returned when no panel could be loaded.
    Beside_Menu_Of_Screen(w, target);
    Show_And_Start(target);
    return target;
}

void Open_Panel_From_Faceplate(const QWidget *faceplate, const QString &panel, int16_t code)
{
    // Where the faceplate stood, before Hide_All_Panels hides it.
    Navigation_Menu *menu = Menu_Of_Screen(faceplate);
    Hide_All_Panels();
    // Set before the load, and kept even if the load fails; by then the other panels are already
    // hidden.
    Opened_Controller_Code = code;
    QWidget *target = Load_Panel(panel);
    if (!target || !menu)
        return;
    // Beside the menu, recorded for its screen, Timer1 on.
    menu->Show_a_Form(target);
    const QWidget *first = Main_Menu();
    // Comes after Show_a_Form so that this top edge is the one that holds. The main menu's top is
    // used whichever screen the panel opens on: with the bar shown, a menu at 0 and a bar 900 high
    // give 900; without the bar it is 0.
    Set_Top(target, Instructor_Menu_Shown && first ? Top_Of(first) + Instructor_Menu_Height : 0);
}
