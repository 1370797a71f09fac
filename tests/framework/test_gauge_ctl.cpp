// The circular gauge: legends spread along its arc for any count, the pointer
// over the arc by Value, the unit caption, and update_Gauge holding a value
// to the dial; what the gauges, meters and dials repaint.
#include "Cached_Face.h"
#include "Controls.h"
#include "CosPhi_S.h"
#include "EdgeGaugectl.h"
#include "GaugeCtl.h"
#include "HGauge.h"
#include "Screenshots.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Whether the pointer's red is drawn at radius fraction f of the dial in
// direction degrees (a pixel of the 3 x 3 around the point, as a thin blade
// is spread over its neighbours at small sizes).
bool Pointer_At(const QImage &img, double degrees, double f)
{
    // The radius is half the shorter side, so it also fits a dial in an oblong widget. At 300 by
    // 200, direction 90 and fraction 0.55 give the point (150, 45): 55 up from the centre, the
    // sine being subtracted because y grows downwards.
    const double r = std::min(img.width(), img.height()) / 2.0;
    const double a = degrees * Pi / 180;
    const int x = int(std::lround(img.width() / 2.0 + f * r * std::cos(a)));
    const int y = int(std::lround(img.height() / 2.0 - f * r * std::sin(a)));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = img.pixelColor(x + dx, y + dy);
            // Red has to be strong and also well above green and blue, so white, grey and black
            // parts of the face do not count as pointer.
            if (c.red() > 120 && c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                return true;
        }
    return false;
}

} // namespace

TEST(GaugeCtl, LegendsOfAnyCountSpreadFromTheArcsStartToItsEnd)
{
    // Odd and even counts are both tried. With 6 and 12 the last position has an empty legend,
    // which must still count, or the arc would end one position early.
    for (int count : {5, 6, 11, 12}) {
        GaugeCtl g;
        for (int i = 0; i < count; ++i)
            g.setLegend(i, i % 2 ? QString() : QString::number(i * 100));
        ASSERT_EQ(g.Legend_Count(), count);
        EXPECT_DOUBLE_EQ(g.Legend_Angle(0), 225.0) << count;
        EXPECT_DOUBLE_EQ(g.Legend_Angle(count - 1), -45.0) << count;
        // The spacing is 270 degrees over one less than the count: 67.5 for five legends and 54
        // for six.
        for (int i = 1; i < count; ++i)
            EXPECT_NEAR(g.Legend_Angle(i - 1) - g.Legend_Angle(i), 270.0 / (count - 1), 1e-9);
        // Only an odd count has a middle position. With eleven it is number 5, at 225 - 5 * 27 =
        // 90.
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
    // Position 12 is one past the last legend set and reads as empty.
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
    // The pointer runs down from 225 degrees by 270 for the full 255, so half of that, 127.5,
    // stands at 225 - 135 = 90.
    const struct {
        float value;
        double degrees;
    } cases[] = {{0, 225}, {127.5f, 90}, {255, -45}};
    for (const auto &k : cases) {
        g.setValue(k.value);
        EXPECT_DOUBLE_EQ(g.Needle_Angle(), k.degrees) << k.value;
        // A small dial and an oblong one are used, since the pointer's place must follow the dial
        // and not the widget's width.
        for (QSize size : {QSize(60, 60), QSize(300, 200)}) {
            g.resize(size);
            const QImage img = g.grab().toImage();
            EXPECT_TRUE(Pointer_At(img, k.degrees, 0.55)) << k.value << " " << size.width();
            // The other two directions must be free of red, otherwise a red mark on the face could
            // pass for the pointer.
            for (const auto &other : cases)
                if (other.degrees != k.degrees)
                    EXPECT_FALSE(Pointer_At(img, other.degrees, 0.55)) << k.value;
        }
    }
    g.setValue(300);
    EXPECT_EQ(g.Value(), 255.0f);
    g.setValue(-1);
    EXPECT_EQ(g.Value(), 0.0f);
    // Not a number must not be stored: the gauge reads 0, which it already held from the step
    // before.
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
        // The two gauges are reached as plain objects through their Value property, as
        // update_Gauge takes either kind.
        for (QObject *gauge : {static_cast<QObject *>(&g), static_cast<QObject *>(&e)}) {
            // Starts each case from 77, which no case expects, so that a call doing nothing is
            // noticed even where two cases in a row end at 0.
            gauge->setProperty("Value", 77);
            update_Gauge(gauge, k.in);
            EXPECT_FLOAT_EQ(gauge->property("Value").toFloat(), k.out) << k.in;
        }
    }
    // There is nothing to compare here; the call only has to return.
    update_Gauge(nullptr, 5); // no gauge: nothing
}

namespace {

// The paint events each widget receives, and where (in window pixels).
class Paint_Recorder : public QObject
{
public:
    QHash<QWidget *, int> count;
    // Gathered in window coordinates, so that areas painted by different widgets can be joined and
    // compared with one rectangle.
    QRegion where;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto *w = static_cast<QWidget *>(o);
            ++count[w];
            const QRegion r = static_cast<QPaintEvent *>(e)->region();
            where += r.translated(w->mapTo(w->window(), QPoint()));
        }
        // False lets the event go on to its widget, so recording does not stop the painting.
        return false;
    }
    void Clear()
    {
        count.clear();
        where = QRegion();
    }
};

// A window with one of each gauge, meter and dial and a caption beside them.
struct Gauge_Window {
    QWidget window;
    // Declared after the window and before the gauges because members are initialised in this
    // order and each needs its parent. The window's destructor deletes them all through that
    // parentage.
    QWidget *front = new QWidget(&window);
    GaugeCtl *dial = new GaugeCtl(front);
    CosPhi_S *meter = new CosPhi_S(front);
    EdgeGaugectl *column = new EdgeGaugectl(front);
    HGauge *bar = new HGauge(front);
    QLabel *caption = new QLabel(QStringLiteral("Busbar"), front);
    Gauge_Window()
    {
        window.resize(640, 200);
        front->setGeometry(0, 0, 640, 200);
        front->setAutoFillBackground(true);
        dial->setGeometry(10, 10, 150, 150);
        meter->setGeometry(170, 10, 150, 150);
        column->setGeometry(330, 10, 80, 180);
        bar->setGeometry(420, 10, 200, 60);
        caption->setGeometry(420, 100, 200, 30);
        // Legends count from 0 but scale marks from 1, hence the i + 1. The column's figures fall
        // from 100 to 0 while the bar's rise from 0 to 100.
        for (int i = 0; i <= 5; ++i) {
            dial->setLegend(i, QString::number(100 * i));
            column->setScale_Mark(i + 1, QString::number(100 - 20 * i));
            bar->setScale_Mark(i + 1, QString::number(20 * i));
        }
        dial->setUnits(QStringLiteral("V"));
        column->setTitle(QStringLiteral("O2"));
        window.show();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(GaugePainting, TheValueAGaugeShowsPaintsNothingAndAMovedPointerRepaintsOnlyItsGauge)
{
    Gauge_Window g;
    // Each setter turns the common number into what its gauge takes; for 100 the power-factor
    // meter gets 100000, 300000 and about 0.39.
    const struct {
        const char *what;
        QWidget *gauge;
        std::function<void(float)> set;
    } cases[] = {
        {"round gauge", g.dial, [&](float v) { g.dial->setValue(v); }},
        {"power-factor meter", g.meter,
         [&](float v) { g.meter->Set_Values(v * 1000, 300000, v / 255); }},
        {"edge gauge", g.column, [&](float v) { g.column->setValue(v); }},
        {"bar gauge", g.bar, [&](float v) { g.bar->setValue(int(v)); }},
    };
    // Brings every gauge to 100 before the recorder and the face count start, so the painting this
    // causes is not counted.
    for (const auto &c : cases)
        c.set(100);
    QCoreApplication::processEvents();
    Paint_Recorder paints;
    qApp->installEventFilter(&paints);
    const quint64 faces = Cached_Face::Drawn_Count();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        paints.Clear();
        c.set(100);
        QCoreApplication::processEvents();
        EXPECT_TRUE(paints.count.isEmpty()) << "the value it shows: nothing painted";

        c.set(180);
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.count.value(c.gauge), 1);
        const QRect rect(c.gauge->mapTo(&g.window, QPoint()), c.gauge->size());
        EXPECT_TRUE(QRegion(rect).contains(paints.where.boundingRect()))
            << "painted beyond its own rectangle";
        // The two widgets beneath a gauge may be painted along with it, as its background. The
        // other gauges and the caption may not.
        for (auto it = paints.count.cbegin(); it != paints.count.cend(); ++it)
            EXPECT_TRUE(it.key() == c.gauge || it.key() == g.front || it.key() == &g.window)
                << "a neighbour repainted: " << it.key()->metaObject()->className();
    }
    // Compared after all four gauges have moved, so one redrawn face in any of them would show.
    EXPECT_EQ(Cached_Face::Drawn_Count(), faces) << "a new value drew a face again";
    qApp->removeEventFilter(&paints);

    // A new scale draws the face again, once.
    g.dial->setLegend(5, QStringLiteral("550"));
    // The repaint is only queued by the new legend, so events must be processed before the count
    // can rise.
    QCoreApplication::processEvents();
    EXPECT_EQ(Cached_Face::Drawn_Count(), faces + 1);
}
