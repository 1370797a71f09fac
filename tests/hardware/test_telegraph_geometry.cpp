// The telegraph control's value arithmetic and geometry, and the dial rule
// the two telegraph panels share, without a screen.
#include "EOTSettings.h"
#include "Telegraph.h"
#include "Telegraph_Geometry.h"

#include <gtest/gtest.h>

namespace {

// A control of 2535 x 3000 twips, laid out and painted once.
Telegraph_Geometry Painted()
{
    // The order of these calls matters: a geometry that has only been through Create and Resize
    // still has a Cell_Height of 0 and does not snap, so the snapping tests start from this one.
    Telegraph_Geometry g;
    g.Create(608, 0, 1242, 3000);
    g.Resize(2535, 3000);
    g.Finish_Resize(600);
    std::array<Twips_Point, Telegraph_Geometry::Label_Count> sizes{};
    sizes.fill({300, 150});
    g.Draw_Scale(sizes);
    return g;
}

// Ten steps in falling order; Shipped[k - 1] goes to EOT_Settings[k], which is filled from index
// 1.
const int16_t Shipped[10] = {232, 209, 186, 162, 139, 116, 93, 70, 46, 23};

} // namespace

TEST(TelegraphDial, EachReadingFallsToItsStepEqualsToTheLowerOne)
{
    for (int k = 1; k <= 10; ++k)
        EOT_Settings[k] = Shipped[k - 1];
    // Ten steps separate eleven dial values. A reading has to exceed a step to get the higher
    // dial: 233 is above 232 and gives 240, while 232 itself gives 220. At the low end 24 gives 30
    // and 23 gives 8.
    const struct {
        int reading, dial;
    } cases[] = {{255, 240}, {233, 240}, {232, 220}, {210, 220}, {209, 190}, {187, 190},
                 {186, 170}, {163, 170}, {140, 150}, {139, 120}, {117, 120}, {116, 100},
                 {94, 100},  {71, 70},   {70, 50},   {47, 50},   {24, 30},   {23, 8},
                 {0, 8},     {-5, 8}};
    for (const auto &c : cases)
        EXPECT_EQ(Telegraph_Dial_Value(c.reading), c.dial) << c.reading;
}

TEST(TelegraphDial, ResetMarksTheFourWordsUnapplied)
{
    // Slots 1 and 5 first get values other than -123, so that the reset is seen to write the one
    // and to stop short of the other.
    Telegraph_Last_Words[1] = 7;
    Telegraph_Last_Words[5] = 9;
    Reset_Telegraph_Last_Words();
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Telegraph_Last_Words[k], -123);
    EXPECT_EQ(Telegraph_Last_Words[5], 9);
}

TEST(TelegraphGeometry, TelegraphReadsTwoAboveItsKnobThrottleReadsItsKnob)
{
    Telegraph_Geometry g = Painted();
    // The two added to the knob's value stop at the top of a byte: 253 + 2 is 255, and 255 stays
    // 255.
    const struct {
        int written, telegraph;
    } cases[] = {{0, 2}, {127, 129}, {253, 255}, {255, 255}};
    for (const auto &c : cases) {
        g.Set_Knob_Value(0, c.written);
        EXPECT_EQ(g.Telegraph_Value(), c.telegraph) << c.written;
    }
    for (int v : {0, 1, 17, 127, 128, 200, 254, 255}) {
        g.Set_Knob_Value(1, v);
        EXPECT_EQ(g.Throttle_Value(), v);
    }
    // Y grows downwards while the value grows upwards, so 255 lies on Scale_Top and 0 on
    // Scale_Bottom.
    g.Set_Knob_Value(0, 255);
    EXPECT_FLOAT_EQ(g.Knob_Y[0], g.Scale_Top);
    g.Set_Knob_Value(0, 0);
    EXPECT_FLOAT_EQ(g.Knob_Y[0], g.Scale_Bottom);
}

TEST(TelegraphGeometry, AKnobOutsideTheTravelStillReadsAByte)
{
    Telegraph_Geometry g = Painted();
    // Knob_Y is written directly, past the clamp that Release applies, so the limit of 255 has to
    // come from the reading itself.
    g.Knob_Y[1] = g.Scale_Top - 2000;
    EXPECT_EQ(g.Throttle_Value(), 255);
    g.Knob_Y[0] = g.Scale_Top - 2000;
    EXPECT_EQ(g.Telegraph_Value(), 255);
    g.Knob_Y[1] = g.Scale_Bottom + 100000;
    EXPECT_LE(g.Throttle_Value(), 255);
    Telegraph_Geometry never;   // no travel yet
    EXPECT_EQ(never.Throttle_Value(), 0);
}

TEST(TelegraphGeometry, HighlightLabelOfAnInstructorValue)
{
    // The pairs agree with (255 - v + 12) / 25 in whole numbers: 243 gives 24 / 25 = 0, 242 gives
    // 25 / 25 = 1, 118 gives 149 / 25 = 5 and 117 gives 150 / 25 = 6.
    const struct {
        int v, label;
    } cases[] = {{255, 0}, {243, 0}, {242, 1}, {142, 5}, {127, 5}, {118, 5},
                 {117, 6}, {18, 9},  {17, 10}, {0, 10}};
    for (const auto &c : cases)
        EXPECT_EQ(Telegraph_Geometry::Highlight_Label(c.v), c.label) << c.v;
}

TEST(TelegraphGeometry, TelegraphReleaseSnapsToBandsCountedFromTheAreaOrigin)
{
    Telegraph_Geometry g = Painted();
    const float C = g.Cell_Height;
    // Band edges are multiples of the cell height rounded to whole twips, while the snapped
    // positions use the unrounded height, so the table needs both.
    const float Cw = std::nearbyint(C);
    // The case between the top line and the first edge exists only if the line lies inside the
    // first cell. There the knob goes half a cell below the line, not to the cell's own middle.
    ASSERT_LT(g.Scale_Top, Cw);
    const float divider = 1.15F * g.Mid_X;
    const struct {
        const char *what;
        float y, expected;
    } cases[] = {
        {"above the top line", g.Scale_Top - 300, g.Scale_Top},
        {"on the top line", g.Scale_Top, g.Scale_Top},
        {"first band above the line", (g.Scale_Top + Cw) / 2, g.Scale_Top + C / 2},
        {"second band", Cw + 1, 1.5F * C},
        {"second band's end", 2 * Cw - 1, 1.5F * C},
        {"third band", 2 * Cw + 2, 2.5F * C},
        {"on the bottom line", g.Scale_Bottom, g.Scale_Bottom},
        {"below the bottom line", g.Scale_Bottom + 500, g.Scale_Bottom},
    };
    for (const auto &c : cases) {
        // An x equal to the divider still belongs to the telegraph, knob 0.
        EXPECT_EQ(g.Release(divider, c.y, divider), 0) << c.what;
        EXPECT_FLOAT_EQ(g.Knob_Y[0], c.expected) << c.what;
    }
}

TEST(TelegraphGeometry, ReleaseRightOfTheDividerMovesTheThrottleUnsnapped)
{
    Telegraph_Geometry g = Painted();
    const float divider = 1.15F * g.Mid_X;
    const float before = g.Knob_Y[0];
    const float y = g.Scale_Top + 123.4F;
    EXPECT_EQ(g.Release(divider + 1, y, divider), 1);
    EXPECT_FLOAT_EQ(g.Knob_Y[1], y);
    // How far right the pointer is does not matter; only y is clamped, here to the bottom line.
    EXPECT_EQ(g.Release(g.Knob_X[1] + 5000, g.Scale_Bottom + 900, divider), 1);
    EXPECT_FLOAT_EQ(g.Knob_Y[1], g.Scale_Bottom);
    EXPECT_FLOAT_EQ(g.Knob_Y[0], before);
}

TEST(TelegraphGeometry, ReleaseBeforeTheFirstPaintClampsWithoutSnapping)
{
    Telegraph_Geometry g;
    g.Create(608, 0, 1242, 3000);
    g.Resize(2535, 3000);
    // With no cell height there are no bands, so a release inside the travel keeps its exact y.
    ASSERT_EQ(g.Cell_Height, 0);
    g.Release(0, g.Scale_Top + 77, 1000);
    EXPECT_FLOAT_EQ(g.Knob_Y[0], g.Scale_Top + 77);
    g.Release(0, g.Scale_Top - 77, 1000);
    EXPECT_FLOAT_EQ(g.Knob_Y[0], g.Scale_Top);
}

TEST(TelegraphGeometry, DragMovesOnlyAKnobUnderThePointerWithinTheTravel)
{
    Telegraph_Geometry g = Painted();
    const float r = g.Knob_Radius;
    const float x0 = g.Knob_X[0], y0 = g.Knob_Y[0];
    EXPECT_EQ(g.Drag(x0 + 0.7F * r, y0 + 0.55F * r), 0);   // box edge: drags
    EXPECT_FLOAT_EQ(g.Knob_Y[0], y0 + 0.55F * r);
    // The box that catches the pointer is measured from the knob's present place, so the misses
    // below are taken from where the first drag left it.
    const float y1 = g.Knob_Y[0];
    EXPECT_EQ(g.Drag(x0 + 0.71F * r, y1), -1);             // beside the box
    EXPECT_EQ(g.Drag(x0, y1 - 0.51F * r), -1);             // above the box
    EXPECT_FLOAT_EQ(g.Knob_Y[0], y1);

    g.Set_Knob_Value(1, 254);   // the throttle knob near the top line
    const float yt = g.Knob_Y[1];
    // Unlike Release, which clamps, a drag past the travel is refused and leaves the knob where it
    // was.
    EXPECT_EQ(g.Drag(g.Knob_X[1], g.Scale_Top - 1), -1);   // past the travel
    EXPECT_FLOAT_EQ(g.Knob_Y[1], yt);
    EXPECT_EQ(g.Drag(g.Knob_X[1], g.Scale_Top + 1), 1);
    EXPECT_FLOAT_EQ(g.Knob_Y[1], g.Scale_Top + 1);
}

TEST(TelegraphGeometry, ResizeScalesByHalfTheWidthRatioAndTheHeightRatio)
{
    Telegraph_Geometry g;
    g.Create(600, 0, 1200, 3000);
    const float kx = g.Knob_X[1], ky = g.Knob_Y[1];
    g.Resize(4800, 6000);   // a = 4800 / 1200 / 2 = 2, b = 2
    // The area is 80 twips narrower than the frame, 2400 - 80, and 90 less than the new height,
    // 6000 - 90. The scale lines below are fractions of half that height, 5910 / 2 = 2955.
    EXPECT_FLOAT_EQ(g.Frame_Width, 2400);
    EXPECT_FLOAT_EQ(g.Frame_Left, 1200);
    EXPECT_FLOAT_EQ(g.Area_Width, 2320);
    EXPECT_FLOAT_EQ(g.Area_Height, 5910);
    EXPECT_FLOAT_EQ(g.Knob_Radius, 500);
    EXPECT_FLOAT_EQ(g.Knob_X[1], 2 * kx);
    EXPECT_FLOAT_EQ(g.Knob_Y[1], 2 * ky);
    EXPECT_FLOAT_EQ(g.Pointer_Half_Height, 300);
    EXPECT_FLOAT_EQ(g.Scale_Top, 0.15F * 2955);
    EXPECT_FLOAT_EQ(g.Scale_Bottom, 1.9F * 2955);
    EXPECT_FLOAT_EQ(g.Font_Size[0], 12);
    EXPECT_FALSE(g.Font_Small[0]);

    // Small products fall back to size 6 and are marked small: 6.75 x 1 gives 6, but 6 x 1.2 keeps
    // its 7.2. Large ones stop at 14, as 10 x 2 does.
    const struct {
        float size, b, expected;
        bool small;
    } fonts[] = {{6, 1, 6, true}, {6.75F, 1, 6, true}, {6, 1.2F, 7.2F, false}, {6.75F, 0.9F, 6, true},
                 {10, 2, 14, false}};
    for (const auto &f : fonts) {
        const auto r = Telegraph_Geometry::Scaled_Label_Font(f.size, f.b);
        EXPECT_NEAR(r.size, f.expected, 1e-4) << f.size << " x " << f.b;
        EXPECT_EQ(r.small, f.small) << f.size << " x " << f.b;
    }
}
