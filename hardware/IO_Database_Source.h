#pragma once
// The readable source of the I/O point database (hardware/tools/iodatabase.txt)
// and the writer that turns it into the SQLite file the program ships
// (data/install/text/iodatabase.db, made by build/bin/make_io_database).
//
// Source: "#" lines and blank lines are skipped; "[name]" starts a table, the
// next line holds its columns and every further line one row, fields split by
// a TAB. The column "i/o ref" is INTEGER, every other one TEXT; an empty field
// is stored as Null.
#include <QList>
#include <QString>
#include <QStringList>

struct IO_Database_Table {
    QString name;
    QStringList columns;
    QList<QStringList> rows;
};

// The tables of a source text, in order; false (with the line and reason)
// for a row outside a table, a missing column line or a row with more fields
// than columns, or a name holding "]".
bool Parse_IO_Database_Source(const QString &text, QList<IO_Database_Table> &tables,
                              QString &error);

// Writes the tables of the source file into a new database file (one left
// there is replaced). False with the reason on any failure.
bool Write_IO_Database(const QString &sourceFile, const QString &databaseFile, QString &error);
