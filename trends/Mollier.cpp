/*
 * Plots six steam states as enthalpy against entropy, with a table of their values below, in
 * imperial or SI units. Form_Load builds the controls; after that each timer tick sets the axes
 * for the chosen units, copies fresh values from STEAM_reals while Bench_Running is zero, and
 * redraws chart and table. The shared point table stays in SI, and imperial figures exist only in
 * a copy made for display. The axes must come first in a tick, because they set the limits that
 * decide which points are plotted.
 */
#include "Mollier.h"

#include "Controls.h"
#include "Mollier_Points.h"
#include "PlantArrays.h"
#include "Plot_Chart.h"
#include "TestBenchState.h"
#include "VB.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Built from the character code, so the sign does not depend on the encoding of the source text.
const QString Degree = QString(QChar(176));

const char *const Row_Titles[Mollier_Rows] = {"Constant Entropy", "HP Inlet", "HP Bleed",
                                               "IP",               "LP Bleed", "LP Outlet"};
// Palette colour of each row's marker.
constexpr int Row_Colour[Mollier_Rows] = {4, 1, 2, 5, 0, 3};

// One heading row plus a row for each of the six states, so this must stay one more than
// Mollier_Rows. The sizes below are in twips.
constexpr int Grid_Rows = 7;
constexpr int Grid_Columns = 6;
constexpr double Grid_Row_Height = 300;
constexpr double Column_Width[Grid_Columns] = {1400, 1350, 1500, 1450, 1500, 1300};

} // namespace

Mollier::Mollier()
    : Companion_Window(QStringLiteral("Mollier"), QStringLiteral("Mollier Chart"), 2000,
                       Form_Width, Form_Height)
{}

Mollier::~Mollier()
{
    // The next opening starts in imperial units with an empty table.
    Mollier_SI_Units = 0;
    Clear_Mollier_Points();
}

void Mollier::Form_Load()
{
    QWidget *c = TamskStretch1;
    Graph1 = Make_Control<Plot_Chart>(c, QStringLiteral("Graph1"));
    Place_Twips(Graph1, 120, 120, 7900, 6100);
    Graph1->Set_Mode(Plot_Chart::Mode::Scatter);
    Graph1->Set_Sets(Mollier_Rows);
    Graph1->Set_Points(Mollier_Rows);
    // Table rows count from 0 but chart sets from 1, so row j is set j + 1 here and in
    // Update_Mollier_Chart.
    for (int j = 0; j < Mollier_Rows; ++j) {
        Graph1->Set_Colour(j + 1, Row_Colour[j]);
        Graph1->Set_Legend_Text(j + 1, QString::fromLatin1(Row_Titles[j]));
    }

    auto *frame = Make_Control<QGroupBox>(c, QStringLiteral("Frame1"));
    Place_Twips(frame, 8200, 120, 3000, 2500);
    Check1 = Make_Control<QCheckBox>(frame, QStringLiteral("Check1"));
    Check1->setText(QStringLiteral("SI Units"));
    Place_Twips(Check1, 200, 250, 2500, 330);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    Check2 = Make_Control<QCheckBox>(frame, QStringLiteral("Check2"));
    Check2->setText(QStringLiteral("Grid Lines"));
    Place_Twips(Check2, 200, 650, 2500, 330);
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    auto *reference = Make_Control<QPushButton>(frame, QStringLiteral("Command1"));
    reference->setText(QStringLiteral("Command1"));
    Place_Twips(reference, 200, 1150, 2500, 420);
    connect(reference, &QPushButton::clicked, this, [this] { Command1_Click(); });
    auto *calc = Make_Control<QPushButton>(frame, QStringLiteral("Steam_Calc_command"));
    calc->setText(QStringLiteral("Steam Calc"));
    Place_Twips(calc, 200, 1750, 2500, 420);
    connect(calc, &QPushButton::clicked, this, [this] { Steam_Calc_command_Click(); });

    MSFlexGrid1 = Make_Control<QTableWidget>(c, QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setRowCount(Grid_Rows);
    MSFlexGrid1->setColumnCount(Grid_Columns);
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    double width = 0;
    for (int col = 0; col < Grid_Columns; ++col) {
        // Adding 0.5 before the cut to int rounds to the nearest pixel: at 15 twips a pixel, 1400
        // twips is 93.3 and gives 93.
        MSFlexGrid1->setColumnWidth(col, int(Column_Width[col] / Twips_Per_Pixel_X() + 0.5));
        width += Column_Width[col];
    }
    for (int row = 0; row < Grid_Rows; ++row)
        MSFlexGrid1->setRowHeight(row, int(Grid_Row_Height / Twips_Per_Pixel_Y() + 0.5));
    // With both scroll bars off the whole grid has to fit: the columns add up to 8500 twips and
    // the rows to 2100, and 60 more each way makes 8560 by 2160.
    Place_Twips(MSFlexGrid1, 120, 6350, width + 60, Grid_Rows * Grid_Row_Height + 60);
    Set_Font_Size(MSFlexGrid1, 8);
    for (int row = 0; row < Grid_Rows; ++row)
        for (int col = 0; col < Grid_Columns; ++col) {
            // Each cell gets its item before any text is written, since Set_Cell passes over a
            // cell without one. The table widget takes ownership of the items.
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            MSFlexGrid1->setItem(row, col, item);
        }
    for (int j = 0; j < Mollier_Rows; ++j)
        Set_Cell(j + 1, 0, QString::fromLatin1(Row_Titles[j]));
}

void Mollier::Set_Cell(int row, int column, const QString &text)
{
    // Writing only a changed text spares the table needless updates, as the headings and values
    // are set again at every tick.
    QTableWidgetItem *item = MSFlexGrid1->item(row, column);
    if (item && item->text() != text)
        item->setText(text);
}

void Mollier::Set_Heading(int column, const QString &text)
{
    Set_Cell(0, column, text);
}

void Mollier::Timer1_Timer()
{
    // The axes' redraw waits for the points': one replot a tick at most.
    m_tick = true;
    // This sets the Mollier_H and Mollier_S limits in the units that step 3 tests the points
    // against.
    if (Mollier_SI_Units != 0)                                          // 1
        Draw_SI_Axes();
    else
        Draw_Imperial_Axes();
    m_tick = false;
    if (Bench_Running == 0) {                                           // 2
        Mollier_Point_Table_Type &t = Mollier_Point_Table;
        // Four runs of five values: pressures from elements 60 to 64, enthalpies 65 to 69,
        // temperatures 70 to 74 and dryness 75 to 79. Row 0 is not filled here. While
        // Bench_Running is not zero, the table keeps the values it already holds.
        for (int i = 1; i <= 5; ++i) {
            t.Mollier_Pressure[i] = STEAM_reals[59 + i];
            t.Mollier_Enthalpy[i] = STEAM_reals[64 + i];
            t.Mollier_Temperature[i] = STEAM_reals[69 + i];
            t.Mollier_Dryness[i] = STEAM_reals[74 + i];
        }
    }
    Update_Mollier_Chart();                                             // 3
}

namespace {
Mollier_Point_Table_Type Display_Table()
{
    // Converting a copy matters: done on the shared table itself, the conversion would be applied
    // again at every tick.
    Mollier_Point_Table_Type shown = Mollier_Point_Table;
    if (Mollier_SI_Units == 0)
        Convert_To_Imperial(shown);
    return shown;
}
} // namespace

void Mollier::Update_Mollier_Chart()
{
    // The tick copies no entropy from STEAM_reals, so it has to be worked out before the table is
    // copied for display.
    Compute_Point_Entropy();
    Isentropic_End_Point();
    const Mollier_Point_Table_Type shown = Display_Table();

    Graph1->Clear_XY();
    int plotted = 0;
    for (int j = 0; j < Mollier_Rows; ++j) {
        // The limits themselves count as on the chart. A value that is not a number fails the
        // comparisons, so its row is left off.
        const float s = shown.Mollier_Entropy[j], h = shown.Mollier_Enthalpy[j];
        Plotted[j] = s >= Mollier_S_Min && s <= Mollier_S_Max && h >= Mollier_H_Min &&
                     h <= Mollier_H_Max;
        if (!Plotted[j])
            continue;
        Graph1->Set_XY(j + 1, 1, s, h);
        Graph1->Set_XY(j + 1, j + 1, s, h);
        ++plotted;
    }
    Fill_Mollier_Grid();
    // Becomes 1 only when all six rows are within the limits; a single row outside gives 0 and
    // also takes the expansion line away.
    Display_Option = plotted == Mollier_Rows ? 1 : 0;

    // The expansion line through rows 1..5 while every row is on the chart.
    if (!m_line) {
        // Made on the first update and then kept; the chart owns it. A curve joins its points in
        // the order given, where a graph would sort them by entropy, so the line runs from row 1
        // to row 5.
        m_line = new QCPCurve(Graph1->xAxis, Graph1->yAxis);
        m_line->setScatterStyle(QCPScatterStyle::ssNone);
    }
    const QPen pen(Plot_Chart::Palette_Colour(Graph1->OverlayColor()), 1);
    // These stay empty when a row is off the chart, and setting empty data is what removes the
    // line.
    QVector<double> s, h;
    if (Display_Option == 1) {
        for (int j = 1; j < Mollier_Rows; ++j) {
            s.append(shown.Mollier_Entropy[j]);
            h.append(shown.Mollier_Enthalpy[j]);
        }
    }
    // Redrawn only when it moved: the chart replots only what changed.
    if (pen != m_line->pen() || s != m_lineS || h != m_lineH) {
        m_line->setPen(pen);
        m_line->setData(s, h);
        m_lineS = s;
        m_lineH = h;
        Graph1->Plottables_Changed();
    }
    // The one redraw of a tick, showing the axes, points and line together.
    Graph1->Redraw();
}

// Rows outside the chart's limits are still listed here with their values.
void Mollier::Fill_Mollier_Grid()
{
    const Mollier_Point_Table_Type t = Display_Table();
    for (int i = 0; i < Mollier_Rows; ++i) {
        const int row = i + 1;
        Set_Cell(row, 1, Format(t.Mollier_Enthalpy[i], QStringLiteral("##0")));
        Set_Cell(row, 2, Format(t.Mollier_Entropy[i], QStringLiteral("##0.000")));
        Set_Cell(row, 3, Format(t.Mollier_Pressure[i], QStringLiteral("##0.000")));
        // The last two rows, LP Bleed and LP Outlet, show a tenth of a degree, the others whole
        // degrees.
        Set_Cell(row, 4, Format(t.Mollier_Temperature[i],
                                i == 4 || i == 5 ? QStringLiteral("##0.0") : QStringLiteral("##0")));
        Set_Cell(row, 5, Format(t.Mollier_Dryness[i], QStringLiteral("##0.000")));
    }
}

void Mollier::Draw_Imperial_Axes()
{
    // These limits repeat the axis ranges set below, and the two must change together, or points
    // would be dropped inside the chart or kept beyond its edge.
    Mollier_H_Min = 850;
    Mollier_H_Max = 1540;
    Mollier_S_Min = 1.4f;
    Mollier_S_Max = 2.4f;
    Graph1->Set_Sets(Mollier_Rows);
    Graph1->Set_Points(Mollier_Rows);
    Graph1->Set_Y_Axis(850, 1540, 15);
    // Five divisions need six labels: 1.4 to 2.4 in steps of 0.2.
    Graph1->Set_X_Axis(1.4, 2.4, 5,
                       QStringLiteral("1.4\t1.6\t1.8\t2.0\t2.2\t2.4").split(QLatin1Char('\t')));
    Graph1->Set_Y_Title(QStringLiteral("Specific Enthalpy (Btu/lb)"));
    Graph1->Set_X_Title(QStringLiteral("Specific Entropy (Btu/lb ") + Degree + QStringLiteral("R)"));
    Set_Heading(1, QStringLiteral("Enthalpy (Btu/lb)"));
    Set_Heading(2, QStringLiteral("Entropy (Btu/lb") + Degree + QStringLiteral("R)"));
    Set_Heading(3, QStringLiteral("Pressure (psi)"));
    Set_Heading(4, QStringLiteral("Temperature(") + Degree + QStringLiteral("F)"));
    Set_Heading(5, QStringLiteral("Dryness "));
    // Outside a tick nothing else would follow to show the new axes, so the chart is redrawn here.
    if (!m_tick)
        Graph1->Redraw();
}

// The SI counterpart of Draw_Imperial_Axes, setting the same limits, titles and headings, so that
// switching units leaves nothing behind from the other system.
void Mollier::Draw_SI_Axes()
{
    Mollier_H_Min = 2000;
    Mollier_H_Max = 3600;
    Mollier_S_Min = 6;
    Mollier_S_Max = 10;
    Graph1->Set_Sets(Mollier_Rows);
    Graph1->Set_Points(Mollier_Rows);
    Graph1->Set_Y_Axis(2000, 3600, 16);
    // Four divisions with five labels, one unit of entropy apart.
    Graph1->Set_X_Axis(6, 10, 4, QStringLiteral("6\t7\t8\t9\t10").split(QLatin1Char('\t')));
    Graph1->Set_Y_Title(QStringLiteral("Specific Enthalpy (kJ/kg)"));
    Graph1->Set_X_Title(QStringLiteral("Specific Entropy (kJ/kg ") + Degree + QStringLiteral("K)"));
    Set_Heading(1, QStringLiteral("Enthalpy (kJ/kg)"));
    Set_Heading(2, QStringLiteral("Entropy (kJ/kg") + Degree + QStringLiteral("K)"));
    Set_Heading(3, QStringLiteral("Pressure (Bar)"));
    Set_Heading(4, QStringLiteral("Temperature(") + Degree + QStringLiteral("C)"));
    Set_Heading(5, QStringLiteral("Dryness"));
    if (!m_tick)
        Graph1->Redraw();
}

void Mollier::Check1_Click()
{
    // Any value but 0 means SI. Only the flag changes here; axes, points and table follow together
    // at the next tick.
    Mollier_SI_Units = Mollier_SI_Units != 0 ? 0 : -1;
}

void Mollier::Check2_Click()
{
    // Any style other than Both turns into Both, so one click from a partial grid shows the full
    // one.
    Graph1->Set_Grid(Graph1->Grid_Style() == Plot_Chart::Grid::Both ? Plot_Chart::Grid::None
                                                                    : Plot_Chart::Grid::Both);
    Graph1->Redraw();
}

void Mollier::Command1_Click()
{
    Load_Reference_Expansion();
}

void Mollier::Steam_Calc_command_Click()
{
    Open_Steam_Calculator(this);
}
