/*
 * Builds the face that the driving pop-ups share, and turns the clicks of the motor valve's pop-up
 * into commands for the valve in Selected_Valve. Form_Load makes the controls, Popup_Load fills in
 * the texts, and Tick moves the marker. Both arrows go through Arrow, which takes the LNG hook or
 * a push button of the model according to LNG_Valve_Selected. The selection is not copied but read
 * afresh at each click and tick, so a change of it redirects the open pop-up at once.
 */
#include "Valve_Control.h"

#include "CommandPath.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "PointTexts.h"
#include "VB.h"
#include "VRXmodule.h"

#include <QRegularExpression>

namespace {

// Tested before VV_Open_DI and VV_Close_DI are indexed; the number that stands for no selection is
// refused like one out of range.
bool Model_Valve(int16_t v) { return v >= 1 && v <= 600 && v != No_Valve_Selected; }
bool LNG_Valve(int16_t v) { return v >= 0 && v <= 100; }

QString Point_Text(int16_t input)
{
    QString text;
    Get_DI_Text(input, text);
    return text;
}

// The OPEN (or CLOSE) push button that moves valve v that way.
int16_t Drive_Input(int16_t v, bool open)
{
    // For valve 191 the direction is turned before the look-up, so a request to open it returns
    // its CLOSE input.
    if (v == Valve_Control::Reversed_Valve)
        open = !open;
    return open ? VV_Open_DI[v] : VV_Close_DI[v];
}

} // namespace

// ---------------------------------------------------------------------------
// The shared drive controls

Drive_Popup::Drive_Popup(const QString &name, const QString &textLabelName, QWidget *parent)
    : Popup_Window(name, QStringLiteral("Valve Control"), Valve_Control::Design_Width,
                   Valve_Control::Design_Height, parent),
      m_textLabelName(textLabelName)
{}

void Drive_Popup::Form_Load()
{
    Popup_Window *w = this;
    auto label = [w](const QString &name, const QString &text, double l, double t, double wd,
                     double h) {
        auto *lb = Make_Control<QLabel>(w->TamskStretch1, name);
        lb->setText(text);
        lb->setAlignment(Qt::AlignCenter);
        Place_Twips(lb, l, t, wd, h);
        return lb;
    };
    Text_label = label(m_textLabelName, QString(), 120, 90, 4560, 510);
    Text_label->setWordWrap(true);
    Valve_No_lbl = label(QStringLiteral("Valve_No_lbl"), QString(), 2040, 660, 720, 255);
    Left_arrow = Make_Control<Arrow_Picture>(w->TamskStretch1, QStringLiteral("Left_arrow"));
    Left_arrow->setDirection(Arrow_Picture::Left);
    Place_Twips(Left_arrow, 360, 900, 1080, 600);
    Close_label = label(QStringLiteral("Close_label"), QStringLiteral("CLOSE"), 360, 1500,
                         1080, 255);
    STOP_label = Make_Control<Click_Label>(w->TamskStretch1, QStringLiteral("STOP_label"));
    STOP_label->setText(QStringLiteral("STOP"));
    STOP_label->setAlignment(Qt::AlignCenter);
    STOP_label->setFrameShape(QFrame::Box);
    STOP_label->setCursor(Qt::PointingHandCursor);
    QFont f = STOP_label->font();
    f.setBold(true);
    STOP_label->setFont(f);
    Place_Twips(STOP_label, 1980, 1005, 840, 390);
    Right_arrow = Make_Control<Arrow_Picture>(w->TamskStretch1, QStringLiteral("Right_arrow"));
    Right_arrow->setDirection(Arrow_Picture::Right);
    Place_Twips(Right_arrow, 3360, 900, 1080, 600);
    Open_label = label(QStringLiteral("Open_label"), QStringLiteral("OPEN"), 3360, 1500, 1080,
                        255);
    FXLabel1 = label(QStringLiteral("FXLabel1"), QString(), 360, 1890, 3360, 180);
    FXLabel1->setFrameShape(QFrame::Panel);
    FXLabel1->setFrameShadow(QFrame::Sunken);
    Set_BackColor(FXLabel1, RGB(255, 255, 255));
    FX_Arrow_shape = Make_Control<Arrow_Picture>(w->TamskStretch1, QStringLiteral("FX_Arrow_shape"));
    FX_Arrow_shape->setDirection(Arrow_Picture::Up);
    FX_Arrow_shape->setProperty("vbType", QStringLiteral("Shape"));
    // The marker hangs directly under the bar, whose top of 1890 and height of 180 end at 2070. It
    // stays hidden until the first Tick has a position for it.
    Place_Twips(FX_Arrow_shape, 360, 2070, 180, 180);
    FX_Arrow_shape->setVisible(false);
    // The handlers are virtual, so each click reaches the override of the derived pop-up.
    connect(Right_arrow, &Arrow_Picture::Click, this, [this] { Right_arrow_Click(); });
    connect(Left_arrow, &Arrow_Picture::Click, this, [this] { Left_arrow_Click(); });
    connect(STOP_label, &Click_Label::Click, this, [this] { STOP_label_Click(); });
}

void Place_Marker(QLabel *bar, QWidget *marker, double f)
{
    const TwipsRect b = Get_Twips(bar);
    TwipsRect m = Get_Twips(marker);
    // The marker's own width is taken off, so that at f = 1 its right edge meets the bar's. With
    // the bar at 360, 3360 wide, and a marker of 180, f = 0.5 gives 360 + 0.5 x 3180 = 1950.
    // Nothing limits f here: a value outside 0 to 1 puts the marker beyond the bar.
    m.Left = Round_Half_Even(b.Left + f * (b.Width - m.Width));
    Set_Twips(marker, m);
}

// ---------------------------------------------------------------------------

Valve_Control::Valve_Control(QWidget *parent)
    : Drive_Popup(QStringLiteral("Valve_Control"), QStringLiteral("DI_Text_label"), parent)
{}

QString Valve_Control::LNG_Valve_Text(int16_t v)
{
    switch (v) {
    case 13: return QStringLiteral("Control Air to Steam Dump Regulators");
    case 14: return QStringLiteral("Control Air to FG Regulators");
    case 53: return QStringLiteral("LD Compressor 1 Inlet v/v");
    case 54: return QStringLiteral("LD Compressor 2 Inlet v/v");
    case 55: return QStringLiteral("LD Compressor 1 Outlet v/v");
    case 56: return QStringLiteral("LD Compressor 2 Outlet v/v");
    case 57: return QStringLiteral("Gas Heater Steam Inlet v/v");
    case 58: return QStringLiteral("De Mister Steam Inlet v/v");
    case 59: return QStringLiteral("Forcing Vaporiser Steam Inlet v/v");
    case 60: return QStringLiteral("De Mister Gas Inlet v/v");
    default: return QString();
    }
}

// A number that fails Model_Valve looks up no input and yields only the brackets. Otherwise the
// words become blanks and Trim drops those at the ends: "PUMP INLET OPEN" for valve 12 gives "PUMP
// INLET (12)".
QString Valve_Control::Model_Valve_Text(int16_t v)
{
    QString text = Model_Valve(v) ? Point_Text(VV_Open_DI[v]) : QString();
    static const QRegularExpression words(QStringLiteral("OPEN|CLOSE"),
                                          QRegularExpression::CaseInsensitiveOption);
    text.replace(words, QStringLiteral("    "));
    return Trim(text) + QStringLiteral(" (") + Format(v, QStringLiteral("##0"))
           + QLatin1Char(')');
}

double Valve_Control::Marker_Fraction()
{
    const int16_t v = Selected_Valve;
    if (LNG_Valve_Selected != 0) {
        const auto &travel = Popup_Hooks().Read_LNG_Valve_Travel;
        // A travel of 1 gives 0.5 and one of 2 the right end. Without a hook, or for a number
        // outside 0 to 100, the marker stays at the left end.
        return LNG_Valve(v) && travel ? travel(v) / 2.0 : 0.0;
    }
    const int16_t position = (v >= 0 && v <= 600) ? Valve_Position[v] : 0;
    // Mirrored to agree with the swap in Drive_Input: a position of 30 puts the marker at 0.7.
    if (v == Reversed_Valve)
        return (100 - position) / 100.0;
    return position / 100.0;
}


void Valve_Control::Popup_Load()
{
    Set_BackColor(FXLabel1, RGB(255, 255, 255));
    const int16_t v = Selected_Valve;
    // Arrow overwrites this text with that of the input clicked, so each load has to set it again.
    DI_Text_label->setText(LNG_Valve_Selected != 0 ? LNG_Valve_Text(v) : Model_Valve_Text(v));
    Valve_No_lbl->setText(QString::number(v));
}

void Valve_Control::Arrow(bool open)
{
    const int16_t v = Selected_Valve;
    // Returns even when nothing could be sent, so that an LNG number is never looked up among the
    // model's inputs.
    if (LNG_Valve_Selected != 0) {
        if (LNG_Valve(v) && Popup_Hooks().Send_LNG_Valve)
            Popup_Hooks().Send_LNG_Valve(v, VB_Flag(open));
        return;
    }
    if (!Model_Valve(v))
        return;
    // The label names the input belonging to the arrow clicked, before any swap; for valve 191 the
    // input sent below is the opposite one.
    const int16_t named = open ? VV_Open_DI[v] : VV_Close_DI[v];
    DI_Text_label->setText(QLatin1Char('(') + Format(named, QStringLiteral("###0"))
                           + QStringLiteral(") ") + Point_Text(named));
    const int16_t input = Drive_Input(v, open);
    // An input number of 0 or less is not sent, though the label has already changed.
    if (input > 0)
        Send_PC_Digital_Input(input);
}

void Valve_Control::Right_arrow_Click() { Arrow(true); }
void Valve_Control::Left_arrow_Click() { Arrow(false); }

void Valve_Control::STOP_label_Click()
{
    const int16_t v = Selected_Valve;
    // STOP does nothing for an LNG valve. For a model valve both inputs are released, whichever
    // arrow was used, so the swap of valve 191 needs no case here.
    if (LNG_Valve_Selected != 0 || !Model_Valve(v))
        return;
    // Through the command path, so that STOP holds the valve on a station
    // without a model of its own too.
    if (VV_Close_DI[v] > 0)
        Release_PC_Digital_Input(VV_Close_DI[v]);
    if (VV_Open_DI[v] > 0)
        Release_PC_Digital_Input(VV_Open_DI[v]);
}

void Valve_Control::Tick()
{
    FX_Arrow_shape->setVisible(true);
    FX_Arrow_shape->raise();
    Place_Marker(FXLabel1, FX_Arrow_shape, Marker_Fraction());
}

void Valve_Control::Form_Unload()
{
    // With the selection cleared, Model_Valve refuses the number and a later Arrow or STOP call
    // sends nothing to the model.
    Selected_Valve = No_Valve_Selected;
    Valve_Popup_Closed = -1;
}
