// The circular gauge: legends spread along its arc for any count, the pointer
// over the arc by Value, the unit caption, and update_Gauge holding a value
// to the dial.
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "GaugeCtl.h"
#include "Screenshots.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Whether the pointer's red is drawn at radius fraction f of the dial in
// direction degrees (a pixel of the 3 x 3 around the point, as a thin blade
// is spread over its neighbours at small sizes).
bool Pointer_At(const QImage &img, double degrees, double f)
{
    const double r = std::min(img.width(), img.height()) / 2.0;
    const double a = degrees * Pi / 180;
    const int x = int(std::lround(img.width() / 2.0 + f * r * std::cos(a)));
    const int y = int(std::lround(img.height() / 2.0 - f * r * std::sin(a)));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = img.pixelColor(x + dx, y + dy);
            if (c.red() > 120 && c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                return true;
        }
    return false;
}

} // namespace

TEST(GaugeCtl, LegendsOfAnyCountSpreadFromTheArcsStartToItsEnd)
{
    for (int count : {5, 6, 11, 12}) {
        GaugeCtl g;
        for (int i = 0; i < count; ++i)
            g.setLegend(i, i % 2 ? QString() : QString::number(i * 100));
        ASSERT_EQ(g.Legend_Count(), count);
        EXPECT_DOUBLE_EQ(g.Legend_Angle(0), 225.0) << count;
        EXPECT_DOUBLE_EQ(g.Legend_Angle(count - 1), -45.0) << count;
        for (int i = 1; i < count; ++i)
            EXPECT_NEAR(g.Legend_Angle(i - 1) - g.Legend_Angle(i), 270.0 / (count - 1), 1e-9);
        if (count % 2)
            EXPECT_DOUBLE_EQ(g.Legend_Angle(count / 2), 90.0) << "the middle one at the top";
        EXPECT_TRUE(g.Legend(1).isEmpty()) << "a position without a figure";
    }
    // The switchboard's kW dial: twelve positions, figures on every other.
    GaugeCtl kw;
    const char *texts[12] = {"-100", "0", "", "200", "", "400", "", "600", "", "800", "", "1000"};
    for (int i = 0; i < 12; ++i)
        kw.setLegend(i, QString::fromLatin1(texts[i]));
    EXPECT_EQ(kw.Legend(11), QStringLiteral("1000"));
    EXPECT_TRUE(kw.Legend(12).isEmpty());
    kw.setLegend(-1, "x");
    kw.setLegend(GaugeCtl::Max_Legends, "x");
    EXPECT_EQ(kw.Legend_Count(), 12) << "positions off the dial are ignored";
    kw.setUnits("kW");
    kw.resize(240, 240);
    Save_Screenshot(&kw, "GaugeCtl_kW");
}

TEST(GaugeCtl, ThePointerStandsAtTheArcsStartMiddleAndEndAndIsDrawnThere)
{
    GaugeCtl g;
    for (int i = 0; i <= 5; ++i)
        g.setLegend(i, QString::number(20 * i));
    g.setUnits(QString(QChar(0xB0)) + "C");
    const struct {
        float value;
        double degrees;
    } cases[] = {{0, 225}, {127.5f, 90}, {255, -45}};
    for (const auto &k : cases) {
        g.setValue(k.value);
        EXPECT_DOUBLE_EQ(g.Needle_Angle(), k.degrees) << k.value;
        for (QSize size : {QSize(60, 60), QSize(300, 200)}) {
            g.resize(size);
            const QImage img = g.grab().toImage();
            EXPECT_TRUE(Pointer_At(img, k.degrees, 0.55)) << k.value << " " << size.width();
            for (const auto &other : cases)
                if (other.degrees != k.degrees)
                    EXPECT_FALSE(Pointer_At(img, other.degrees, 0.55)) << k.value;
        }
    }
    g.setValue(300);
    EXPECT_EQ(g.Value(), 255.0f);
    g.setValue(-1);
    EXPECT_EQ(g.Value(), 0.0f);
    g.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(g.Value(), 0.0f);
    EXPECT_EQ(VB_Type_Name(&g), QStringLiteral("GaugeCtl"));
    g.setValue(127.5f);
    g.resize(240, 240);
    Save_Screenshot(&g, "GaugeCtl_temperature");
}

TEST(GaugeCtl, UpdateGaugeHoldsTheValueToTheDialOnAnyGauge)
{
    GaugeCtl g;
    EdgeGaugectl e;
    const struct {
        float in, out;
    } cases[] = {{300, 255}, {-5, 0}, {0, 0}, {255, 255}, {127.6f, 127.6f}, {255.01f, 255}};
    for (const auto &k : cases) {
        for (QObject *gauge : {static_cast<QObject *>(&g), static_cast<QObject *>(&e)}) {
            gauge->setProperty("Value", 77);
            update_Gauge(gauge, k.in);
            EXPECT_FLOAT_EQ(gauge->property("Value").toFloat(), k.out) << k.in;
        }
    }
    update_Gauge(nullptr, 5); // no gauge: nothing
}
