#include "SoundOpenAL.h"

#include "WaveFile.h"

#include <al.h>
#include <alc.h>
#include <alext.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <dlfcn.h>

namespace {

// The highest pitch every OpenAL Soft release mixes without holding it back.
constexpr float Max_Pitch = 10.0f;

ALCdevice *Device(void *p) { return static_cast<ALCdevice *>(p); }
ALCcontext *Context(void *p) { return static_cast<ALCcontext *>(p); }

// A machine without a sound device is told so by the program's one box: the
// sound libraries' own words on standard error are quietened before the
// device is first opened. OpenAL Soft takes its log level from
// ALSOFT_LOGLEVEL (0: none) when it starts; alsa-lib, which it loads,
// prints through its error handler, replaced by one that prints nothing.
// Someone who sets ALSOFT_LOGLEVEL to look into sound hears both.
void Silent_Alsa_Error(const char *, int, const char *, int, const char *, ...) {}

void Quieten_Sound_Libraries()
{
    static bool done = false;
    if (done || std::getenv("ALSOFT_LOGLEVEL"))
        return;
    done = true;
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Alsa_Error_Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    // The library OpenAL Soft opens later is this one, its handler kept.
    if (void *alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
        if (auto set = reinterpret_cast<int (*)(Alsa_Error_Handler)>(
                ::dlsym(alsa, "snd_lib_error_set_handler")))
            set(Silent_Alsa_Error);
    }
}

} // namespace

OpenAL_Sound_Control::OpenAL_Sound_Control(QObject *parent)
    : Sound_Control(parent)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(Device_Rest_Ms);
    connect(&m_rest, &QTimer::timeout, this, [this] { Rest_Device_When_Silent(); });
}

OpenAL_Sound_Control::~OpenAL_Sound_Control() { Close(); }

bool OpenAL_Sound_Control::Mode(int16_t)
{
    // The device is always opened the one way; the mode is taken and kept.
    return true;
}

bool OpenAL_Sound_Control::Command(int16_t command)
{
    Channel_State *c = nullptr;
    switch (command) {
    case Open_Device:
        return Open();
    case Load_File:
        return Load();
    case Play_Channel:
        if (!Selected(c))
            return false;
        return Play(*c);
    case Stop_Channel:
        if (!Selected(c))
            return false;
        if (c->source == 0)
            return true;
        alSourceStop(c->source);
        c->playing = false;
        Fall_Silent(*c);
        return Checked("stop");
    default:
        return Fail(QStringLiteral("unknown command %1").arg(command));
    }
}

bool OpenAL_Sound_Control::Open()
{
    if (m_context) {
        m_errorCode = 0;
        return true;
    }
    Quieten_Sound_Libraries();
    m_device = alcOpenDevice(nullptr);
    if (!m_device) {
        m_errorCode = No_Device;
        return true; // the command ran; the error code tells the caller
    }
    // No output limiter, the costliest part of the mixer: the channels' sum is
    // held to full scale as DirectSound holds it.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    m_context = alcCreateContext(Device(m_device), attributes);
    if (!m_context || !alcMakeContextCurrent(Context(m_context))) {
        Close();
        m_errorCode = No_Context;
        return true;
    }
    alGetError();
    ALCdevice *device = Device(m_device);
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) {
        m_pauseDevice = alcGetProcAddress(device, "alcDevicePauseSOFT");
        m_resumeDevice = alcGetProcAddress(device, "alcDeviceResumeSOFT");
    }
    if (alcIsExtensionPresent(device, "ALC_SOFT_HRTF"))
        m_resetDevice = alcGetProcAddress(device, "alcResetDeviceSOFT");
    m_mixing = true;
    for (int n = 1; n <= Sound_Channel_Count; ++n) {
        Channel_State &c = m_channels[n];
        alGenSources(1, &c.source);
        if (alGetError() != AL_NO_ERROR) {
            c.source = 0;
            Close();
            m_errorCode = No_Sources;
            return true;
        }
        alSourcei(c.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(c.source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcei(c.source, AL_LOOPING, c.loop ? AL_TRUE : AL_FALSE);
        Apply_Position(c);
        Apply_Pitch_And_Gain(c);
    }
    m_errorCode = 0;
    // Nothing sounds yet: the device rests until a channel does.
    Rest_Device_When_Silent();
    return Checked("open");
}

void OpenAL_Sound_Control::Close()
{
    m_rest.stop();
    m_mixing = false;
    m_pauseDevice = m_resumeDevice = m_resetDevice = nullptr;
    if (m_context) {
        alcMakeContextCurrent(Context(m_context));
        for (Channel_State &c : m_channels) {
            if (c.source != 0) {
                alSourceStop(c.source);
                alDeleteSources(1, &c.source);
            }
            c.source = c.buffer = 0;
            c.rate = 0;
            c.playing = c.sounding = false;
        }
        for (const auto &b : std::as_const(m_buffers))
            alDeleteBuffers(1, &b.first);
        m_buffers.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context(m_context));
        m_context = nullptr;
    }
    if (m_device) {
        alcCloseDevice(Device(m_device));
        m_device = nullptr;
    }
}

bool OpenAL_Sound_Control::Load()
{
    Channel_State *c = nullptr;
    if (!Selected(c))
        return false;
    if (!m_context || c->source == 0) {
        // Nothing to play it on: the wave is only read, and the channel stays
        // silent.
        QString why;
        if (!Read_Wave_File(m_file, &why))
            return Fail(m_file + ": " + why);
        return true;
    }
    const QString key = QFileInfo(m_file).absoluteFilePath();
    auto found = m_buffers.constFind(key);
    if (found == m_buffers.constEnd()) {
        QString why;
        const std::optional<Wave_Data> wave = Read_Wave_File(m_file, &why);
        if (!wave)
            return Fail(m_file + ": " + why);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (!Checked("buffer"))
            return false;
        alBufferData(buffer, AL_FORMAT_MONO16, wave->Samples.data(),
                     ALsizei(wave->Samples.size() * sizeof(int16_t)), wave->Sample_Rate);
        if (!Checked("buffer data")) {
            alDeleteBuffers(1, &buffer);
            return false;
        }
        found = m_buffers.insert(key, {buffer, wave->Sample_Rate});
        int32_t highest = 0;
        for (const auto &b : std::as_const(m_buffers))
            highest = std::max(highest, b.second);
        Mix_At(highest);
    }
    alSourceStop(c->source);
    c->playing = false;
    Fall_Silent(*c);
    alSourcei(c->source, AL_BUFFER, ALint(found->first));
    if (!Checked("attach"))
        return false;
    c->buffer = found->first;
    c->rate = found->second;
    Apply_Pitch_And_Gain(*c);
    return Checked("load");
}

bool OpenAL_Sound_Control::Play(Channel_State &c)
{
    if (c.source == 0 || c.buffer == 0)
        return true; // nothing loaded: the channel stays silent
    c.playing = true;
    if (Gain(c) > 0.0f) {
        Start_Mixing();
        alSourcePlay(c.source); // from the start, as a playing source is played again
        c.sounding = true;
    } else {
        // Played unheard: it waits at its start until it can be heard.
        alSourceRewind(c.source);
        Fall_Silent(c);
    }
    return Checked("play");
}

void OpenAL_Sound_Control::Follow_Gain(Channel_State &c)
{
    if (!c.playing || c.source == 0)
        return;
    const bool heard = Gain(c) > 0.0f;
    if (heard == c.sounding)
        return;
    if (heard) {
        // Paused where it fell silent (or waiting at its start): on from there.
        Start_Mixing();
        alSourcePlay(c.source);
        c.sounding = true;
        return;
    }
    if (!Ran_Out(c))
        alSourcePause(c.source);
    Fall_Silent(c);
}

void OpenAL_Sound_Control::Fall_Silent(Channel_State &c)
{
    if (c.sounding) {
        c.sounding = false;
        m_rest.start();
    }
}

bool OpenAL_Sound_Control::Ran_Out(Channel_State &c)
{
    if (!c.sounding)
        return false; // paused or waiting by this control: still playing
    ALint state = AL_STOPPED;
    alGetSourcei(c.source, AL_SOURCE_STATE, &state);
    if (state != AL_STOPPED && state != AL_INITIAL)
        return false;
    c.playing = false;
    Fall_Silent(c);
    return true;
}

void OpenAL_Sound_Control::Start_Mixing()
{
    if (!m_context || m_mixing)
        return;
    if (m_resumeDevice)
        reinterpret_cast<LPALCDEVICERESUMESOFT>(m_resumeDevice)(Device(m_device));
    m_mixing = true;
}

void OpenAL_Sound_Control::Rest_Device_When_Silent()
{
    m_rest.stop();
    if (!m_context || !m_mixing || !m_pauseDevice)
        return;
    for (Channel_State &c : m_channels) {
        if (c.sounding && !Ran_Out(c))
            return;
    }
    reinterpret_cast<LPALCDEVICEPAUSESOFT>(m_pauseDevice)(Device(m_device));
    m_mixing = false;
    m_rest.stop(); // a wave found run out above asked for the rest again
}

void OpenAL_Sound_Control::Mix_At(int32_t rate)
{
    if (!m_resetDevice || rate <= 0 || rate == Mixing_Rate())
        return;
    const ALCint attributes[] = {ALC_FREQUENCY, rate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    reinterpret_cast<LPALCRESETDEVICESOFT>(m_resetDevice)(Device(m_device), attributes);
}

bool OpenAL_Sound_Control::Device_Mixing() const
{
    return m_context && m_mixing;
}

int32_t OpenAL_Sound_Control::Mixing_Rate() const
{
    if (!m_device)
        return 0;
    ALCint rate = 0;
    alcGetIntegerv(Device(m_device), ALC_FREQUENCY, 1, &rate);
    return rate;
}

bool OpenAL_Sound_Control::Selected(Channel_State *&channel)
{
    if (m_selected < 1 || m_selected > Sound_Channel_Count)
        return Fail(QStringLiteral("no channel selected"));
    if (m_context && alcGetCurrentContext() != Context(m_context))
        alcMakeContextCurrent(Context(m_context));
    channel = &m_channels[m_selected];
    return true;
}

bool OpenAL_Sound_Control::Checked(const char *operation)
{
    if (!m_context)
        return true; // nothing reached OpenAL
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR)
        return true;
    return Fail(QStringLiteral("%1 on channel %2: OpenAL error 0x%3")
                    .arg(QLatin1String(operation))
                    .arg(m_selected)
                    .arg(error, 4, 16, QLatin1Char('0')));
}

float OpenAL_Sound_Control::Pitch(const Channel_State &c)
{
    return c.rate > 0 ? std::clamp(float(c.frequency / c.rate), 0.0f, Max_Pitch) : 1.0f;
}

float OpenAL_Sound_Control::Gain(const Channel_State &c)
{
    // Pitch 0 still creeps through the wave in OpenAL; 0 Hz is meant silent.
    return Pitch(c) > 0.0f ? float(std::pow(10.0, c.volume / 2000.0)) : 0.0f;
}

void OpenAL_Sound_Control::Apply_Pitch_And_Gain(Channel_State &c)
{
    if (c.source == 0)
        return;
    alSourcef(c.source, AL_PITCH, Pitch(c));
    alSourcef(c.source, AL_GAIN, Gain(c));
    Follow_Gain(c);
}

void OpenAL_Sound_Control::Apply_Position(const Channel_State &c)
{
    if (c.source == 0)
        return;
    const float x = std::clamp(float(c.pan) / 10000.0f, -1.0f, 1.0f);
    // On the unit circle in front of the listener: full left is (-1, 0, 0).
    alSource3f(c.source, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
}

bool OpenAL_Sound_Control::Channel(int16_t channel)
{
    if (channel < 1 || channel > Sound_Channel_Count)
        return Fail(QStringLiteral("no channel %1").arg(channel));
    m_selected = channel;
    return true;
}

bool OpenAL_Sound_Control::Loop(bool loop)
{
    Channel_State *c = nullptr;
    if (!Selected(c))
        return false;
    c->loop = loop;
    if (c->source == 0)
        return true;
    alSourcei(c->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    return Checked("loop");
}

bool OpenAL_Sound_Control::File(const QString &path)
{
    m_file = path;
    return true;
}

bool OpenAL_Sound_Control::Pan(int32_t pan)
{
    Channel_State *c = nullptr;
    if (!Selected(c))
        return false;
    c->pan = pan;
    Apply_Position(*c);
    return Checked("pan");
}

bool OpenAL_Sound_Control::Volume(int32_t volume)
{
    Channel_State *c = nullptr;
    if (!Selected(c))
        return false;
    c->volume = volume;
    Apply_Pitch_And_Gain(*c);
    return Checked("volume");
}

bool OpenAL_Sound_Control::Frequency(double hertz)
{
    Channel_State *c = nullptr;
    if (!Selected(c))
        return false;
    c->frequency = std::isfinite(hertz) ? hertz : 0.0;
    Apply_Pitch_And_Gain(*c);
    return Checked("frequency");
}

bool OpenAL_Sound_Control::Status(int32_t &status)
{
    Channel_State *c = nullptr;
    if (!Selected(c))
        return false;
    status = 0;
    if (c->source == 0 || !c->playing)
        return true;
    status = Ran_Out(*c) ? 0 : 1;
    return Checked("status");
}

bool OpenAL_Sound_Control::Read_Source(Source_Readout &out)
{
    Channel_State *c = nullptr;
    if (!Selected(c) || c->source == 0)
        return false;
    ALint looping = AL_FALSE;
    ALint buffer = 0;
    alGetSourcei(c->source, AL_BUFFER, &buffer);
    out.buffer = unsigned(buffer);
    alGetSourcef(c->source, AL_PITCH, &out.pitch);
    alGetSourcef(c->source, AL_GAIN, &out.gain);
    alGetSourcefv(c->source, AL_POSITION, out.position);
    alGetSourcei(c->source, AL_LOOPING, &looping);
    out.looping = looping == AL_TRUE;
    ALint state = AL_STOPPED;
    alGetSourcei(c->source, AL_SOURCE_STATE, &state);
    out.mixed = state == AL_PLAYING;
    return Checked("read");
}
