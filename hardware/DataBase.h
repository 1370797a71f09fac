#pragma once
// The I/O point database: the console points' descriptions and drawing
// references, read to fill the lamp list of the hardware test window and the
// meter list of the graph set-up window.
//
// The database is the SQLite file text\iodatabase.db below the installation
// folder (IO_Database_File), opened read-only, so a missing file is never
// created. Its tables:
//   [DO card 1], [DO card 2], [DO]   [i/o ref] INTEGER, [Description], [Drawing Ref]
//   AO                               [i/o ref] INTEGER, description
// [i/o ref] is the point's element of DO (lamps) or AO (meters).
#include <QString>

#include <cstdint>

class QObject;

// The box title of every database failure.
inline constexpr const char *IO_Database_Title = "I/O Point Database";

// text\iodatabase.db below the installation folder.
QString IO_Database_File();

// Runs sql on the database file and appends one item a row to list, a
// QListWidget or a QComboBox (the list is not cleared first). When the first
// column is an integer and more columns follow, it is each item's data
// (Qt::UserRole) and is not shown; otherwise every column is shown. An item's
// text is its shown columns joined by a TAB; a Null adds nothing but keeps its
// TAB; a row whose text is empty adds no item. A combo box is left at index -1.
// True when the query gave at least one row; false with no rows, for any other
// control, and when the file cannot be opened or the query fails: those show
// one box naming the file and the reason and leave the list as it was.
bool Fill_List_From_Database(const QString &databaseFile, QObject *list, const QString &sql);

// The DO element of the first flash byte of a lamp block: (block - first1) x 64
// on card 1, (block - first2) x 64 + 1280 on any other card; a negative
// result is 0. last1 is not used (the callers pass 60, 78, 25).
int16_t DO_Block_Base(int16_t block, int16_t card, int16_t first1, int16_t last1, int16_t first2);

// Called by the host window's unload after the cards are closed; each fill
// closes its own connection, so there is nothing left to close.
void Empty_DataBase_Procedure();
