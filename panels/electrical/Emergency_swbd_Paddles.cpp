/*
 * Supplies the eighteen nameplates, the layout and the extra controls for the emergency consumers;
 * cells, refresh and handle clicks come from Feeder_Panel. The base's load calls back into
 * Add_Extras and then, once for each feeder, into Add_To_Cell, so the holders exist before any
 * paddle can be pressed. A paddle click sends one fixed input, close or open, after a rights
 * check. A mouse down only changes the drawing and sends nothing.
 */
#include "Emergency_swbd_Paddles.h"

#include "Breaker_Drawings.h"
#include "CommandPath.h"
#include "Controls.h"
#include "Image_Control.h"
#include "StationState.h"

namespace {

// The position in this list is the feeder number, and the list's length is the number of feeders.
// FIRE PUMP is entry 12, so it uses row 49 + 12 = 61 and state character 433 + 61 = 494. Moving an
// entry gives its plate to another breaker.
const QStringList Plates = {
    QStringLiteral("SW SERVICE PUMP # 1"),   QStringLiteral("CONTROL AIR COMPRESSOR"),
    QStringLiteral("FO SERVICE PUMP # 1"),   QStringLiteral("FO TRANSFER PUMP # 1"),
    QStringLiteral("FD FAN # 1"),            QStringLiteral("LO FEED PUMP # 1"),
    QStringLiteral("LO PUMP # 1"),           QStringLiteral("D/G PRE-LUBE PUMP"),
    QStringLiteral("DIESEL GEN WINDING HTR"), QStringLiteral("CONDENSATE PUMP # 1"),
    QStringLiteral("EMERGENCY FEED PUMP"),   QStringLiteral("DO SERVICE PUMP"),
    QStringLiteral("FIRE PUMP"),             QStringLiteral("BILGE PUMP"),
    QStringLiteral("STEERING GEAR # 1"),     QStringLiteral("FW COOLER PUMP #1"),
    QStringLiteral("EMERGENCY LIGHTING"),    QStringLiteral("NAVIGATION AIDS"),
};

// Six columns by three rows make one block of 18, which matches the plates, so the block gap of 0
// has no effect. The cells end at 280 + 6 * 2600 = 15880 across and 1750 + 3 * 3300 = 11650 down,
// inside the design size.
const Feeder_Panel::Feeder_Layout Emergency_Layout = {
    49, 49, 6, 3, 16155, 12015, 280, 1750, 2600, 3300, 0, 0.95, false,
};

// A paddle covers this share of the handle's height at its top or bottom;
// the middle of the handle stays uncovered.
constexpr double Paddle_Share = 0.4;

} // namespace

Emergency_swbd_Paddles::Emergency_swbd_Paddles()
    : Feeder_Panel(QStringLiteral("Emergency_swbd_Paddles"), QStringLiteral("EMERGENCY SWITCHBOARD"),
                   QStringLiteral("Emergency Distribution"), Plates, Emergency_Layout)
{}

void Emergency_swbd_Paddles::Add_Extras()
{
    // This runs before the cells are built, so no feeder control can be looked up here. Press
    // finds these holders by name; the plain red and dark red ones come from the base.
    QWidget *c = TamskStretch1;
    for (const char *h : {"imgBtn_green", "imgBtn_white", "imgBtn_red_down", "imgBtn_darkRed_down",
                          "imgBtn_green_down", "imgBtn_darkGreen_down", "imgBtn_white_down",
                          "imgBtn_grey_down"})
        Make_Picture_Holder(c, QString::fromLatin1(h));
    const double w = L.design_width;
    auto *board = Make_Control<Image_Control>(c, QStringLiteral("imgLabel_board"));
    board->setPicture(Nameplate_Drawing(QStringLiteral("EMERGENCY SWITCHBOARD")));
    Place_Twips(board, w / 2 - 2400, 600, 4800, 480);
    auto *consumers = Make_Control<Image_Control>(c, QStringLiteral("imgLabel_consumers"));
    consumers->setPicture(Nameplate_Drawing(QStringLiteral("EMERG S/B CONSUMERS")));
    Place_Twips(consumers, w / 2 - 2000, 1150, 4000, 420);
}

void Emergency_swbd_Paddles::Add_To_Cell(int i, double x, double y)
{
    // The handle is 0.62 * 3300 = 2046 twips high, so each paddle takes 818.4 and about 409 stay
    // free in the middle, where a click still reaches the handle itself.
    const TwipsRect h = Handle_Rect(x, y);
    const double ph = h.Height * Paddle_Share;
    auto *live = Make_Control<Image_Control>(TamskStretch1, QStringLiteral("LIVE"), i);
    Place_Twips(live, h.Left, h.Top, h.Width, ph);
    auto *off = Make_Control<Image_Control>(TamskStretch1, QStringLiteral("OFF"), i);
    Place_Twips(off, h.Left, h.Top + h.Height - ph, h.Width, ph);
    live->setToolTip(QStringLiteral("LIVE"));
    off->setToolTip(QStringLiteral("OFF"));
    connect(live, &Image_Control::Click, this, [this, i] { LIVE_Click(i); });
    connect(off, &Image_Control::Click, this, [this, i] { OFF_Click(i); });
    connect(live, &Image_Control::MouseDown, this, [this, i] { LIVE_MouseDown(i); });
    connect(off, &Image_Control::MouseDown, this, [this, i] { OFF_MouseDown(i); });
    // The base has already made this lamp when it calls here. Its Click stays wired to TRIP_Click;
    // only the pressed look is added.
    auto *trip = Control<Image_Control>(this, QStringLiteral("TRIP"), i);
    connect(trip, &Image_Control::MouseDown, this, [this, i] { TRIP_MouseDown(i); });
}

void Emergency_swbd_Paddles::Form_Load()
{
    // The base must load first, since it creates the paddles that the loop looks up.
    Feeder_Panel::Form_Load();
    // On the host the "T" buttons stand in place of the paddles.
    for (int i = 0; i < Feeders(); ++i) {
        Control<QWidget>(this, QStringLiteral("LIVE"), i)->setVisible(Host_PC == 0);
        Control<QWidget>(this, QStringLiteral("OFF"), i)->setVisible(Host_PC == 0);
    }
}

bool Emergency_swbd_Paddles::Operator_Allowed()
{
    // Both tests must pass, and the gate is asked only when the control PC test has succeeded. The
    // base's TRIP_Click makes the same pair of tests.
    return Control_PC_Allowed() && Gate_Open(Operator_Gate::Operator);
}

void Emergency_swbd_Paddles::LIVE_Click(int i)
{
    // Unlike the handle, a paddle does not look at Breaker_state: LIVE sends CLOSE even for a
    // breaker already shown closed.
    if (Operator_Allowed())
        Send_PC_Digital_Input(Input_Of(i, Close_Word));
}

void Emergency_swbd_Paddles::OFF_Click(int i)
{
    if (Operator_Allowed())
        Send_PC_Digital_Input(Input_Of(i, Open_Word));
}

void Emergency_swbd_Paddles::Press(const QString &name, int i, const QString &bright,
                                   const QString &ifBright, const QString &otherwise)
{
    auto *img = Control<Image_Control>(this, name, i);
    // The choice depends on the picture shown at this moment, not on the breaker character. A TRIP
    // lamp showing imgBtn_red turns to imgBtn_red_down; with any other picture it turns to
    // imgBtn_darkRed_down.
    img->Copy_Picture(Holder(img->Shows_Picture_Of(Holder(bright)) ? ifBright : otherwise));
}

void Emergency_swbd_Paddles::LIVE_MouseDown(int i)
{
    Press(QStringLiteral("LIVE"), i, QStringLiteral("imgBtn_green"),
          QStringLiteral("imgBtn_green_down"), QStringLiteral("imgBtn_darkGreen_down"));
}

void Emergency_swbd_Paddles::OFF_MouseDown(int i)
{
    Press(QStringLiteral("OFF"), i, QStringLiteral("imgBtn_white"),
          QStringLiteral("imgBtn_white_down"), QStringLiteral("imgBtn_grey_down"));
}

void Emergency_swbd_Paddles::TRIP_MouseDown(int i)
{
    Press(QStringLiteral("TRIP"), i, QStringLiteral("imgBtn_red"),
          QStringLiteral("imgBtn_red_down"), QStringLiteral("imgBtn_darkRed_down"));
}
