// The shipped I/O point database against its readable source: generated
// afresh into a temporary folder, every table holds the same rows as the
// shipped file; and the sample points the hardware test window relies on.
#include "DataBase.h"
#include "IO_Database_Source.h"

#include "RecordingMessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// The source folder is compiled into both paths, so the tests find the files whatever directory
// they are run from.
const QString Source = QStringLiteral(LNGSIM_SOURCE_DIR "/hardware/tools/iodatabase.txt");
const QString Shipped = QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/text/iodatabase.db");

// Every row of a table as text, Nulls marked, in rowid order.
QStringList Table_Rows(const QString &file, const QString &table)
{
    QStringList rows;
    {
        // The connection and the query live in an inner block, because Qt wants all objects using
        // a connection gone before removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("test_reader"));
        db.setDatabaseName(file);
        // Read-only opening keeps the shipped file unchanged and stops SQLite from creating a file
        // that is missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // If opening or the query fails, the result is an empty list and no error, so callers must
        // check for rows themselves.
        if (db.open()) {
            QSqlQuery q(db);
            // The brackets are needed for table names with spaces, such as DO card 1.
            if (q.exec(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table))) {
                while (q.next()) {
                    QStringList fields;
                    const QSqlRecord r = q.record();
                    // Each field carries its type name before its value, so an integer 5 and a
                    // text 5 compare as different, and a Null differs from an empty text.
                    for (int i = 0; i < r.count(); ++i)
                        fields << (r.isNull(i) ? QStringLiteral("<null>")
                                               : QStringLiteral("%1:%2").arg(
                                                     QString::fromLatin1(r.value(i).metaType().name()),
                                                     r.value(i).toString()));
                    rows << fields.join(QLatin1Char('|'));
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test_reader"));
    return rows;
}

// Generates a database from the text source and compares it table by table with the shipped one. A
// change made to only one of the two makes this fail.
TEST(IoDatabaseSource, ShippedFileIsTheSourceGenerated)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("iodatabase.db"));
    QString error;
    ASSERT_TRUE(Write_IO_Database(Source, fresh, error)) << error.toStdString();
    for (const char *table : {"DO card 1", "DO card 2", "DO", "AO"}) {
        SCOPED_TRACE(table);
        const QStringList rows = Table_Rows(fresh, QString::fromLatin1(table));
        // Without this check, two unreadable tables would both give empty lists and pass as equal.
        EXPECT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows, Table_Rows(Shipped, QString::fromLatin1(table)));
    }
    // Writing again replaces the file rather than adding to it.
    ASSERT_TRUE(Write_IO_Database(Source, fresh, error)) << error.toStdString();
    EXPECT_EQ(Table_Rows(fresh, QStringLiteral("AO")), Table_Rows(Shipped, QStringLiteral("AO")));
}

// The points the window and the graph set-up rely on, through the fill.
TEST(IoDatabaseSource, ShippedPoints)
{
    // Catches the box that a failed fill would show; the last check expects none.
    RecordingMessageBox boxes;
    struct Case {
        const char *sql;
        int key;
        const char *text;
    } cases[] = {
        {"SELECT [i/o ref], [Description] From [DO card 1]", 1137, "ER Control Air Supply Lamp"},
        {"SELECT [i/o ref], [Drawing Ref] From [DO card 1]", 1137, "MECD-L-0568"},
        {"SELECT [i/o ref], [Description] From [DO card 1]", 1155, "ER Control Air On Lamp"},
        {"SELECT [i/o ref], [Description] From [DO card 1]", 7, "Stbd Burner FO Temperature High Lamp"},
        {"SELECT [i/o ref], [Description] From [DO]", 1281, "No 1 T/A Breaker Closed Lamp"},
        {"SELECT [i/o ref],[i/o ref] from [DO card 2]", 1281, "1281"},
        {"Select [i/o ref],description From AO", 1, "Main Steam Pressure Meter"},
        {"Select [i/o ref],description From AO", 131, "Bridge Telegraph Order"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        QComboBox combo;
        ASSERT_TRUE(Fill_List_From_Database(Shipped, &combo, QString::fromLatin1(c.sql)));
        // The lookup goes by the key stored as item data, not by the text. It gives -1 when the
        // key is absent, which the next line rejects.
        const int i = combo.findData(c.key);
        ASSERT_GE(i, 0) << c.key;
        EXPECT_EQ(combo.itemText(i), QString::fromLatin1(c.text));
    }
    // Card 1's lamps lie in card 1's blocks, card 2's in card 2's.
    for (const auto &[table, lo, hi] : {std::tuple{"DO card 1", 0, 1215}, {"DO card 2", 1280, 2111}}) {
        // A lamp block takes 64 bytes: card 1's 19 blocks cover 0 to 19 * 64 - 1 = 1215, and card
        // 2's 13 blocks cover 1280 to 1280 + 832 - 1 = 2111.
        QComboBox combo;
        ASSERT_TRUE(Fill_List_From_Database(
            Shipped, &combo, QStringLiteral("SELECT [i/o ref], [Description] From [%1]").arg(table)));
        for (int i = 0; i < combo.count(); ++i) {
            EXPECT_GE(combo.itemData(i).toInt(), lo) << table;
            EXPECT_LE(combo.itemData(i).toInt(), hi) << table;
        }
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST(IoDatabaseSource, MalformedSourcesAreRefused)
{
    // A table is a name in brackets, a line of column names and then its rows, with TABs between
    // fields. Each case breaks one of these rules; in the last, the trailing TAB starts a second
    // column that has no name.
    struct Case {
        const char *text;
        const char *error;
    } cases[] = {
        {"1\tx\n", "outside a table"},
        {"[T]\n", "no column line"},
        {"[T]\na\tb\n1\t2\t3\n", "more fields"},
        {"[]\na\n", "no table name"},
        {"[T]\na\t\n", "without a name"},
    };
    for (const Case &c : cases) {
        QList<IO_Database_Table> tables;
        QString error;
        EXPECT_FALSE(Parse_IO_Database_Source(QString::fromLatin1(c.text), tables, error)) << c.text;
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
    QList<IO_Database_Table> tables;
    QString error;
    // The accepted source shows that a # line and a blank line are skipped, and that a TAB at the
    // end of a row gives an empty second field instead of a shorter row.
    ASSERT_TRUE(Parse_IO_Database_Source("# note\n\n[T]\ni/o ref\tname\n5\t\n", tables, error));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].rows, (QList<QStringList>{{"5", ""}}));
}

} // namespace
