/*
 * Turns a mono 16-bit PCM wave file into its sample rate and samples. Read_Wave_File takes the
 * whole file into memory and walks its chunks from byte 12, skipping those it does not know; the
 * format chunk has to come before the data chunk, and the first data chunk ends the walk. Each
 * refusal goes through Failed, so the caller gets an empty result and, if it asked, the reason.
 */
#include "WaveFile.h"

#include <QFile>

namespace {

constexpr uint16_t Format_PCM = 1;

// Builds the number lowest byte first, whatever the byte order of the machine: 44 AC 00 00 gives
// 44100. The caller sees to it that four bytes are there.
uint32_t U32(const QByteArray &b, qsizetype at)
{
    auto byte = [&](int i) { return uint32_t(uint8_t(b[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

uint16_t U16(const QByteArray &b, qsizetype at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

std::optional<Wave_Data> Failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<Wave_Data> Read_Wave_File(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(error, file.errorString());
    const QByteArray b = file.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return Failed(error, QStringLiteral("not a RIFF WAVE file"));

    bool haveFormat = false;
    Wave_Data wave;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = U32(b, at + 4);
        const qsizetype body = at + 8;
        if (size > b.size() - body)
            return Failed(error, QStringLiteral("chunk \"%1\" runs past the end of the file")
                                     .arg(QString::fromLatin1(id)));
        if (id == "fmt ") {
            // The fields read below end at byte 16 (bits at 14 and 15), so a longer chunk is
            // accepted and its rest ignored.
            if (size < 16)
                return Failed(error, QStringLiteral("format chunk too short"));
            const uint16_t format = U16(b, body);
            const uint16_t channels = U16(b, body + 2);
            const uint16_t bits = U16(b, body + 14);
            if (format != Format_PCM || channels != 1 || bits != 16)
                return Failed(error, QStringLiteral("not mono 16-bit PCM (format %1, %2 "
                                                    "channels, %3 bits)")
                                         .arg(format).arg(channels).arg(bits));
            wave.Sample_Rate = int32_t(U32(b, body + 4));
            if (wave.Sample_Rate <= 0)
                return Failed(error, QStringLiteral("sample rate 0"));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return Failed(error, QStringLiteral("data before the format chunk"));
            wave.Samples.resize(size_t(size / 2));
            for (size_t i = 0; i < wave.Samples.size(); ++i)
                wave.Samples[i] = int16_t(U16(b, body + qsizetype(2 * i)));
            if (wave.Samples.empty())
                return Failed(error, QStringLiteral("no samples"));
            return wave;
        }
        // A chunk of 5 bytes with its body at 20 puts the next header at 26, not 25.
        at = body + size + (size & 1); // chunks are padded to an even size
    }
    return Failed(error, QStringLiteral("no data chunk"));
}
