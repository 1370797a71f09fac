// The switchboards' widgets: the full-turn dial of the synchroscope, the
// power-factor meter, the governor switch's faces and the switch sequence
// that sends a switch's inputs apart with the GUI running.
#include "CommandPath.h"
#include "CosPhi_S.h"
#include "GaugeCtl.h"
#include "Image_Control.h"
#include "ModelCycle.h"
#include "Screenshots.h"
#include "StationState.h"
#include "Switch_Sequence.h"
#include "Waits.h"

#include "RecordingSender.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Whether the pointer's red lies at radius fraction f of the widget in the
// direction degrees clockwise from the top (a pixel of the 3 x 3 around it).
bool Red_At(const QImage &img, double degrees, double f)
{
    const double r = std::min(img.width(), img.height()) / 2.0;
    const double a = degrees * Pi / 180;
    const int x = int(std::lround(img.width() / 2.0 + f * r * std::sin(a)));
    const int y = int(std::lround(img.height() / 2.0 - f * r * std::cos(a)));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QColor c = img.pixelColor(x + dx, y + dy);
            if (c.red() > 120 && c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                return true;
        }
    return false;
}

} // namespace

TEST(FullTurnGauge, AnyValueIsWrappedOntoOneClockwiseTurnFromTheTop)
{
    GaugeCtl g;
    g.setFull_Turn(true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value, kept;
    } cases[] = {{0, 0},      {127.5f, 127.5f}, {254, 254},  {255, 0},  {300, 45},
                 {-10, 245}, {-255, 0},        {600, 90},   {nan, 0},  {inf, 0}};
    for (const auto &k : cases) {
        g.setValue(k.kept == 0 ? 1.0f : 0.0f); // a change, whatever the case
        g.setValue(k.value);
        EXPECT_FLOAT_EQ(g.Value(), k.kept) << k.value;
    }
    // 0 at the top, a quarter turn to the right at 63.75.
    EXPECT_DOUBLE_EQ(GaugeCtl::Full_Turn_Angle_Of(0), 90);
    EXPECT_DOUBLE_EQ(GaugeCtl::Full_Turn_Angle_Of(63.75), 0);
    EXPECT_DOUBLE_EQ(GaugeCtl::Full_Turn_Angle_Of(191.25), -180);

    // The arc dial still holds its value to the ends.
    GaugeCtl arc;
    arc.setValue(300);
    EXPECT_EQ(arc.Value(), 255);

    // Drawn: the pointer where the value says, in phase (254) just left of
    // the top, parked (112) low right.
    g.resize(200, 200);
    for (float v : {254.0f, 112.0f, 52.0f}) {
        g.setValue(v);
        const QImage img = g.grab().toImage();
        EXPECT_TRUE(Red_At(img, 360.0 * v / 255, 0.5)) << v;
    }
    g.setValue(112);
    Save_Screenshot(&g, QStringLiteral("Gauge_SYNCH_parked"));
}

TEST(CosPhiMeter, ThePointerShowsThePhaseAngleOfPAndQHeldToTheScale)
{
    CosPhi_S m;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float p, q;
        double degrees; // the pointer's turn from the top, lag clockwise
    } cases[] = {
        {0, 0, 0},                            // no power: at 1
        {1000, 0, 0},                         // pure active power
        {1000, 1000, 90},                     // lag of 45 degrees, cos 0.71
        {1000, -1000, -90},                   // lead
        {800, 600, 2 * 36.8698976},           // cos 0.8 lagging
        {0, 1000, 120},                       // beyond the scale: its end
        {-500, 100, 120},                     // reverse power: the end of its side
        {-500, -100, -120},
        {nan, 1000, 120},                     // not a number counts as 0
    };
    for (const auto &k : cases) {
        m.Set_Values(k.p, k.q, 0.8);
        EXPECT_NEAR(m.Needle_Degrees(), k.degrees, 1e-6) << k.p << " " << k.q;
    }
    m.Set_Values(1000, 0, 0.816);
    EXPECT_EQ(m.Power_Factor_Text(), QStringLiteral("0.82"));
    EXPECT_EQ(m.property("Power_Factor").toDouble(), 0.816);

    // Drawn at P = Q = 0: the pointer straight up; at cos 0.8 lagging right.
    m.resize(200, 200);
    m.Set_Values(0, 0, 0);
    EXPECT_TRUE(Red_At(m.grab().toImage(), 0, 0.6));
    m.Set_Values(800, 600, 0.8);
    const QImage lag = m.grab().toImage();
    EXPECT_TRUE(Red_At(lag, m.Needle_Degrees(), 0.6));
    EXPECT_FALSE(Red_At(lag, 0, 0.6));
    Save_Screenshot(&m, QStringLiteral("CosPhi_S_lag_08"));
}

TEST(GovernorFaces, TheThreeFacesAreThereFromTheStart)
{
    for (const char *face : {"GOV_central", "GOV_down", "GOV_up"})
        EXPECT_TRUE(Image_Drawing_Registered(QString::fromLatin1(face))) << face;
    // Each face draws something of its own.
    QImage faces[3];
    int i = 0;
    for (const char *face : {"GOV_central", "GOV_down", "GOV_up"}) {
        Image_Control c;
        c.resize(60, 60);
        c.setPicture(QString::fromLatin1(face));
        faces[i++] = c.grab().toImage();
    }
    EXPECT_NE(faces[0], faces[1]);
    EXPECT_NE(faces[0], faces[2]);
    EXPECT_NE(faces[1], faces[2]);
}

class SwitchSequence : public ::testing::Test
{
protected:
    void SetUp() override { I_am_running_model = 0; }
    RecordingSender sender;
};

TEST_F(SwitchSequence, StepsGoInOrderTheirPausesApartAndALaterOperationWaitsItsTurn)
{
    QObject owner;
    auto *seq = new Switch_Sequence(&owner);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> at;
    auto step = [&](int pause, int n) {
        return Switch_Step{pause, [&, n] {
                               at << clock.elapsed();
                               Send_DI(int16_t(n), 255);
                           }};
    };
    seq->Run({step(0, 1), step(Switch_Sequence::Pause, 2)});
    ASSERT_EQ(at.size(), 1) << "the first step without a pause goes at once";
    seq->Run({step(0, 3), step(50, 4)}); // clicked while the first is under way
    EXPECT_TRUE(seq->Busy());
    ASSERT_TRUE(QTest::qWaitFor([seq] { return !seq->Busy(); }, Long_Wait_Ms));
    ASSERT_EQ(sender.sent.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sender.sent[i], QString("#setDI#%1#TRUE#").arg(i + 1, 5, 10, QChar('0')));
    EXPECT_GE(at[1], 190);
    EXPECT_GE(at[2], at[1]) << "the later operation's first step after the earlier's last";
    EXPECT_GE(at[3] - at[2], 45);
}

TEST_F(SwitchSequence, StepsNotYetSentAreDroppedWithTheirOwner)
{
    auto owner = std::make_unique<QObject>();
    auto *seq = new Switch_Sequence(owner.get());
    seq->Run({DI_Step(0, 938, 0), DI_Step(Switch_Sequence::Pause, 939, 255)});
    ASSERT_EQ(sender.sent, QStringList{"#setDI#00938#FALSE#"});
    owner.reset();
    // A sequence that lives on sends after the dropped step's time.
    QObject other;
    Switch_Sequence later(&other);
    later.Run({DI_Step(Switch_Sequence::Pause + 50, 2336, 255)});
    ASSERT_TRUE(QTest::qWaitFor([&later] { return !later.Busy(); }, Long_Wait_Ms));
    EXPECT_EQ(sender.sent, (QStringList{"#setDI#00938#FALSE#", "#setDI#02336#TRUE#"}));
}
