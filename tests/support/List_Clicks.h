#pragma once
// A list's rows read, clicked as a user clicks them, and a row found by its
// text.
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The rows' texts, top to bottom.
inline QStringList List_Rows(const QListWidget *l)
{
    QStringList rows;
    for (int i = 0; i < l->count(); ++i)
        rows << l->item(i)->text();
    return rows;
}

// A click on the row's centre; twice: a double-click there after it, as a
// user's double-click first delivers a click.
inline void Click_Item(QListWidget *l, int row, bool twice = false)
{
    const QPoint at = l->visualItemRect(l->item(row)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
}

// The first row whose text starts with start; -1 when none does.
inline int Row_Starting(QListWidget *l, const QString &start)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().startsWith(start))
            return i;
    return -1;
}

// A click (twice: a double-click) on the first row whose text starts with
// start; a failure naming start when no row does.
inline ::testing::AssertionResult Click_Row_Starting(QListWidget *l, const QString &start,
                                                     bool twice = false)
{
    const int row = Row_Starting(l, start);
    if (row < 0)
        return ::testing::AssertionFailure() << "no row starts with \"" << start.toStdString()
                                             << "\"";
    Click_Item(l, row, twice);
    return ::testing::AssertionSuccess();
}
