/*
 * Saves the sound settings as lines of numbers and loads them again. Writing and reading both go
 * slot by slot, the two frequencies before the two volumes. Nothing in the file labels a value, so
 * Write_Sound_Config and Read_Slot must keep the same order. A failed read passes up as an empty
 * optional or false, and each run shows one message at most.
 */
#include "SoundConfig.h"

#include "MessageBox.h"
#include "Paths.h"
#include "Sounds.h"
#include "VB.h"

#include <QFile>

#include <cmath>
#include <optional>

namespace {

void Show_Config_Failure(const QString &what)
{
    MsgBox(what + QLatin1Char('\n') + QStringLiteral("Ensure this file is correct before proceeding"),
           MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Initialization Error"));
}

// A number as the file holds it: a blank in place of the sign of a value that
// is not negative.
QString Config_Number(double value)
{
    // So 22050 becomes " 22050" and -1260 stays "-1260".
    const QString text = Sound_Number_Text(value);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

// The number at the start of a field; a field that starts with none reads 0.
double Leading_Number(const QString &field)
{
    const QString text = field.trimmed();
    qsizetype end = 0;
    // Cut at the first blank, so that "12 34" reads as 12.
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return Val(text.left(end));
}

std::optional<double> Next_Number(Field_Reader &reader)
{
    const std::optional<QString> field = reader.Next();
    if (!field)
        return std::nullopt;
    return Leading_Number(*field);
}

// A volume is rounded, halves to even, and must fit 16 bits.
std::optional<int16_t> Next_Volume(Field_Reader &reader)
{
    const std::optional<double> number = Next_Number(reader);
    bool fits = number.has_value();
    // CInt clears the flag when the rounded number does not fit: 40000 fails the read instead of
    // wrapping to a negative volume.
    const int16_t volume = fits ? CInt(*number, &fits) : 0;
    if (!fits)
        return std::nullopt;
    return volume;
}

// Each value is stored as soon as it is read.
bool Read_Slot(Field_Reader &reader, int slot)
{
    // The outer index is the set and the inner one the slot; the reference makes the store reach
    // the shared array.
    for (auto &set : Sound_Frequency) {
        const std::optional<double> frequency = Next_Number(reader);
        if (!frequency)
            return false;
        set[slot] = *frequency;
    }
    for (auto &set : Sound_Volume) {
        const std::optional<int16_t> volume = Next_Volume(reader);
        if (!volume)
            return false;
        set[slot] = *volume;
    }
    return true;
}

} // namespace

QString Sound_Number_Text(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also -0
    // Whole values below 1e15 have at most 15 digits and print in full. From there on the general
    // form takes over, and 1e15 reads "1E+15".
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', 15).toUpper();
}

QString Sound_Config_File()
{
    return Paths::Install_File(QStringLiteral("Sounds\\SoundConfig.dat"));
}

void Write_Sound_Config()
{
    QFile file(Sound_Config_File());
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int slot = 1; ok && slot <= Sound_Slots; ++slot) {
        const double values[] = {Sound_Frequency[0][slot], Sound_Frequency[1][slot],
                                 double(Sound_Volume[0][slot]), double(Sound_Volume[1][slot])};
        for (double v : values) {
            const QByteArray line = Config_Number(v).toLatin1() + "\r\n";
            // A short write counts as a failure; the flag then ends the outer loop as well.
            if (file.write(line) != line.size()) {
                ok = false;
                break;
            }
        }
    }
    // Buffered data may reach the disk only now, so a full disk can show up here. It has to be
    // tested before the close, which returns no result.
    if (ok)
        ok = file.flush();
    file.close();
    if (!ok)
        Show_Config_Failure(QStringLiteral("There was an error writing to SoundConfig.dat"));
}

void Read_Sound_Config()
{
    const std::optional<QString> text = Read_Latin1_File(Sound_Config_File());
    bool ok = text.has_value();
    if (ok) {
        Field_Reader reader(*text);
        // Reading stops after the last slot, so further lines are ignored.
        for (int slot = 1; ok && slot <= Sound_Slots; ++slot)
            ok = Read_Slot(reader, slot);
    }
    if (!ok)
        Show_Config_Failure(QStringLiteral("There was an error reading SoundConfig.dat"));
}
