#include "Window_Switch.h"

#include "MessageBox.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"

#include <QWidget>

#include <algorithm>

namespace {

const QString Switch = QStringLiteral("/WINDOW:");

// Windows a user never works out of: the backdrop behind the station (shown
// in front it hides every window and shows nothing), the sound engine's
// window that is never seen, and the progress window that only a snapshot
// restore fills and closes.
const char *const Not_Worked[] = {"frm_HOST_NOT_MDI", "frmHiddenSounds", "SnapProgressForm"};

bool Worked(const QString &name)
{
    return std::none_of(std::begin(Not_Worked), std::end(Not_Worked),
                        [&](const char *n) { return name == QLatin1String(n); });
}

// The registry's names as a reader looks one up: in alphabetical order,
// several on a line.
QString Name_List(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QString text, line;
    for (const QString &n : names) {
        if (!line.isEmpty() && line.size() + n.size() > 90) {
            text += line + QStringLiteral(",\n");
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + n;
    }
    return text + line;
}

} // namespace

QStringList Window_Switch_Names(const QStringList &stationArguments)
{
    QStringList names;
    for (const QString &argument : stationArguments)
        if (argument.startsWith(Switch, Qt::CaseInsensitive))
            names << argument.mid(Switch.size()).trimmed();
    return names;
}

QStringList Window_Switch_Windows()
{
    QStringList names;
    for (const QString &name : Registered_Panels())
        if (Worked(name))
            names << name;
    return names;
}

QStringList Open_Windows_By_Name(const QStringList &names)
{
    const QStringList registered = Window_Switch_Windows();
    QStringList opened, unknown;
    for (const QString &asked : names) {
        const auto it = std::find_if(registered.cbegin(), registered.cend(), [&](const QString &r) {
            return r.compare(asked, Qt::CaseInsensitive) == 0;
        });
        QWidget *w = it != registered.cend() ? Load_Panel(*it) : nullptr;
        if (!w) {
            unknown << QLatin1Char('"') + asked + QLatin1Char('"');
            continue;
        }
        Show_And_Start(w);
        opened << *it;
    }
    if (!unknown.isEmpty())
        MsgBox(QStringLiteral("No window that /WINDOW: opens is named %1.\n\nThe windows it opens:\n%2")
                   .arg(unknown.join(QStringLiteral(", ")), Name_List(registered)),
               MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Command Line"));
    return opened;
}
