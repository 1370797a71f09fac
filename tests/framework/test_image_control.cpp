// The image control: faces copied from hidden holders and compared with
// them, the five switch faces each pointing its own way, drawings added by
// name, and mouse events in twips with the VB button and shift codes.
#include "Controls.h"
#include "Image_Control.h"
#include "Screenshots.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// std::sin and std::cos take radians, so the angles below, written in degrees, are multiplied by
// Pi / 180 first.
constexpr double Pi = 3.14159265358979323846;

// Whether the switch handle's white pointer lies degrees clockwise from up:
// a light pixel of the 3 x 3 around the point a fifth of the face out.
bool Points_To(const QImage &img, double degrees)
{
    // The shorter side sets the scale, so a 300 x 200 image measures from 200: the point lies 40
    // pixels from the centre (150, 100), and for 90 degrees it is (190, 100).
    const double s = std::min(img.width(), img.height());
    const double a = degrees * Pi / 180;
    const int x = int(std::lround(img.width() / 2.0 + 0.2 * s * std::sin(a)));
    // Image rows grow downward, so the cosine is subtracted to make 0 degrees mean up. In a 40 x
    // 40 image 30 degrees gives (24, 13).
    const int y = int(std::lround(img.height() / 2.0 - 0.2 * s * std::cos(a)));
    // One pixel of slack each way absorbs rounding and soft edges. It must stay this small: at 40
    // x 40 the points for 30 and 60 degrees are (24, 13) and (27, 16), so their 3 x 3 blocks only
    // just keep apart.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.pixelColor(x + dx, y + dy).lightness() > 170)
                return true;
    return false;
}

} // namespace

TEST(ImageControl, AFaceIsCopiedFromItsHolderAndComparedWithIt)
{
    QWidget form;
    Make_Switch_Faces(&form);
    auto *sw = Make_Control<Image_Control>(&form, "Switch_REM", 1);
    for (const char *face :
         {"Switch_UP", "Switch_plus_30", "Switch_minus_30", "Switch_plus_60", "Switch_plus_90"}) {
        // The assertion on the holder stops the test before a null pointer is used in the next
        // check.
        auto *holder = Control<Image_Control>(&form, face);
        ASSERT_TRUE(holder) << face;
        EXPECT_TRUE(holder->isHidden()) << face;
        EXPECT_TRUE(Image_Drawing_Registered(face));
    }
    Set_Face(&form, sw, "Switch_plus_30");
    EXPECT_EQ(sw->Picture(), QStringLiteral("Switch_plus_30"));
    EXPECT_TRUE(Shows_Face(&form, sw, "Switch_plus_30"));
    EXPECT_FALSE(Shows_Face(&form, sw, "Switch_minus_30"));
    // The earlier face has to survive a name that finds no holder, and comparing with such a name
    // has to give false.
    Set_Face(&form, sw, "No_Such_Holder");
    EXPECT_TRUE(Shows_Face(&form, sw, "Switch_plus_30")) << "a missing holder changes nothing";
    EXPECT_FALSE(Shows_Face(&form, sw, "No_Such_Holder"));
    EXPECT_EQ(VB_Type_Name(sw), QStringLiteral("Image"));
    EXPECT_FALSE(Has_Font(sw));

    // A drawing another window adds, on a holder of its own name.
    Register_Image_Drawing("Test_Square", [](QPainter &p, const QRectF &r) {
        p.fillRect(r, Qt::blue);
    });
    // Holder and drawing have different names here, so Set_Face must find the holder by its own
    // name and take over the picture it carries.
    auto *square = Make_Picture_Holder(&form, "Square_holder", "Test_Square");
    Set_Face(&form, sw, "Square_holder");
    sw->resize(20, 20);
    EXPECT_EQ(sw->grab().toImage().pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_TRUE(sw->Shows_Picture_Of(square));
}

TEST(ImageControl, EachSwitchFacePointsItsOwnWayAtEverySize)
{
    const struct {
        const char *face;
        double degrees;
    } faces[] = {{"Switch_UP", 0},
                 {"Switch_plus_30", 30},
                 {"Switch_minus_30", -30},
                 {"Switch_plus_60", 60},
                 {"Switch_plus_90", 90}};
    Image_Control sw;
    for (QSize size : {QSize(40, 40), QSize(80, 80), QSize(300, 200)}) {
        sw.resize(size);
        for (const auto &f : faces) {
            sw.setPicture(f.face);
            const QImage img = sw.grab().toImage();
            // Each face is tried against all five directions, so it must show its pointer in its
            // own and in none of the other four. A face drawn the wrong way fails twice: once for
            // the direction it lacks and once for the one it shows.
            for (const auto &other : faces)
                EXPECT_EQ(Points_To(img, other.degrees), other.degrees == f.degrees)
                    << f.face << " toward " << other.degrees << " at " << size.width();
            if (size.width() == 80)
                Save_Screenshot(&sw, QString("Image_%1").arg(f.face));
        }
    }
    // The control still has the last size, 300 x 200, so (40, 40) lies inside the grabbed image.
    sw.setPicture(QString());
    EXPECT_EQ(sw.grab().toImage().pixelColor(40, 40).alpha(), 0) << "no picture: nothing drawn";
}

TEST(ImageControl, MouseEventsCarryTheButtonShiftAndPlaceInTwips)
{
    QWidget form;
    form.resize(200, 200);
    // The index 3 given here must come back as the first argument of the signals, ahead of button,
    // shift and place.
    auto *img = Make_Control<Image_Control>(&form, "GOV_Switch", 3);
    img->setGeometry(10, 10, 100, 60);
    form.show();
    QSignalSpy down(img, &Image_Control::MouseDown);
    QSignalSpy up(img, &Image_Control::MouseUp);
    QSignalSpy move(img, &Image_Control::MouseMove);
    QSignalSpy click(img, &Image_Control::Click);
    const double tx = Twips_Per_Pixel_X(), ty = Twips_Per_Pixel_Y();

    QTest::mousePress(img, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 30));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 3);
    EXPECT_EQ(down[0][1].toInt(), 1);
    EXPECT_EQ(down[0][2].toInt(), 1);
    EXPECT_DOUBLE_EQ(down[0][3].toDouble(), 20 * tx);
    EXPECT_DOUBLE_EQ(down[0][4].toDouble(), 30 * ty);
    // The event is built by hand because QTest::mouseMove takes no held buttons. Its button() is
    // NoButton and its buttons() is LeftButton, so the 1 expected below can come only from the
    // buttons held.
    QMouseEvent drag(QEvent::MouseMove, QPointF(40, 30), img->mapToGlobal(QPointF(40, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(img, &drag);
    ASSERT_EQ(move.count(), 1);
    EXPECT_EQ(move[0][1].toInt(), 1) << "the buttons held";
    EXPECT_EQ(move[0][2].toInt(), 2);
    EXPECT_DOUBLE_EQ(move[0][3].toDouble(), 40 * tx);
    QTest::mouseRelease(img, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][1].toInt(), 1);
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(click[0][0].toInt(), 3);

    // This press and release add a second row to the down spy, hence last(). Alt is 4, beside 1
    // for Shift and 2 for Control above.
    QTest::mouseClick(img, Qt::RightButton, Qt::AltModifier, QPoint(5, 5));
    EXPECT_EQ(down.last()[1].toInt(), 2);
    EXPECT_EQ(down.last()[2].toInt(), 4);
    EXPECT_EQ(click.count(), 1) << "only the left button clicks";
}
