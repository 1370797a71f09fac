#pragma once
// The sound control `snd`: twenty numbered channels, each playing one wave
// file. Every per-channel operation acts on the channel selected last with
// Channel(). An operation answers false when it failed; Failure() then says
// why. Two kinds exist: the OpenAL one that the program plays through
// (SoundOpenAL.h) and a recording one for tests and benchmarks
// (SoundRecording.h).
#include <QObject>
#include <QString>

#include <cstdint>

constexpr int Sound_Channel_Count = 20;

// The commands of Command().
enum Sound_Command : int16_t {
    Open_Device = 1,   // opens the sound device; Error_Code() tells how it went
    Load_File = 2,     // loads the file named last into the selected channel; without
                       // a device it only reads the file (the channel stays silent)
    Play_Channel = 3,
    Stop_Channel = 4,
};

class Sound_Control : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool Mode(int16_t mode) = 0;
    virtual bool Command(int16_t command) = 0;
    // After Open_Device: 0 when the device opened, greater than 0 when not.
    virtual int32_t Error_Code() = 0;
    virtual bool Channel(int16_t channel) = 0;                // 1..20
    virtual bool Loop(bool loop) = 0;
    virtual bool File(const QString &path) = 0;
    virtual bool Pan(int32_t pan) = 0;                        // -10000 left .. +10000 right
    virtual bool Volume(int32_t volume) = 0;                  // hundredths of a dB, 0 full
    virtual bool Frequency(double hertz) = 0;
    // 1 while the selected channel plays, else 0.
    virtual bool Status(int32_t &status) = 0;

    // What made the last operation fail.
    QString Failure() const { return m_failure; }

protected:
    bool Fail(const QString &why)
    {
        m_failure = why;
        return false;
    }

private:
    QString m_failure;
};
