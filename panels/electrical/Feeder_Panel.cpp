/*
 * Builds and runs a board of consumer feeders from a list of nameplates and a layout record. The
 * load makes the picture holders, lets the derived panel add its own parts, then builds one cell
 * for each plate. Each refresh turns a feeder's state character into its lamp, its handle and its
 * element of the shared Breaker_state. A handle click reads that element to choose between close
 * and open. The click handlers here only send; they leave the drawings to the refresh.
 */
#include "Feeder_Panel.h"

#include "Breaker_Drawings.h"
#include "CommandPath.h"
#include "Controls.h"
#include "FormLayouts.h"
#include "Image_Control.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Switchboards.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double Title_Points = 14;
constexpr int32_t Title_Colour = 0x400000;
constexpr int32_t Plate_Frame_Colour = 0x202020;

// The parts of a cell, in design twips from its top left corner, as fractions
// of the cell: the plate across the top, the handle below it at the left,
// the lamp beside the handle, "T" under the lamp.
constexpr double Plate_Top = 0.02, Plate_Height = 0.26;
// The handle ends at 0.32 + 0.62 = 0.94 of the cell, level with the bottom of "T" at 0.74 + 0.2.
// Lamp_Size is a share of the cell's width and serves for both sides, so a wide, low cell could
// push the lamp into "T".
constexpr double Handle_Left = 0.14, Handle_Top = 0.32, Handle_Width = 0.34, Handle_Height = 0.62;
constexpr double Lamp_Left = 0.58, Lamp_Top = 0.40, Lamp_Size = 0.28;
constexpr double T_Top = 0.74, T_Height = 0.2;

} // namespace

// The base is initialised before L, so its size is taken from the layout argument and not from the
// member.
Feeder_Panel::Feeder_Panel(const QString &name, const QString &caption, const QString &title,
                           const QStringList &plates, const Feeder_Layout &layout)
    : Mimic_Panel(name, caption, Refresh_Interval, layout.design_width, layout.design_height)
    , L(layout)
    , m_title(title)
    , m_plates(plates)
{}

int16_t Feeder_Panel::Input_Of(int feeder, Breaker_Word word) const
{
    // Feeder 12 of a panel with first_row 49 closes through word 0 of row 61, opens through word 1
    // and trips through word 2.
    return Breaker_DI_Table(int(word), L.first_row + feeder);
}

char Feeder_Panel::State_Of(int feeder) const
{
    return State_Char(433 + L.first_row + feeder);
}

QPointF Feeder_Panel::Cell_Of(int i) const
{
    // Feeders fill a block row by row, then go on in the next block to the right. With 6 columns,
    // 3 rows, origin 280, 1750 and cells of 2600 by 3300, feeder 13 has k = 13, column 1 and row
    // 2: x = 2880, y = 8350.
    const int perBlock = L.columns * L.block_rows;
    const int block = i / perBlock, k = i % perBlock;
    const double x = L.grid_left + block * (L.columns * L.cell_width + L.block_gap)
                     + (k % L.columns) * L.cell_width;
    return {x, L.grid_top + (k / L.columns) * L.cell_height};
}

TwipsRect Feeder_Panel::Handle_Rect(double x, double y) const
{
    return {x + Handle_Left * L.cell_width, y + Handle_Top * L.cell_height,
            Handle_Width * L.cell_width, Handle_Height * L.cell_height};
}

TwipsRect Feeder_Panel::Plate_Rect(double x, double y) const
{
    return {x + 0.04 * L.cell_width, y + Plate_Top * L.cell_height, 0.92 * L.cell_width,
            Plate_Height * L.cell_height};
}

Image_Control *Feeder_Panel::Holder(const QString &name) const
{
    // Control is given a non-const form, so the const is cast away; the lookup itself changes
    // nothing here.
    return Control<Image_Control>(const_cast<Feeder_Panel *>(this), name);
}

// ---------------------------------------------------------------------------
// Load

void Feeder_Panel::Form_Load()
{
    Register_Breaker_Drawings();
    QWidget *c = TamskStretch1;
    // These must exist before the cells, because Build_Feeder copies its first pictures from them.
    for (const char *h : {"Breaker_UP", "Breaker_Down", "imgBtn_red", "imgBtn_darkRed"})
        Make_Picture_Holder(c, QString::fromLatin1(h));

    // The title ends 2700 twips short of the right edge, which keeps it clear of the "Busbars"
    // button starting at 1800.
    Title_Label = Drawing_Label(c, QStringLiteral("Label1"), -1, m_title, 300, 60,
                                L.design_width - 3000, 480, Title_Points, true);
    Set_ForeColor(Title_Label, Title_Colour);
    // An override runs while there are no cells yet; work on a feeder's own controls belongs in
    // Add_To_Cell.
    Add_Extras();
    for (int i = 0; i < Feeders(); ++i)
        Build_Feeder(i);

    auto *busbars = Add_Button(QStringLiteral("Command14"), -1, QStringLiteral("Busbars"),
                               L.design_width - 1800, 80, 1400, 420);
    connect(busbars, &QPushButton::clicked, this, [this] { Busbars_Click(); });
    // The instructor's trip buttons stand on the host only.
    for (int i = 0; i < Feeders(); ++i)
        Control<QWidget>(this, QStringLiteral("Trip_IT"), i)->setVisible(Host_PC != 0);
    Make_dummybox();
}

void Feeder_Panel::Build_Feeder(int i)
{
    QWidget *c = TamskStretch1;
    const QPointF at = Cell_Of(i);
    const double x = at.x(), y = at.y();

    auto *plate = Make_Control<Image_Control>(c, QStringLiteral("imgLabel"), i);
    plate->setPicture(Nameplate_Drawing(m_plates[i]));
    Set_Twips(plate, Plate_Rect(x, y));

    auto *handle = Make_Control<Image_Control>(c, QStringLiteral("Breaker"), i);
    // Until the first refresh a feeder is drawn open and its lamp dark.
    handle->Copy_Picture(Holder(QStringLiteral("Breaker_Down")));
    Set_Twips(handle, Handle_Rect(x, y));
    connect(handle, &Image_Control::Click, this, [this, i] { Breaker_Click(i); });
    // Show_Feeder indexes this list and m_lamps by feeder number, so the cells must be built once
    // each, in ascending order.
    m_breakers << handle;

    const double lamp = Lamp_Size * L.cell_width;
    auto *trip = Make_Control<Image_Control>(c, QStringLiteral("TRIP"), i);
    trip->Copy_Picture(Holder(QStringLiteral("imgBtn_darkRed")));
    Place_Twips(trip, x + Lamp_Left * L.cell_width, y + Lamp_Top * L.cell_height, lamp, lamp);
    connect(trip, &Image_Control::Click, this, [this, i] { TRIP_Click(i); });
    m_lamps << trip;
    Drawing_Label(c, QStringLiteral("TRIP_caption"), i, QStringLiteral("TRIP"),
                  x + (Lamp_Left - 0.04) * L.cell_width, y + (Lamp_Top - 0.09) * L.cell_height,
                  lamp + 0.08 * L.cell_width, 0.09 * L.cell_height, 7, true, Qt::AlignCenter);

    auto *t = Add_Button(QStringLiteral("Trip_IT"), i, QStringLiteral("T"),
                         x + Lamp_Left * L.cell_width, y + T_Top * L.cell_height, lamp,
                         T_Height * L.cell_height);
    connect(t, &QPushButton::clicked, this, [this, i] { Trip_IT_Click(i); });
    // Called last, so that an override finds the cell's handle, lamp and button in place.
    Add_To_Cell(i, x, y);
}

void Feeder_Panel::Place_Window()
{
    Mimic_Panel::Place_Window();
    if (L.fit_at_load)
        Fit_Above_Bottom_Strip();
}

void Feeder_Panel::Form_Resize()
{
    Set_Top(this, Panel_Top());
    const int16_t slot = Layout_Slot_Of(objectName());
    QWidget *host = Panel(QStringLiteral("frm_HOST_NOT_MDI"));
    QWidget *menu = Panel(QStringLiteral("Menus_form"));
    if (slot >= 0 && host) {
        const Form_Layout &f = Form_Layouts[slot];
        // With 20000 twips beside the menus, a factor of 0.95 and a recorded height to width ratio
        // of 0.75, the height is 14250, or 7125 on a dual screen. The width test below guards the
        // division.
        const double factor = Dual_Screen != 0 ? L.height_factor / 2 : L.height_factor;
        if (f.Recorded && f.Width > 0) {
            // On a screen wider than the design's this height runs off the
            // screen: it is held to the screen below the top, and the
            // rescale gives the width its proportion.
            double h = (Inner_Width_Twips(host) - Width_Of(menu)) * factor * f.Height / f.Width;
            const double room = Screen_Height_Twips() - Panel_Top();
            if (h > room && room > 0)
                h = room;
            // Only the height is set here; the width is passed back unchanged and is left to the
            // rescale.
            if (h > 0)
                Resize_Window_Twips(this, Width_Of(this), h);
        }
        if (!(isMaximized() && host->isMinimized()))
            Standard_Rescale(this, slot);
    }
    // Set after the rescale, so the title ends at its fixed size whatever the scaling did.
    Set_Font_Size(Title_Label, Title_Points);
}

// ---------------------------------------------------------------------------
// Refresh

void Feeder_Panel::Timer1_Timer()
{
    Refocus();
    for (int i = 0; i < Feeders(); ++i)
        Show_Feeder(i);
}

void Feeder_Panel::Show_Feeder(int i)
{
    static const QString Up = QStringLiteral("Breaker_UP"), Down = QStringLiteral("Breaker_Down");
    static const QString Red = QStringLiteral("imgBtn_red"), Dark = QStringLiteral("imgBtn_darkRed");
    const char c = State_Of(i);
    // One character drives all three outputs: "1" gives handle up and lamp dark, "2" handle down
    // and lamp red, anything else handle down and lamp dark.
    m_lamps[i]->setPicture(c == '2' ? Red : Dark);
    m_breakers[i]->setPicture(c == '1' ? Up : Down);
    // Closed is stored as -1, the Visual Basic True. A tripped breaker stores 0 like an open one,
    // so the next handle click sends CLOSE.
    Breaker_state[L.first_state + i] = c == '1' ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Clicks

void Feeder_Panel::Breaker_Click(int i)
{
    // No check: the handle works on every station, a tripped breaker closes.
    const bool closed = Breaker_state[L.first_state + i] != 0;
    // The click does not update Breaker_state, so a second click before that element changes sends
    // the same direction again.
    Send_PC_Digital_Input(Input_Of(i, closed ? Open_Word : Close_Word));
}

void Feeder_Panel::TRIP_Click(int i)
{
    if (Control_PC_Allowed() && Gate_Open(Operator_Gate::Operator))
        Send_PC_Digital_Input(Input_Of(i, Trip_Word));
}

void Feeder_Panel::Trip_IT_Click(int i)
{
    // This sends the model breaker number, for example 49 + 12 = 61, and not an input from
    // Breaker_DI_Table.
    Send_Trip_Breaker(int16_t(L.first_row + i));
    Refocus_Pending = true;
}

void Feeder_Panel::Busbars_Click()
{
    Navigate(QStringLiteral("Main_SB"), Navigation::Switch);
}
