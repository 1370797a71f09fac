#pragma once
// Helpers of the LNG tests: a zero store in a scratch installation for each
// test, the warnings the LNG code writes to stderr, and a walk over the
// snapshot layout.
#include "LNGSnapshot.h"
#include "LNGState.h"
#include "StationState.h"
#include "TempInstall.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

// Collects qWarning lines (the LNG code's stderr lines) while it lives.
class Captured_Warnings
{
public:
    Captured_Warnings();
    ~Captured_Warnings();
    Captured_Warnings(const Captured_Warnings &) = delete;
    Captured_Warnings &operator=(const Captured_Warnings &) = delete;

    QStringList lines;

private:
    QtMessageHandler m_previous;
};

// A scratch copy of data/ and a zero LNG store, stand-alone; the store is
// zeroed again afterwards so no test sees another's plant.
class LNG_Store_Test : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString Install_Snapshots() const { return install.installDir() + "/Snapshots"; }
    QString Network_Snapshots() const { return install.networkDir() + "/Snapshots"; }

    TempInstall install;
    int16_t savedNetworked = 0;
};

// Every element of the layout in file order, with its line number (1-based).
void For_Each_Snap_Value(const std::function<void(const Snap_Field &, int offset, int line)> &f);

QByteArray Read_File(const QString &path);
void Write_File(const QString &path, const QByteArray &content);
