#pragma once
// Run-time loading of the plant model library.
//
// Everything in the system calls the model through Model(): one table of
// function pointers, one a model operation, each named as the operation
// (Model().D_MODEL_VRX(...), Model().get_Tsat(&p, &t)). The program loads the
// library before its first window; should anything call the model before a
// table is in place, the operation does nothing and says so on standard error
// (once an operation), so a missing load never passes unnoticed.
//
// Before loading, the environment tells the library where its files are
// (a library built to the same interface needs no extra operation for it):
//   LNGMODEL_DATA_DIR         <install>/model       initial condition and tables
//   LNGMODEL_SNAP_DIR         <install>/Snapshots   snapshot slots of this station
//   LNGMODEL_SHARED_SNAP_DIR  <network>/Snapshots   slots shared by the class
// A variable already set in the environment is left as it is.

#include "modelapi/ModelApi.h"

#include <QString>
#include <QStringList>

struct ModelApi {
#define LNGMODEL_MEMBER(name, params) ModelOp::name name;
    LNGMODEL_OPERATIONS(LNGMODEL_MEMBER)
#undef LNGMODEL_MEMBER
    ModelApi(); // every entry a silent no-op (a base for test doubles)
};

// The current table.
const ModelApi &Model();

// Installs a table (tests install doubles); returns the one it replaces.
ModelApi Set_Model_Api(const ModelApi &api);

// Loads the library at path (empty: Paths::Current().modelLibrary), resolves
// every operation and installs the table. On failure nothing is installed and
// error names the missing library or the first missing operation; the caller
// shows it and ends the program cleanly.
bool Load_Model_Library(const QString &path, QString *error);

// Opens the library at path as an instance of its own and resolves every
// operation into api, without installing it. The library stays loaded until
// the program ends. Two different files give two independent instances.
bool Open_Model_Library(const QString &path, ModelApi *api, QString *error);

// The names of all operations, in interface order.
QStringList Model_Operation_Names();

// Sets the three folder variables above from Paths::Current() where unset.
void Export_Model_Folders();
