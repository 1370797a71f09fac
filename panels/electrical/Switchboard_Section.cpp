/*
 * Builds the controls of a generator switchboard on a Mimic_Panel, turns clicks and drags on them
 * into plant inputs, and paints the plant's state back onto them. The Add_ methods create controls
 * under a name and index, and the handlers and Show_ methods find them again by that same pair, so
 * the two must agree. Knobs and governor switches also have entries in m_knobs and m_governors,
 * which their mouse handlers look up. Switches with several inputs send them through Sequence as
 * ordered steps, while a held governor switch is repeated by Timer2. Make_Face_Holders must run
 * before Add_Governor_Switch, which copies its first picture from a holder.
 */
#include "Switchboard_Section.h"

#include "CommandPath.h"
#include "Controls.h"
#include "CosPhi_S.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "Mimic_Panel.h"
#include "ModelCycle.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Switch_Sequence.h"
#include "Synchroscope.h"
#include "TamskStretch.h"
#include "VB.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The limits 706.5 / 180 and -141.3 / 180 in CHECK_theta_movement are 225 and -45 degrees in this
// unit: 225 x 3.14 / 180 = 3.925. Changing this value alone would move the ends of the travel away
// from them.
constexpr double Half_Turn = 3.14; // the knob's angle unit: 3.14 a half turn
constexpr double Knob_Travel = 270; // degrees from value 0 to 255
constexpr double Thaw_Within = 25;  // a frozen knob resumes this near its value
constexpr double Creep = 0.005;     // radians a move towards a far direction

// Red sits in the low byte of these colours, so 0xFF is red and 0xFF00 green. Show_Machine uses
// the dark shades for a button that is not lit.
constexpr int32_t Green = 0xFF00;
constexpr int32_t Dark_Green = 0x6000;
constexpr int32_t Red = 0xFF;
constexpr int32_t Dark_Red = 0xA0;
constexpr int32_t Lamp_On = 0xFFFFFF;
constexpr int32_t Lamp_Off = 0x808080;

// The first two are digital inputs sent by the earth switch; Earth_Insulation is an index into
// STEAM_reals, a different number range.
constexpr int16_t Earth_On_Input = 938;
constexpr int16_t Earth_Test_Input = 939;
constexpr int Earth_Insulation = 586;

const char *const Knob_Drawing = "Governor_Knob";
// The order is the selector position: entry 0 for no machine, 1 to 3 for the machines.
// INCOMING_label_Click and Show_Selector both index this table, so they show the same face for the
// same choice.
const char *const Selector_Faces[4] = {"Switch_UP", "Switch_plus_90", "Switch_plus_60",
                                       "Switch_plus_30"};

// The character at position p of State_String, counted from 1.
char State_At(int p)
{
    // The length is not checked here. Show_Machine asks for positions 426 to 433, so the string
    // must hold at least 433 characters.
    return State_String[p - 1];
}

// A plant value on a dial of 0..255: (v + offset) x 255 / full, the quotient
// in double, the result a Single, as the gauges take it.
float On_Dial(float v, double full, float offset = 0)
{
    // With full 500, a value of 400 gives 400 x 255 / 500 = 204. The offset moves a scale that
    // starts below zero: with full 1100 and offset 100, a value of 0 gives 100 x 255 / 1100, about
    // 23.2.
    return float(double(float((v + offset) * 255.0f)) / full);
}

void Set_Legends(GaugeCtl *g, std::initializer_list<const char *> texts)
{
    // A null gauge is skipped, so a failed lookup in Set_Machine_Legends costs its legends and
    // nothing else.
    if (!g)
        return;
    int i = 0;
    for (const char *t : texts)
        g->setLegend(i++, QString::fromLatin1(t));
}

double Rounded(double twips)
{
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The mouse geometry and
    // the pointer both round through here, so they work from the same whole twips.
    return Round_Half_Even(twips);
}

// The knob: a scale plate over the travel from 225 degrees (0) over the top
// to -45 degrees (255), and the black boss the pointer leaves from. Its
// centre lies Knob_Centre_Drop twips below the middle, as the mouse
// geometry takes it.
void Draw_Governor_Knob(QPainter &p, const QRectF &r)
{
    // The drop is in twips but the painter works in pixels, hence the division.
    const double drop = Switchboard_Section::Knob_Centre_Drop / Twips_Per_Pixel_Y();
    const QPointF c(r.center().x(), r.center().y() + drop);
    // The drop is taken off the half height because the lowered centre has that much less room
    // beneath it; without this the plate would run over the bottom edge. The 0.98 leaves a narrow
    // margin for the pen.
    const double R = std::min(r.width() / 2, r.height() / 2 - drop) * 0.98;
    // A very small, or even negative, radius from a tiny rectangle leaves nothing worth drawing.
    // Leaving before save() keeps the painter's save and restore paired.
    if (R < 3)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient plate(c - QPointF(R * 0.3, R * 0.3), R * 1.3);
    plate.setColorAt(0.0, QColor(245, 245, 240));
    plate.setColorAt(1.0, QColor(175, 175, 170));
    p.setPen(QPen(QColor(70, 70, 70), std::max(1.0, R * 0.02)));
    p.setBrush(plate);
    p.drawEllipse(c, R, R);
    // Angles run anticlockwise from the right, while y on the screen runs down, so the sine is
    // subtracted.
    auto at = [&c](double radius, double degrees) {
        const double a = degrees * 3.14159265358979323846 / 180;
        return QPointF(c.x() + radius * std::cos(a), c.y() - radius * std::sin(a));
    };
    // Eleven marks lie 27 degrees apart: mark 0 at 225, mark 5 at 90 (straight up) and mark 10 at
    // -45. The two end marks are longer and thicker to show the limits of the travel.
    for (int i = 0; i <= 10; ++i) {
        const double deg = 225 - Knob_Travel * i / 10;
        const bool end = i == 0 || i == 10;
        p.setPen(QPen(Qt::black, std::max(1.0, R * (end ? 0.05 : 0.03)), Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(at(R * (end ? 0.7 : 0.86), deg), at(R * 0.97, deg));
    }
    // The boss stays inside the pointer's inner end (250 of some 1150
    // twips), so the whole pointer shows.
    QRadialGradient boss(c - QPointF(R * 0.06, R * 0.06), R * 0.24);
    boss.setColorAt(0.0, QColor(90, 90, 90));
    boss.setColorAt(1.0, QColor(10, 10, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(boss);
    p.drawEllipse(c, R * 0.19, R * 0.19);
    p.restore();
}

} // namespace

Switchboard_Section::Switchboard_Section(Mimic_Panel *panel) : QObject(panel), m_panel(panel)
{
    // The drawing is registered under one name for the whole program, so a second section finds it
    // there and does not register it again.
    if (!Image_Drawing_Registered(QString::fromLatin1(Knob_Drawing)))
        Register_Image_Drawing(QString::fromLatin1(Knob_Drawing), Draw_Governor_Knob);
    Sequence = new Switch_Sequence(this);
    Timer2 = new Timer(panel);
    Register_Control(Timer2, QStringLiteral("Timer2"));
    // Sets the repeat rate of a held governor switch: one more send every 250 ms, after the first
    // one made by the press itself.
    Timer2->setInterval(250);
    connect(Timer2, &Timer::fired, this, [this] { Timer2_Timer(); });
    // The panel's hide and deactivate events are needed to end a governor hold whose mouse release
    // may never arrive.
    panel->installEventFilter(this);
}

bool Switchboard_Section::eventFilter(QObject *watched, QEvent *event)
{
    // Without this, a switch held while the window goes away could leave GOV_Held set, and Timer2
    // would go on sending raise or lower. The event is then passed on, so the panel still handles
    // it as usual.
    if (watched == m_panel
        && (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate))
        End_Governor_Hold();
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Building

void Switchboard_Section::Make_Face_Holders(QWidget *parent)
{
    Make_Switch_Faces(parent);
    // These pictures stay hidden and serve as sources: Set_Governor_Face copies from them to the
    // visible switch. They carry index 0, which that method asks for.
    for (const char *face : {"GOV_up", "GOV_down", "GOV_central"}) {
        auto *holder = Make_Control<Image_Control>(parent, QString::fromLatin1(face), 0);
        holder->setPicture(QString::fromLatin1(face));
        holder->hide();
    }
}

Click_Label *Switchboard_Section::Add_Label(QWidget *parent, const QString &name, int index,
                                            const QString &caption, double left, double top,
                                            double width, double height)
{
    // The index given here is the control's own and need not be a machine number. Callers that act
    // on a machine capture that number separately in their click connection.
    auto *label = Make_Control<Click_Label>(parent, name, index);
    label->setText(caption);
    label->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
    Set_BackColor(label, Front_Colour);
    Place_Twips(label, left, top, width, height);
    Set_Font_Size(label, 9);
    return label;
}

Image_Control *Switchboard_Section::Add_Switch(QWidget *parent, const QString &name, int index,
                                               double left, double top, double size)
{
    auto *sw = Make_Control<Image_Control>(parent, name, index);
    // The picture is square, with size used for both width and height.
    Place_Twips(sw, left, top, size, size);
    return sw;
}

Image_Control *Switchboard_Section::Add_Knob(QWidget *parent, int index, int machine,
                                             int16_t potFlag, double left, double top,
                                             double width, double height)
{
    // The plate is drawing only; the picture above it takes the mouse.
    auto *plate = Make_Control<Image_Control>(parent, QStringLiteral("potPicture_NOT_Transparent"),
                                              index);
    // The plate is made before the picture, and the pointer last, so in the usual stacking of
    // sibling widgets the pointer lies on top.
    plate->setPicture(QString::fromLatin1(Knob_Drawing));
    plate->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place_Twips(plate, left, top, width, height);
    auto *picture = Make_Control<Image_Control>(parent, QStringLiteral("potPicture"), index);
    picture->setCursor(Qt::PointingHandCursor);
    Place_Twips(picture, left, top, width, height);
    auto *arrow = Make_Control<Line>(parent, QStringLiteral("Pot_arrow"), index);
    arrow->setBorderColor(0x0000C0);
    arrow->setBorderWidth(3);
    // The entry ties the control index to the machine whose set point it drives and to the
    // Pot_Changed flag Knob_Resync watches. The starting angle is the default of Knob.
    Knob k;
    k.machine = machine;
    k.potFlag = potFlag;
    k.picture = picture;
    k.arrow = arrow;
    m_knobs.insert(index, k);
    // The picture must already be placed, because the ends of the pointer are worked out from its
    // position and size.
    Redraw_Pointer(k);
    // Only movement is connected, not the press. A click without a move therefore leaves the knob
    // as it is.
    connect(picture, &Image_Control::MouseMove, this,
            [this](int i, int button, int, double x, double y) {
                potPicture_MouseMove(i, button, x, y);
            });
    return picture;
}

Image_Control *Switchboard_Section::Add_Governor_Switch(QWidget *parent, int index,
                                                        int16_t lower, int16_t raise,
                                                        double left, double top, double width,
                                                        double height)
{
    auto *sw = Make_Control<Image_Control>(parent, QStringLiteral("GOV_Switch"), index);
    sw->setCursor(Qt::PointingHandCursor);
    Place_Twips(sw, left, top, width, height);
    Set_Governor_Face(sw, "GOV_central");
    // lower and raise are the digital inputs for the left and right halves of the switch. The
    // mouse handlers ignore an index without an entry here.
    m_governors.insert(index, Governor{lower, raise});
    connect(sw, &Image_Control::MouseDown, this,
            [this](int i, int button, int, double x, double) {
                GOV_Switch_MouseDown(i, button, x);
            });
    connect(sw, &Image_Control::MouseUp, this,
            [this](int i, int button, int, double, double) { GOV_Switch_MouseUp(i, button); });
    return sw;
}

QPushButton *Switchboard_Section::Add_ACB_Close(QWidget *parent, int m, double left, double top,
                                                double width, double height)
{
    // The control index is the machine number itself, which is how Show_Machine finds the button
    // to colour it.
    auto *b = Make_Control<QPushButton>(parent, QStringLiteral("ACB_Close_cmd"), m);
    b->setText(QStringLiteral("CLOSE"));
    Place_Twips(b, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this, m] { ACB_Close_cmd_Click(m); });
    return b;
}

QPushButton *Switchboard_Section::Add_ACB_Open(QWidget *parent, int m, double left, double top,
                                               double width, double height)
{
    auto *b = Make_Control<QPushButton>(parent, QStringLiteral("ACB_Open_cmd"), m);
    b->setText(QStringLiteral("OPEN"));
    Place_Twips(b, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this, m] { ACB_Open_cmd_Click(m); });
    return b;
}

QPushButton *Switchboard_Section::Add_Reverse_Trip(QWidget *parent, int m, double left,
                                                   double top, double width, double height)
{
    // This button also serves as an indicator: Show_Machine lights it red while the machine's
    // state character is '2'.
    auto *b = Make_Control<QPushButton>(parent, QStringLiteral("REV_TRIP_cmd"), m);
    b->setText(QStringLiteral("TRIP"));
    Place_Twips(b, left, top, width, height);
    connect(b, &QPushButton::clicked, this, [this, m] { REV_TRIP_cmd_Click(m); });
    return b;
}

Click_Label *Switchboard_Section::Add_AVR_Auto(QWidget *parent, int index, int m, double left,
                                               double top, double width, double height)
{
    // index names the label and m the machine, so the two may differ. The click uses m, as the
    // face it turns belongs to the AVR_switch with index m.
    Click_Label *l = Add_Label(parent, QStringLiteral("AVR_Auto"), index, QStringLiteral("Auto"),
                               left, top, width, height);
    connect(l, &Click_Label::Click, this, [this, m] { AVR_Auto_Click(m); });
    return l;
}

Click_Label *Switchboard_Section::Add_AVR_Man(QWidget *parent, int index, int m, double left,
                                              double top, double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("AVR_Man"), index, QStringLiteral("Man"),
                               left, top, width, height);
    connect(l, &Click_Label::Click, this, [this, m] { AVR_Man_Click(m); });
    return l;
}

Image_Control *Switchboard_Section::Add_AVR_Switch(QWidget *parent, int m, double left,
                                                   double top, double width, double)
{
    // Its MouseDown does nothing: the labels work the switch.
    Image_Control *sw = Add_Switch(parent, QStringLiteral("AVR_switch"), m, left, top, width);
    Set_Face(m_panel, sw, QStringLiteral("Switch_minus_30"));
    return sw;
}

Shape *Switchboard_Section::Add_Power_Available(QWidget *parent, int m, double left, double top,
                                                double size)
{
    // The lamp starts unlit and stays so until Show_Machine reads the machine's supply state.
    return Drawing_Shape(parent, QStringLiteral("Power_Available"), m, Shape::Circle, Lamp_Off,
                         left, top, size, size);
}

GaugeCtl *Switchboard_Section::Add_Gauge(QWidget *parent, const QString &name, int index,
                                         double left, double top, double size)
{
    auto *g = Make_Control<GaugeCtl>(parent, name, index);
    Place_Twips(g, left, top, size, size);
    return g;
}

CosPhi_S *Switchboard_Section::Add_Power_Factor_Meter(QWidget *parent, const QString &name,
                                                      int index, double left, double top,
                                                      double size)
{
    auto *g = Make_Control<CosPhi_S>(parent, name, index);
    Place_Twips(g, left, top, size, size);
    return g;
}

void Switchboard_Section::Set_Machine_Legends(int column)
{
    // column is the gauges' control index, the same one Show_Meters takes, so the machine shown
    // there does not matter for the scales.
    auto gauge = [this, column](const char *name) {
        return Control<GaugeCtl>(m_panel, QString::fromLatin1(name), column);
    };
    for (const char *name : {"V_ALT_gauge", "Vex_ALT_gauge"})
        Set_Legends(gauge(name), {"0", "100", "200", "300", "400", "500"});
    // The dial is marked in thousands of what it is fed: Show_Meters scales the current to a full
    // 2500, so a reading of 1000 gives 102 of 255 and points at "1".
    Set_Legends(gauge("kA_ALT_gauge"), {"0", "0.5", "1", "1.5", "2", "2.5"});
    // Twelve marks from -100 to 1000 are steps of 100, with the odd hundreds left blank. That is
    // the span of 1100 with offset 100 that Show_Meters uses, so the two must be changed together.
    Set_Legends(gauge("kW_ALT_gauge"),
                {"-100", "0", "", "200", "", "400", "", "600", "", "800", "", "1000"});
}

Click_Label *Switchboard_Section::Add_Selector_Label(QWidget *parent, int k,
                                                     const QString &caption, double left,
                                                     double top, double width, double height)
{
    // k is the selector position: 0 selects no machine and 1 to 3 select that machine.
    // INCOMING_label_Click ignores a click with another value.
    Click_Label *l = Add_Label(parent, QStringLiteral("INCOMING_label"), k, caption, left, top,
                               width, height);
    connect(l, &Click_Label::Click, this, [this, k] { INCOMING_label_Click(k); });
    return l;
}

Image_Control *Switchboard_Section::Add_Selector(QWidget *parent, double left, double top,
                                                 double size)
{
    // The selector is registered with index -1, and every lookup of it has to pass -1 too.
    Image_Control *sw = Add_Switch(parent, QStringLiteral("INCOMING_switch"), -1, left, top, size);
    Set_Face(m_panel, sw, QStringLiteral("Switch_UP"));
    return sw;
}

Click_Label *Switchboard_Section::Add_Check_Synch_ON(QWidget *parent, int index, double left,
                                                     double top, double width, double height)
{
    // ON takes an index while OFF is fixed at -1, so a panel can place more than one ON label;
    // each of them does the same thing.
    Click_Label *l = Add_Label(parent, QStringLiteral("Check_Synch_ON"), index,
                               QStringLiteral("ON"), left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Check_Synch_Click(true); });
    return l;
}

Click_Label *Switchboard_Section::Add_Check_Synch_OFF(QWidget *parent, double left, double top,
                                                      double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("Check_Synch_OFF"), -1,
                               QStringLiteral("OFF"), left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Check_Synch_Click(false); });
    return l;
}

Image_Control *Switchboard_Section::Add_Check_Synch_Switch(QWidget *parent, double left,
                                                           double top, double size)
{
    Image_Control *sw =
        Add_Switch(parent, QStringLiteral("CHECK_SYNCH_switch"), -1, left, top, size);
    Set_Face(m_panel, sw, QStringLiteral("Switch_minus_30"));
    return sw;
}

Click_Label *Switchboard_Section::Add_Synchroscope_ON(QWidget *parent, double left, double top,
                                                      double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("Synchroscope_ON"), -1,
                               QStringLiteral("ON"), left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Synchroscope_Click(true); });
    return l;
}

Click_Label *Switchboard_Section::Add_Synchroscope_OFF(QWidget *parent, double left, double top,
                                                       double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("Synchroscope_OFF"), -1,
                               QStringLiteral("OFF"), left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Synchroscope_Click(false); });
    return l;
}

Image_Control *Switchboard_Section::Add_Synchroscope_Switch(QWidget *parent, double left,
                                                            double top, double size)
{
    Image_Control *sw = Add_Switch(parent, QStringLiteral("SYNCH_switch"), 0, left, top, size);
    Set_Face(m_panel, sw, QStringLiteral("Switch_minus_30"));
    // The two labels turn this switch. A press on the picture itself goes to
    // SYNCH_switch_MouseDown, which changes neither face nor input.
    connect(sw, &Image_Control::MouseDown, this, [this] { SYNCH_switch_MouseDown(); });
    return sw;
}

GaugeCtl *Switchboard_Section::Add_Synchroscope(QWidget *parent, double left, double top,
                                                double size)
{
    Gauge_SYNCH = Add_Gauge(parent, QStringLiteral("Gauge_SYNCH"), -1, left, top, size);
    Gauge_SYNCH->setFull_Turn(true);
    // Twelve marks round the turn; the phase runs on clockwise while the
    // incoming machine is the faster.
    for (int i = 0; i < 12; ++i)
        Gauge_SYNCH->setLegend(i, i == 3 ? QStringLiteral("FAST")
                                  : i == 9 ? QStringLiteral("SLOW")
                                           : QString());
    // The timer comes into being with the gauge. A panel that never calls this method has no
    // Timer3, and Timer3_Timer has no dial to move.
    Timer3 = new Timer(m_panel);
    Register_Control(Timer3, QStringLiteral("Timer3"));
    Timer3->setInterval(Synchroscope_Interval);
    connect(Timer3, &Timer::fired, this, [this] { Timer3_Timer(); });
    return Gauge_SYNCH;
}

Click_Label *Switchboard_Section::Add_Earth_ON(QWidget *parent, int index, double left,
                                               double top, double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("Earth_ON"), index, QStringLiteral("ON"),
                               left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Earth_ON_Click(); });
    return l;
}

Click_Label *Switchboard_Section::Add_Earth_OFF(QWidget *parent, double left, double top,
                                                double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("Earth_OFF"), -1, QStringLiteral("OFF"),
                               left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Earth_OFF_Click(); });
    return l;
}

Click_Label *Switchboard_Section::Add_Earth_Lamp_Test(QWidget *parent, int index, double left,
                                                      double top, double width, double height)
{
    Click_Label *l = Add_Label(parent, QStringLiteral("Earth_Lamp_Test"), index,
                               QStringLiteral("Lamp Test"), left, top, width, height);
    connect(l, &Click_Label::Click, this, [this] { Earth_Lamp_Test_Click(); });
    return l;
}

Image_Control *Switchboard_Section::Add_Earth_Switch(QWidget *parent, double left, double top,
                                                     double size)
{
    Image_Control *sw = Add_Switch(parent, QStringLiteral("EARTH_switch"), -1, left, top, size);
    Set_Face(m_panel, sw, QStringLiteral("Switch_minus_30"));
    return sw;
}

Shape *Switchboard_Section::Add_Earth_Lamp(QWidget *parent, int k, double left, double top,
                                           double size)
{
    // The starting colour is the darkest of the four levels in Show_Earth, so a lamp looks unlit
    // before the first refresh.
    return Drawing_Shape(parent, QStringLiteral("Earth_shp"), k, Shape::Circle, 0x404040, left,
                         top, size, size);
}

// ---------------------------------------------------------------------------
// Faces

void Switchboard_Section::Set_Switch_Face(const char *name, int index, const char *face)
{
    // The name and index must be the ones used when the switch was added. Click handlers and Show_
    // methods both come through here, so a refresh can correct a face that a click set in advance.
    Set_Face(m_panel, Control<Image_Control>(m_panel, QString::fromLatin1(name), index),
             QString::fromLatin1(face));
}

void Switchboard_Section::Set_Governor_Face(Image_Control *sw, const char *face)
{
    if (sw)
        sw->Copy_Picture(Control<Image_Control>(m_panel, QString::fromLatin1(face), 0));
}

// ---------------------------------------------------------------------------
// The knob

double Switchboard_Section::Knob_Value_Of(double theta)
{
    // Turns the angle into degrees, counts them from the high end at -45 and flips the result, so
    // the value grows clockwise. At 3.925 the sum is 225 + 45 = 270 and the value 0; at 1.57,
    // straight up, it is 135 and the value 127.5; at -0.785 it is 0 and the value 255.
    return 255 - (theta * 180 / Half_Turn + 45) * 255 / Knob_Travel;
}

double Switchboard_Section::Knob_Theta_Of(double value)
{
    // The exact inverse of Knob_Value_Of: value 0 gives 225 degrees or 3.925, and 255 gives -45
    // degrees or -0.785. Knob_Resync uses it to turn a stored position into a pointer angle.
    return ((255 - value) * Knob_Travel / 255 - 45) * Half_Turn / 180;
}

const Switchboard_Section::Knob *Switchboard_Section::Knob_State(int index) const
{
    auto it = m_knobs.constFind(index);
    // Returns a pointer into m_knobs, or null for an unknown index. It should be read at once and
    // not kept over a later Add_Knob, which inserts into the same container.
    return it == m_knobs.constEnd() ? nullptr : &*it;
}

void Switchboard_Section::potPicture_MouseMove(int index, int button, double x, double y)
{
    auto it = m_knobs.find(index);
    if (button != Image_Control::Left_Button || it == m_knobs.end())
        return;
    Knob &k = *it;
    // The size is read at every move because the front can be scaled. x and y are measured from
    // the picture's own corner, so the centre (a, b) is too.
    const TwipsRect r = Get_Twips(k.picture);
    const double W = Rounded(r.Width), H = Rounded(r.Height);
    const double a = Rounded(W / 2), b = Rounded(H / 2 + Knob_Centre_Drop);
    // The dead wedge: below the centre and below both lines from the centre
    // to the bottom edge at a fifth and four fifths of the width.
    const bool inWedge = y > b && y > b + (H - b) * (x - a) / (W / 5 - a)
                         && y > b + (H - b) * (x - a) / (4 * W / 5 - a);
    // Entering the wedge stores the last good angle and stops the value, since directions there
    // lie outside the travel and would drive the knob to one of its ends.
    if (!k.Knob_Frozen && inWedge) {
        k.Knob_Theta_Frozen = k.Knob_Theta;
        k.Knob_Frozen = true;
        return;
    }
    double dx = x - a;
    const double dy = b - y;
    // Straight above or below the centre would divide by zero in the arctangent. One twip to the
    // side gives practically the same direction.
    if (dx == 0)
        dx = 1;
    CHECK_theta_movement(k, dx, dy);
    // The angle follows the mouse even while the knob is frozen, but the value does not. If it
    // froze at 240, a direction worth 200 is 40 away and changes nothing; one worth 215 or more
    // sets it free again.
    const double v = Knob_Value_Of(k.Knob_Theta);
    if (k.Knob_Frozen) {
        if (std::fabs(v - Knob_Value_Of(k.Knob_Theta_Frozen)) > Thaw_Within)
            return;
        k.Knob_Frozen = false;
    }
    k.Knob_Value = v;
    Potent_change(index);
}

void Switchboard_Section::CHECK_theta_movement(Knob &k, double dx, double dy)
{
    // The arctangent covers just the right half, about -1.57 to 1.57. For a point left of the
    // centre half a turn is added: dx = -100, dy = 100 gives -0.785 + 3.14 = 2.355, or 135
    // degrees.
    float t = float(std::atan(dy / dx));
    if (dx < 0)
        t = float(t + Half_Turn);
    // Held to the travel: 225 degrees at the low end, -45 at the high end.
    if (t * 180.0f / Half_Turn + 45 > Knob_Travel)
        t = float(706.5 / 180);
    if (t * 180.0f / Half_Turn + 45 < 0)
        t = float(-141.3 / 180);
    // A direction half a turn or more away is crept towards, not jumped to.
    if (std::fabs(t - k.Knob_Theta) >= Half_Turn)
        k.Knob_Theta += float(k.Knob_Theta) >= t ? -Creep : Creep;
    else
        k.Knob_Theta = t;
}

void Switchboard_Section::Potent_change(int index)
{
    auto it = m_knobs.constFind(index);
    // Without permission nothing is sent and the pointer is not redrawn, so the front does not
    // show a set point that never went out.
    if (it == m_knobs.constEnd() || !Control_PC_Allowed())
        return;
    const int m = it->machine;
    // Gen_Pot_DI is indexed from 1 to 4. A knob with another machine number still turns on the
    // screen but sends nothing.
    if (m >= 1 && m <= 4)
        Send_AI(Gen_Pot_DI[m], CInt(it->Knob_Value));
    Redraw_Pointer(*it);
}

void Switchboard_Section::Redraw_Pointer(const Knob &k)
{
    if (!k.picture || !k.arrow)
        return;
    const TwipsRect r = Get_Twips(k.picture);
    const double L = Rounded(r.Left), T = Rounded(r.Top);
    const double W = Rounded(r.Width), H = Rounded(r.Height);
    // The pointer's lengths follow the knob's size on the scaled front.
    double scale = 1;
    // A scaled front knows the size at which the knob was designed. Shown at half that size, scale
    // is 0.5 and the pointer is half as long; the smaller ratio keeps it inside a knob stretched
    // unevenly. With any other parent the scale stays 1.
    if (auto *front = qobject_cast<TamskStretch *>(k.picture->parentWidget())) {
        const TwipsRect d = front->designRect(k.picture);
        if (d.Width > 0 && d.Height > 0)
            scale = std::min(W / d.Width, H / d.Height);
    }
    // The pointer is drawn on the parent and not inside the picture, so the picture's left and top
    // are added to the centre.
    const double cx = L + W / 2, cy = T + H / 2 + Knob_Centre_Drop;
    const double c = std::cos(k.Knob_Theta), s = std::sin(k.Knob_Theta);
    const double from = Pointer_From * scale, to = Pointer_To * scale;
    k.arrow->setEnds(cx + from * c, cy - from * s, cx + to * c, cy - to * s);
}

void Switchboard_Section::Redraw_Pointers()
{
    // The ends of a pointer are fixed coordinates worked out from the picture at that moment, so
    // this has to be called again after the knobs have moved or changed size.
    for (const Knob &k : std::as_const(m_knobs))
        Redraw_Pointer(k);
}

void Switchboard_Section::Knob_Resync()
{
    for (auto it = m_knobs.begin(); it != m_knobs.end(); ++it) {
        const int16_t n = it->potFlag;
        // The check comes before the flag is read, so a knob with a flag outside 0 to 48 takes no
        // part in the exchange.
        if (n < 0 || n > 48 || !Is_Set(Pot_Changed[n]))
            continue;
        // Clearing the flag makes each reported change count once; otherwise the knob would be set
        // back at every call while the user turns it.
        Pot_Changed[n] = 0;
        it->Knob_Value = Pot_Positions[n];
        it->Knob_Theta = Knob_Theta_Of(it->Knob_Value);
        // Goes the same way as a turn by hand, so the adopted value is also sent out again and the
        // pointer redrawn.
        Potent_change(it.key());
    }
}

// ---------------------------------------------------------------------------
// The governor switch

void Switchboard_Section::GOV_Switch_MouseDown(int index, int button, double x)
{
    auto it = m_governors.constFind(index);
    if (button != Image_Control::Left_Button || it == m_governors.constEnd())
        return;
    auto *sw = Control<Image_Control>(m_panel, QStringLiteral("GOV_Switch"), index);
    if (!sw)
        return;
    // Set before the side is known, so that a press on the exact middle also counts as a hold.
    GOV_Held = true;
    const double half = Get_Twips(sw).Width / 2;
    // A press exactly on the middle chooses neither: the last point repeats.
    if (x < half) {
        Set_Governor_Face(sw, "GOV_down");
        Send_PC_Digital_Input(it->lower);
        GOV_Point = it->lower;
    } else if (x > half) {
        Set_Governor_Face(sw, "GOV_up");
        Send_PC_Digital_Input(it->raise);
        GOV_Point = it->raise;
    }
}

void Switchboard_Section::GOV_Switch_MouseUp(int index, int button)
{
    if (button != Image_Control::Left_Button || !m_governors.contains(index))
        return;
    Set_Governor_Face(Control<Image_Control>(m_panel, QStringLiteral("GOV_Switch"), index),
                      "GOV_central");
    // GOV_Point keeps its value after the release; it is GOV_Held that stops the repeats.
    GOV_Held = false;
}

void Switchboard_Section::End_Governor_Hold()
{
    if (!GOV_Held)
        return;
    GOV_Held = false;
    // Which switch was held is not recorded, so every governor switch is put back to its central
    // face.
    for (auto it = m_governors.constBegin(); it != m_governors.constEnd(); ++it)
        Set_Governor_Face(Control<Image_Control>(m_panel, QStringLiteral("GOV_Switch"), it.key()),
                          "GOV_central");
}

void Switchboard_Section::Timer2_Timer()
{
    // No point before the first raise or lower: nothing is repeated.
    if (GOV_Held && GOV_Point != 0)
        Send_PC_Digital_Input(GOV_Point);
}

// ---------------------------------------------------------------------------
// Breaker and AVR

void Switchboard_Section::ACB_Close_cmd_Click(int m)
{
    // Set before the checks, so a refused click asks for the focus to be returned as well.
    m_panel->Refocus_Pending = true;
    if (m < 1 || m > 4 || !Control_PC_Allowed())
        return;
    // The phase goes out ahead of the close command, so the value at the moment of the click is on
    // its way before the breaker input. A phase that cannot be sent does not hold back the close
    // command.
    if (Phase_Sendable(AIPHASE))
        Send_AI(Closing_Phase_Input, CInt(AIPHASE));
    Send_PC_Digital_Input(ACB_Close_DI[m]);
}

void Switchboard_Section::ACB_Open_cmd_Click(int m)
{
    m_panel->Refocus_Pending = true;
    if (m < 1 || m > 4 || !Control_PC_Allowed())
        return;
    Send_PC_Digital_Input(ACB_Open_DI[m]);
}

void Switchboard_Section::REV_TRIP_cmd_Click(int m)
{
    m_panel->Refocus_Pending = true;
    if (!Control_PC_Allowed())
        return;
    // The range check protects the array index, which runs from 1 to 4.
    if (m >= 1 && m <= 4)
        Send_PC_Digital_Input(Reverse_Power_DI[m]);
}

void Switchboard_Section::AVR_Auto_Click(int m)
{
    if (m < 1 || m > 4)
        return;
    // The face turns at once, before the steps have run. Show_Machine later sets it from
    // VRX_logicals, so it falls back if the plant does not follow.
    Set_Switch_Face("AVR_switch", m, "Switch_plus_30");
    // The manual input is cleared first and the automatic one set after the pause, so this change
    // does not itself raise both together.
    Sequence->Run({DI_Step(0, AVR_Man_DI[m], 0),
                   DI_Step(Switch_Sequence::Pause, AVR_Auto_DI[m], 255)});
}

void Switchboard_Section::AVR_Man_Click(int m)
{
    if (m < 1 || m > 4)
        return;
    Set_Switch_Face("AVR_switch", m, "Switch_minus_30");
    // The same two inputs in the same order as for automatic, with the values swapped: manual is
    // set first and automatic cleared after the pause.
    Sequence->Run({DI_Step(0, AVR_Man_DI[m], 255),
                   DI_Step(Switch_Sequence::Pause, AVR_Auto_DI[m], 0)});
}

// ---------------------------------------------------------------------------
// Synchronising and earth switches

void Switchboard_Section::INCOMING_label_Click(int k)
{
    m_panel->Refocus_Pending = true;
    if (k < 0 || k > 3 || !Control_PC_Allowed())
        return;
    Set_Switch_Face("INCOMING_switch", -1, Selector_Faces[k]);
    // A station without a model pauses before each of the four inputs.
    const int pause = Is_Set(I_am_running_model) ? 0 : Switch_Sequence::Pause;
    std::deque<Switch_Step> steps;
    // All four inputs are written at each choice, so the earlier selection is cleared too.
    // Position 2 sends 0, 255, 0, 0 and position 0 sends four zeros; machine 4 has no position
    // here, so its input gets 0 each time.
    for (int i = 1; i <= 4; ++i)
        steps.push_back(DI_Step(pause, ALT_Select_DI[i], i == k ? 255 : 0));
    Sequence->Run(std::move(steps));
}

void Switchboard_Section::Check_Synch_Click(bool on)
{
    m_panel->Refocus_Pending = true;
    if (!Control_PC_Allowed())
        return;
    Set_Switch_Face("CHECK_SYNCH_switch", -1, on ? "Switch_plus_30" : "Switch_minus_30");
    // One input carries both positions, so it is sent directly and needs no sequence.
    Send_DI(Check_Synch_DI, on ? 255 : 0);
}

void Switchboard_Section::Synchroscope_Click(bool on)
{
    Set_Switch_Face("SYNCH_switch", 0, on ? "Switch_plus_30" : "Switch_minus_30");
    const int p = Switch_Sequence::Pause;
    // The off and on inputs are opposites and the middle one is cleared in both cases: ON sends 0,
    // 255, 0 and OFF sends 255, 0, 0, with a pause before the second and third.
    Sequence->Run({DI_Step(0, Synchroscope_Off_DI, on ? 0 : 255),
                   DI_Step(p, Synchroscope_On_DI, on ? 255 : 0),
                   DI_Step(p, Synchroscope_Mid_DI, 0)});
}

void Switchboard_Section::SYNCH_switch_MouseDown()
{
    m_panel->Refocus_Pending = true;
    // The answer is not used, because there is nothing to send from here; the call is made for its
    // own effect.
    Control_PC_Allowed();
}

void Switchboard_Section::Earth_ON_Click()
{
    Set_Switch_Face("EARTH_switch", -1, "Switch_UP");
    // The three earth positions are told apart by two inputs: ON is 255 and 0, OFF is 0 and 0,
    // lamp test is 0 and 255. The faces match those Show_Earth picks for positions 2, 0 and 1.
    Sequence->Run({DI_Step(0, Earth_On_Input, 255),
                   DI_Step(Switch_Sequence::Pause, Earth_Test_Input, 0)});
}

void Switchboard_Section::Earth_OFF_Click()
{
    Set_Switch_Face("EARTH_switch", -1, "Switch_minus_30");
    Sequence->Run({DI_Step(0, Earth_On_Input, 0),
                   DI_Step(Switch_Sequence::Pause, Earth_Test_Input, 0)});
}

void Switchboard_Section::Earth_Lamp_Test_Click()
{
    Set_Switch_Face("EARTH_switch", -1, "Switch_plus_30");
    // The on input is cleared before the test input is set, with a pause between, so the two are
    // not raised together by this change.
    Sequence->Run({DI_Step(0, Earth_On_Input, 0),
                   DI_Step(Switch_Sequence::Pause, Earth_Test_Input, 255)});
}

void Switchboard_Section::Timer3_Timer()
{
    // The needle rests while the panel's own refresh timer is stopped. Otherwise the tick is given
    // the timer's interval, so the step can follow the time that passes between calls.
    if (!m_panel->Timer1->Enabled() || !Gauge_SYNCH || !Timer3)
        return;
    Gauge_SYNCH->setValue(float(Synchroscope_Tick(Timer3->Interval())));
}

// ---------------------------------------------------------------------------
// Refresh steps

void Switchboard_Section::Show_Machine(int m)
{
    if (m < 1 || m > 4)
        return;
    // Machine 2 reads position 431 for its breaker and 427 for its supply lamp. Exactly one of
    // CLOSE and OPEN is bright: '1' lights CLOSE, and any other state, including '2', lights OPEN.
    const bool closed = State_At(429 + m) == '1';
    if (auto *b = Control<QPushButton>(m_panel, QStringLiteral("ACB_Close_cmd"), m))
        Set_BackColor(b, closed ? Green : Dark_Green);
    if (auto *b = Control<QPushButton>(m_panel, QStringLiteral("ACB_Open_cmd"), m))
        Set_BackColor(b, closed ? Dark_Red : Red);
    if (auto *b = Control<QPushButton>(m_panel, QStringLiteral("REV_TRIP_cmd"), m))
        Set_BackColor(b, State_At(429 + m) == '2' ? Red : Dark_Red);
    Set_Switch_Face("AVR_switch", m,
                    VRX_logicals[4 + m] != 0 ? "Switch_plus_30" : "Switch_minus_30");
    // Each control is looked up and tested on its own, so a panel may leave some of them out.
    // Supply states '1' and '3' both light the lamp.
    if (auto *lamp = Control<Shape>(m_panel, QStringLiteral("Power_Available"), m)) {
        const char c = State_At(425 + m);
        lamp->setFillColor(c == '1' || c == '3' ? Lamp_On : Lamp_Off);
    }
}

void Switchboard_Section::Show_Meters(int column, int m)
{
    if (m < 1 || m > 4)
        return;
    auto gauge = [this, column](const char *name) {
        return Find_Control(m_panel, QString::fromLatin1(name), column);
    };
    // column picks the gauges and m the machine, so a panel can show any machine in any column.
    // The machine's values lie side by side in STEAM_reals: voltage at 10 to 13, current at 14 to
    // 17, power at 18 to 21.
    update_Gauge(gauge("V_ALT_gauge"), On_Dial(STEAM_reals[9 + m], 500));
    update_Gauge(gauge("kA_ALT_gauge"), On_Dial(STEAM_reals[13 + m], 2500));
    // A reverse power above 1 reads below the scale's zero.
    const float reverse = STEAM_reals[889 + m];
    // The reverse power is stored as a positive number and takes the place of the normal reading.
    // At 50 the dial gets (-50 + 100) x 255 / 1100, about 11.6, against 23.2 for zero power.
    update_Gauge(gauge("kW_ALT_gauge"), reverse > 1 ? On_Dial(-reverse, 1100, 100)
                                                    : On_Dial(STEAM_reals[17 + m], 1100, 100));
    update_Gauge(gauge("Vex_ALT_gauge"), On_Dial(STEAM_reals[25 + m], 500));
    if (auto *pf = Control<CosPhi_S>(m_panel, QStringLiteral("CosPhi_ALT"), column))
        pf->Set_Values(STEAM_reals[17 + m] * 1000, STEAM_reals[885 + m] * 1000,
                       double(STEAM_reals[21 + m]));
}

void Switchboard_Section::Show_Selector()
{
    // If several of the first three are selected at once, the highest number wins, since each
    // later one overwrites the face. With machine 4 alone, any is still true, so the face is not
    // turned back to the empty position.
    bool any = false;
    for (int i = 1; i <= 4; ++i) {
        if (VRX_logicals[11 + i] == 0)
            continue;
        any = true;
        if (i <= 3) // machine 4 has no position: the face stays
            Set_Switch_Face("INCOMING_switch", -1, Selector_Faces[i]);
    }
    if (!any)
        Set_Switch_Face("INCOMING_switch", -1, "Switch_UP");
}

void Switchboard_Section::Show_Synch_Switches()
{
    // These are the same faces the ON and OFF labels set, so a click the plant has taken over
    // shows no change at the next refresh.
    Set_Switch_Face("SYNCH_switch", 0,
                    VRX_logicals[19] != 0 ? "Switch_plus_30" : "Switch_minus_30");
    Set_Switch_Face("CHECK_SYNCH_switch", -1,
                    VRX_logicals[16] != 0 ? "Switch_plus_30" : "Switch_minus_30");
}

void Switchboard_Section::Show_Earth(GaugeCtl *earthGauge)
{
    const int16_t position = STEAM_words[14];
    const char *face = position == 2   ? "Switch_UP"
                       : position == 1 ? "Switch_plus_30"
                                       : "Switch_minus_30";
    Set_Switch_Face("EARTH_switch", -1, face);
    // The insulation value is shown in the on and test positions; in any other the dial gets 0.
    update_Gauge(earthGauge, position == 2 || position == 1 ? STEAM_reals[Earth_Insulation] : 0);
    for (int k = 0; k <= 2; ++k) {
        auto *lamp = Control<Shape>(m_panel, QStringLiteral("Earth_shp"), k);
        if (!lamp)
            continue;
        // Words 15 to 17 give the brightness of lamps 0 to 2 in steps from 1 to 3. Any other
        // number, 0 included, shows the dark lamp.
        const int16_t bright = STEAM_words[15 + k];
        lamp->setFillColor(bright == 3   ? 0xFFFFFF
                           : bright == 2 ? 0xE0E0E0
                           : bright == 1 ? 0x808080
                                         : 0x404040);
    }
}
