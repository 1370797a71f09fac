#include "Mimic_Panel.h"

#include "Window_Frame.h"
#include "Window_State.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "FormLayouts.h"
#include "Menus_form.h"
#include "Menus_form_Second_Screen.h"
#include "MessageBox.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "StationState.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Value_Box.h"

#include "Command_Button.h"
#include "Companion_Window.h"
#include "Controller_Faceplate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

Panel_Window::Panel_Window(const QString &name, const QString &caption, int interval,
                           double designWidth, double designHeight, QWidget *parent)
    : QWidget(parent)
    , m_designW(designWidth)
    , m_designH(designHeight)
{
    setObjectName(name);
    setWindowTitle(caption);

    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    Place_Twips(TamskStretch1, 0, 0, designWidth, designHeight);
    // The colour the load gives it, while it holds no control yet: given
    // later, to a container of hundreds of controls, it reaches every one.
    TamskStretch1->setBackColour(Background_Colour);

    Timer1 = new Timer(this);
    Register_Control(Timer1, "Timer1");
    Timer1->setInterval(interval);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::fired, this, [this] { Timer1_Timer(); });
}

void Panel_Window::Load()
{
    if (m_loaded)
        return;
    // A failing step is skipped and the next one runs: nothing here throws.
    Form_Load();
    Index_Controls(this);
    resize(TamskStretch1->size());
    m_slot = Layout_Slot_Of(objectName());
    if (m_slot >= 0)
        Record_Form_Layout(this, m_slot);
    m_loaded = true;
    Place_Window();
    Colour_Controls();
    QString caption = Caption();
    Panel_Load_Hook(caption);
}

void Panel_Window::Place_Window() {}

void Panel_Window::Colour_Controls()
{
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
}

void Panel_Window::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (!m_loaded)
        return;
    if (m_slot >= 0) {
        Standard_Rescale(this, m_slot);
        return;
    }
    // No layout slot: the container fills the window and scales its controls.
    TamskStretch1->setGeometry(rect());
}

// ---------------------------------------------------------------------------

Mimic_Panel::Mimic_Panel(const QString &name, const QString &caption, int interval,
                         double designWidth, double designHeight, QWidget *parent)
    : Panel_Window(name, caption, interval, designWidth, designHeight, parent)
{
    // A plant panel is a window without border or title bar, as the
    // faceplates and the menus are: only navigation shows and hides it, and
    // no window manager's button can leave it minimised or maximised.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

double Mimic_Panel::Panel_Top()
{
    QWidget *menu = Panel("Menus_form");
    const double top = menu ? Top_Of(menu) : 0;
    return top + (Instructor_Menu_Shown ? Instructor_Menu_Height : 0);
}

double Mimic_Panel::Room_Below_Panel_Top(const QWidget *w)
{
    const QRect area = Available_Area(w);
    if (area.isEmpty())
        return 0;
    return std::max(0.0, (area.bottom() + 1) * Twips_Per_Pixel_Y() - Panel_Top());
}

double Mimic_Panel::Panel_Left()
{
    QWidget *menu = Panel("Menus_form");
    return menu ? Left_Of(menu) + Width_Of(menu) : 0;
}

void Mimic_Panel::Place_Window()
{
    // The first screen is the left half of a spanned two-screen desktop.
    const double screenW = Screen_Width_Twips() / (Is_Set(Dual_Screen) ? 2 : 1);
    const double left = Panel_Left(), top = Panel_Top();
    const double freeW = std::max(screenW - left, Design_Width() / 4);
    // The room below the bar that the window manager leaves (its task bar
    // takes the bottom of the screen).
    const double room = Room_Below_Panel_Top(this);
    const double freeH =
        std::max(room > 0 ? room : Screen_Height_Twips() - top, Design_Height() / 4);
    double w = freeW, h = freeW * Design_Height() / Design_Width();
    if (h > freeH) {
        h = freeH;
        w = h * Design_Width() / Design_Height();
    }
    Place_Twips(this, left, top, w, h);
}

void Mimic_Panel::Fit_Above_Bottom_Strip()
{
    if (Instructor_Menu_Width <= 0)
        return;
    QWidget *menu = Panel("Menus_form");
    QWidget *strip = Panel("menus_Bottom");
    double h = Height_Of(menu) - Height_Of(strip);
    if (Instructor_Menu_Shown)
        h -= Instructor_Menu_Height;
    if (h <= 0)
        return;
    Place_Twips(this, Left_Of(this), Panel_Top(), Instructor_Menu_Width, h);
}

void Mimic_Panel::showEvent(QShowEvent *e)
{
    if (Timer1_From_First_Show)
        Timer1->setEnabled(true);
    Set_Top(this, Panel_Top());
    Panel_Window::showEvent(e);
}

// ---------------------------------------------------------------------------
// The pattern of a plant panel: gates, standard handlers, building helpers.

bool Gate_Open(Operator_Gate gate)
{
    switch (gate) {
    case Operator_Gate::Anyone:
        return true;
    case Operator_Gate::Operator:
        return Is_Set(Instructor_PC) || Is_Set(Part_Task_Trainer);
    case Operator_Gate::Trainer:
        return Is_Set(Part_Task_Trainer);
    }
    return false;
}

QLabel *Drawing_Label(QWidget *parent, const QString &name, int index, const QString &text,
                      double left, double top, double width, double height, double points,
                      bool bold, Qt::Alignment align)
{
    auto *label = Make_Control<QLabel>(parent, name, index);
    label->setText(text);
    label->setAlignment(align);
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    if (points > 0)
        f.setPointSizeF(points); // one font change, not two
    label->setFont(f);
    Place_Twips(label, left, top, width, height);
    Set_Font_Size(label, points);
    return label;
}

Shape *Drawing_Shape(QWidget *parent, const QString &name, int index, int kind, int32_t fill,
                     double left, double top, double width, double height)
{
    auto *s = Make_Control<Shape>(parent, name, index);
    s->setShapeKind(kind);
    s->setFillStyle(Shape::FillSolid);
    s->setFillColor(fill);
    s->setBorderColor(0);
    s->setBorderWidth(1);
    Place_Twips(s, left, top, width, height);
    return s;
}

void Drawing_Pipe(QWidget *parent, const QString &name, int &index, int32_t colour, int pixels,
                  std::initializer_list<double> points)
{
    const double *p = points.begin();
    for (size_t i = 0; i + 3 < points.size(); i += 2) {
        auto *leg = Make_Control<Line>(parent, name, index++);
        leg->setBorderColor(colour);
        leg->setBorderWidth(pixels);
        leg->setEnds(p[i], p[i + 1], p[i + 2], p[i + 3]);
    }
}

TamskValveV1_2 *Drawing_Valve(QWidget *parent, int index, double x, double y, bool vertical,
                              int type)
{
    return Drawing_Valve(parent, QStringLiteral("valve"), index, x, y, vertical, type);
}

TamskValveV1_2 *Drawing_Valve(QWidget *parent, const QString &name, int index, double x, double y,
                              bool vertical, int type)
{
    auto *v = Make_Control<TamskValveV1_2>(parent, name, index);
    v->setValveType(type);
    v->setVertical(vertical);
    if (type == TamskValveV1_2::Relief || type == TamskValveV1_2::Control) {
        // The body fills the lower 60 % of the symbol, its middle on the pipe.
        Place_Twips(v, x - 220, y - 0.7 * 560, 440, 560);
    } else {
        const double w = vertical ? 300 : 360, h = vertical ? 360 : 300;
        Place_Twips(v, x - w / 2, y - h / 2, w, h);
    }
    return v;
}

void Show_Popup_In_Place(const QString &name)
{
    Register_Popup_Controls();
    Show_In_Front(Load_Panel(name));
}

bool Control_PC_Allowed()
{
    Check_Control_PC();
    if (Control_PC_Number == This_PC_number)
        return Is_Set(Control_PC_OK);
    Control_PC_OK = 0;
    const QString text =
        Control_PC_Number < 0
            ? QStringLiteral("There is NO PC in CONTROL")
            : QStringLiteral("This PC is NOT the CONTROL PC. The CONTOL PC is PC ")
                  + Format(Control_PC_Number, QStringLiteral("#00"));
    MsgBox(text, MsgButtons::OKCancel, MsgIcon::None, QStringLiteral("Information"));
    return false;
}

void Mimic_Panel::Make_dummybox()
{
    // A child of the window, not of the container: it sits below the design
    // area, out of sight, yet stays visible and enabled to take the focus.
    dummybox = Make_Control<QLineEdit>(this, "dummybox");
    Place_Twips(dummybox, 0, Design_Height() + 120, 600, 285);
}

void Mimic_Panel::Refocus()
{
    if (!Refocus_Pending)
        return;
    Refocus_Pending = false;
    if (dummybox)
        dummybox->setFocus();
}

QPushButton *Mimic_Panel::Add_Button(const QString &name, int index, const QString &caption,
                                     double left, double top, double width, double height)
{
    auto *b = Make_Control<Command_Button>(TamskStretch1, name, index);
    b->setText(caption);
    Place_Twips(b, left, top, width, height);
    return b;
}

QPushButton *Mimic_Panel::Add_Pump_Button(Pump_Button button, int index, const QString &caption,
                                          double left, double top, double width, double height)
{
    static const QMap<Pump_Button, QString> names = {
        {Pump_Button::ON, QStringLiteral("ONpump")},
        {Pump_Button::OFF, QStringLiteral("OFFpump")},
        {Pump_Button::SBY, QStringLiteral("sbyPUMP")},
    };
    QPushButton *b = Add_Button(names.value(button), index, caption, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this, button, index] {
        Pump_Button_Click(button, index);
    });
    return b;
}

Value_Box *Mimic_Panel::Add_Value_Box(const QString &name, int index, double left, double top,
                                      double width, double height)
{
    auto *box = Make_Control<Value_Box>(TamskStretch1, name, index);
    Place_Twips(box, left, top, width, height);
    return box;
}

void Mimic_Panel::Operator_Only(QWidget *item, Operator_Gate gate)
{
    if (item)
        item->setVisible(Gate_Open(gate));
}

void Mimic_Panel::LNG_Item(QWidget *item)
{
    if (item)
        item->setVisible(Is_Set(LNG_Enabled));
}

int16_t Mimic_Panel::Pump_Button_Input(Pump_Button button, int index) const
{
    const int16_t n = Pump_Numbers.value(index, 0);
    if (n < 1 || n > 51)
        return 0;
    return Pump_DI_Table(int(button), n);
}

void Mimic_Panel::Pump_Button_Click(Pump_Button button, int index)
{
    Refocus_Pending = true;
    if (!Control_PC_Allowed() || !Gate_Open(Pump_Buttons_Gate))
        return;
    const int16_t input = Pump_Button_Input(button, index);
    if (input != 0)
        Send_PC_Digital_Input(input);
}

void Mimic_Panel::Push_Button_Click(int16_t input, Operator_Gate gate)
{
    Refocus_Pending = true;
    if (!Control_PC_Allowed() || !Gate_Open(gate))
        return;
    Send_PC_Digital_Input(input);
}

void Mimic_Panel::Pump_Symbol_Click(int16_t pump, int16_t pump2, bool sby, bool sby2,
                                    Popup_Place place)
{
    // The open pop-up goes first; its unload resets the hand-over.
    Unload_Panel(QStringLiteral("Pump_Control"));
    Unload_Panel(QStringLiteral("Pump_Control_Throttle"));
    Popup_Pump = pump;
    Popup_Pump_2 = pump2;
    Popup_Pump_SBY = VB_Flag(sby);
    Popup_Pump_2_SBY = VB_Flag(sby2);
    if (place == Popup_Place::At_Panel) {
        Open_Pump_Control(this);
        return;
    }
    Show_Popup_In_Place(QStringLiteral("Pump_Control"));
}

void Mimic_Panel::Throttle_Pump_Symbol_Click()
{
    Unload_Panel(QStringLiteral("Pump_Control"));
    Unload_Panel(QStringLiteral("Pump_Control_Throttle"));
    Open_Pump_Control_Throttle(this);
}

void Mimic_Panel::Valve_Symbol_Click(int16_t valve, Operator_Gate gate, Popup_Place place)
{
    if (!Control_PC_Allowed() || !Gate_Open(gate))
        return;
    Select_Valve(valve);
    if (place == Popup_Place::At_Panel) {
        Open_Valve_Control(this);
        return;
    }
    Show_Popup_In_Place(QStringLiteral("Valve_Control"));
}

void Mimic_Panel::LNG_Valve_Click(int16_t n)
{
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    LNG_Valve_Selected = VB_True;
    Selected_Valve = n;
    Open_Valve_Control(this);
}

void Mimic_Panel::Relief_Valve_Click(Operator_Gate gate)
{
    if (!Control_PC_Allowed() || !Gate_Open(gate))
        return;
    Popup_Caller_Left = CLng(Left_Of(this));
    Open_Valve_Control_P_Relief(this);
}

void Mimic_Panel::Regulator_Click(int16_t channel, int16_t realIndex, int16_t n,
                                  Operator_Gate gate)
{
    if (!Control_PC_Allowed() || !Gate_Open(gate))
        return;
    Unload_Panel(QStringLiteral("Valve_Control"));
    Unload_Panel(QStringLiteral("Valve_Control_POTS"));
    Pot_Channel = channel;
    Pot_Real_Index = realIndex;
    Open_Valve_Control_POTS(this, n);
}

void Mimic_Panel::Navigate(const QString &target, Navigation how)
{
    QWidget *t = Load_Panel(target);
    if (!t)
        return;
    switch (how) {
    case Navigation::Through_Menu: {
        Navigation_Menu *menu = Main_Menu();
        if (Opened_On_Screen2 && Second_Menu())
            menu = Second_Menu();
        if (menu)
            menu->Show_a_Form(t);
        return;
    }
    case Navigation::Overlay:
        // Shown again, a target already open under other windows comes to
        // the front, as a Show does.
        Show_In_Front(t);
        return;
    case Navigation::Switch:
    case Navigation::Beside: {
        const double left = Left_Of(this);
        // A window left maximised shows normal before it is placed.
        Show_Normal(t);
        if (how == Navigation::Switch)
            Hide_All_Panels();
        // A tool window keeps this left edge where it stands clear there.
        if (qobject_cast<Companion_Window *>(t))
            Place_Tool_Window(t, left);
        else
            Set_Left(t, left);
        // Shown, or brought in front where it stands under the panels
        // chosen after it.
        Show_In_Front(t);
        Enable_Timer1(t, true);
        return;
    }
    }
}

void Mimic_Panel::Form_Resize()
{
    const int16_t slot = Layout_Slot_Of(objectName());
    if (slot < 0) {
        Set_Top(this, Panel_Top());
        return;
    }
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    Set_Left(this, Width_Of(menu));
    Set_Top(this, Panel_Top());
    // While the slot is not recorded (or no host window stands) the height
    // stays as it is.
    const Form_Layout &L = Form_Layouts[slot];
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    if (L.Recorded && L.Width > 0 && host) {
        double h = (Inner_Width_Twips(host) - Width_Of(menu)) * L.Height / L.Width;
        if (const double room = Room_Below_Panel_Top(this); room > 0)
            h = std::min(h, room);
        if (h > 0)
            Resize_Window_Twips(this, Width_Of(this), h);
    }
    Standard_Rescale(this, slot);
}

void Mimic_Panel::resizeEvent(QResizeEvent *e)
{
    // dummybox stays beneath the window's area, out of sight, at any size.
    if (dummybox)
        dummybox->move(0, height() + 8);
    if (!Is_Loaded() || m_resizing) {
        Panel_Window::resizeEvent(e);
        return;
    }
    m_resizing = true;
    const int16_t slot = Layout_Slot_Of(objectName());
    if (slot < 0)
        Panel_Window::resizeEvent(e); // the container follows the window
    Form_Resize();
    // The rescale of a layout slot places dummybox from its record; it goes
    // beneath the window again.
    if (dummybox)
        dummybox->move(0, height() + 8);
    m_resizing = false;
}
