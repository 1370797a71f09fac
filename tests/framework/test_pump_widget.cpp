// The system's own pump widget: painting by State, PumpOn against State,
// square sizing, the persisted property set and the pipe drawing.
#include "Controls.h"
#include "Pump.h"
#include "VB.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The pixel positions in these tests are fixed points on a 60 by 60 widget. Changing the size in
// SetUp means choosing them all again.
class PumpWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pump.resize(60, 60);
        pump.setBack_color(RGB(207, 232, 245));
    }
    // The colours of the upper and lower half, away from the pipe lines.
    std::pair<QColor, QColor> Halves()
    {
        // grab paints the widget at once even though it was never shown, so a new state can be
        // checked without an event loop. Row 18 lies above the middle at 30 and row 44 below it.
        const QImage img = pump.grab().toImage();
        return {img.pixelColor(40, 18), img.pixelColor(40, 44)};
    }
    Pump pump;
};

const QColor White(255, 255, 255), Yellow(255, 255, 0), Green(0, 255, 0);

} // namespace

// The lower half leaves white at state 2 and the upper half at state 3. The corner pixel read at
// the end lies outside the pump body and must show Back_color.
TEST_F(PumpWidget, HalvesTakeTheirColoursByState)
{
    const struct {
        int16_t state;
        QColor upper, lower;
    } cases[] = {
        {1, White, White},
        {2, White, Yellow},
        {3, Green, Yellow},
        {4, Green, Green},
    };
    for (const auto &c : cases) {
        pump.setState(c.state);
        const auto [up, low] = Halves();
        EXPECT_EQ(up, c.upper) << "state " << c.state;
        EXPECT_EQ(low, c.lower) << "state " << c.state;
    }
    EXPECT_EQ(pump.grab().toImage().pixelColor(1, 58), QColor(207, 232, 245)) << "surround";
}

TEST_F(PumpWidget, AStateOutsideOneToFourKeepsThePreviousColours)
{
    for (int16_t odd : {int16_t(0), int16_t(5)}) {
        pump.setState(3);
        // The result is dropped; the call is there to paint state 3, so that green over yellow are
        // the colours last drawn when the odd state arrives.
        Halves();
        pump.setState(odd);
        const auto [up, low] = Halves();
        EXPECT_EQ(up, Green) << odd;
        EXPECT_EQ(low, Yellow) << odd;
        EXPECT_EQ(pump.State(), odd);
    }
}

// Switching on forces State to 4 and switching off forces it to 1, but only on a real change of
// the flag.
TEST_F(PumpWidget, PumpOnSetsStateOnlyWhenItChanges)
{
    pump.setState(2);
    pump.setPumpOn(true);
    EXPECT_EQ(pump.State(), 4);
    pump.setState(2);
    pump.setPumpOn(true); // unchanged: leaves the later State alone
    EXPECT_EQ(pump.State(), 2);
    pump.setPumpOn(false);
    EXPECT_EQ(pump.State(), 1);
    pump.setState(3);
    EXPECT_FALSE(pump.PumpOn()) << "State does not change PumpOn";
}

// The longer side wins, so 300 by 200 grows to 300 by 300. At 15 twips to the pixel, 4500 by 3000
// twips is the same 300 by 200.
TEST_F(PumpWidget, KeepsItselfSquare)
{
    pump.show();
    pump.resize(300, 200);
    EXPECT_EQ(pump.size(), QSize(300, 300));
    Pump hidden;
    Place_Twips(&hidden, 0, 0, 4500, 3000); // also while hidden
    EXPECT_EQ(hidden.size(), QSize(300, 300));
}

TEST_F(PumpWidget, DefaultsAndThePersistedPropertySet)
{
    Pump fresh;
    EXPECT_EQ(fresh.State(), 1);
    EXPECT_FALSE(fresh.PumpOn());
    EXPECT_TRUE(fresh.CentrifugalPump());
    EXPECT_TRUE(fresh.OrientLeft());
    EXPECT_EQ(fresh.Colour2(), RGB(255, 255, 0));
    EXPECT_EQ(fresh.CentrLineWidth(), 1);
    EXPECT_EQ(fresh.Back_color(), 0) << "0 until first set";
    EXPECT_TRUE(fresh.Write_Properties().isEmpty()) << "defaults are not stored";

    fresh.setPumpOn(true);
    // Switching on has moved State to 4, which would be stored too if it were not put back.
    fresh.setState(1); // back to its default; only the running flag differs
    const QVariantMap bag = fresh.Write_Properties();
    // The running flag is stored under the key PumpOpen, not under the property's name PumpOn.
    EXPECT_EQ(bag.keys(), QStringList{"PumpOpen"});
    EXPECT_TRUE(bag.value("PumpOpen").toBool());

    Pump loaded;
    QVariantMap saved{{"Colour3", qint64(RGB(0, 128, 0))}, {"OrientLeft", false}, {"State", 3}};
    loaded.Read_Properties(saved);
    EXPECT_EQ(loaded.Colour3(), RGB(0, 128, 0));
    EXPECT_FALSE(loaded.OrientLeft());
    EXPECT_EQ(loaded.State(), 3);
    EXPECT_EQ(loaded.Colour1(), RGB(255, 255, 255)) << "a missing key takes its default";
    // Writing gives back exactly what was read: the three values that differ from their defaults
    // and nothing for the others.
    EXPECT_EQ(loaded.Write_Properties(), saved);
}

TEST_F(PumpWidget, SettersTellTheHost)
{
    QSignalSpy spy(&pump, &Pump::PropertyChanged);
    pump.setLineCol(RGB(0, 0, 255));
    pump.setPumpOn(true);
    // Only the first two signals are checked, so further ones are allowed.
    ASSERT_GE(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), "LineCol");
    EXPECT_EQ(spy.at(1).at(0).toString(), "PumpOn");
    spy.clear();
    pump.setBack_color(RGB(255, 255, 0));
    EXPECT_EQ(spy.count(), 0) << "Back_color is not persisted";
}

TEST_F(PumpWidget, PipesAndTriangleFaceTheGivenSide)
{
    pump.setState(4);
    pump.setLineCol(RGB(0, 0, 255));
    // A line three pixels wide in a colour used nowhere else makes the single sampled pixels
    // reliable.
    pump.setCentrLineWidth(3);
    QImage img = pump.grab().toImage();
    EXPECT_EQ(img.pixelColor(10, 30), QColor(0, 0, 255)) << "suction from the left";
    EXPECT_EQ(img.pixelColor(50, 1), QColor(0, 0, 255)) << "delivery along the top, right";
    EXPECT_NE(img.pixelColor(50, 30), QColor(0, 0, 255));
    pump.setOrientLeft(false);
    img = pump.grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 30), QColor(0, 0, 255)) << "suction from the right";
    EXPECT_EQ(img.pixelColor(10, 1), QColor(0, 0, 255)) << "delivery along the top, left";

    // Without the centrifugal form a black triangle marks the side, and the opposite edge keeps
    // the green of state 4.
    pump.setCentrifugalPump(false);
    img = pump.grab().toImage();
    EXPECT_EQ(img.pixelColor(56, 30), QColor(0, 0, 0)) << "triangle at the right";
    EXPECT_EQ(img.pixelColor(4, 30), Green);
    pump.setOrientLeft(true);
    img = pump.grab().toImage();
    EXPECT_EQ(img.pixelColor(4, 30), QColor(0, 0, 0)) << "triangle at the left";
}
