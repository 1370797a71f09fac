/*
 * Opens, loads, places and closes the small operator windows, and supplies the base window and
 * widgets they share. An opener has the registry build and load the window by name, then moves it
 * into place and raises it. Popup_Window::Load builds the controls, colours them, closes the other
 * pop-ups, runs the window's own load steps and starts its timer last. The selection travels in
 * global variables that closing a pop-up may clear, so Handover saves them before an unload and
 * puts back those the new window is driven by.
 */
#include "PopupControls.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "CommandSender.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "Pump_Control.h"
#include "Pump_Control_Throttle.h"
#include "VB.h"
#include "VRXmodule.h"
#include "Valve_Control.h"
#include "Valve_Control_POTS.h"
#include "Valve_Control_P_Relief.h"
#include "Valve_Control_Throttling.h"
#include "Window_State.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

const QString Valve_Control_Name = QStringLiteral("Valve_Control");
const QString POTS_Name = QStringLiteral("Valve_Control_POTS");
const QString Pump_Control_Name = QStringLiteral("Pump_Control");
const QString Throttle_Name = QStringLiteral("Pump_Control_Throttle");
const QString P_Relief_Name = QStringLiteral("Valve_Control_P_Relief");
const QString Throttling_Name = QStringLiteral("Valve_Control_Throttling");

// The selection a pop-up was opened with. Closing a pop-up clears the
// variables it was driven by; when the pop-up being loaded is driven by the
// same ones (a valve pop-up closing the other valve pop-up, the pump pop-up
// closing the throttle pop-up), they are put back, or the new pop-up would
// drive nothing.
struct Handover {
    // The initialisers read the globals when a Handover is constructed, so declaring one is the
    // act of saving; it has to stand before the first unload.
    int16_t valve = Selected_Valve;
    int16_t lngValve = LNG_Valve_Selected;
    int16_t pump = Popup_Pump;
    int16_t pump2 = Popup_Pump_2;
    int16_t selectedPump = Selected_Pump;

    // Puts back one group, chosen by the window that is loading: the valve variables for either
    // valve pop-up, the pump variables for the pump pop-up. For another name nothing is restored.
    void Restore_For(const QString &self) const
    {
        if (self == Valve_Control_Name || self == POTS_Name) {
            Selected_Valve = valve;
            LNG_Valve_Selected = lngValve;
        } else if (self == Pump_Control_Name) {
            Popup_Pump = pump;
            Popup_Pump_2 = pump2;
            Selected_Pump = selectedPump;
        }
    }
};

QWidget *Load_Popup(const QString &name)
{
    Register_Popup_Controls();
    return Load_Panel(name);
}

void Show_At(QWidget *w, double left)
{
    if (!w)
        return;
    // Load has already put the window beside the menu; this moves it to the caller's edge before
    // it is shown, so it does not jump.
    Set_Left(w, left);
    Show_In_Front(w);
}

} // namespace

Popup_Control_Hooks &Popup_Hooks()
{
    static Popup_Control_Hooks hooks;
    return hooks;
}

// ---------------------------------------------------------------------------
// Openers

void Open_Valve_Control(QWidget *caller)
{
    Opened_Controller_Code = 0;
    Popup_Caller_Left = CLng(Left_Of(caller));
    Show_At(Load_Popup(Valve_Control_Name), Popup_Caller_Left);
    // Lowered after the load, which closes the other pop-ups: whatever their closing left in the
    // flag, the new window starts with 0.
    Valve_Popup_Closed = 0;
}

// The channel travels in Selected_Valve, which until then may hold a model valve. With
// LNG_Valve_Selected 0 and Selected_Valve 37, Pot_Valve becomes 37; with an LNG valve selected, or
// a number outside 1..600, it becomes No_Valve_Selected.
void Open_Valve_Control_POTS(QWidget *caller, int16_t channel)
{
    // Remembered before the channel takes the selection's place.
    Pot_Valve = (LNG_Valve_Selected == 0 && Selected_Valve >= 1 && Selected_Valve <= 600)
                    ? Selected_Valve
                    : No_Valve_Selected;
    Selected_Valve = channel;
    // A regulator pop-up still open shows the regulator it was loaded for;
    // it goes first, so that the new one loads with its own label and number.
    if (Panel(POTS_Name)) {
        // Taken after the channel was stored, so Restore_For brings back the new channel and not
        // the valve selected before it.
        const Handover keep;
        Unload_Panel(POTS_Name);
        keep.Restore_For(POTS_Name);
    }
    Opened_Controller_Code = 0;
    Popup_Caller_Left = CLng(Left_Of(caller));
    Show_At(Load_Popup(POTS_Name), Popup_Caller_Left);
    Valve_Popup_Closed = 0;
}

void Open_Pump_Control(QWidget *caller)
{
    // A pump pop-up still open would keep its first load; it goes first,
    // without taking the new hand-over with it.
    if (Panel(Pump_Control_Name)) {
        const Handover keep;
        Unload_Panel(Pump_Control_Name);
        keep.Restore_For(Pump_Control_Name);
    }
    Opened_Controller_Code = 0;
    Popup_Caller_Left = CLng(Left_Of(caller));
    QWidget *w = Load_Popup(Pump_Control_Name);
    // Assigned after the load, so it overrides whatever the load left in Selected_Pump.
    Selected_Pump = Popup_Pump;
    Show_At(w, Popup_Caller_Left);
}

void Open_Pump_Control_Throttle(QWidget *caller)
{
    Popup_Caller_Left = CLng(Left_Of(caller));
    Show_At(Load_Popup(Throttle_Name), Popup_Caller_Left);
    Pump_Popup_Closed = 0;
}

void Open_Valve_Control_P_Relief(QWidget *caller)
{
    Show_At(Load_Popup(P_Relief_Name), Left_Of(caller));
}

void Open_Valve_Control_Throttling()
{
    // There is no caller to align with, so the window stays where its own Place_Popup put it.
    QWidget *w = Load_Popup(Throttling_Name);
    if (w)
        Show_In_Front(w);
}

void Clear_Popup_Closed_Flags()
{
    Valve_Popup_Closed = 0;
    Pump_Popup_Closed = 0;
}

QStringList Popup_Control_Names()
{
    return {Pump_Control_Name, Throttle_Name,  Valve_Control_Name,
            POTS_Name,         Throttling_Name, P_Relief_Name};
}

void Register_Popup_Controls()
{
    const std::pair<QString, Panel_Factory> factories[] = {
        {Pump_Control_Name, [] { return new Pump_Control; }},
        {Throttle_Name, [] { return new Pump_Control_Throttle; }},
        {Valve_Control_Name, [] { return new Valve_Control; }},
        {POTS_Name, [] { return new Valve_Control_POTS; }},
        {Throttling_Name, [] { return new Valve_Control_Throttling; }},
        {P_Relief_Name, [] { return new Valve_Control_P_Relief; }},
    };
    for (const auto &[name, make] : factories) {
        if (!Panel_Registered(name))
            Register_Panel(name, make);
    }
}

// Runs inside the load of self, hence self is skipped. If Valve_Control loads for valve 37 while
// the regulator pop-up is open, the copy holds 37 and Restore_For writes it back after the
// regulator's closing.
void Unload_Other_Popups(const QString &self)
{
    const Handover keep;
    QStringList names = Popup_Control_Names();
    names << QStringLiteral("Alarm_set_point");
    for (const QString &name : names) {
        if (name != self)
            Unload_Panel(name);
    }
    keep.Restore_For(self);
}

void Release_PC_Digital_Input(int16_t n)
{
    if (I_am_running_model != 0) {
        Model().set_PCDI_VRX_false(&n);
        return;
    }
    // For n = 42 the text is #CLR_PCDI#00042#.
    Send_Network_Command(QStringLiteral("#CLR_PCDI#") + Command_Integer(n)
                         + QLatin1Char('#'));
}

void Contrast_Text(QWidget *button)
{
    if (!button)
        return;
    // Works from the BackColor the button has now, so call it after the state colour is set. An
    // unchanged text colour is not written again.
    const int32_t text = Readable_Text_Colour(Get_BackColor(button));
    if (Get_ForeColor(button) != text)
        Set_ForeColor(button, text);
}

// ---------------------------------------------------------------------------
// Menu edges

namespace {
QWidget *Menu() { return Panel(QStringLiteral("Menus_form")); }
} // namespace

double Menu_Left() { return Left_Of(Menu()); }
double Menu_Top() { return Top_Of(Menu()); }
double Menu_Width() { return Width_Of(Menu()); }
double Menu_Height() { return Height_Of(Menu()); }

// ---------------------------------------------------------------------------
// Arrow_Picture

Arrow_Picture::Arrow_Picture(QWidget *parent) : QWidget(parent)
{
    setProperty("vbType", QStringLiteral("PictureBox"));
    setCursor(Qt::PointingHandCursor);
}

void Arrow_Picture::setDirection(Direction d)
{
    m_direction = d;
    update();
}

void Arrow_Picture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin leaves room for the outline. A 54 by 34 widget gives an area from (2, 2) to (52,
    // 32): the shaft reaches 5.4 above and below the middle, and a right arrow's head starts at x
    // = 52 - 22.5 = 29.5.
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double midY = r.center().y();
    const double shaft = r.height() * 0.18;
    const double headX = m_direction == Right ? r.right() - r.width() * 0.45
                                              : r.left() + r.width() * 0.45;
    QPolygonF arrow;
    // Up is a plain black triangle filling the area; it returns before the shafted shapes, so
    // shaft and headX are not used for it.
    if (m_direction == Up) {
        arrow << QPointF(r.center().x(), r.top()) << QPointF(r.right(), r.bottom())
              << QPointF(r.left(), r.bottom());
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(QColor(0, 0, 0));
        p.drawPolygon(arrow);
        return;
    }
    if (m_direction == Right) {
        arrow << QPointF(r.left(), midY - shaft) << QPointF(headX, midY - shaft)
              << QPointF(headX, r.top()) << QPointF(r.right(), midY)
              << QPointF(headX, r.bottom()) << QPointF(headX, midY + shaft)
              << QPointF(r.left(), midY + shaft);
    } else {
        arrow << QPointF(r.right(), midY - shaft) << QPointF(headX, midY - shaft)
              << QPointF(headX, r.top()) << QPointF(r.left(), midY)
              << QPointF(headX, r.bottom()) << QPointF(headX, midY + shaft)
              << QPointF(r.right(), midY + shaft);
    }
    p.setPen(QPen(QColor(24, 84, 116), 1.5));
    p.setBrush(QColor(70, 130, 180));
    p.drawPolygon(arrow);
}

void Arrow_Picture::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt sends the release to the widget that took the press, even if the pointer has moved off
    // it, so a press dragged outside before release counts as cancelled.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void Click_Label::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

// ---------------------------------------------------------------------------
// Popup_Window

Popup_Window::Popup_Window(const QString &name, const QString &caption, double designWidth,
                           double designHeight, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_designW(designWidth)
    , m_designH(designHeight)
{
    setObjectName(name);
    setWindowTitle(caption);
    TamskStretch1 = Make_Control<TamskStretch>(this, QStringLiteral("TamskStretch1"));
    Place_Twips(TamskStretch1, 0, 0, designWidth, designHeight);
    Timer1 = new Timer(this);
    Register_Control(Timer1, QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    // Disabled until the end of Load, so Tick cannot run on controls that Form_Load has not built
    // yet.
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::fired, this, [this] { Tick(); });
}

QLabel *Popup_Window::Add_Label(const QString &name, const QString &text, double l, double t,
                                double w, double h, int index)
{
    auto *label = Make_Control<QLabel>(TamskStretch1, name, index);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    Place_Twips(label, l, t, w, h);
    return label;
}

Click_Label *Popup_Window::Add_Click_Label(const QString &name, const QString &text, double l,
                                           double t, double w, double h)
{
    auto *label = Make_Control<Click_Label>(TamskStretch1, name);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    Place_Twips(label, l, t, w, h);
    return label;
}

QPushButton *Popup_Window::Add_Button(const QString &name, const QString &text, double l,
                                      double t, double w, double h, int index)
{
    auto *button = Make_Control<QPushButton>(TamskStretch1, name, index);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    Place_Twips(button, l, t, w, h);
    return button;
}

void Popup_Window::Load()
{
    if (m_loaded)
        return;
    // Made before Form_Load because later siblings are stacked above earlier ones in Qt; made
    // afterwards, the filled frame would cover the controls.
    Shape2 = Make_Control<Shape>(TamskStretch1, QStringLiteral("Shape2"));
    Shape2->setShapeKind(Shape::RoundedRectangle);
    Place_Twips(Shape2, 0, 0, m_designW, m_designH);
    Form_Load();
    // Anchored to the lower right corner: in a 4800 by 1680 frame it stands at 3945, 1245 and
    // leaves 120 twips to the right and below.
    Exit = Add_Button(QStringLiteral("Exit"), QStringLiteral("Exit"), m_designW - 855,
                      m_designH - 435, 735, 315);
    connect(Exit, &QPushButton::clicked, this, [this] { Unload_Window(this); });
    m_loaded = true;

    // Step 1: the window and its container take the frame's size.
    resize(TamskStretch1->size());
    // Step 2: at the bottom of the menu, beside it; the opener moves it on.
    Place_Popup();
    // Step 3: colours.
    TamskStretch1->setBackColour(Background_Colour);
    // The general colours go on first; the frame's own colours and Colour_Popup then overwrite
    // them where they differ.
    Apply_Back_Colour(this, Background_Colour);
    Shape2->setBorderColor(Popup_Frame_Border);
    Shape2->setFillColor(Popup_Frame_Fill);
    Shape2->setFillStyle(Shape::FillSolid);
    Shape2->setBackColor(Popup_Frame_Fill);
    Shape2->setBackStyle(Shape::BackOpaque);
    Colour_Popup();
    // Step 4: at most one pop-up.
    Unload_Other_Popups(objectName());
    // Comes after the others are unloaded, so these steps find the hand-over variables already
    // restored.
    Popup_Load();
    Timer1->setEnabled(true);
}

void Popup_Window::Place_Popup()
{
    // Lines the lower edges up: a menu at 8000 with height 3000 and a pop-up 1680 high give 9320.
    // The factor 0.98 lets the window overlap the menu's right edge by 2 % of its width.
    Set_Top(this, Menu_Top() + Menu_Height() - Height_Of(this));
    Set_Left(this, Menu_Left() + 0.98 * Menu_Width());
}

void Popup_Window::Colour_Popup() {}

void Popup_Window::closeEvent(QCloseEvent *e)
{
    // Form_Unload runs once per window, however many close events arrive; a repeat could clear
    // variables already set for the next pop-up.
    if (!m_unloaded) {
        m_unloaded = true;
        // A tick between the unload and the window's deletion must not send.
        Timer1->setEnabled(false);
        Form_Unload();
    }
    QWidget::closeEvent(e);
    // Closed from its title bar: unloaded like Exit, so the next opening
    // loads it afresh.
    if (Panel(objectName()) == this)
        Unload_Window(this);
}

// ---------------------------------------------------------------------------
// Notice_Popup

Notice_Popup::Notice_Popup(const QString &name, QWidget *parent)
    : Popup_Window(name, QStringLiteral("Valve Control"), Design_Width, Design_Height, parent)
{}

void Notice_Popup::Form_Load()
{
    // Rows start at 120, 480 and 840; the last ends at 1140, above the Exit button at 1245.
    for (int i = 0; i < 3; ++i) {
        Label1[i] = Add_Label(QStringLiteral("Label1"), QString(), 240, 120 + i * 360, 4320, 300,
                              i);
    }
}

void Notice_Popup::Colour_Popup()
{
    // The filled frame would hide the red container, so it is switched off; the labels get the
    // normal background back so that they stand out from the red.
    Shape2->setVisible(false);
    TamskStretch1->setBackColour(RGB(255, 0, 0));
    Set_BackColor(this, RGB(255, 0, 0));
    for (QLabel *label : Label1)
        Set_BackColor(label, Background_Colour);
}

void Notice_Popup::Set_Texts(const char *line0, const char *line1, const char *line2)
{
    // The labels exist once Form_Load has run, so this must not be called earlier.
    Label1[0]->setText(QString::fromLatin1(line0));
    Label1[1]->setText(QString::fromLatin1(line1));
    Label1[2]->setText(QString::fromLatin1(line2));
}
