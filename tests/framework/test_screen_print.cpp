// Screen printing: the fitting rule, the page orientation and the capture of
// a window, printed to a PDF file so that no installed printer is needed.
#include "ScreenPrint.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Fit_Case {
    const char *what;
    QSizeF picture;
    QSizeF printable;
    QSizeF expected;
};

void PrintTo(const Fit_Case &c, std::ostream *os) { *os << c.what; }

class ScaledPrintSize : public ::testing::TestWithParam<Fit_Case>
{
};

TEST_P(ScaledPrintSize, FitsByRatio)
{
    const Fit_Case &c = GetParam();
    const QSizeF got = Scaled_Print_Size(c.picture, c.printable);
    EXPECT_NEAR(got.width(), c.expected.width(), 1e-6) << c.what;
    EXPECT_NEAR(got.height(), c.expected.height(), 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaledPrintSize,
    ::testing::Values(
        // A square on a portrait page fills the width.
        Fit_Case{"square, portrait page", {500, 500}, {2000, 3000}, {2000, 2000}},
        // Wider than the page: the width is filled, space stays below.
        Fit_Case{"wide", {1600, 400}, {3000, 2000}, {3000, 750}},
        // Taller than the page: the height is filled, space stays on the right.
        Fit_Case{"tall", {400, 1600}, {2000, 3000}, {750, 3000}},
        // Exactly the page's ratio: the width rule, which also fills the height.
        Fit_Case{"same ratio", {300, 200}, {3000, 2000}, {3000, 2000}},
        Fit_Case{"empty picture", {0, 0}, {3000, 2000}, {0, 0}},
        Fit_Case{"empty page", {300, 200}, {0, 0}, {0, 0}}));

// The first page's MediaBox of a PDF file: (width, height) in points.
QSizeF Media_Box(const QString &pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression box(
        R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
    const QRegularExpressionMatch m = box.match(text);
    if (!m.hasMatch())
        return {};
    return {m.captured(3).toDouble() - m.captured(1).toDouble(),
            m.captured(4).toDouble() - m.captured(2).toDouble()};
}

// A window that paints itself in two colours, so that a capture shows it.
class Painted_Window : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::blue);
        p.fillRect(QRect(0, 0, width() / 2, height()), Qt::yellow);
    }
};

class ScreenPrintPdf : public ::testing::Test
{
protected:
    QString Pdf(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void To_Pdf(QPrinter &printer, const QString &file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    QTemporaryDir dir;
};

struct Page_Case {
    const char *what;
    QSize window;
    QPageLayout::Orientation orientation;
    bool fillsWidth; // else fills the height
};

TEST_F(ScreenPrintPdf, WindowPrintsInTheOrientationOfItsShapeFittedToThePage)
{
    const Page_Case cases[] = {
        {"wide window", {900, 300}, QPageLayout::Landscape, true},
        {"tall window", {300, 900}, QPageLayout::Portrait, false},
        {"square window", {400, 400}, QPageLayout::Portrait, true},
    };
    for (const Page_Case &c : cases) {
        Painted_Window window;
        window.resize(c.window);
        window.show();
        const QPixmap picture = Grab_Form_Picture(&window);
        ASSERT_FALSE(picture.isNull()) << c.what;
        EXPECT_GE(picture.width(), c.window.width()) << c.what;
        EXPECT_EQ(picture.width() > picture.height(), c.window.width() > c.window.height())
            << c.what;

        QPrinter printer(QPrinter::HighResolution);
        const QString file = Pdf(c.what);
        To_Pdf(printer, file);
        printer.setPageOrientation(c.orientation == QPageLayout::Landscape
                                       ? QPageLayout::Portrait
                                       : QPageLayout::Landscape);
        const QRectF printed = Print_Picture_Scaled(printer, picture);
        const QRectF area = printer.pageRect(QPrinter::DevicePixel);
        End_Doc(printer);

        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation) << c.what;
        ASSERT_FALSE(printed.isEmpty()) << c.what;
        EXPECT_EQ(printed.topLeft(), QPointF(0, 0)) << c.what;
        if (c.fillsWidth) {
            EXPECT_NEAR(printed.width(), area.width(), 0.5) << c.what;
            EXPECT_LE(printed.height(), area.height() + 0.5) << c.what;
        } else {
            EXPECT_NEAR(printed.height(), area.height(), 0.5) << c.what;
            EXPECT_LT(printed.width(), area.width()) << c.what;
        }
        EXPECT_NEAR(printed.width() / printed.height(),
                    double(picture.width()) / picture.height(), 1e-3)
            << c.what;

        // The page in the file has the same orientation.
        const QSizeF media = Media_Box(file);
        ASSERT_FALSE(media.isEmpty()) << c.what;
        EXPECT_EQ(media.width() > media.height(), c.orientation == QPageLayout::Landscape)
            << c.what;
    }
}

TEST_F(ScreenPrintPdf, PrintScreenWritesOnePageAndEndsTheDocument)
{
    Painted_Window window;
    window.resize(640, 480);
    window.show();
    QPrinter printer(QPrinter::HighResolution);
    const QString file = Pdf("screen.pdf");
    To_Pdf(printer, file);
    ASSERT_TRUE(Print_Screen(printer));
    EXPECT_FALSE(printer.paintingActive());
    EXPECT_FALSE(Media_Box(file).isEmpty());
    // Ending a document that is not open does nothing.
    End_Doc(printer);
}

TEST_F(ScreenPrintPdf, AnEmptyPictureOpensNoJob)
{
    QPrinter printer(QPrinter::HighResolution);
    const QString file = Pdf("empty.pdf");
    To_Pdf(printer, file);
    EXPECT_TRUE(Print_Picture_Scaled(printer, QPixmap()).isEmpty());
    EXPECT_FALSE(printer.paintingActive());
    End_Doc(printer);
    EXPECT_FALSE(QFile::exists(file));
}

TEST(ScreenCapture, ClientRectangleOfAWindow)
{
    Painted_Window window;
    window.resize(200, 100);
    window.show();
    const QPixmap left = Grab_Window_Picture(&window, true, 0, 0, 50, 40);
    ASSERT_EQ(left.size(), QSize(50, 40));
    EXPECT_EQ(left.toImage().pixelColor(10, 10), QColor(Qt::yellow));
    const QPixmap right = Grab_Window_Picture(&window, true, 150, 0, 50, 40);
    EXPECT_EQ(right.toImage().pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_TRUE(Grab_Window_Picture(&window, true, 0, 0, 0, 40).isNull());
}

} // namespace
