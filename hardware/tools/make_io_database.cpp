// Writes the I/O point database from its readable source:
//   make_io_database hardware/tools/iodatabase.txt data/install/text/iodatabase.db
#include "IO_Database_Source.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: make_io_database <source.txt> <database.db>\n";
        return 2;
    }
    QString error;
    if (!Write_IO_Database(args[1], args[2], error)) {
        err << "make_io_database: " << error << "\n";
        return 1;
    }
    return 0;
}
