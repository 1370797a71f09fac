/*
 * Builds eight lamp and label pairs in Form_Load, which two separate paths then use. A click on a
 * label sends the digital inputs that Real_PID_Inputs gives for its number, while the timer
 * recolours the lamps from Real_PID_State_Table. The click does not touch the lamps, so a lamp
 * follows the table and not the request. One number k, 1 to 8, ties label, lamp, inputs and table
 * entry together.
 */
#include "Real_PID.h"

#include "CommandPath.h"
#include "Controls.h"
#include "Engineering_Tests.h"
#include "FormLayouts.h"
#include "MessageBox.h"
#include "PopupControls.h"
#include "SnapCompare.h"
#include "StationState.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// Indexed by k, so slot 0 is empty. Two entries carry the same text: the index, not the text,
// identifies a system, and reordering the texts would put them on the wrong inputs and lamps.
const char *const Labels[9] = {nullptr,          "MELO Temperature", "Scavenge AirTemperature",
                               "FO Viscosity",   "NONE Selected",    "HTCWTemperature",
                               "LTCWTemperature", "SW Temperature",  "NONE Selected"};

const int32_t Lit = RGB(255, 255, 255);
const int32_t Unlit = RGB(192, 192, 192);

QLabel *Text_Label(QWidget *parent, const char *name, const QString &text, double left,
                   double top, double width, double height, bool bold = false)
{
    auto *l = Make_Control<QLabel>(parent, QString::fromLatin1(name));
    l->setText(text);
    l->setWordWrap(true);
    QFont f(QStringLiteral("Arial"));
    f.setBold(bold);
    l->setFont(f);
    Place_Twips(l, left, top, width, height);
    Set_Font_Size(l, bold ? 10 : 8);
    return l;
}

} // namespace

Real_PID::Real_PID()
    : Companion_Window(QStringLiteral("Real_PID"), QStringLiteral("Real PID Selection"), 500,
                       Form_Width, Form_Height)
{}

void Real_PID::Place_Window()
{
    Resize_Window_Twips(this, Window_Width, Window_Height);
}

void Real_PID::showEvent(QShowEvent *e)
{
    // Its size first, then the kit's placing of a tool window by that size.
    if (!m_shown) {
        // Set on the first showing, so later showings leave the size alone here.
        m_shown = true;
        Place_Window();
    }
    Companion_Window::showEvent(e);
}

void Real_PID::Form_Load()
{
    auto *frame = Make_Control<QGroupBox>(TamskStretch1, QStringLiteral("Frame1"));
    frame->setTitle(QStringLiteral("Real PID Control Selection"));
    Place_Twips(frame, 120, 60, 6720, 2580);
    Set_Font_Size(frame, 8);
    Text_Label(frame, "Label1",
               QStringLiteral("Instructions:  Click the System required to be controlled by the "
                              "Real (Hardware) PID Controller"),
               240, 300, 6240, 450);
    Text_Label(frame, "Label2", QStringLiteral("Real PID"), 5160, 900, 1400, 330, true);
    Text_Label(frame, "Label3", QStringLiteral("123.4"), 5160, 1320, 1400, 300);
    for (int k = 1; k <= 8; ++k) {
        // Two columns of four, filled downwards; the divisions are on integers. For k = 6 the
        // column is 5 / 4 = 1 and the row 5 % 4 = 1, giving left 2700 and top 1290.
        const double left = 240 + ((k - 1) / 4) * 2460, top = 900 + ((k - 1) % 4) * 390;
        PID_lamp[k] = Make_Control<Shape>(frame, QStringLiteral("PID_lamp"), k);
        PID_lamp[k]->setShapeKind(Shape::Circle);
        PID_lamp[k]->setFillStyle(Shape::FillSolid);
        PID_lamp[k]->setFillColor(Unlit);
        // The 45 centres the lamp on its label: (285 - 195) / 2.
        Place_Twips(PID_lamp[k], left, top + 45, 195, 195);
        PID_label[k] = Make_Control<Click_Label>(frame, QStringLiteral("PID_label"), k);
        PID_label[k]->setText(QString::fromLatin1(Labels[k]));
        PID_label[k]->setCursor(Qt::PointingHandCursor);
        Place_Twips(PID_label[k], left + 300, top, 2100, 285);
        Set_Font_Size(PID_label[k], 8);
        // k is captured by value, as each label must keep its own number after the loop ends.
        connect(PID_label[k], &Click_Label::Click, this, [this, k] { PID_label_Click(k); });
    }
}

void Real_PID::PID_label_Click(int k)
{
    // Off line the click ends here, before any input is sent.
    if (!Is_Set(Networked)) {
        Msg_Result = MsgBox(QStringLiteral("OFF LINE. Can not select the REAL PID"),
                            MsgButtons::OKCancel, MsgIcon::None, QStringLiteral("Information"));
        return;
    }
    for (int16_t input : Real_PID_Inputs(k))
        Send_PC_Digital_Input(input);
}

void Real_PID::Timer1_Timer()
{
    // Only state 4 lights a lamp; each is judged alone, so several can be lit together.
    for (int k = 1; k <= 8; ++k)
        PID_lamp[k]->setFillColor(Real_PID_State_Table[k] == 4 ? Lit : Unlit);
}
