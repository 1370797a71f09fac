/*
 * Imitates a sound control's state without touching a device. Operations other than the error code
 * query pass through Record, which logs them before it decides on a refusal, so a refused call
 * shows in the log but changes no state. Channel and File leave behind a selection and a path,
 * which later calls work on.
 */
#include "SoundRecording.h"

#include <QFileInfo>

bool Recording_Sound_Control::Record(const QString &entry, const QString &name)
{
    log << entry;
    // The refusal is matched on the bare name, not on the logged entry: "pan" refuses every pan
    // value, while commands pass the same text twice, so "command 3" can fail alone.
    if (Failing_Operations.contains(name))
        return Fail(name + QStringLiteral(" refused"));
    return true;
}

Recording_Sound_Control::Channel_Record *Recording_Sound_Control::Selected()
{
    // The selection starts at 0, so a channel operation before the first successful Channel call
    // fails here; element 0 of the array is never handed out.
    if (m_selected < 1 || m_selected > Sound_Channel_Count) {
        Fail(QStringLiteral("no channel selected"));
        return nullptr;
    }
    return &channels[m_selected];
}

bool Recording_Sound_Control::Mode(int16_t mode)
{
    return Record(QStringLiteral("mode %1").arg(mode), QStringLiteral("mode"));
}

bool Recording_Sound_Control::Command(int16_t command)
{
    const QString name = QStringLiteral("command %1").arg(command);
    if (!Record(name, name))
        return false;
    if (command == Open_Device) {
        // Opening needs no selected channel and returns true even with an error code set; the
        // caller learns of the failure through Error_Code.
        m_errorCode = Open_Error;
        m_open = Open_Error == 0;
        return true;
    }
    Channel_Record *c = Selected();
    if (!c)
        return false;
    switch (command) {
    case Load_File:
        // A failed load returns before the record is touched, so the channel keeps its earlier
        // file and playing state.
        if (!QFileInfo::exists(m_file) || Failing_Files.contains(m_file)
            || Failing_Files.contains(QFileInfo(m_file).fileName()))
            return Fail(m_file + QStringLiteral(": cannot be read"));
        // Without the device the file is only read: the channel stays silent.
        c->file = m_open ? m_file : QString();
        c->playing = false;
        return true;
    case Play_Channel:
        c->playing = !c->file.isEmpty();
        return true;
    case Stop_Channel:
        c->playing = false;
        return true;
    default:
        return Fail(QStringLiteral("unknown command %1").arg(command));
    }
}

int32_t Recording_Sound_Control::Error_Code()
{
    log << QStringLiteral("error code");
    return m_errorCode;
}

bool Recording_Sound_Control::Channel(int16_t channel)
{
    if (!Record(QStringLiteral("channel %1").arg(channel), QStringLiteral("channel")))
        return false;
    // The refused number is already in the log, and the earlier selection stays in force.
    if (channel < 1 || channel > Sound_Channel_Count)
        return Fail(QStringLiteral("no channel %1").arg(channel));
    m_selected = channel;
    return true;
}

template <class T>
bool Recording_Sound_Control::Keep(const QString &name, const QString &value,
                                   T Channel_Record::*field, T v)
{
    if (!Record(name + QLatin1Char(' ') + value, name))
        return false;
    Channel_Record *c = Selected();
    if (c)
        c->*field = v;
    return c != nullptr;
}

bool Recording_Sound_Control::Loop(bool loop)
{
    return Keep(QStringLiteral("loop"), QString::number(loop ? 1 : 0), &Channel_Record::loop,
                loop);
}

bool Recording_Sound_Control::File(const QString &path)
{
    if (!Record(QStringLiteral("file ") + path, QStringLiteral("file")))
        return false;
    m_file = path;
    return true;
}

bool Recording_Sound_Control::Pan(int32_t pan)
{
    return Keep(QStringLiteral("pan"), QString::number(pan), &Channel_Record::pan, pan);
}

bool Recording_Sound_Control::Volume(int32_t volume)
{
    return Keep(QStringLiteral("volume"), QString::number(volume), &Channel_Record::volume,
                volume);
}

bool Recording_Sound_Control::Frequency(double hertz)
{
    // Fifteen significant digits log 1234567 in full; the default six would give 1.23457e+06.
    return Keep(QStringLiteral("frequency"), QString::number(hertz, 'g', 15),
                &Channel_Record::frequency, hertz);
}

bool Recording_Sound_Control::Status(int32_t &status)
{
    if (!Record(QStringLiteral("status"), QStringLiteral("status")))
        return false;
    Channel_Record *c = Selected();
    if (!c)
        return false;
    status = c->playing ? 1 : 0;
    return true;
}

void Recording_Sound_Control::End_Wave(int16_t channel)
{
    if (channel >= 1 && channel <= Sound_Channel_Count && !channels[channel].loop)
        channels[channel].playing = false;
}
