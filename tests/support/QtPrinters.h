#pragma once
// Readable failure output for Qt types in every test (force-included by the
// test build): without these, a failed QString check prints raw bytes.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray &b, std::ostream *os) { *os << '"' << b.toStdString() << '"'; }
inline void PrintTo(const QColor &c, std::ostream *os)
{
    *os << "RGB(" << c.red() << "," << c.green() << "," << c.blue() << ")";
}
