// The trend plotter's printed page read back as a reader reads it: printed to
// PDF through its Print Landscape and Print Portrait buttons, the page's words
// with their boxes (poppler's pdftotext) and the page rasterised (pdftoppm).
// The axis figures, the time labels and the legend's names are there, each at
// the size of its font, where the plot's frame (its two axes, found on the
// raster) puts them, the legend under the plot, clear of its data; and the
// pens at 0 % and 100 % are drawn clear of the axis.
// With LNGSIM_SCREENSHOT_DIR set the rasterised pages are saved there.
#include "Pdf_Pages.h"
#include "Trend_Fixture.h"

#include <QDir>
#include <QMap>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace {

constexpr int Dpi = 100;
constexpr double Px_Per_Point = Dpi / 72.0;

using GraphPrint = Trend_Fixture;

bool Dark(QRgb c) { return qGray(c) < 160; }

// The longest run of dark pixels along each column (vertical) or row.
int Longest_Run(const QImage &page, int at, bool vertical)
{
    int best = 0, run = 0;
    const int n = vertical ? page.height() : page.width();
    for (int k = 0; k < n; ++k) {
        const QRgb c = vertical ? page.pixel(at, k) : page.pixel(k, at);
        run = Dark(c) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// The plot's frame on the raster: the time axis is the row, the per-cent
// axis the column, with the longest dark line.
struct Frame {
    int axisX = 0, axisY = 0;
};

Frame Find_Frame(const QImage &page)
{
    Frame f;
    int bestX = 0, bestY = 0;
    for (int x = 0; x < page.width(); ++x)
        if (const int r = Longest_Run(page, x, true); r > bestX)
            bestX = r, f.axisX = x;
    // The lowest of the long lines: a pen at 0 % runs along above the axis.
    std::vector<int> rows(page.height());
    for (int y = 0; y < page.height(); ++y)
        bestY = std::max(bestY, rows[y] = Longest_Run(page, y, false));
    for (int y = 0; y < page.height(); ++y)
        if (rows[y] >= bestY * 9 / 10)
            f.axisY = y;
    return f;
}

QRectF In_Pixels(const QRectF &points)
{
    return {points.topLeft() * Px_Per_Point, points.size() * Px_Per_Point};
}

int Dark_Pixels(const QImage &page, const QRect &box)
{
    int n = 0;
    const QRect r = box.intersected(page.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Dark(page.pixel(x, y)) ? 1 : 0;
    return n;
}

std::optional<Pdf_Word> Word(const QList<Pdf_Word> &words, const QString &text)
{
    for (const Pdf_Word &w : words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

} // namespace

TEST_F(GraphPrint, FiguresStandOnThePlotsFrameAndTheLegendUnderItAtTheirSize)
{
    QTemporaryDir dir;
    QString file;
    Print_To(&file);
    GraphFrm *g = Open();
    ASSERT_NE(g, nullptr);
    // Pen 1 at 0 %, pen 2 at 100 %, pen 4 at half; pen 3 freed.
    Set_Captions(g, {"Drum level", "Steam pressure", "Not Allocated", "Feed temperature"});
    for (int n : {1, 2, 4})
        Pen_Channels[n - 1] = 400 + n;
    Plot_Values[1] = 0;
    Plot_Values[2] = 255;
    Plot_Values[4] = 127.5f;
    Start(g);
    Sample(g, 119);
    g->Timer2_Timer();

    const double tickPoints = g->Graph1->xAxis->tickLabelFont().pointSizeF();
    const double legendPoints = g->Graph1->legend->font().pointSizeF();
    const QStringList legend = {"Drum", "level", "Steam", "pressure", "Feed", "temperature"};
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));

    const struct {
        const char *button;
        const char *page;
        bool wide;
    } cases[] = {{"Command1", "landscape", true}, {"Command2", "portrait", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page);
        file = dir.filePath(QString::fromLatin1(c.page) + ".pdf");
        Click(Control<QPushButton>(g, c.button));
        ASSERT_TRUE(QFile::exists(file));
        QString error;
        const QList<Pdf_Word> words = Pdf_Page_Words(file, &error);
        ASSERT_FALSE(words.isEmpty()) << error.toStdString();
        const QImage page = Pdf_Page_Image(file, Dpi, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        EXPECT_EQ(page.width() > page.height(), c.wide);
        if (const QString shots = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            page.save(shots + "/GraphFrm_printed_" + c.page + ".png");
        }

        // The frame: a per-cent axis and a time axis each across most of the page.
        const Frame f = Find_Frame(page);
        EXPECT_GT(Longest_Run(page, f.axisX, true), page.height() / 2);
        EXPECT_GT(Longest_Run(page, f.axisY, false), page.width() / 2);
        const QRect plot(QPoint(f.axisX, 0), QPoint(page.width() - 1, f.axisY));

        auto at_its_size = [&](const Pdf_Word &w, double points) {
            // A word's box is its font's ascent and descent high.
            EXPECT_GT(w.box.height(), 0.8 * points) << w.text.toStdString();
            EXPECT_LT(w.box.height(), 1.6 * points) << w.text.toStdString();
            EXPECT_GT(Dark_Pixels(page, In_Pixels(w.box).toAlignedRect()), 4)
                << w.text.toStdString() << " is printed in ink";
        };
        // The per-cent figures 0 to 100 down the axis, left of it.
        double lastTop = -1;
        for (int v = 100; v >= 0; v -= 10) {
            const auto w = Word(words, QString::number(v));
            ASSERT_TRUE(w) << v;
            at_its_size(*w, tickPoints);
            const QRectF px = In_Pixels(w->box);
            EXPECT_LT(px.right(), f.axisX) << v;
            EXPECT_GT(px.left(), 0) << v;
            EXPECT_LE(px.bottom(), f.axisY + px.height()) << v;
            EXPECT_GT(px.top(), lastTop) << v << " below " << v + 10;
            lastTop = px.bottom();
        }
        // The time labels along the time axis, below it.
        int times = 0;
        for (const Pdf_Word &w : words) {
            if (!time.match(w.text).hasMatch())
                continue;
            ++times;
            at_its_size(w, tickPoints);
            const QRectF px = In_Pixels(w.box);
            EXPECT_GT(px.top(), f.axisY) << w.text.toStdString();
            EXPECT_LT(px.bottom(), page.height()) << w.text.toStdString();
            EXPECT_GT(px.left(), 0) << w.text.toStdString();
            EXPECT_LT(px.right(), page.width()) << w.text.toStdString();
        }
        EXPECT_EQ(times, 2) << "the end time and one minute before (the middle label is empty)";
        // The legend's names on the page, outside the plot: under the time
        // axis and its labels, over none of the data.
        double lowestTime = f.axisY;
        for (const Pdf_Word &w : words)
            if (time.match(w.text).hasMatch())
                lowestTime = std::max(lowestTime, In_Pixels(w.box).bottom());
        for (const QString &name : legend) {
            const auto w = Word(words, name);
            ASSERT_TRUE(w) << name.toStdString();
            at_its_size(*w, legendPoints);
            const QRect px = In_Pixels(w->box).toAlignedRect();
            EXPECT_FALSE(plot.intersects(px)) << name.toStdString();
            EXPECT_GT(px.top(), lowestTime) << name.toStdString();
            EXPECT_LT(px.bottom(), page.height()) << name.toStdString();
        }
        EXPECT_FALSE(Word(words, "Label2")) << "no design caption on paper";

        // Pen 2 at 100 % is drawn below the top of the figure 100's line and
        // pen 1 at 0 % above the time axis: each a line of its own.
        const int mid = (f.axisX + page.width()) / 2;
        int blueRow = -1;
        for (int y = 0; y < f.axisY && blueRow < 0; ++y) {
            const QColor px = page.pixelColor(mid, y);
            if (px.blue() > 180 && px.red() < 90 && px.green() < 90)
                blueRow = y;
        }
        EXPECT_GT(blueRow, 0) << "pen 2 at 100 % is seen";
        // And at the plot's top left too, where a legend in the plot would
        // stand over it.
        int leftBlue = 0;
        for (int x = f.axisX + 4; x < f.axisX + (page.width() - f.axisX) / 4; ++x) {
            const QColor px = page.pixelColor(x, blueRow);
            leftBlue += px.blue() > 180 && px.red() < 90 && px.green() < 90;
        }
        EXPECT_GT(leftBlue, (page.width() - f.axisX) / 5) << "pen 2 runs on under the legend's old place";
        bool zeroPen = false;
        for (int y = f.axisY - 40; y < f.axisY - 2; ++y)
            zeroPen = zeroPen || Longest_Run(page, y, false) > (page.width() - f.axisX) / 2;
        EXPECT_TRUE(zeroPen) << "pen 1 at 0 % lies clear of the time axis";
    }
}

// Eight pens with names as long as the catalogue's, on either page: every
// word of every name is printed whole (inked to its end, clear of the
// others), four names a row in two rows of the same four columns.
TEST_F(GraphPrint, EightPensAreNamedWholeFourToARowOnEitherPage)
{
    QTemporaryDir dir;
    QString file;
    Print_To(&file);
    GraphFrm *g = Open();
    ASSERT_NE(g, nullptr);
    // Each name's first word is its own, to find it by.
    const std::vector<QString> names = {
        "Cross-over damper (STBD, BOTH, PORT)", "Ship speed (knots)",
        "Propeller shaft speed (rpm)",          "Main busbar voltage (V)",
        "HP turbine inlet temperature (degC)",  "LP turbine outlet temperature (degC)",
        "STBD boiler auxiliary feed regulating valve (%)",
        "PORT boiler auxiliary feed regulating valve (%)"};
    Set_Captions(g, names);
    for (int n = 1; n <= 8; ++n) {
        Pen_Channels[n - 1] = 400 + n;
        Plot_Values[n] = 30.0f * n;
    }
    Start(g);
    Sample(g, 20);
    g->Timer2_Timer();
    QMap<QString, int> wanted; // each word of the names, as often as they hold it
    for (const QString &name : names)
        for (const QString &word : name.split(' '))
            ++wanted[word];

    for (const char *button : {"Command1", "Command2"}) {
        const bool landscape = button == std::string("Command1");
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        file = dir.filePath(landscape ? "landscape.pdf" : "portrait.pdf");
        Click(Control<QPushButton>(g, button));
        ASSERT_TRUE(QFile::exists(file));
        QString error;
        const QList<Pdf_Word> words = Pdf_Page_Words(file, &error);
        ASSERT_FALSE(words.isEmpty()) << error.toStdString();
        const QImage page = Pdf_Page_Image(file, Dpi, &error);
        ASSERT_FALSE(page.isNull()) << error.toStdString();
        if (const QString shots = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            page.save(shots + "/GraphFrm_printed_8_pens_"
                      + (landscape ? "landscape" : "portrait") + ".png");
        }
        const Frame f = Find_Frame(page);

        // Under the plot: every word, each inked to its right end (a name cut
        // at its box's edge leaves the end of its last word blank), inside
        // the page and over no other word.
        QList<QRect> printed;
        QMap<QString, int> found;
        for (const Pdf_Word &w : words) {
            const QRect px = In_Pixels(w.box).toAlignedRect();
            if (!wanted.contains(w.text) || px.top() <= f.axisY)
                continue;
            ++found[w.text];
            const QRect end(px.right() - px.width() / 4, px.top(), px.width() / 4 + 1,
                            px.height());
            EXPECT_GT(Dark_Pixels(page, end), 0) << w.text.toStdString() << " is cut";
            EXPECT_TRUE(page.rect().contains(px)) << w.text.toStdString();
            for (const QRect &other : printed)
                EXPECT_FALSE(other.intersects(px.adjusted(1, 1, -1, -1)))
                    << w.text.toStdString() << " over another word";
            printed << px;
        }
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            EXPECT_EQ(found.value(it.key()), it.value()) << it.key().toStdString();

        // Four to a row: the first words of pens 1..4 on one line from left
        // to right, those of pens 5..8 on a line below, each under its pen
        // of the first row.
        std::vector<QRect> first;
        for (const QString &name : names) {
            const auto w = Word(words, name.section(' ', 0, 0));
            ASSERT_TRUE(w) << name.toStdString();
            first.push_back(In_Pixels(w->box).toAlignedRect());
        }
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(names[k].toStdString());
            EXPECT_NEAR(first[k].top(), first[0].top(), 2);
            EXPECT_NEAR(first[k + 4].top(), first[4].top(), 2);
            EXPECT_GT(first[k + 4].top(), first[0].bottom());
            EXPECT_NEAR(first[k + 4].left(), first[k].left(), 3);
            if (k > 0)
                EXPECT_GT(first[k].left(), first[k - 1].right());
        }
    }
}
