#pragma once
// What a test reads back of a PDF that Qt wrote: the page sizes of its
// MediaBox entries, in points.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

inline QList<QSizeF> Pdf_Page_Sizes(const QString &file)
{
    QFile f(file);
    QList<QSizeF> pages;
    if (!f.open(QIODevice::ReadOnly))
        return pages;
    const QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression box(
        QStringLiteral("/MediaBox \\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return pages;
}
