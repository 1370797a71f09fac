#include "SoundOpenAL.h"

#include "WaveFile.h"

#include <al.h>
#include <alc.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// The highest pitch every OpenAL Soft release mixes without holding it back.
constexpr float Max_Pitch = 10.0f;

ALCdevice *Device(void *p) { return static_cast<ALCdevice *>(p); }
ALCcontext *Context(void *p) { return static_cast<ALCcontext *>(p); }

} // namespace

OpenAL_Sound_Control::OpenAL_Sound_Control(QObject *parent)
    : Sound_Control(parent)
{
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
        if (c->source == 0 || c->buffer == 0)
            return true; // nothing loaded: the channel stays silent
        alSourcePlay(c->source);
        return Checked("play");
    case Stop_Channel:
        if (!Selected(c))
            return false;
        if (c->source == 0)
            return true;
        alSourceStop(c->source);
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
    m_device = alcOpenDevice(nullptr);
    if (!m_device) {
        m_errorCode = No_Device;
        return true; // the command ran; the error code tells the caller
    }
    m_context = alcCreateContext(Device(m_device), nullptr);
    if (!m_context || !alcMakeContextCurrent(Context(m_context))) {
        Close();
        m_errorCode = No_Context;
        return true;
    }
    alGetError();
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
    return Checked("open");
}

void OpenAL_Sound_Control::Close()
{
    if (m_context) {
        alcMakeContextCurrent(Context(m_context));
        for (Channel_State &c : m_channels) {
            if (c.source != 0) {
                alSourceStop(c.source);
                alDeleteSources(1, &c.source);
            }
            c.source = c.buffer = 0;
            c.rate = 0;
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
    if (!m_context || c->source == 0)
        return Fail(QStringLiteral("no sound device"));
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
    }
    alSourceStop(c->source);
    alSourcei(c->source, AL_BUFFER, ALint(found->first));
    if (!Checked("attach"))
        return false;
    c->buffer = found->first;
    c->rate = found->second;
    Apply_Pitch_And_Gain(*c);
    return Checked("load");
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

void OpenAL_Sound_Control::Apply_Pitch_And_Gain(const Channel_State &c)
{
    if (c.source == 0)
        return;
    float pitch = 1.0f;
    if (c.rate > 0)
        pitch = std::clamp(float(c.frequency / c.rate), 0.0f, Max_Pitch);
    // Pitch 0 still creeps through the wave in OpenAL; 0 Hz is meant silent.
    const float gain = pitch > 0.0f ? float(std::pow(10.0, c.volume / 2000.0)) : 0.0f;
    alSourcef(c.source, AL_PITCH, pitch);
    alSourcef(c.source, AL_GAIN, gain);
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
    if (c->source == 0)
        return true;
    ALint state = AL_STOPPED;
    alGetSourcei(c->source, AL_SOURCE_STATE, &state);
    status = state == AL_PLAYING ? 1 : 0;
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
    return Checked("read");
}
