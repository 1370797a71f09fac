/*
 * Shows the nitrogen purge conditions as rows of lamps in three boxes: main line, headers and
 * burners. Form_Load creates each lamp with its caption and keeps the pointer in a flat array;
 * Timer1_Timer then recolours those lamps from the plant's permissive arrays. Both must number the
 * lamps alike, or a lamp would show another caption's condition.
 */
#include "N2_Purge_Permissives.h"

#include "Controls.h"
#include "LNGPurges.h"
#include "LNGState.h"
#include "Permissive_Lamps.h"

#include <QLabel>

namespace {
// Row pitches in the form's units. Eleven main line rows end at 1450 + 10 * 430 = 5750, inside a
// box that reaches 6400.
constexpr double Row = 430;
constexpr double Burner_Row = 500;

// Entry 0 is a filler, because the headers and burners are counted from 1.
const char *const Header_Headings[3] = {nullptr, "Stbd Header Purge Permissives",
                                        "Port Header Purge Permissives"};
const char *const Burner_Headings[5] = {
    nullptr, "Stbd Burner # 1 Purge Permissives", "Stbd Burner # 2 Purge Permissives",
    "Port Burner # 1 Purge Permissives", "Port Burner # 2 Purge Permissives"};
} // namespace

N2_Purge_Permissives::N2_Purge_Permissives()
    : Mimic_Panel("N2_Purge_Permissives", "N2 Purge Permissives", Refresh_Interval, Form_Width,
                  Form_Height)
{}

void N2_Purge_Permissives::Form_Load()
{
    QWidget *c = TamskStretch1;
    // Gives each heading its own index under the shared name, running on across the three boxes.
    int heading = 0;
    Drawing_Label(c, "Heading", heading++, "Purge Permissives", 300, 150, 15555, 500, 16, true,
                  Qt::AlignCenter);

    Permissive_Box(c, "Shape1", 300, 800, 5200, 5600);
    Permissive_Heading(c, "Heading", heading++, "Main Line Purge Permissives", 450, 900, 4900);
    for (int j = 0; j <= 10; ++j)
        m_mainLine[j] = Permissive_Lamp(c, "ML_Purge_Permissive", j, "ML_Purge_lbl", j,
                                        Main_Line_Purge_Captions[j], 500, 1450 + j * Row, 4400);

    Permissive_Box(c, "Shape2", 5800, 800, 10050, 4600);
    for (int b = 1; b <= 2; ++b) {
        const double left = 5950 + (b - 1) * 5000;
        Permissive_Heading(c, "Heading", heading++, Header_Headings[b], left, 900, 4800);
        for (int r = 0; r <= 7; ++r) {
            // Eight lamps a header: the fourth port row (b = 2, r = 3) is lamp 11.
            const int j = 8 * (b - 1) + r;
            m_header[j] = Permissive_Lamp(c, "HDR_Purge_Permissive", j, "HDR_Purge_lbl", j,
                                          Header_Purge_Captions[j], left + 50, 1450 + r * Row,
                                          4400);
        }
    }

    Permissive_Box(c, "Shape3", 300, 6700, 15550, 4900);
    for (int i = 1; i <= 4; ++i) {
        const double left = 400 + (i - 1) * 3880;
        // Burners 1 and 2 take the first boiler's captions, 3 and 4 the second's.
        const int boiler = i <= 2 ? 1 : 2;
        // Narrower than the column: the last one stops short of the box's border.
        Permissive_Heading(c, "Heading", heading++, Burner_Headings[i], left, 6800, 3650, 9);
        for (int j = 0; j <= 7; ++j) {
            const int lamp = 8 * (i - 1) + j;
            m_burner[lamp] = Permissive_Lamp(c, "BNR_Purge_Permissive", lamp, "BNR_Purge_lbl",
                                             lamp, Burner_Purge_Captions[boiler][j], left + 50,
                                             7350 + j * Burner_Row, 3350);
        }
    }
    Make_dummybox();
}

// Writes through the stored pointers without a check, so Form_Load must have filled them first.
void N2_Purge_Permissives::Timer1_Timer()
{
    for (int j = 0; j <= 10; ++j)
        m_mainLine[j]->setFillColor(Permissive_Colour(Main_Line_Purge_Permissive[j]));
    for (int j = 0; j <= 15; ++j)
        m_header[j]->setFillColor(Permissive_Colour(Header_Purge_Permissive[j]));
    // Burner conditions are held by burner and row, so the flat lamp number is worked out as in
    // Form_Load: burner 3, row 2 is lamp 18.
    for (int j = 0; j <= 7; ++j) {
        for (int i = 1; i <= 4; ++i)
            m_burner[8 * (i - 1) + j]->setFillColor(
                Permissive_Colour(Burner_Purge_Permissive[i][j]));
    }
}
