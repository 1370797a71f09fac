#include "Telegraph_Panel.h"

#include "BackColour.h"
#include "CommandPath.h"
#include "DeviVuzPump.h"
#include "EOTctl_DQL.h"
#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "VB.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr double Lamp_Width = 915;
constexpr double Lamp_Height = 675;
constexpr int32_t Unlit = RGB(128, 128, 128);
} // namespace

Telegraph_Panel::Telegraph_Panel(const QString &name, const QString &caption,
                                 double designWidth, double designHeight)
    : Mimic_Panel(name, caption, Refresh_Interval, designWidth, designHeight)
{
    Pump_Numbers[0] = 12;   // steering gear #1
    Pump_Numbers[1] = 25;   // steering gear #2
    Pump_Buttons_Gate = Operator_Gate::Operator;
    // Unlike the plant panels, a telegraph window keeps its border and title
    // bar: the instructor moves it beside the others by its title bar, and
    // it stays where it was put.
    setWindowFlags(Qt::Window);
}

void Telegraph_Panel::Build_Telegraph(double eotLeft, double eotTop, double eotWidth,
                                      double eotHeight, double lampTop, double frameTop,
                                      Lamp_Inputs inputs)
{
    EOTctl_DQL1 = Make_Control<EOTctl_DQL>(TamskStretch1, QStringLiteral("EOTctl_DQL1"));
    Place_Twips(EOTctl_DQL1, eotLeft, eotTop, eotWidth, eotHeight);

    const double W = Design_Width();
    const double gap = (W - 3 * Lamp_Width) / 4;
    Lamp(QStringLiteral("Bridge_label"), QStringLiteral("Bridge"), QStringLiteral("Bridge"),
         RGB(255, 192, 192), gap, lampTop, inputs.bridge);
    Lamp(QStringLiteral("Transfer_requested_label"), QStringLiteral(" Transfer Request"),
         QStringLiteral("Transfer Request"), RGB(0, 255, 0), 2 * gap + Lamp_Width, lampTop,
         inputs.transfer);
    Lamp(QStringLiteral("ER_label"), QStringLiteral(" Engine Room"), QStringLiteral(" Engine Room"),
         RGB(255, 255, 0), 3 * gap + 2 * Lamp_Width, lampTop, inputs.engine_room);

    const double frameWidth = (W - 720) / 2;
    Steering_Frame(QStringLiteral("Frame2"), QStringLiteral("Steering Gear #1"), 0, 240, frameTop);
    Steering_Frame(QStringLiteral("Frame1"), QStringLiteral("Steering Gear #2"), 1,
                   480 + frameWidth, frameTop);

    auto *exit = Add_Button(QStringLiteral("Exit"), -1, QStringLiteral("Exit"), W - 1200,
                            Design_Height() - 525, 960, 405);
    connect(exit, &QPushButton::clicked, this, [this] { Unload_Window(this); });

    Label1 = Make_Control<QLabel>(TamskStretch1, QStringLiteral("Label1"));
    Place_Twips(Label1, 240, Design_Height() - 525, 1200, 285);
    Label1->hide();
    Make_dummybox();
}

void Telegraph_Panel::Lamp(const QString &name, const QString &unlit, const QString &lit,
                           int32_t litColour, double left, double top, int16_t input)
{
    const int row = name.startsWith('B') ? 0 : name.startsWith('T') ? 1 : 2;
    for (int member = 0; member < 2; ++member) {
        auto *l = Make_Control<Click_Label>(TamskStretch1, name, member);
        l->setText(member == 0 ? unlit : lit);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFrameShape(QFrame::Box);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        l->setFont(f);
        Place_Twips(l, left, top, Lamp_Width, Lamp_Height);
        Set_Font_Size(l, 8.25);
        Set_BackColor(l, member == 0 ? Unlit : litColour);
        Set_ForeColor(l, member == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        l->setVisible(member == 0);
        connect(l, &Click_Label::Click, this, [input] { Send_PC_Digital_Input(input); });
        Lamps[row][member] = l;
    }
}

void Telegraph_Panel::Steering_Frame(const QString &name, const QString &title, int index,
                                     double left, double top)
{
    const double width = (Design_Width() - 720) / 2;
    auto *frame = Make_Control<QGroupBox>(TamskStretch1, name);
    frame->setTitle(title);
    frame->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(frame, left, top, width, 1560);
    Set_Font_Size(frame, 8);
    const struct {
        Pump_Button button;
        const char *name, *caption;
    } buttons[] = {{Pump_Button::ON, "ONpump", "START"},
                   {Pump_Button::OFF, "OFFpump", "STOP"},
                   {Pump_Button::SBY, "sbyPUMP", "S/B"}};
    double y = 300;
    for (const auto &b : buttons) {
        auto *button = Make_Control<QPushButton>(frame, QString::fromLatin1(b.name), index);
        button->setText(QString::fromLatin1(b.caption));
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        button->setFont(f);
        Place_Twips(button, 120, y, 900, 345);
        Set_Font_Size(button, 6);
        Set_BackColor(button, RGB(192, 192, 192));
        connect(button, &QPushButton::clicked, this,
                [this, bb = b.button, index] { Pump_Button_Click(bb, index); });
        y += 390;
    }
    auto *pump = Make_Control<DeviVuzPump>(frame, QStringLiteral("TamskPump1"), index);
    Place_Twips(pump, width - 1140, 420, 900, 900);
}

void Telegraph_Panel::Colour_Controls()
{
    Mimic_Panel::Colour_Controls();
    EOTctl_DQL1->setBack_Colour(Background_Colour);
    // The window takes the colour too, as its drawing does: where the
    // rescaled drawing stops short of the window's edge (its aspect differs
    // from the room's), no band of another colour shows.
    Set_BackColor(this, Background_Colour);
}

void Telegraph_Panel::Place_Window()
{
    Mimic_Panel::Place_Window();
    if (Left_At_Menu_Width)
        Set_Left(this, Width_Of(Panel(QStringLiteral("Menus_form"))));
}

void Telegraph_Panel::Form_Resize()
{
    // The place is the opening's (Place_Window, and the top each showing
    // gives): a re-layout after a lever move, or the instructor's own
    // resizing, leaves the window where it stands.
    const int16_t slot = Layout_Slot_Of(objectName());
    if (slot < 0)
        return;
    // At the size of the last rescale every control already stands where the
    // rescale puts it, so the rescale writes no geometry and no font: it runs
    // without hiding the container, and only what the tick itself changed
    // repaints. A new size hides the container while the controls move; a
    // maximised window goes the kit's way every time (it may skip the rescale).
    if (!isMaximized() && size() == Rescaled_Size && TamskStretch1->isVisible())
        Rescale_Form_Layout(this, slot);
    else
        Standard_Rescale(this, slot);
    Rescaled_Size = isMaximized() ? QSize() : size();
    // The rescale puts dummybox at its recorded place scaled, which at a
    // large scale lies inside the window's lower edge; it goes beneath it
    // again, out of sight, as after a resize.
    if (dummybox)
        dummybox->move(0, height() + 8);
}

void Telegraph_Panel::Relayout_On_Change(int wordA, int wordB)
{
    if (wordA == Layout_Word_A && wordB == Layout_Word_B && !Relayout_Pending) {
        Label1->setText(QString());
    } else {
        Form_Resize();
        Relayout_Pending = false;
        Label1->setText(QStringLiteral("RE-SIZED"));
    }
    Layout_Word_A = wordA;
    Layout_Word_B = wordB;
}

void Telegraph_Panel::Show_Lamps()
{
    auto show = [](QWidget *w, bool visible) {
        if (w->isHidden() == visible)
            w->setVisible(visible);
    };
    const bool bridge = VRX_logicals[93] != 0;
    const bool engineRoom = VRX_logicals[96] != 0;
    show(Lamps[0][1], bridge);
    show(Lamps[0][0], !bridge);
    show(Lamps[2][1], engineRoom);
    show(Lamps[2][0], !engineRoom);
    if (VRX_logicals[94] != 0) {
        const bool unlitShown = Lamps[1][0]->isHidden();   // toggled
        show(Lamps[1][0], unlitShown);
        show(Lamps[1][1], !unlitShown);
    } else {
        const bool standing = VRX_logicals[95] != 0;
        show(Lamps[1][1], standing);
        show(Lamps[1][0], !standing);
    }
}
