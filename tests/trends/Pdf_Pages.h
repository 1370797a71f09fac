#pragma once
// What a test reads back of a PDF that Qt wrote: the page sizes of its
// MediaBox entries, in points; and, through poppler's tools (poppler-utils,
// which the set-up installs), a page rasterised and the words printed on it
// with their boxes.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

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

// Runs one of poppler's tools; false (with its output in *error) when it
// is missing or fails.
inline bool Run_Poppler(const QString &tool, const QStringList &arguments, QString *error)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = tool + QStringLiteral(" (poppler-utils) failed: ") + p.errorString() + ' '
                     + QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}

// The first page rasterised at dpi pixels an inch; a null image on failure.
inline QImage Pdf_Page_Image(const QString &file, int dpi, QString *error = nullptr)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (!Run_Poppler(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                      QStringLiteral("-l"), QStringLiteral("1"), file, stem},
                     error))
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A word printed on a page and its box, in points from the page's top left.
struct Pdf_Word {
    QString text;
    QRectF box;
};

// The words of the first page, as the PDF's text gives them.
inline QList<Pdf_Word> Pdf_Page_Words(const QString &file, QString *error = nullptr)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("words.html"));
    QList<Pdf_Word> words;
    if (!Run_Poppler(QStringLiteral("pdftotext"),
                     {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                      QStringLiteral("-l"), QStringLiteral("1"), file, out},
                     error))
        return words;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return words;
    const QString html = QString::fromUtf8(f.readAll());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, QRectF(a, b)});
    }
    return words;
}
