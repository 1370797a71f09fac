#include "Plot_History_File.h"

#include <QFile>

#include <algorithm>

namespace {

// Longer than any line the plotter writes (a title or a legend of a line
// edit's 32767 characters in quotes).
constexpr qint64 Max_Line = 65536;
// What may follow the time line: line ends and blanks an editor left.
constexpr qint64 Max_Tail = 4096;

class Line_Reader
{
public:
    explicit Line_Reader(QFile &file)
        : m_file(file)
    {}
    // The next line without its line end; false at the file's end or for a
    // line longer than any the plotter writes.
    bool Next(QString &line)
    {
        const QByteArray bytes = m_file.readLine(Max_Line + 1);
        if (bytes.isEmpty())
            return false;
        if (!bytes.endsWith('\n') && !m_file.atEnd())
            return false;
        qsizetype end = bytes.size();
        while (end > 0 && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
            --end;
        line = QString::fromLatin1(bytes.constData(), end);
        return true;
    }

private:
    QFile &m_file;
};

QString Unquote(const QString &text)
{
    const QString s = text.trimmed();
    return s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"'))
               ? s.mid(1, s.size() - 2)
               : s;
}

bool Integer(const QString &text, int &value)
{
    bool good = false;
    value = text.trimmed().toInt(&good);
    return good;
}

} // namespace

Plot_History_Read Read_Plot_History(const QString &path, Plot_History &h)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Plot_History_Read::Unreadable;
    Line_Reader reader(file);
    QString line;
    auto next = [&] { return reader.Next(line); };

    if (!next())
        return Plot_History_Read::Unreadable;
    h.Title = Unquote(line);
    if (!next())
        return Plot_History_Read::Unreadable;
    h.Date = Unquote(line);
    if (!next() || !Integer(line, h.Points) || h.Points < 1 || h.Points > Plot_History_Max_Points)
        return Plot_History_Read::Unreadable;
    if (!next() || !Integer(line, h.Pens) || h.Pens < 0 || h.Pens > 8)
        return Plot_History_Read::Unreadable;
    for (QString &legend : h.Legends) {
        if (!next())
            return Plot_History_Read::Unreadable;
        legend = Unquote(line);
    }
    if (!next() || !Integer(line, h.Option))
        return Plot_History_Read::Unreadable;

    h.Samples.clear();
    h.Samples.reserve(size_t(h.Pens) * size_t(h.Points));
    for (int k = 0; k < h.Pens * h.Points; ++k) {
        int v = 0;
        if (!next() || !Integer(line, v))
            return Plot_History_Read::Unreadable;
        h.Samples.push_back(static_cast<int16_t>(std::clamp(v, -32768, 32767)));
    }

    if (!next())
        return Plot_History_Read::Unreadable;
    const QString time = line.trimmed();
    h.End = QTime::fromString(time.mid(1, time.size() - 2), QStringLiteral("hh:mm:ss"));
    if (!time.startsWith(QLatin1Char('#')) || !time.endsWith(QLatin1Char('#')) || !h.End.isValid())
        return Plot_History_Read::Unreadable;

    // Nothing but blank lines may follow; the rest is not read.
    const QByteArray tail = file.read(Max_Tail);
    if (!file.atEnd() || !tail.trimmed().isEmpty())
        return Plot_History_Read::Longer;
    return Plot_History_Read::Read;
}
