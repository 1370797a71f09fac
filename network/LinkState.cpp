/*
 * Settles one port offset on first use and adds it to both ranges of listening ports;
 * Set_Port_Offset replaces it at any time.
 */
#include "LinkState.h"

#include "NetworkNotes.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace {

std::optional<int> Port_Offset_Set;

} // namespace

int Port_Offset()
{
    if (Port_Offset_Set)
        return *Port_Offset_Set;
    int offset = 0;
    if (QCoreApplication::instance()) {
        const QStringList args = QCoreApplication::arguments();
        for (qsizetype i = 0; i < args.size(); ++i) {
            QString value;
            if (args[i] == QLatin1String("--port-offset") && i + 1 < args.size())
                value = args[i + 1];
            else if (args[i].startsWith(QLatin1String("--port-offset=")))
                value = args[i].mid(14);
            else
                continue;
            bool ok = false;
            const int v = value.toInt(&ok);
            // At 60000 the host's port for j = 44 is 62144, still below the limit of 65535.
            if (ok && v >= 0 && v <= 60000)
                offset = v;
            else
                Network_Note(
                    QStringLiteral("port offset \"%1\" is not a number 0 to 60000; 0 used")
                        .arg(value));
        }
    }
    // Kept even when no application exists yet: a first call that early fixes 0 until
    // Set_Port_Offset.
    Port_Offset_Set = offset;
    return offset;
}

void Set_Port_Offset(int offset) { Port_Offset_Set = offset; }
// With offset 100, j = 3 gives 2203 here and 2103 for a station.
int Host_Listen_Port(int j) { return 2100 + j + Port_Offset(); }
int Station_Listen_Port(int j) { return 2000 + j + Port_Offset(); }
