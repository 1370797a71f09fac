/*
 * Keeps one process-wide table of model function pointers and replaces it only as a whole. The
 * table starts out filled with reporting stubs; Load_Model_Library exports the folder variables,
 * has Open_Model_Library build a complete table from the shared library, and only then overwrites
 * the current one. The same operation list macro is expanded for the stubs, the symbol lookup and
 * the name list, so an operation added there reaches all of them.
 */
#include "ModelLibrary.h"

#include "Paths.h"

#include <QDir>
#include <QSet>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Declared without a body, so only the specialisation below can be used: an operation that
// returned a value would stop the build here.
template <typename F>
struct NoopOp;
template <typename... A>
struct NoopOp<void (*)(A...)> {
    static void call(A...) {}
};

// Each operation of the table in use before any load: nothing is done, and
// the first call of each says which operation went unanswered.
void Report_Unloaded(const char *operation)
{
    static QSet<QByteArray> reported;
    if (reported.contains(operation))
        return;
    reported.insert(operation);
    std::fprintf(stderr, "Model operation %s called with no plant model library loaded\n",
                 operation);
}

// Each macro expansion makes its own captureless generic lambda, which converts to the parameter
// list of its entry and carries the operation's name.
ModelApi Unloaded_Api()
{
    ModelApi api;
#define LNGMODEL_UNLOADED(name, params) api.name = [](auto...) { Report_Unloaded(#name); };
    LNGMODEL_OPERATIONS(LNGMODEL_UNLOADED)
#undef LNGMODEL_UNLOADED
    return api;
}

ModelApi &Current_Api()
{
    // Built on first use, so a call made during static initialisation of another source file still
    // finds a filled table.
    static ModelApi api = Unloaded_Api();
    return api;
}

// Libraries opened so far; they stay loaded for the whole run so that no
// pointer in a table ever dangles.
std::vector<std::unique_ptr<QLibrary>> &Open_Libraries()
{
    static std::vector<std::unique_ptr<QLibrary>> libs;
    return libs;
}

// A folder the user gave in the environment wins; one we exported ourselves
// follows the current folders, so a later load (a test with a fresh
// installation folder) does not point the library at a folder that is gone.
void Set_If_Unset(const char *name, const QString &value)
{
    static QSet<QByteArray> exportedByUs;
    if (value.isEmpty())
        return;
    // An empty variable counts as unset. After our own export it is no longer empty, so only the
    // remembered name lets a later call replace it.
    if (qEnvironmentVariableIsEmpty(name) || exportedByUs.contains(name)) {
        qputenv(name, QDir::toNativeSeparators(value).toLocal8Bit());
        exportedByUs.insert(name);
    }
}

} // namespace

ModelApi::ModelApi()
{
#define LNGMODEL_NOOP(name, params) name = &NoopOp<ModelOp::name>::call;
    LNGMODEL_OPERATIONS(LNGMODEL_NOOP)
#undef LNGMODEL_NOOP
}

const ModelApi &Model()
{
    return Current_Api();
}

ModelApi Set_Model_Api(const ModelApi &api)
{
    // Copied out before the overwrite. The table object itself stays the same, so a reference
    // obtained earlier from Model() sees the new entries.
    ModelApi old = Current_Api();
    Current_Api() = api;
    return old;
}

QStringList Model_Operation_Names()
{
    QStringList names;
#define LNGMODEL_NAME(name, params) names << QStringLiteral(#name);
    LNGMODEL_OPERATIONS(LNGMODEL_NAME)
#undef LNGMODEL_NAME
    return names;
}

void Export_Model_Folders()
{
    const Paths::Folders &f = Paths::Current();
    if (!f.installDir.isEmpty()) {
        Set_If_Unset("LNGMODEL_DATA_DIR", Paths::Install_File("model"));
        Set_If_Unset("LNGMODEL_SNAP_DIR", Paths::Install_File("Snapshots"));
    }
    if (!f.networkDir.isEmpty())
        Set_If_Unset("LNGMODEL_SHARED_SNAP_DIR", Paths::Network_File("Snapshots"));
}

bool Open_Model_Library(const QString &path, ModelApi *api, QString *error)
{
    const QString file = path.isEmpty() ? Paths::Current().modelLibrary : path;
    auto lib = std::make_unique<QLibrary>(QFileInfo(file).absoluteFilePath());
    if (!QFileInfo::exists(file) || !lib->load()) {
        if (error) {
            *error = QStringLiteral("The plant model library could not be loaded:\n%1\n%2")
                         .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                              QFileInfo::exists(file) ? lib->errorString()
                                                      : QStringLiteral("The file does not exist."));
        }
        return false;
    }
    ModelApi table;
    QString missing;
// After the first miss the remaining lookups are skipped, so missing keeps the first absent name
// in interface order.
#define LNGMODEL_RESOLVE(name, params)                                                  \
    if (missing.isEmpty()) {                                                            \
        auto f = reinterpret_cast<ModelOp::name>(lib->resolve(#name));                  \
        if (f)                                                                          \
            table.name = f;                                                             \
        else                                                                            \
            missing = QStringLiteral(#name);                                            \
    }
    LNGMODEL_OPERATIONS(LNGMODEL_RESOLVE)
#undef LNGMODEL_RESOLVE
    if (!missing.isEmpty()) {
        if (error) {
            *error = QStringLiteral("The plant model library\n%1\nhas no operation %2.")
                         .arg(QDir::toNativeSeparators(lib->fileName()), missing);
        }
        // The partial table has not left this function, so no caller holds a pointer into the
        // unloaded library.
        lib->unload();
        return false;
    }
    if (api)
        *api = table;
    Open_Libraries().push_back(std::move(lib));
    return true;
}

bool Load_Model_Library(const QString &path, QString *error)
{
    // Exported first, so that the variables are already set when the library's own start-up code
    // runs. A failed load returns before Set_Model_Api and the previous table stays in use.
    Export_Model_Folders();
    ModelApi table;
    if (!Open_Model_Library(path, &table, error))
        return false;
    Set_Model_Api(table);
    return true;
}
