#pragma once
// The model library a test suite loads: the one LNGSIM_MODEL_LIBRARY names
// when set (a run against another build of the model), else the stand-in
// built with the tests.
#include "ModelLibrary.h"

#include <QString>
#include <gtest/gtest.h>

inline ::testing::AssertionResult Load_Test_Model_Library()
{
    QString path = qEnvironmentVariable("LNGSIM_MODEL_LIBRARY");
    if (path.isEmpty())
        path = QStringLiteral(LNGSIM_MODEL_PATH);
    QString error;
    if (Load_Model_Library(path, &error))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error.toStdString();
}
