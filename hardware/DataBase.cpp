/*
 * Console point descriptions are read from a SQLite file and appended to a list or combo box, and
 * a lamp block is turned into its first DO element. A fill reads the whole result into Row items
 * first, drops the connection, and only then touches the control, so a failed read leaves the list
 * as it was. Failures travel back as a reason text and end in one message box. Since each fill
 * uses the same connection name, one fill must finish before another starts.
 */
#include "DataBase.h"

#include "MessageBox.h"
#include "Paths.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// One connection name a fill, removed again before the fill returns.
const QString Fill_Connection = QStringLiteral("IO_Point_Database_Fill");

void Show_Database_Error(const QString &file, const QString &reason)
{
    MsgBox(QStringLiteral("The I/O point database %1 could not be read: %2")
               .arg(QDir::toNativeSeparators(file), reason),
           MsgButtons::OK, MsgIcon::Critical, QString::fromLatin1(IO_Database_Title));
}

bool Is_Integer(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// One item to be: the text shown and, when the first column serves as key, its integer. Rows hold
// plain copies, so they outlive the query and the connection.
struct Row {
    QString text;
    QVariant key; // invalid: no item data
};

// The rows of the query as items; false (with the reason) when the database
// cannot be opened or the query fails.
bool Read_Rows(const QString &file, const QString &sql, QList<Row> &rows, QString &reason)
{
    if (!QFileInfo(file).isFile()) {
        reason = QStringLiteral("the file does not exist.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Fill_Connection);
    if (!db.isValid()) {
        reason = QStringLiteral("the SQLite driver is not installed.");
        return false;
    }
    db.setDatabaseName(file);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        reason = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        reason = query.lastError().text();
        return false;
    }
    // Decided once, on the first row, and then kept for the whole result. A row of 12, "Pump",
    // "D4" gives the text "Pump", TAB, "D4" with 12 as the item's data; a query with a single
    // integer column shows the integer instead.
    bool keyMode = false;
    bool first = true;
    while (query.next()) {
        const QSqlRecord record = query.record();
        const int fields = record.count();
        if (first) {
            // The first row decides; a Null there falls back on the column's type.
            const QVariant v = record.value(0);
            keyMode = fields > 1
                      && (v.isNull() ? record.field(0).metaType().id() == QMetaType::Int
                                           || record.field(0).metaType().id()
                                                  == QMetaType::LongLong
                                     : Is_Integer(v));
            first = false;
        }
        Row row;
        for (int f = keyMode ? 1 : 0; f < fields; ++f) {
            if (f > (keyMode ? 1 : 0))
                row.text += QLatin1Char('\t');
            const QVariant v = record.value(f);
            if (!v.isNull())
                row.text += v.toString();
        }
        // A Null key leaves row.key invalid, so the item carries no data rather than a false 0.
        if (keyMode && !record.value(0).isNull())
            row.key = record.value(0).toInt();
        rows.append(row);
    }
    // next() returns false both at the end of the rows and on an error, so the error is asked for
    // here; otherwise a result cut short would pass as complete.
    if (query.lastError().isValid()) {
        reason = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

QString IO_Database_File()
{
    return Paths::Install_File(QStringLiteral("text\\iodatabase.db"));
}

bool Fill_List_From_Database(const QString &databaseFile, QObject *list, const QString &sql)
{
    auto *listBox = qobject_cast<QListWidget *>(list);
    auto *comboBox = qobject_cast<QComboBox *>(list);
    if (!listBox && !comboBox)
        return false;

    QList<Row> rows;
    QString reason;
    bool ok = false;
    {
        ok = Read_Rows(databaseFile, sql, rows, reason);
        // Looked up without opening it. The temporary handle must be gone before removeDatabase,
        // as must the database and query objects inside Read_Rows, because Qt requires that no
        // handle to a connection is in use when it is removed.
        QSqlDatabase::database(Fill_Connection, false).close();
    }
    QSqlDatabase::removeDatabase(Fill_Connection);
    if (!ok) {
        Show_Database_Error(databaseFile, reason);
        return false;
    }
    if (rows.isEmpty())
        return false;

    for (const Row &row : rows) {
        // Two shown columns that are both Null still give a lone TAB, which is not empty, so such
        // a row does add an item.
        if (row.text.isEmpty())
            continue;
        if (listBox) {
            auto *item = new QListWidgetItem(row.text, listBox);
            if (row.key.isValid())
                item->setData(Qt::UserRole, row.key);
        } else {
            comboBox->addItem(row.text, row.key);
        }
    }
    // Qt makes the first item added to an empty combo box current, so the selection is taken back
    // after the loop.
    if (comboBox) {
        comboBox->setCurrentIndex(-1);
        if (comboBox->isEditable())
            comboBox->setEditText(QString());
    }
    return true;
}

int16_t DO_Block_Base(int16_t block, int16_t card, int16_t first1, int16_t /*last1*/,
                      int16_t first2)
{
    // Reverses the lamp numbering of Channel_To_Block: with first1 60, block 62 on card 1 gives 2
    // x 64 = 128; with first2 25, block 27 on card 2 gives 2 x 64 + 1280 = 1408.
    const int base = card == 1 ? (block - first1) * 64 : (block - first2) * 64 + 1280;
    return static_cast<int16_t>(base < 0 ? 0 : base);
}

void Empty_DataBase_Procedure() {}
