// The two permissive panels: each lamp shows its own condition of this
// station's LNG plant, green while it holds and red while not, beside its
// own caption.
#include "LNG_Panel_Fixture.h"

#include "N2_Purge_Permissives.h"
#include "Start_Burner_Permissives.h"

#include "BackColour.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

// Ties one lamp to the plant flag that must drive it and to the caption expected next to it. Lamp
// and caption share one control index, while the flag's own subscripts may differ from it, so the
// table spells out both.
struct Lamp_Case {
    const char *lamp;
    int index;
    int16_t *flag;
    const char *caption_name;
    const char *caption;
};

// Gives -1 when the panel has no such shape. Neither expected colour is negative, so a missing
// lamp cannot pass as a green or a red one.
int32_t Fill(QWidget *w, const char *name, int index)
{
    auto *s = Control<Shape>(w, name, index);
    return s ? s->FillColor() : -1;
}

// A missing label reads "(none)" and not an empty string, because some cases below expect a
// caption that exists and is blank.
QString Caption(QWidget *w, const char *name, int index)
{
    auto *l = Control<QLabel>(w, name, index);
    return l ? l->text() : QStringLiteral("(none)");
}

// Takes each flag through set and clear and reads the lamp after each. The flag is left at 0, so
// the next case starts with it clear and the callers can expect every lamp red afterwards.
void Flip_Each(QWidget *panel, const std::vector<Lamp_Case> &cases)
{
    for (const Lamp_Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lamp << "(" << c.index << ")");
        EXPECT_EQ(Caption(panel, c.caption_name, c.index), QString::fromLatin1(c.caption));
        *c.flag = -1;
        // Raising the timer's signal by hand runs a refresh without waiting for the interval. The
        // colours carry red in the low byte, so 0x00FF00 is green and 0x0000FF below is red.
        emit Control<Timer>(panel, "Timer1")->fired();
        EXPECT_EQ(Fill(panel, c.lamp, c.index), 0x00FF00);
        *c.flag = 0;
        emit Control<Timer>(panel, "Timer1")->fired();
        EXPECT_EQ(Fill(panel, c.lamp, c.index), 0x0000FF);
    }
}

} // namespace

class Permissive_Panels : public LNG_Panel_Fixture
{};

TEST_F(Permissive_Panels, EachPurgeLampShowsItsOwnConditionBesideItsCaption)
{
    auto *panel = Open<N2_Purge_Permissives>("N2_Purge_Permissives");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("N2 Purge Permissives"));
    EXPECT_TRUE(panel->Timer1->Enabled());
    // Main line and header lamps use the flag's own subscript. Burner lamps run on in blocks of
    // eight, so flag [4][7] belongs to lamp 8 * 3 + 7 = 31.
    std::vector<Lamp_Case> cases = {
        {"ML_Purge_Permissive", 0, &Main_Line_Purge_Permissive[0],
         "ML_Purge_lbl", "Master FG v/v Closed"},
        {"ML_Purge_Permissive", 10, &Main_Line_Purge_Permissive[10],
         "ML_Purge_lbl", "Main N2 Pressure Normal"},
        {"HDR_Purge_Permissive", 1, &Header_Purge_Permissive[1],
         "HDR_Purge_lbl", "All Stbd FG Shutoff v/v s Closed"},
        {"HDR_Purge_Permissive", 8, &Header_Purge_Permissive[8],
         "HDR_Purge_lbl", "Port FG Emerg Shutoff v/v Closed"},
        {"HDR_Purge_Permissive", 15, &Header_Purge_Permissive[15],
         "HDR_Purge_lbl", "Main N2 Pressure Normal"},
        // BNR_Purge_Permissive(8 (i - 1) + j): burner 1 row 2, burner 3 row 2
        // and row 4, burner 4 row 7.
        {"BNR_Purge_Permissive", 2, &Burner_Purge_Permissive[1][2],
         "BNR_Purge_lbl", "Stbd Hdr N2 Purge v/v Closed"},
        {"BNR_Purge_Permissive", 18, &Burner_Purge_Permissive[3][2],
         "BNR_Purge_lbl", "Port Hdr N2 Purge v/v Closed"},
        {"BNR_Purge_Permissive", 20, &Burner_Purge_Permissive[3][4],
         "BNR_Purge_lbl", "No Port Header Purge Active"},
        {"BNR_Purge_Permissive", 31, &Burner_Purge_Permissive[4][7],
         "BNR_Purge_lbl", "Main N2 Pressure Normal"},
    };
    Flip_Each(panel, cases);
    // Every lamp red on a cold store: none reads a neighbour's flag.
    for (int j = 0; j < 32; ++j)
        EXPECT_EQ(Fill(panel, "BNR_Purge_Permissive", j), 0x0000FF) << j;
    // Lamps end at 31, so asking for 32 must give the -1 of a missing shape.
    EXPECT_EQ(Fill(panel, "BNR_Purge_Permissive", 32), -1) << "the spare element has no lamp";
}

// Conditions count from 1 and each burner has fifteen lamps, so the index is 15 (i - 1) + (j - 1):
// flag [2][8] belongs to lamp 15 + 7 = 22, and [4][15] to lamp 59. The last two cases have blank
// captions, yet their lamps must still follow their flags.
TEST_F(Permissive_Panels, EachStartLampShowsItsOwnConditionBesideItsCaption)
{
    auto *panel = Open<Start_Burner_Permissives>("Start_Burner_Permissives");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Start Burner Permissives"));
    std::vector<Lamp_Case> cases = {
        {"BNR_Start_Permissive", 0, &Burner_Start_Permissive[1][1],
         "BNR_Start_lbl", "Master Gas Valve Open"},
        {"BNR_Start_Permissive", 22, &Burner_Start_Permissive[2][8],
         "BNR_Start_lbl", "No Stbd Header Purge Sequence Active"},
        {"BNR_Start_Permissive", 41, &Burner_Start_Permissive[3][12],
         "BNR_Start_lbl", "No sequence Jam"},
        {"BNR_Start_Permissive", 38, &Burner_Start_Permissive[3][9],
         "BNR_Start_lbl", "Port Header N2 Purge Valves Closed"},
        {"BNR_Start_Permissive", 56, &Burner_Start_Permissive[4][12],
         "BNR_Start_lbl", "No Sequence Jam"},
        {"BNR_Start_Permissive", 58, &Burner_Start_Permissive[4][14],
         "BNR_Start_lbl", ""},
        {"BNR_Start_Permissive", 59, &Burner_Start_Permissive[4][15],
         "BNR_Start_lbl", ""},
    };
    Flip_Each(panel, cases);
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(Fill(panel, "BNR_Start_Permissive", k), 0x0000FF) << k;
    // The spare condition 0 lights nothing.
    Burner_Start_Permissive[2][0] = -1;
    // By the index rule, [2][0] would fall on lamp 14, the last one of burner 1. The loop after
    // this refresh would catch such a spill.
    Refresh(panel);
    for (int k = 0; k < 60; ++k)
        EXPECT_EQ(Fill(panel, "BNR_Start_Permissive", k), 0x0000FF) << k;
}

TEST_F(Permissive_Panels, CaptionsStandOnTheirLightYellowBoxesWithTheWindowInTheStationColour)
{
    auto *purge = Open<N2_Purge_Permissives>("N2_Purge_Permissives");
    for (const char *box : {"Shape1", "Shape2", "Shape3"})
        EXPECT_EQ(Control<Shape>(purge, box)->FillColor(), 0xE0FFFF) << box;
    // The label carries the same light yellow as the box behind it, so no patch of another colour
    // shows around the text.
    EXPECT_EQ(Get_BackColor(Control<QLabel>(purge, "ML_Purge_lbl", 3)), 0xE0FFFF);
    EXPECT_EQ(purge->TamskStretch1->BackColour(), Background_Colour);
    auto *start = Open<Start_Burner_Permissives>("Start_Burner_Permissives");
    EXPECT_EQ(Control<Shape>(start, "Border_shape")->FillColor(), 0xE0FFFF);
    // The search covers nested children too, so a button inside a frame would also fail this.
    EXPECT_TRUE(start->findChildren<QPushButton *>().isEmpty()) << "no buttons";
}
