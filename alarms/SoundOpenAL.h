#pragma once
// The sound control on OpenAL Soft: the default device with one context, one
// source a channel, and one buffer a wave file (channels that name the same
// file share it). The control's scales map onto OpenAL as follows:
//   frequency  AL_PITCH = hertz / the wave's own sample rate, held to 0..10
//              (0 Hz is silent);
//   volume     AL_GAIN = 10^(volume / 2000), volume in hundredths of a dB;
//   pan        a source-relative position at distance 1, x = pan / 10000;
//   loop       AL_LOOPING; status 1 while the source is AL_PLAYING.
// A channel keeps its settings while it has no source or no wave, and takes
// them when it gets one; playing a channel without a wave plays nothing.
// Without a device a load only reads the wave file, so that one that cannot
// be read is still named; the channel stays silent.
//
// What costs nothing to hear costs nothing to mix: a playing channel whose
// gain is 0 (0 Hz) is paused in OpenAL and goes on from there once it can be
// heard again (its status reads 1 meanwhile), and while no channel sounds
// for Device_Rest_Ms the device itself is paused, its mixer stopped, until
// one sounds again. The device mixes at the highest sample rate of the waves
// loaded, the lowest rate that keeps every wave whole, and without OpenAL
// Soft's output limiter: the channels' sum is held to full scale, as
// DirectSound holds it.
#include "SoundControl.h"

#include <QHash>
#include <QTimer>

#include <array>

class OpenAL_Sound_Control : public Sound_Control
{
    Q_OBJECT
public:
    explicit OpenAL_Sound_Control(QObject *parent = nullptr);
    ~OpenAL_Sound_Control() override;

    bool Mode(int16_t mode) override;
    bool Command(int16_t command) override;
    int32_t Error_Code() override { return m_errorCode; }
    bool Channel(int16_t channel) override;
    bool Loop(bool loop) override;
    bool File(const QString &path) override;
    bool Pan(int32_t pan) override;
    bool Volume(int32_t volume) override;
    bool Frequency(double hertz) override;
    bool Status(int32_t &status) override;

    // What OpenAL holds for the selected channel's source (false: no source).
    struct Source_Readout {
        float pitch = 0;
        float gain = 0;
        float position[3] = {};
        bool looping = false;
        unsigned buffer = 0; // the wave's buffer, 0 for none
        bool mixed = false;  // the source plays in the mixer (AL_PLAYING)
    };
    bool Read_Source(Source_Readout &out);

    // Error codes of Open_Device.
    enum { No_Device = 1, No_Context = 2, No_Sources = 3 };

    // How long the device mixes on with no channel sounding before it rests.
    static constexpr int Device_Rest_Ms = 2000;
    // Whether the device's mixer runs now (false without a device).
    bool Device_Mixing() const;
    // The rate the device mixes at, in hertz (0 without a device).
    int32_t Mixing_Rate() const;

private:
    struct Channel_State {
        unsigned source = 0;   // 0: none yet
        unsigned buffer = 0;
        int32_t rate = 0;      // of the loaded wave
        bool loop = false;
        int32_t pan = 0;
        int32_t volume = 0;
        double frequency = 0;
        bool playing = false;  // told to play, not stopped, its wave not run out
        bool sounding = false; // its source plays in the mixer: playing and heard
    };

    bool Open();
    void Close();
    bool Load();
    bool Play(Channel_State &c);
    bool Selected(Channel_State *&channel);
    bool Checked(const char *operation);
    static float Pitch(const Channel_State &c);
    static float Gain(const Channel_State &c);
    void Apply_Pitch_And_Gain(Channel_State &c);
    void Apply_Position(const Channel_State &c);
    // A playing channel sounds while it can be heard and is paused while not.
    void Follow_Gain(Channel_State &c);
    // Whether a sounding source has run to the end of its wave (and then
    // marks the channel stopped).
    bool Ran_Out(Channel_State &c);
    // The channel no longer sounds: the device rests if none does for a while.
    void Fall_Silent(Channel_State &c);
    void Start_Mixing();
    void Rest_Device_When_Silent();
    void Mix_At(int32_t rate);

    void *m_device = nullptr;
    void *m_context = nullptr;
    int32_t m_errorCode = 0;
    int16_t m_selected = 0;
    QString m_file;
    std::array<Channel_State, Sound_Channel_Count + 1> m_channels{}; // 1..20
    QHash<QString, std::pair<unsigned, int32_t>> m_buffers;          // path -> buffer, rate
    // The device's pause and reset (OpenAL Soft's extensions), where present.
    void *m_pauseDevice = nullptr;
    void *m_resumeDevice = nullptr;
    void *m_resetDevice = nullptr;
    bool m_mixing = false;
    QTimer m_rest;
};
