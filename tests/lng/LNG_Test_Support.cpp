/*
 * Backs the LNG test fixtures. A message handler copies warning texts into the list
 * Current_Capture points to, and the store fixture brackets each test with a reset store and
 * Networked at 0. One capture can be live at a time, because a second one overwrites the pointer
 * instead of stacking it.
 */
#include "LNG_Test_Support.h"

#include <QFile>

namespace {
QStringList *Current_Capture = nullptr;

void Capture(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (Current_Capture && type == QtWarningMsg)
        Current_Capture->append(text);
}
} // namespace

Captured_Warnings::Captured_Warnings()
{
    Current_Capture = &lines;
    m_previous = qInstallMessageHandler(Capture);
}

Captured_Warnings::~Captured_Warnings()
{
    // The previous handler is back before the pointer is cleared.
    qInstallMessageHandler(m_previous);
    Current_Capture = nullptr;
}

void LNG_Store_Test::SetUp()
{
    savedNetworked = Networked;
    Networked = 0;
    Reset_LNG_Store();
}

void LNG_Store_Test::TearDown()
{
    Reset_LNG_Store();
    Networked = savedNetworked;
}

void For_Each_Snap_Value(const std::function<void(const Snap_Field &, int, int)> &f)
{
    int line = 0;
    for (const Snap_Group &group : LNG_Snap_Layout()) {
        for (int i = group.first; i <= group.last; ++i) {
            for (const Snap_Field &field : group.fields) {
                // With stride 4, index 2 and j 1 the offset is 9.
                for (int j = 0; j < field.inner; ++j)
                    f(field, i * field.stride + j, ++line);
            }
        }
    }
}

QByteArray Read_File(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write_File(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}
