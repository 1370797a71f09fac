// The log list: it shows its rows as a list box of the same font and colours
// shows them, pixel for pixel and at any scroll; an added row repaints only
// its own row where it shows, and nothing of the rows where it does not.
#include "Log_List.h"

#include <QApplication>
#include <QListWidget>
#include <QPaintEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// The empty first row counts toward n: Log_Rows(3) gives an empty row, then Alarm 1 and Alarm 2.
QStringList Log_Rows(int n)
{
    QStringList rows{QString()};
    // The time and the number wrap while the alarm count runs on, so row 451 reads 10:00:31, 001
    // and Alarm 451, and rows stay distinct.
    for (int i = 1; i < n; ++i)
        rows << QStringLiteral("10:00:%1  %2   Alarm %3                             >1234.5 degC")
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i % 450, 3, 10, QLatin1Char('0'))
                    .arg(i);
    return rows;
}

// A template, so that both list classes get identical settings; a difference in font, colour or
// size would show up in the pixel comparison.
template <class List>
void Dress(List *list)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setBold(true);
    f.setPointSizeF(9.75);
    list->setFont(f);
    QPalette p = list->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::red);
    list->setPalette(p);
    // Without focus neither list can draw a focus mark that the other lacks.
    list->setFocusPolicy(Qt::NoFocus);
    list->resize(700, 300);
}

class Viewport_Paints : public QObject
{
public:
    int count = 0;
    QRegion where;
    // Notes each paint and returns false, so the viewport still receives the event and paints as
    // usual.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++count;
            where += static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }
};

} // namespace

TEST(LogList, ShowsItsRowsAsAListBoxOfTheSameFontShowsThem)
{
    // Three rows fit in the 300 pixels of height and sixty do not, so both a list without a scroll
    // range and one with it are compared.
    for (int rows : {3, 60}) {
        for (bool scrolled : {false, true}) {
            SCOPED_TRACE(rows);
            SCOPED_TRACE(scrolled);
            QListWidget box;
            Log_List log;
            Dress(&box);
            Dress(&log);
            box.setSelectionMode(QAbstractItemView::NoSelection);
            box.addItems(Log_Rows(rows));
            log.Add_Rows(Log_Rows(rows));
            box.show();
            log.show();
            // Pending layout and paint events must run before the scroll ranges are read.
            QCoreApplication::processEvents();
            EXPECT_EQ(log.verticalScrollBar()->maximum(), box.verticalScrollBar()->maximum());
            if (scrolled) {
                box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
                log.verticalScrollBar()->setValue(log.verticalScrollBar()->maximum());
                QCoreApplication::processEvents();
            }
            EXPECT_EQ(log.grab().toImage(), box.grab().toImage());
        }
    }
}

TEST(LogList, AnAddedRowRepaintsOnlyItsRowWhereItShows)
{
    Log_List log;
    Dress(&log);
    log.Add_Rows(Log_Rows(5));
    log.show();
    // The first full paint is let through before the filter goes on, or it would be counted as
    // well.
    QCoreApplication::processEvents();
    Viewport_Paints paints;
    log.viewport()->installEventFilter(&paints);
    const int h = log.Row_Height();

    log.Add_Row(QStringLiteral("10:01:00  012   Alarm 12"));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 1);
    // Rows 0 to 4 are there already, so the new one has index 5 and its top at 5 * h.
    EXPECT_EQ(paints.where.boundingRect(), QRect(0, 5 * h, log.viewport()->width(), h));

    // Below the rows that show: no row is painted (the scroll bar is its own).
    log.Add_Rows(Log_Rows(1000));
    QCoreApplication::processEvents();
    // The bulk addition may have painted, so the record is emptied before the single row is added.
    paints.count = 0;
    paints.where = QRegion();
    log.Add_Row(QStringLiteral("10:02:00  013   Alarm 13"));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    // 5 + 1 + 1000 + 1 rows, the last at index 1006.
    EXPECT_EQ(log.count(), 1007);
    EXPECT_EQ(log.Row(1006), QStringLiteral("10:02:00  013   Alarm 13"));

    log.Clear();
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(log.verticalScrollBar()->maximum(), 0);
}
