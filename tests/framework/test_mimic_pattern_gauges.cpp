// The pattern's own drawings: picture and line sets that keep one element
// visible, the vector pictures at every step, and the two gauges' values,
// marks and settings, drawn at small and large scales.
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "HGauge.h"
#include "Picture_Set.h"
#include "Screenshots.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Draws a widget at a size and tells whether any pixel differs from the first.
bool Draws_Something(QWidget *w, QSize size)
{
    // grab() renders the widget without its being shown on a screen, so the size set here is all
    // the drawing needs.
    w->resize(size);
    const QImage img = w->grab().toImage();
    if (img.isNull())
        return false;
    // The corner pixel serves as the background. A widget filled with one colour therefore counts
    // as drawing nothing, and the search ends at the first pixel that differs.
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

TEST(PictureSets, ShowKeepsExactlyOneElementVisibleAndTouchesNothingWhenItStands)
{
    QWidget window;
    window.resize(300, 200);
    // Indices 0 to 5 make six pictures and 0 to 2 below make three lines, which the counts then
    // confirm.
    for (int k = 0; k <= 5; ++k)
        Make_Control<Mimic_Picture>(&window, "FD_damper_stbd", k);
    for (int k = 0; k <= 2; ++k)
        Make_Control<Line>(&window, "Cross_over", k)->setEnds(0, 0, 300, 300);
    Picture_Set pictures(&window, "FD_damper_stbd");
    Picture_Set lines(&window, "Cross_over");
    EXPECT_EQ(pictures.Count(), 6);
    EXPECT_EQ(lines.Count(), 3);
    window.show();
    // isVisibleTo asks whether an element would show if the window did, so the answer also holds
    // while the window is hidden. The result lists control indices, not positions.
    auto visible = [&window](const Picture_Set &set) {
        QList<int> out;
        for (QWidget *w : set.Elements())
            if (w->isVisibleTo(&window))
                out << Control_Index(w);
        return out;
    };
    // Show returns whether it had to change something: true here, false when the same element is
    // asked for again.
    EXPECT_TRUE(pictures.Show(3));
    EXPECT_EQ(visible(pictures), QList<int>{3});
    EXPECT_FALSE(pictures.Show(3)) << "already so: nothing changes";
    EXPECT_TRUE(pictures.Show(0));
    EXPECT_EQ(visible(pictures), QList<int>{0});
    EXPECT_TRUE(pictures.Show(9)) << "no such element: all hidden";
    EXPECT_TRUE(visible(pictures).isEmpty());
    // With no element showing, the set reports -1 rather than the 9 that was asked for.
    EXPECT_EQ(pictures.Shown(), -1);
    // A set chosen while the window is hidden shows only that element later.
    window.hide();
    EXPECT_TRUE(lines.Show(2));
    window.show();
    EXPECT_EQ(visible(lines), QList<int>{2});
}

TEST(PictureSets, EveryKindAndStepDrawsAtSmallAndLargeScales)
{
    Mimic_Picture p;
    // steps is the number of steps counted from 0, so a damper has 0 to 5. The loop runs from -1
    // to steps inclusive, which gives the damper eight values, two of them outside its range.
    const struct {
        int kind, steps;
    } kinds[] = {{Mimic_Picture::Damper, 6}, {Mimic_Picture::Rotary, 2},
                 {Mimic_Picture::Regulator, 4}, {Mimic_Picture::Fuel_Valve, 4},
                 {Mimic_Picture::Arrow, 4}};
    for (const auto &k : kinds) {
        p.setKind(k.kind);
        for (int step = -1; step <= k.steps; ++step) { // one beyond either end too
            p.setStep(step);
            for (bool vertical : {true, false}) {
                p.setVertical(vertical);
                for (QSize s : {QSize(6, 6), QSize(40, 30), QSize(400, 400)})
                    EXPECT_TRUE(Draws_Something(&p, s)) << k.kind << " " << step;
            }
        }
    }
    // The highlight: an opaque yellow surround.
    p.setKind(Mimic_Picture::Damper);
    // Colours are held with red in the lowest byte, so 0x00FFFF is red 255, green 255 and blue 0:
    // the yellow checked below.
    p.setBackColor(0x00FFFF);
    p.setBackStyle(Mimic_Picture::BackOpaque);
    p.resize(60, 60);
    EXPECT_EQ(p.grab().toImage().pixelColor(0, 0), QColor(255, 255, 0));
    EXPECT_EQ(VB_Type_Name(&p), QStringLiteral("Image"));
    Save_Screenshot(&p, "Mimic_Picture_damper");
}

TEST(Gauges, ValuesHoldToTheirScaleAndMarksToTheirSix)
{
    HGauge h;
    EdgeGaugectl e;
    // Both gauges hold a value between 0 and 255: -5 becomes 0 and 4000 becomes 255, while the
    // ends themselves pass unchanged.
    for (auto [in, out] : {std::pair{-5, 0}, {0, 0}, {128, 128}, {255, 255}, {4000, 255}}) {
        h.setValue(in);
        e.setValue(in);
        EXPECT_EQ(h.Value(), out);
        EXPECT_EQ(e.Value(), out);
    }
    // Marks are numbered from 1. The bar gauge gets 0, 2, up to 10 from left to right; the edge
    // gauge gets 25, 20, down to 0, since its first mark is the top one.
    for (int i = 1; i <= 6; ++i) {
        h.setScale_Mark(i, QString::number(2 * (i - 1)));
        e.setScale_Mark(i, QString::number(25 - 5 * (i - 1)));
    }
    // Numbers 0 and 7 lie just outside the six marks. Both writes must be ignored, leaving marks 1
    // and 6 as they were.
    h.setScale_Mark(0, "x");
    h.setScale_Mark(7, "x");
    EXPECT_EQ(h.Scale_Mark(1), QStringLiteral("0"));
    EXPECT_EQ(h.Scale_Mark(6), QStringLiteral("10"));
    EXPECT_TRUE(h.Scale_Mark(7).isEmpty());
    EXPECT_EQ(e.Scale_Mark(1), QStringLiteral("25")) << "listed top down";
    // The two settings are held to the same 0 to 255 as the value.
    e.setSetting1(300);
    e.setSetting2(-1);
    EXPECT_EQ(e.Setting1(), 255);
    EXPECT_EQ(e.Setting2(), 0);
    e.setTitle("Oxygen");
    EXPECT_EQ(VB_Type_Name(&h), QStringLiteral("HGauge"));
    EXPECT_EQ(VB_Type_Name(&e), QStringLiteral("EdgeGaugectl"));
    for (QSize s : {QSize(4, 4), QSize(130, 40), QSize(1200, 300)})
        EXPECT_TRUE(Draws_Something(&h, s));
    for (QSize s : {QSize(4, 4), QSize(120, 240), QSize(400, 1200)})
        EXPECT_TRUE(Draws_Something(&e, s));
}

TEST(Gauges, TheBarAndTheColumnFillInProportion)
{
    HGauge h;
    h.resize(260, 40);
    h.setValue(0);
    const QImage empty = h.grab().toImage();
    h.setValue(255);
    const QImage full = h.grab().toImage();
    h.setValue(128);
    const QImage half = h.grab().toImage();
    // Across the bar's middle row: the filled share grows with the value.
    auto filled = [](const QImage &img) {
        // Counts only pixels of exactly the fill colour, so blended edge pixels are left out.
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, 5) == QColor(0, 192, 0))
                ++n;
        return n;
    };
    EXPECT_EQ(filled(empty), 0);
    EXPECT_GT(filled(full), 200);
    // 128 of 255 is slightly more than half; three pixels of tolerance cover that, the rounding
    // and the halving of an odd count.
    EXPECT_NEAR(filled(half), filled(full) / 2, 3);

    EdgeGaugectl e;
    e.resize(120, 300);
    e.setValue(255);
    // The value 255 lies above this setting of 200, which is what selects the amber colour.
    e.setSetting2(200); // in the high band: the column turns amber
    const QImage banded = e.grab().toImage();
    bool amber = false;
    // Scans downwards ten pixels in from the right edge, where the column is drawn, and stops at
    // the first amber pixel.
    for (int y = 0; y < banded.height() && !amber; ++y)
        amber = banded.pixelColor(banded.width() - 10, y) == QColor(255, 165, 0);
    EXPECT_TRUE(amber);
}
