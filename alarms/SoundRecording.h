#pragma once
// A sound control that plays nothing: it writes every operation into a log
// ("channel 4", "frequency 1260", "command 3", "status" ...) and keeps what
// each channel would do, so that tests and benchmarks can drive the engine
// without a sound device. A channel plays from Play_Channel until
// Stop_Channel, or, when it does not loop, until End_Wave says its wave ran
// out. Loading needs a file that exists; without the device opened first it
// only checks the file, and the channel stays silent.
#include "SoundControl.h"

#include <QSet>
#include <QStringList>

#include <array>

class Recording_Sound_Control : public Sound_Control
{
    Q_OBJECT
public:
    using Sound_Control::Sound_Control;

    struct Channel_Record {
        bool loop = false;
        QString file;      // loaded into the channel
        int32_t pan = 0;
        int32_t volume = 0;
        double frequency = 0;
        bool playing = false;
    };

    bool Mode(int16_t mode) override;
    bool Command(int16_t command) override;
    int32_t Error_Code() override;
    bool Channel(int16_t channel) override;
    bool Loop(bool loop) override;
    bool File(const QString &path) override;
    bool Pan(int32_t pan) override;
    bool Volume(int32_t volume) override;
    bool Frequency(double hertz) override;
    bool Status(int32_t &status) override;

    // The wave of a channel that does not loop has played to its end.
    void End_Wave(int16_t channel);

    QStringList log;
    std::array<Channel_Record, Sound_Channel_Count + 1> channels{}; // 1..20

    // Failures on demand: the error code that opening the device gives, the
    // files (by name or path) that fail to load, and operations (by their
    // name in the log: "frequency", "command 3" ...) that fail every time.
    int32_t Open_Error = 0;
    QSet<QString> Failing_Files;
    QSet<QString> Failing_Operations;

private:
    bool Record(const QString &entry, const QString &name);
    Channel_Record *Selected();
    // Records the operation and keeps its value in the selected channel.
    template <class T>
    bool Keep(const QString &name, const QString &value, T Channel_Record::*field, T v);

    bool m_open = false;
    int32_t m_errorCode = 0;
    int16_t m_selected = 0;
    QString m_file;
};
