/*
 * Turns a tab-separated text of tables into a fresh SQLite file. The source is read and parsed
 * whole into a list of tables before the old database is removed, so a source that cannot be read
 * or parsed leaves the old file as it was. The tables are then created and filled in one
 * transaction, over a named connection that lasts for one call. Every step fails by returning
 * false with the reason in error, which the caller may prefix with the file name.
 */
#include "IO_Database_Source.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A name of its own keeps this connection apart from Qt's default one, which an unnamed
// addDatabase would replace.
const QString Writer_Connection = QStringLiteral("IO_Point_Database_Writer");

// The match is exact, case included; a column spelled any other way becomes TEXT.
bool Is_Key_Column(const QString &column) { return column == QLatin1String("i/o ref"); }

// Names such as "i/o ref" are no plain SQL identifiers. The parser refuses "]" in a name because
// it would end the quoting early.
QString Bracketed(const QString &name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

bool Write_Tables(QSqlDatabase &db, const QList<IO_Database_Table> &tables, QString &error)
{
    QSqlQuery q(db);
    // An early return below leaves the transaction open; closing the connection then drops the
    // uncommitted rows.
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    for (const IO_Database_Table &t : tables) {
        QStringList defs, marks;
        for (const QString &c : t.columns) {
            defs << Bracketed(c) + (Is_Key_Column(c) ? QStringLiteral(" INTEGER")
                                                     : QStringLiteral(" TEXT"));
            marks << QStringLiteral("?");
        }
        if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(Bracketed(t.name), defs.join(QStringLiteral(", "))))) {
            error = t.name + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
        if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                           .arg(Bracketed(t.name), marks.join(QStringLiteral(", "))))) {
            error = t.name + QStringLiteral(": ") + q.lastError().text();
            return false;
        }
        for (const QStringList &row : t.rows) {
            for (int c = 0; c < t.columns.size(); ++c) {
                // A short row is filled up with Null: 2 fields in a table of 4 columns leave the
                // last two Null.
                const QString field = c < row.size() ? row[c] : QString();
                if (field.isEmpty())
                    q.addBindValue(QVariant());
                else if (Is_Key_Column(t.columns[c]))
                    q.addBindValue(field.toLongLong());
                else
                    q.addBindValue(field);
            }
            if (!q.exec()) {
                error = t.name + QStringLiteral(": ") + q.lastError().text();
                return false;
            }
        }
    }
    if (!db.commit()) {
        error = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool Parse_IO_Database_Source(const QString &text, QList<IO_Database_Table> &tables,
                              QString &error)
{
    tables.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // True from a table's header until its column line has been taken.
    bool wantColumns = false;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A row of nothing but tabs counts as blank too.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Skipped lines count as well, so the number matches the one an editor shows.
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            if (name.isEmpty() || name.contains(QLatin1Char(']'))) {
                error = where + QStringLiteral("no table name");
                return false;
            }
            tables.append({name, {}, {}});
            wantColumns = true;
            continue;
        }
        if (tables.isEmpty()) {
            error = where + QStringLiteral("a row outside a table");
            return false;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        IO_Database_Table &t = tables.last();
        if (wantColumns) {
            for (const QString &c : fields)
                if (c.isEmpty() || c.contains(QLatin1Char(']'))) {
                    error = where + QStringLiteral("a column without a name");
                    return false;
                }
            t.columns = fields;
            wantColumns = false;
            continue;
        }
        if (fields.size() > t.columns.size()) {
            error = where + QStringLiteral("more fields than columns");
            return false;
        }
        t.rows.append(fields);
    }
    // Catches a header that ends the text; no later line is left to supply its columns.
    if (wantColumns) {
        error = QStringLiteral("table %1 has no column line").arg(tables.last().name);
        return false;
    }
    return true;
}

bool Write_IO_Database(const QString &sourceFile, const QString &databaseFile, QString &error)
{
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly)) {
        error = sourceFile + QStringLiteral(": ") + source.errorString();
        return false;
    }
    QList<IO_Database_Table> tables;
    if (!Parse_IO_Database_Source(QString::fromUtf8(source.readAll()), tables, error)) {
        error = sourceFile + QStringLiteral(", ") + error;
        return false;
    }
    // SQLite would open an existing file and CREATE TABLE would fail on the names already in it.
    if (QFile::exists(databaseFile) && !QFile::remove(databaseFile)) {
        error = databaseFile + QStringLiteral(": cannot be replaced");
        return false;
    }
    bool ok = false;
    {
        // The inner scope destroys db before removeDatabase, which must not run while a
        // QSqlDatabase or query still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Writer_Connection);
        db.setDatabaseName(databaseFile);
        if (!db.open())
            error = databaseFile + QStringLiteral(": ") + db.lastError().text();
        else
            ok = Write_Tables(db, tables, error);
        db.close();
    }
    QSqlDatabase::removeDatabase(Writer_Connection);
    return ok;
}
