// The bar plot driven with QTest: its load from the chooser's table, the
// legend's names as the chooser changes them, the chart speed, the tick's
// bars, the chooser's button and printing through a stand-in printer dialog
// onto a PDF printer.
#include "Trend_Fixture.h"

#include "Engineering_Tests.h"
#include "FormLayouts.h"
#include "Pdf_Pages.h"
#include "Screenshots.h"
#include "VB.h"
#include "Waits.h"
#include "frm_Plot1.h"
#include "frm_PlotVars.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

// Drives the bar plot window through real clicks and hand-fired timer ticks, and checks its
// legend, bar heights, chart speed, chooser button and printed pages. Data comes in through the
// shared channel and value arrays: the legend is taken from them when the window loads, and the
// bars and later legend changes at a tick. Printing passes through two replaceable hooks, one
// standing for the printer dialog and one for printing the form. Both are saved before a test and
// put back after it, so tests must change them only after SetUp has run.
class Bar_Plot : public Trend_Fixture
{
protected:
    void SetUp() override
    {
        // The base goes first, so that the windows of an earlier test are unloaded and the shared
        // arrays are cleared before this class does anything.
        Trend_Fixture::SetUp();
        // Copies of the hooks, taken before a test can replace them; TearDown assigns these back.
        savedDialog = frm_Plot1::CommonDialog1();
        savedPrint = frm_Plot1::PrintForm();
    }
    void TearDown() override
    {
        // The replacements capture the fixture and locals of the test body, so they must not
        // outlast the test. They are put back before the base unloads the windows.
        frm_Plot1::CommonDialog1() = savedDialog;
        frm_Plot1::PrintForm() = savedPrint;
        // Shared by whatever draws a grid, and set to 3 by the load test; cleared so that the next
        // window does not start with it.
        Grid_Style = 0;
        Trend_Fixture::TearDown();
    }
    // Gives nullptr when the panel can't be loaded or is of another class, so each caller asserts
    // on the result. The caller doesn't own the window: the base TearDown unloads it.
    frm_Plot1 *Open_Plot()
    {
        auto *w = qobject_cast<frm_Plot1 *>(Load_Panel(QStringLiteral("frm_Plot1")));
        if (w)
            w->show();
        // The window is shown before it is handed back, because the tests click its buttons and
        // measure its layout.
        return w;
    }
    // The dialog answered with a PDF file and the copies given.
    void Dialog_Prints_To(const QString &file, int copies)
    {
        // The file name and the copies are captured by value, since the hook runs later, at the
        // click on the print button. Returning true stands for the user accepting the dialog.
        frm_Plot1::CommonDialog1() = [file, copies, this](QPrinter &printer, QWidget *) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setCopyCount(copies);
            return true;
        };
    }

    // Starts at 0 in each test, because googletest builds a new fixture object for each one.
    int dialogs = 0;
    // Holds the PDF files of one test and removes them when the fixture is destroyed.
    QTemporaryDir scratch;

private:
    frm_Plot1::Printer_Dialog savedDialog;
    frm_Plot1::Form_Printer savedPrint;
};

// The channels, the legend and the chart count differently: Plot_Channel and the chart's sets run
// from 1 to 8, the labels and key lines from 0 to 7. Channel 8 is therefore expected in Label2[7].
TEST_F(Bar_Plot, LoadTakesTheLegendFromTheChooserAndDrawsEightBarsOnAPercentScale)
{
    // Set before the window is opened, since this test fires no tick and checks what the load
    // alone takes over.
    Plot_Channel[1].Selection_Text = QStringLiteral("Cross-over damper");
    Plot_Channel[8].Selection_Text = QStringLiteral("Shaft speed");
    // The value under which the chart is expected to show both grids; like the names, it must be
    // in place before the load.
    Grid_Style = 3;
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Time series graph");
    EXPECT_EQ(w->Label2[0]->text(), "Cross-over damper");
    EXPECT_EQ(w->Label2[7]->text(), "Shaft speed");
    EXPECT_EQ(w->LegendFrame->title(), "Legend");
    EXPECT_EQ(w->ClearText->title(), "Plot Controls");
    EXPECT_EQ(w->PrintGraph->text(), "Print Graph");
    EXPECT_EQ(w->Configure->text(), "Configure Channels");
    EXPECT_EQ(w->Exit->text(), "Exit");
    const int32_t key[8] = {RGB(0, 0, 0),       RGB(0, 0, 255), RGB(0, 192, 0),
                            RGB(255, 255, 192), RGB(255, 0, 0), RGB(0, 255, 255),
                            RGB(128, 0, 0),     RGB(128, 128, 128)};
    // Checks the key line and the bar against the same colour, so that a legend entry can't drift
    // away from the bar it explains. Key line i belongs to chart set i + 1.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(w->Line1[i]->BorderColor(), key[i]) << i;
        EXPECT_EQ(w->Line1[i]->BorderWidth(), 5) << i;
        // Each bar in its key's colour.
        const QColor c = w->Graph1->Set_QColor(i + 1);
        // The chart's colour is packed again by RGB, so that both sides are compared in the form
        // the key table uses.
        EXPECT_EQ(RGB(c.red(), c.green(), c.blue()), key[i]) << i;
    }
    EXPECT_EQ(w->Graph1->Chart_Mode(), Plot_Chart::Mode::Bar);
    EXPECT_EQ(w->Graph1->Sets(), 8);
    EXPECT_EQ(w->Graph1->Y_Minimum(), 0);
    EXPECT_EQ(w->Graph1->Y_Maximum(), 100);
    EXPECT_EQ(w->Graph1->Y_Divisions(), 10);
    EXPECT_EQ(w->Graph1->Y_Title(), "Value %");
    EXPECT_EQ(w->Graph1->Grid_Style(), Plot_Chart::Grid::Both);
    EXPECT_EQ(w->Graph1->geometry(), w->Shape1->geometry());
    EXPECT_TRUE(w->Timer1->Enabled());
    // The interval of a freshly loaded window, before a chart speed has been chosen.
    EXPECT_EQ(w->Timer1->Interval(), 100);
    // The layout is recorded in its slot and follows the window's size.
    EXPECT_TRUE(Form_Layouts[262].Recorded);
    // Taken before the resize, as the expectation is relative: a chart 401 wide should become
    // about 601. The tolerance of 3 pixels absorbs the rounding of the window's and the chart's
    // sizes.
    const int width = w->Graph1->width();
    w->resize(w->width() * 3 / 2, w->height() * 3 / 2);
    EXPECT_NEAR(w->Graph1->width(), width * 3 / 2, 3);
}

TEST_F(Bar_Plot, ChartSpeedSetsTheTickIntervalWithinItsRange)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    // Nothing is selected at first, so choosing entry 0 in the loop below is a real change; a
    // combo box does not report a change of index when the index stays the same.
    EXPECT_EQ(w->Combo1->currentIndex(), -1);
    // The interval is 100 divided by the speed, so 5 mm/s gives 20 and 0.3 mm/s gives 333. The
    // order matters for the last row: 0.01 mm/s would give 10000, but is refused and leaves the
    // 2000 of the row before it.
    const struct {
        const char *entry;
        int interval;
    } entries[] = {{"10 mm/s", 10},    {"5 mm/s", 20},     {"2 mm/s", 50},    {"1 mm/s", 100},
                   {"0.5 mm/s", 200},  {"0.4 mm/s", 250},  {"0.3 mm/s", 333}, {"0.2 mm/s", 500},
                   {"0.1 mm/s", 1000}, {"0.05 mm/s", 2000}, {"0.01 mm/s", 2000}};
    // Stops the test when the list has another length, because the loop below indexes the table by
    // the combo box's count.
    ASSERT_EQ(w->Combo1->count(), int(std::size(entries)));
    for (int k = 0; k < w->Combo1->count(); ++k) {
        EXPECT_EQ(w->Combo1->itemText(k), entries[k].entry);
        w->Combo1->setCurrentIndex(k);
        // "0.01 mm/s" is outside the range: the interval chosen before stays.
        EXPECT_EQ(w->Timer1->Interval(), entries[k].interval) << entries[k].entry;
    }
    // Entry 6 is 0.3 mm/s: after the refused entry an accepted one still takes effect.
    w->Combo1->setCurrentIndex(6);
    EXPECT_EQ(w->Timer1->Interval(), 333);

    // 777 stands for the interval in force before, and comes back whenever the text yields no
    // accepted speed. The upper limit is 10, so 10.5 is refused. At the lower end 0.011 is still
    // accepted and gives 100 / 0.011 = 9090.9, rounded to 9091. Leading blanks do no harm: 4 gives
    // 25.
    const struct {
        const char *text;
        int interval;
    } texts[] = {{"abc", 777}, {"", 777}, {"0 mm/s", 777}, {"-2 mm/s", 777},
                 {"10.5 mm/s", 777}, {"  4 mm/s", 25}, {"0.011", 9091}, {"0.25", 400}};
    for (const auto &t : texts)
        EXPECT_EQ(Chart_Speed_Interval(QString::fromLatin1(t.text), 777), t.interval) << t.text;
}

TEST_F(Bar_Plot, ATickDrawsEachChosenChannelInPerCentOfTheTrendScale)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    // A bar is the value as a percentage of 250: 125 gives 50, 12.5 gives 5 and 255 gives 102,
    // which is not clipped in the chart's data. Variable number 0 marks a free channel. Row 0 is a
    // filler, so that the index is the channel number.
    const struct {
        int16_t variable;
        float value;
        double bar;
    } channels[9] = {{},
                     {438, 250, 100},
                     {0, 200, 0},     // a free channel shows nothing whatever its value
                     {54, 125, 50},
                     {80, 255, 102},  // above the scale: drawn to the top of the axis
                     {60, 0, 0},
                     {61, 12.5f, 5},
                     {0, 0, 0},
                     {62, 1, 0.4}};
    for (int i = 1; i <= 8; ++i) {
        Plot_Channel[i].Variable_Number = channels[i].variable;
        Plot_Values[i] = channels[i].value;
    }
    // The load may already have drawn the chart, so redraws are counted from here and not from
    // zero.
    const int redraws = w->Graph1->Redraw_Count();
    emit w->Timer1->fired();
    for (int i = 1; i <= 8; ++i)
        EXPECT_NEAR(w->Graph1->Data(i, 1), channels[i].bar, 1e-4) << i;
    // Eight values changed, yet the chart is redrawn once for the whole tick and not once for each
    // bar.
    EXPECT_EQ(w->Graph1->Redraw_Count(), redraws + 1);
    // Nothing moved: nothing redrawn. One bar moved: one redraw.
    emit w->Timer1->fired();
    EXPECT_EQ(w->Graph1->Redraw_Count(), redraws + 1);
    // 50 of 250 is 20 per cent; the other seven channels keep their values.
    Plot_Values[3] = 50;
    emit w->Timer1->fired();
    EXPECT_NEAR(w->Graph1->Data(3, 1), 20, 1e-4);
    EXPECT_EQ(w->Graph1->Redraw_Count(), redraws + 2);
}

TEST_F(Bar_Plot, ConfigureOpensTheChooserAndExitUnloads)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    Click(w->Configure);
    // Looked up by name in the panel registry, as the plot opens the chooser itself and hands no
    // pointer to the test.
    QWidget *chooser = Panel(QStringLiteral("frm_PlotVars"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    // The click unloads the window, so w must not be used after it; the check asks the registry by
    // name instead.
    Click(w->Exit);
    EXPECT_EQ(Panel(QStringLiteral("frm_Plot1")), nullptr);
}

TEST_F(Bar_Plot, PrintingPrintsTheWindowOnceACopyAndGoesOnAfterAFailingCopy)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    // A copy taken before the hook is replaced. With a reference instead, the replacement below
    // would call itself without end.
    const frm_Plot1::Form_Printer real = frm_Plot1::PrintForm();
    // Each failing copy costs one page and brings one message, while the copies after it are still
    // printed: three copies with the second failing give two pages and one message.
    const struct {
        const char *what;
        int copies;
        int failing; // the copy (1..) that fails, 0 none
        int pages;
        int messages;
    } cases[] = {{"two copies", 2, 0, 2, 0},
                 {"the first of two fails", 2, 1, 1, 1},
                 {"the middle one of three fails", 3, 2, 2, 1}};
    int n = 0;
    for (const auto &c : cases) {
        // A new file for each case, so that the pages counted belong to that case alone.
        const QString file = scratch.filePath(QStringLiteral("plot%1.pdf").arg(++n));
        Dialog_Prints_To(file, c.copies);
        int copy = 0;
        // Counts every attempt and refuses the chosen one without calling the real printing, so
        // nothing of that copy reaches the PDF. The count is 1 at the first attempt, so a failing
        // number of 0 never matches.
        frm_Plot1::PrintForm() = [&copy, &c, real](QPrinter &printer, QWidget &form) {
            return ++copy == c.failing ? false : real(printer, form);
        };
        // The recorder keeps its messages until told otherwise, so those of the case before are
        // dropped here.
        boxes.boxes.clear();
        Click(w->PrintGraph);
        // Attempts are counted, not successes: a failing copy must not end the run.
        EXPECT_EQ(copy, c.copies) << c.what;
        EXPECT_EQ(Pdf_Page_Sizes(file).size(), c.pages) << c.what;
        ASSERT_EQ(boxes.boxes.size(), c.messages) << c.what;
        for (const auto &b : boxes.boxes) {
            EXPECT_EQ(b.text, "The form can't be printed.") << c.what;
            EXPECT_EQ(b.buttons, MsgButtons::OK) << c.what;
        }
    }
}

TEST_F(Bar_Plot, ACancelledPrinterDialogPrintsNothing)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    int printed = 0;
    frm_Plot1::CommonDialog1() = [this](QPrinter &printer, QWidget *) {
        ++dialogs;
        // The printer is set up fully although the dialog is then cancelled, so that a page
        // printed in spite of the cancel would show up as this file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(scratch.filePath(QStringLiteral("cancelled.pdf")));
        return false;
    };
    // The comma expression counts the call and reports success, so a wrongly made call shows in
    // the count and not as a failure message.
    frm_Plot1::PrintForm() = [&printed](QPrinter &, QWidget &) { return ++printed, true; };
    Click(w->PrintGraph);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(QFile::exists(scratch.filePath(QStringLiteral("cancelled.pdf"))));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Bar_Plot, ThePrintedPageIsTheWindowWithoutThePrinterDialogOverIt)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // A dialog that has not yet gone from the screen when the copy is made:
    // it stands over the whole screen, in a colour the window has nowhere.
    const QColor dialogColour(255, 0, 255);
    // Declared outside the hook, so that it stays on the screen after the hook has returned and
    // while the page is being made.
    QWidget dialog;
    const QString file = scratch.filePath(QStringLiteral("page.pdf"));
    frm_Plot1::CommonDialog1() = [&](QPrinter &printer, QWidget *) {
        dialog.setAutoFillBackground(true);
        QPalette p = dialog.palette();
        p.setColor(QPalette::Window, dialogColour);
        dialog.setPalette(p);
        dialog.setGeometry(QGuiApplication::primaryScreen()->geometry());
        dialog.show();
        dialog.raise();
        // The hook returns only once the dialog really is on the screen. Otherwise the check for
        // its colour could pass just because it had never appeared.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    Click(w->PrintGraph);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    QString error;
    const QImage page = Pdf_Page_Image(file, 100, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    // The picture is kept for looking at only when the environment variable names a directory; no
    // check depends on it.
    if (const QString shots = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR"); !shots.isEmpty())
        page.save(shots + "/frm_Plot1_printed.png");
    // The window's own back colour fills much of the page, the dialog's none.
    int dialogPixels = 0, windowPixels = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The comparison is loose, as the colours may shift a little on their way through the
            // PDF. Each true condition adds 1.
            dialogPixels += c.red() > 200 && c.green() < 60 && c.blue() > 200;
            windowPixels += std::abs(c.red() - 207) < 6 && std::abs(c.green() - 232) < 6
                            && std::abs(c.blue() - 245) < 6;
        }
    }
    EXPECT_EQ(dialogPixels, 0) << "the printer dialog is not on the page";
    // Without this check an empty page would pass, since it shows nothing of the dialog either.
    EXPECT_GT(windowPixels, page.width() * page.height() / 10) << "the window is";
}

TEST_F(Bar_Plot, LongLegendNamesReadWholeOnTheScreenAndOnThePage)
{
    // The catalogue's longest names, as the chooser's list gives them.
    const char *const names[8] = {
        "438  Cross-over damper (STBD, BOTH, PORT)",
        "484  PORT boiler auxiliary feed regulating valve (%)",
        "483  STBD boiler auxiliary feed regulating valve (%)",
        "461  Condensate regulating valve, input 11 (%)",
        "455  Condensate regulating valve, input 10 (%)",
        "457  Condensate regulating valve, input 9 (%)",
        "080  Propeller shaft speed (rpm)",
        "012  Drum level",
    };
    // The load reads the names, so they go in before the window is opened.
    for (int i = 1; i <= 8; ++i)
        Plot_Channel[i].Selection_Text = QString::fromLatin1(names[i - 1]);
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    // On the screen, at the window's own size and scaled down and up with
    // it: each name laid out as its label lays it out fits its label whole.
    const QSize own = w->size();
    // Each size is worked out from the window's first size, not from the one before, so 1.4 means
    // 1.4 times the original even after 0.8.
    for (const double scale : {1.0, 0.8, 1.4}) {
        SCOPED_TRACE(scale);
        w->resize(QSize(int(own.width() * scale), int(own.height() * scale)));
        for (int i = 0; i < 8; ++i) {
            const QLabel *l = w->Label2[i];
            EXPECT_EQ(l->text(), QString::fromLatin1(names[i]));
            const QRect room = l->contentsRect();
            // Lays the text out with the label's own font, alignment and word wrap. A name that
            // needs too many lines comes out higher than the room, and a single word that is too
            // long comes out wider.
            const QRect needs = QFontMetrics(l->font()).boundingRect(
                room, int(l->alignment()) | Qt::TextWordWrap, l->text());
            EXPECT_LE(needs.width(), room.width()) << names[i];
            EXPECT_LE(needs.height(), room.height()) << names[i];
            EXPECT_TRUE(w->LegendFrame->contentsRect().contains(l->geometry()))
                << names[i] << " stands inside the legend's frame";
        }
    }
    // Back to the first size, so that the page is made from the window as the user first sees it.
    w->resize(own);

    // On the page: the window's picture, so the first name's second line
    // ("BOTH, PORT)") is printed under its first.
    const QString file = scratch.filePath(QStringLiteral("legend.pdf"));
    Dialog_Prints_To(file, 1);
    Click(w->PrintGraph);
    QString error;
    const QImage page = Pdf_Page_Image(file, 100, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    if (const QString shots = qEnvironmentVariable("LNGSIM_SCREENSHOT_DIR"); !shots.isEmpty())
        page.save(shots + "/frm_Plot1_printed_long_names.png");
    // Where the window stands on the page: the bounds of its back colour.
    QRect form;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - 207) < 6 && std::abs(c.green() - 232) < 6
                && std::abs(c.blue() - 245) < 6)
                form |= QRect(x, y, 1, 1);
        }
    // Had the back colour not been found, the bounds would be empty and the scale worked out next
    // would mean nothing.
    ASSERT_GT(form.width(), page.width() / 2);
    // Page pixels to one window pixel: a window 800 wide that covers 600 on the page gives 0.75.
    const double s = double(form.width()) / w->width();
    const QLabel *first = w->Label2[0];
    const QRect label(first->mapTo(w, QPoint(0, 0)), first->size());
    const int line = QFontMetrics(first->font()).lineSpacing();
    // The strip where the label's second line falls, carried over to the page. It starts 3 pixels
    // below the first line's spacing and is 4 less than a line high, which keeps it off the
    // neighbouring lines. With a spacing of 16 and a scale of 0.75 it is 9 pixels high.
    const QRect second(form.left() + int(label.left() * s),
                       form.top() + int((label.top() + line + 3) * s), int(label.width() * s),
                       int((line - 4) * s));
    int ink = 0;
    for (int y = second.top(); y <= second.bottom(); ++y)
        for (int x = second.left(); x <= second.right(); ++x)
            ink += qGray(page.pixel(x, y)) < 100;
    // Asks for more than a few dark pixels, so that a stray speck is not taken for text.
    EXPECT_GT(ink, 15) << "the second line of the first name is on the page";
}

// The legend names each channel as the trend plotter names its pen, a
// variable typed by its number by the catalogue's name of it, and follows
// what "Configure Channels" changes at its next tick, without the window
// being opened again.
TEST_F(Bar_Plot, TheLegendNamesTypedPensFromTheCatalogueAndFollowsTheChooser)
{
    frm_Plot1 *w = Open_Plot();
    ASSERT_NE(w, nullptr);
    Click(w->Configure);
    auto *chooser = qobject_cast<frm_PlotVars *>(Panel(QStringLiteral("frm_PlotVars")));
    ASSERT_TRUE(chooser && chooser->isVisible());
    // The entries fill the channels in order, so row k is expected in channel k + 1 and in
    // Label2[k]. A number may be typed without its leading zero or with an extra one, and the
    // legend shows the name without the number.
    const struct {
        const char *entered;
        const char *legend;
    } cases[] = {
        {"438", "Cross-over damper (STBD, BOTH, PORT)"},
        {"80", "Propeller shaft speed (rpm)"},
        {"0483", "STBD boiler auxiliary feed regulating valve (%)"},
        {"054  Ship speed (knots)", "Ship speed (knots)"}, // from the list
    };
    // Typed into the chooser's box; its button offered by its next refresh.
    auto type_and_click = [chooser](const QString &text, QPushButton *button) {
        // Typed keys are added to what the box holds, so it is emptied first.
        chooser->SelectedVar->clear();
        QTest::keyClicks(chooser->SelectedVar, text);
        // The button is waited for because a click on a disabled button does nothing. When the
        // wait fails, the assertion leaves only this lambda, and the test goes on with the next
        // entry.
        ASSERT_TRUE(QTest::qWaitFor([button] { return button->isEnabled(); }, 10000));
        Click(button);
    };
    for (const auto &c : cases)
        type_and_click(QString::fromLatin1(c.entered), chooser->EnterCommand);
    // Confirms that the fourth entry landed in channel 4 before the legend is compared row by row.
    ASSERT_EQ(Plot_Channel[4].Variable_Number, 54);
    ASSERT_TRUE(Wait_For_Timer(w));
    // The test does not load the trend plotter itself, so finding it here shows that the windows
    // under test did.
    auto *plotter = qobject_cast<GraphFrm *>(Panel(QStringLiteral("GraphFrm")));
    ASSERT_NE(plotter, nullptr);
    for (int k = 0; k < int(std::size(cases)); ++k) {
        EXPECT_EQ(w->Label2[k]->text(), cases[k].legend) << cases[k].entered;
        EXPECT_EQ(w->Label2[k]->text(), plotter->Label2[k]->text()) << cases[k].entered;
    }
    // A channel never used stays blank, unlike a cleared one, which reads "Not Allocated".
    EXPECT_EQ(w->Label2[4]->text(), "") << "a channel never used";

    // Cleared in the chooser: the legend says so at the next tick.
    type_and_click(QStringLiteral("80"), chooser->ClearCommand);
    ASSERT_TRUE(Wait_For_Timer(w));
    EXPECT_EQ(w->Label2[1]->text(), "Not Allocated");
    // Clearing channel 2 must not move or rename the channels beside it.
    EXPECT_EQ(w->Label2[0]->text(), cases[0].legend);
    Save_Screenshot(w, QStringLiteral("frm_Plot1_typed_pens"));
}
