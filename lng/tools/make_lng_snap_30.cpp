// Writes the cold state of the LNG plant, snapshot 30, which every exercise
// reset starts from, into the shipped sample folders:
//
//     make_lng_snap_30 <data folder>
//
// gives <data>/install/Snapshots/LNG_SNAP_30.txt (stand-alone stations) and
// <data>/network/Snapshots/LNG_SNAP_30.txt (networked ones), the same bytes.
// The state is Init_LNG_Model's from a zero store with no slot 30 to read,
// with both boilers on fuel oil only (firing modes 1), the clocks at the zero
// date and the four extraction fans running, so that an exercise does not
// start with the master fuel-gas trip standing for want of ventilation.
#include "LNGModel.h"
#include "LNGState.h"
#include "Paths.h"
#include "StationState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int Warnings = 0;

void Count_Warnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++Warnings;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

void Ignore_Messages(QtMsgType, const QMessageLogContext &, const QString &) {}

void Cold_State()
{
    QTemporaryDir empty;
    Paths::Set_Folders({empty.path(), empty.path(), empty.path(), QString()});
    Networked = 0;
    Reset_LNG_Store();
    // Init reads slot 30 first; here there is none, which it reports.
    qInstallMessageHandler(Ignore_Messages);
    Init_LNG_Model();
    qInstallMessageHandler(nullptr);
    for (int b = 1; b <= 2; ++b) {
        Firing_Mode[b] = 1;
        Firing_Mode_Selected[b] = 1;
        Vent_Fan_Running[b] = -1;
        Hood_Fan_Running[b] = -1;
    }
}

bool Take_Into(const QString &installDir, const QString &networkDir, int16_t networked)
{
    Paths::Set_Folders({installDir, installDir, networkDir, QString()});
    Networked = networked;
    Take_LNG_Snap(30);
    const QFileInfo written(LNG_Snap_Path);
    if (Warnings == 0 && written.exists())
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(written.absoluteFilePath())));
    return Warnings == 0 && written.exists();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_lng_snap_30 <data folder>\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QString install = data.filePath(QStringLiteral("install"));
    const QString network = data.filePath(QStringLiteral("network"));
    Cold_State();
    qInstallMessageHandler(Count_Warnings);
    const bool ok = Take_Into(install, network, 0) && Take_Into(install, network, -1);
    return ok ? 0 : 1;
}
