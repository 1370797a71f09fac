/*
 * Shows a table of the boiler controllers' modes and gauge scales for both boilers, with the plant
 * master in a row of its own. Form_Load builds the cells and grid once and stores each
 * controller's mode entry as text in a hidden label. Timer1_Timer reads that label back, lets
 * work_it_out turn the entry into mode and scales, and rewrites the cells, so changes of mode or
 * units appear at the next tick.
 */
#include "Controller_Status.h"

#include "Controls.h"
#include "DisplayUnits.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PlantArrays.h"
#include "VB.h"
#include "Window_Manager_Hints.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double Font = 9.75;
const QString Manual_Scale = QStringLiteral(" 0 to 100% ");

// The table's columns: row titles, then Man/Auto, LH Scale, RH Scale of the
// starboard group and of the port group.
constexpr double Margin = 60;
constexpr double Title_Width = 1935;
constexpr double Mode_Width = 960;
constexpr double Scale_Width = 1830;
// One mode column and two scale columns: 960 + 2 * 1830 = 4620.
constexpr double Group_Width = Mode_Width + 2 * Scale_Width;
constexpr double Row_Height = 375;
constexpr double Header_Top = 120;   // "Stbd", "Port"
constexpr double Columns_Top = 480;  // "Man/Auto", "LH Scale", "RH Scale"
// Equals Columns_Top + Row_Height (480 + 375), as Master_Top equals Second_Top + Row_Height; move
// a header row and the rows under it together. The five rows end at 2730, which leaves a gap of
// 225 before the second header.
constexpr double Rows_Top = 855;     // five rows
constexpr double Second_Top = 2955;  // the plant master's header row
constexpr double Master_Top = 3330;

const char *const Row_Titles[5] = {"Drum Level", "Steam Temperature", "Fuel", "Air", "Master"};

// Gives 1995 for starboard and 6615 for port. Group 2 does not exist as a group, but its value,
// 11235, serves as the table's right edge.
double Group_Left(int group) { return Margin + Title_Width + group * Group_Width; }

} // namespace

Controller_Status::Controller_Status()
    : Companion_Window(QStringLiteral("Controller_Status"),
                       QStringLiteral("Controller Status / Controller Gauge Scales"),
                       Refresh_Interval, Form_Width, Form_Height)
{
    // Its user may resize it: the table rescales.
    Set_Window_Role(this, Window_Role::Sizable);
}

// The argument is a mode entry, not a row number; starboard and port entries of the same kind are
// neighbours and share a scale. An entry outside 33 to 42 yields an empty text, which leaves the
// scale cell blank.
QString Controller_Status::Scale_Text(int16_t n)
{
    const bool si = SI_Units != 0;
    const QString degree = QString(QChar(0xB0));
    switch (n) {
    case 33:
    case 34:
        return si ? QStringLiteral(" -230 to +230 mm ") : QStringLiteral(" -9 to +9 inches ");
    case 35:
    case 36:
        return si ? " 93 to 815" + degree + "C" : " 200 to 1500" + degree + "F";
    case 37:
    case 38:
        return si ? QStringLiteral(" 0 to 2.02 kg/s ") : QStringLiteral(" 0 to 4.45 lb/s ");
    case 39:
    case 40:
        return si ? QStringLiteral(" 0 to 25 kg/s ") : QStringLiteral(" 0 to 55 lb/s ");
    case 41:
    case 42:
        return si ? QStringLiteral(" 0 to 130 Bar ") : QStringLiteral(" 0 to 1885 psi ");
    default:
        return QString();
    }
}

QString Controller_Status::Plant_Master_Scale()
{
    return SI_Units != 0 ? QStringLiteral(" 0 to 104 Bar ") : QStringLiteral(" 0 to 1500 psi ");
}

// The right scale follows the controller's kind, while the left one depends on the mode: percent
// in manual, the same as the right in automatic. Entry 33 in mode 2 with SI units gives " -230 to
// +230 mm " on both sides; in mode 0 the left becomes " 0 to 100% ".
void Controller_Status::work_it_out(int16_t n, QString &LH, QString &RH, bool &manual)
{
    RH = Scale_Text(n);
    // The range test comes before the array is read; an entry outside 1 to 100 counts as mode 0
    // and so as manual.
    const int16_t mode = n >= 1 && n <= 100 ? STEAM_integers[n] : 0;
    manual = !(mode == 2 || mode == 3);
    LH = manual ? Manual_Scale : RH;
}

void Controller_Status::Form_Load()
{
    QWidget *c = TamskStretch1;
    auto cell = [c](const QString &name, int index, const QString &text, double l, double t,
                    double w, bool bold = false) {
        return Drawing_Label(c, name, index, text, l, t, w, Row_Height, Font, bold,
                             Qt::AlignCenter);
    };
    const QString column_titles[3] = {"Man/Auto", "LH Scale", "RH Scale"};
    // Adds three captions from first_index on; the calls pass 0, 3 and 6 so that the element
    // numbers do not collide.
    auto header_row = [&](double top, int group, int first_index) {
        double l = Group_Left(group);
        for (int k = 0; k < 3; ++k) {
            const double w = k == 0 ? Mode_Width : Scale_Width;
            cell("Column_label", first_index + k, column_titles[k], l, top, w, true);
            l += w;
        }
    };
    for (int g = 0; g < 2; ++g)
        cell("Group_label", g, g == 0 ? "Stbd" : "Port", Group_Left(g), Header_Top, Group_Width,
             true);
    header_row(Columns_Top, 0, 0);
    header_row(Columns_Top, 1, 3);
    for (int r = 0; r < 5; ++r)
        Drawing_Label(c, QStringLiteral("Row_label"), r, QString::fromLatin1(Row_Titles[r]),
                      Margin + 90, Rows_Top + r * Row_Height, Title_Width - 90, Row_Height, Font,
                      true);

    // Elements 0..4 starboard, 5..9 port, row by row; I_lbl holds the
    // controller's mode entry, read by the tick.
    static const int16_t mode_entry[Rows] = {33, 35, 37, 39, 41, 34, 36, 38, 40, 42};
    // Remainder and quotient by 5 give row and group: i = 7 is row 2 of port, the fuel row, at Top
    // 1605 and Left 6615 with mode entry 38. The order of mode_entry must match this and
    // Row_Titles.
    for (int i = 0; i < Rows; ++i) {
        const double top = Rows_Top + (i % 5) * Row_Height;
        const double l = Group_Left(i / 5);
        Man_Auto_lbl[i] = cell("Man_Auto_lbl", i, "M", l, top, Mode_Width, true);
        // The scales and the "M" set here are placeholders that the first tick overwrites.
        LH_scale[i] = cell("LH_scale", i, i % 5 == 0 ? "-9 to +9 inches" : " -230 to +230 mm ",
                           l + Mode_Width, top, Scale_Width);
        RH_scale[i] = cell("RH_scale", i, " -230 to +230 mm ", l + Mode_Width + Scale_Width, top,
                           Scale_Width);
        // The tick parses this text to find the controller, so it must stay a plain number. The
        // label shares its place with the mode cell and has to be hidden.
        I_lbl[i] = cell("I_lbl", i, QString::number(mode_entry[i]), l, top, Mode_Width);
        I_lbl[i]->setVisible(false);
    }

    header_row(Second_Top, 0, 6);
    Drawing_Label(c, QStringLiteral("Row_label"), 5, QStringLiteral("Plant Master"), Margin + 90,
                  Master_Top, Title_Width - 90, Row_Height, Font, true);
    const double l = Group_Left(0);
    // The tick does not touch this cell: the plant master's row keeps its "A" whatever the modes
    // are.
    Auto_lbl = cell("Auto_lbl", -1, "A", l, Master_Top, Mode_Width, true);
    // Index Rows is the element after the controller rows, so both scale arrays need Rows + 1
    // elements.
    LH_scale[Rows] = cell("LH_scale", Rows, "0 to 104 Bar", l + Mode_Width, Master_Top,
                          Scale_Width);
    RH_scale[Rows] = cell("RH_scale", Rows, "0 to 104 Bar", l + Mode_Width + Scale_Width,
                          Master_Top, Scale_Width);

    // The grid, Line1(0..16): the ten rows' table, then the plant master's row.
    int n = 0;
    // The counter is captured by reference, so the order of the calls below fixes the element
    // numbers: 7 + 1 + 3 + 4 + 2 lines make 0 to 16.
    auto line = [&](double x1, double y1, double x2, double y2) {
        auto *ln = Make_Control<Line>(c, QStringLiteral("Line1"), n++);
        ln->setBorderWidth(1);
        ln->setEnds(x1, y1, x2, y2);
    };
    const double right = Group_Left(2);
    const double bottom = Rows_Top + 5 * Row_Height;
    // Pass -1 draws the line above the column titles, passes 0 to 4 the tops of the rows and pass
    // 5 the bottom edge at 2730.
    for (int r = -1; r <= 5; ++r) {
        const double y = r < 0 ? Columns_Top : Rows_Top + r * Row_Height;
        line(Margin, y, right, y);
    }
    line(Margin, Columns_Top, Margin, bottom);
    // These start at Header_Top, higher than the other verticals, to enclose the "Stbd" and "Port"
    // captions; the third is the right border.
    for (int g = 0; g < 3; ++g)
        line(Group_Left(g), Header_Top, Group_Left(g), bottom);
    for (int g = 0; g < 2; ++g) {
        for (double x : {Mode_Width, Mode_Width + Scale_Width})
            line(Group_Left(g) + x, Columns_Top, Group_Left(g) + x, bottom);
    }
    for (double y : {Master_Top, Master_Top + Row_Height})
        line(Margin, y, Group_Left(1), y);

    Exit = Make_Control<QPushButton>(c, QStringLiteral("Exit"));
    Exit->setText(QStringLiteral("Exit"));
    Exit->setFont(QFont(QStringLiteral("Arial")));
    Place_Twips(Exit, 9840, 4080, 1215, 435);
    Set_Font_Size(Exit, Font);
    connect(Exit, &QPushButton::clicked, this, [this] { Exit_Click(); });
}

void Controller_Status::Place_Window()
{
    // Sets the Top alone; the Left stays as the opener left it.
    Set_Top(this, Mimic_Panel::Panel_Top());
}

void Controller_Status::Timer1_Timer()
{
    for (int i = 0; i < Rows; ++i) {
        // Val and CInt turn the hidden label's text back into the entry number, 33 for the first
        // row.
        const int16_t n = CInt(Val(I_lbl[i]->text()));
        QString LH, RH;
        bool manual = true;
        work_it_out(n, LH, RH, manual);
        LH_scale[i]->setText(LH);
        RH_scale[i]->setText(RH);
        Man_Auto_lbl[i]->setText(manual ? "M" : "A");
    }
    // The plant master has no mode lookup, so both of its sides get the same scale, and just the
    // units can change it.
    LH_scale[Rows]->setText(Plant_Master_Scale());
    RH_scale[Rows]->setText(Plant_Master_Scale());
}
