// The sound control on OpenAL Soft, without a sound card: on its null device
// (what CI has), and on its wave writer, which mixes into a file that the
// test then reads. OpenAL reads its driver choice once per process, so the
// wave writer runs in a process of its own.
#include "test_sound_fixture.h"

#include "SoundOpenAL.h"
#include "Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <iterator>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr char Wave_File_Variable[] = "LNGSIM_SOUND_WAVE_FILE";

// Before any OpenAL call of this program: the null device, unless this is the
// wave writer's own process.
[[maybe_unused]] const bool Driver_Chosen = [] {
    if (!qEnvironmentVariableIsSet(Wave_File_Variable))
        qputenv("ALSOFT_DRIVERS", "null");
    return true;
}();

class SoundOpenAL : public Sound_Fixture
{
protected:
    void SetUp() override
    {
        Sound_Fixture::SetUp();
        Install_Sound_Control(&al);
    }
    OpenAL_Sound_Control al;
};

bool Wait_Until(const std::function<bool()> &done, int ms = Long_Wait_Ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

int32_t Status_Of(Sound_Control &c, int16_t n)
{
    int32_t status = -1;
    EXPECT_TRUE(c.Channel(n));
    EXPECT_TRUE(c.Status(status));
    return status;
}

// The samples of the file the wave writer fills, as -1..1, one channel after
// the other in each frame.
struct Written_Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool floating = false;
    qsizetype data = -1; // offset of the samples
};

Written_Wave Read_Header(const QByteArray &b)
{
    Written_Wave w;
    auto u16 = [&](qsizetype at) { return int(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return qint64(u16(at)) | qint64(u16(at + 2)) << 16; };
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        if (id == "data") {
            w.data = at + 8;
            break;
        }
        if (id == "fmt ") {
            int format = u16(at + 8);
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
            if (format == 0xFFFE)
                format = u16(at + 32); // the sub-format's first word
            w.floating = format == 3;
        }
        at += 8 + u32(at + 4);
    }
    return w;
}

double Sample(const QByteArray &b, const Written_Wave &w, qsizetype i)
{
    const qsizetype at = w.data + i * (w.bits / 8);
    if (w.floating) {
        float f;
        std::memcpy(&f, b.constData() + at, 4);
        return f;
    }
    if (w.bits == 16)
        return int16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8) / 32768.0;
    return (uint8_t(b[at]) - 128) / 128.0;
}

double Peak(const QByteArray &b, const Written_Wave &w, qsizetype from, qsizetype to)
{
    double peak = 0;
    for (qsizetype i = from; i < to; ++i)
        peak = std::max(peak, std::fabs(Sample(b, w, i)));
    return peak;
}

} // namespace

TEST_F(SoundOpenAL, NullDeviceOpensAndLoadsEveryChannel)
{
    InitialiseSounds();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxes.boxes.value(0).text.toStdString();
    EXPECT_EQ(al.Error_Code(), 0);
    unsigned buffers[Sound_Channel_Count + 1] = {};
    for (int16_t n = 1; n <= Sound_Channel_Count; ++n) {
        const Sound_Channel_Row &row = Sound_Channel_Table[n];
        EXPECT_EQ(Status_Of(al, n), 0) << n;
        OpenAL_Sound_Control::Source_Readout s;
        ASSERT_TRUE(al.Read_Source(s)) << n;
        buffers[n] = s.buffer;
        EXPECT_NE(s.buffer, 0u) << n;
        // Every wave is recorded at its channel's configured rate: pitch 1.
        EXPECT_FLOAT_EQ(s.pitch, 1.0f) << n;
        EXPECT_FLOAT_EQ(s.gain, float(std::pow(10.0, -Sound_Volume[row.Set][row.Slot] / 2000.0)));
        EXPECT_FLOAT_EQ(s.position[0], row.Pan / 10000.0f) << n;
        EXPECT_EQ(s.looping, row.Loops) << n;
    }
    // One buffer a wave file: the twins share theirs.
    EXPECT_EQ(buffers[2], buffers[3]);
    EXPECT_EQ(buffers[6], buffers[7]);
    EXPECT_EQ(buffers[19], buffers[20]);
    EXPECT_NE(buffers[3], buffers[4]);
    EXPECT_EQ(QSet<unsigned>(std::begin(buffers) + 1, std::end(buffers)).size(), 17);
    // Opening again changes nothing.
    ASSERT_TRUE(al.Command(Open_Device));
    EXPECT_EQ(al.Error_Code(), 0);
    // Play and stop.
    ASSERT_TRUE(al.Channel(4));
    ASSERT_TRUE(al.Command(Play_Channel));
    EXPECT_EQ(Status_Of(al, 4), 1);
    ASSERT_TRUE(al.Command(Stop_Channel));
    EXPECT_EQ(Status_Of(al, 4), 0);
    // A one-shot wave ends by itself (the breaker's lasts 0.6 s).
    ASSERT_TRUE(al.Channel(10));
    ASSERT_TRUE(al.Command(Play_Channel));
    EXPECT_EQ(Status_Of(al, 10), 1);
    EXPECT_TRUE(Wait_Until([&] { return Status_Of(al, 10) == 0; }));
}

TEST_F(SoundOpenAL, FrequencyVolumeAndPanMapOntoTheSource)
{
    InitialiseSounds();
    struct Case {
        double hertz;
        int32_t volume;
        int32_t pan;
        float pitch, gain, x;
    } cases[] = {
        {22050, 0, -10000, 1, 1, -1},      {44100, -2000, 10000, 2, 0.1f, 1},
        {11025, -5000, 0, 0.5f, 0.0031623f, 0}, {0, 0, 5000, 0, 0, 0.5f},
        {1e6, -1000, -20000, 10, 0.31623f, -1},
    };
    ASSERT_TRUE(al.Channel(5)); // a 22050 Hz wave
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hertz);
        ASSERT_TRUE(al.Frequency(c.hertz));
        ASSERT_TRUE(al.Volume(c.volume));
        ASSERT_TRUE(al.Pan(c.pan));
        OpenAL_Sound_Control::Source_Readout s;
        ASSERT_TRUE(al.Read_Source(s));
        EXPECT_FLOAT_EQ(s.pitch, c.pitch);
        EXPECT_NEAR(s.gain, c.gain, 1e-5);
        EXPECT_FLOAT_EQ(s.position[0], c.x);
        EXPECT_NEAR(std::hypot(s.position[0], s.position[2]), 1.0, 1e-6); // distance 1
    }
}

TEST_F(SoundOpenAL, AChannelWithoutItsWaveStaysSilent)
{
    QTemporaryDir dir;
    QFile bad(dir.filePath("stereo.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0", 24));
    bad.close();

    ASSERT_TRUE(al.Command(Open_Device));
    ASSERT_EQ(al.Error_Code(), 0);
    ASSERT_TRUE(al.Channel(3));
    ASSERT_TRUE(al.File(bad.fileName()));
    EXPECT_FALSE(al.Command(Load_File));
    EXPECT_TRUE(al.Failure().contains("stereo.wav"));
    ASSERT_TRUE(al.File(dir.filePath("missing.wav")));
    EXPECT_FALSE(al.Command(Load_File));
    EXPECT_TRUE(al.Command(Play_Channel));
    EXPECT_EQ(Status_Of(al, 3), 0);
    EXPECT_FALSE(al.Channel(0));
    EXPECT_FALSE(al.Channel(21));
}

TEST_F(SoundOpenAL, WithoutADeviceALoadOnlyReadsTheWave)
{
    // Nothing opened: the settings are kept, a wave that reads loads nothing
    // and says nothing, one that does not is named; playing is silent.
    ASSERT_TRUE(al.Channel(2));
    EXPECT_TRUE(al.Loop(true));
    EXPECT_TRUE(al.Pan(-10000));
    EXPECT_TRUE(al.Volume(-900));
    EXPECT_TRUE(al.Frequency(8100));
    ASSERT_TRUE(al.File(Sound_File_Path("Turbo Alternator.wav")));
    EXPECT_TRUE(al.Command(Load_File)) << al.Failure().toStdString();
    const QString missing = Sound_File_Path("Missing Alternator.wav");
    ASSERT_TRUE(al.File(missing));
    EXPECT_FALSE(al.Command(Load_File));
    EXPECT_TRUE(al.Failure().startsWith(missing)) << al.Failure().toStdString();
    EXPECT_TRUE(al.Command(Play_Channel));
    EXPECT_EQ(Status_Of(al, 2), 0);
    EXPECT_TRUE(al.Command(Stop_Channel));
    EXPECT_FALSE(al.Device_Mixing());
}

// The device mixes at the highest rate of the waves, and only while a
// channel can be heard: a channel at 0 Hz is paused in OpenAL and still
// plays as far as the engine can tell; with nothing heard the device rests.
TEST_F(SoundOpenAL, TheDeviceMixesOnlyWhatCanBeHeard)
{
    InitialiseSounds();
    ASSERT_EQ(al.Error_Code(), 0);
    EXPECT_EQ(al.Mixing_Rate(), 24960) << "the main turbine's wave, the highest";
    EXPECT_FALSE(al.Device_Mixing()) << "nothing plays yet";
    auto mixed = [&](int16_t n) {
        OpenAL_Sound_Control::Source_Readout s;
        EXPECT_TRUE(al.Channel(n) && al.Read_Source(s));
        return s.mixed;
    };

    // Heard: mixed at once.
    ASSERT_TRUE(al.Channel(4));
    ASSERT_TRUE(al.Command(Play_Channel));
    EXPECT_TRUE(al.Device_Mixing());
    EXPECT_TRUE(mixed(4));
    // Silent (0 Hz): paused where it was, playing all the same.
    ASSERT_TRUE(al.Channel(4) && al.Frequency(0));
    EXPECT_FALSE(mixed(4));
    EXPECT_EQ(Status_Of(al, 4), 1);
    // Played while silent: it waits, and sounds once given a frequency.
    ASSERT_TRUE(al.Channel(8) && al.Frequency(0) && al.Command(Play_Channel));
    EXPECT_EQ(Status_Of(al, 8), 1);
    EXPECT_FALSE(mixed(8));
    ASSERT_TRUE(al.Channel(8) && al.Frequency(6100));
    EXPECT_TRUE(mixed(8));
    ASSERT_TRUE(al.Channel(8) && al.Command(Stop_Channel));
    EXPECT_EQ(Status_Of(al, 8), 0);

    // Nothing heard: the device rests once Device_Rest_Ms have passed.
    EXPECT_TRUE(Wait_Until([&] { return !al.Device_Mixing(); },
                           OpenAL_Sound_Control::Device_Rest_Ms + 2000));
    EXPECT_EQ(Status_Of(al, 4), 1) << "the silent channel still plays";
    // Heard again: it mixes on from where it was.
    ASSERT_TRUE(al.Channel(4) && al.Frequency(24000));
    EXPECT_TRUE(al.Device_Mixing());
    EXPECT_TRUE(mixed(4));
    // A one-shot that runs out lets the device rest again.
    ASSERT_TRUE(al.Channel(4) && al.Command(Stop_Channel));
    ASSERT_TRUE(al.Channel(11) && al.Command(Play_Channel));
    EXPECT_TRUE(Wait_Until([&] { return Status_Of(al, 11) == 0; }));
    EXPECT_TRUE(Wait_Until([&] { return !al.Device_Mixing(); },
                           OpenAL_Sound_Control::Device_Rest_Ms + 2000));
}

// Channel 4 through the wave writer: 300 ms of pump, then after the stop
// command next to nothing.
TEST_F(SoundOpenAL, WaveWriterHearsChannel4AndSilenceAfterItsStop)
{
    QTemporaryDir dir;
    const QString output = dir.filePath("mixed.wav");
    const QString conf = dir.filePath("alsoft.conf");
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[wave]\nfile = " + output.toUtf8() + "\n");
    f.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ALSOFT_DRIVERS", "wave");
    env.insert("ALSOFT_CONF", conf);
    env.insert(Wave_File_Variable, output);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SoundOpenALWave.PlaysChannel4"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray said = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();
    EXPECT_FALSE(said.contains("SKIPPED")) << said.toStdString();
}

// Runs only in the wave writer's own process (see above).
TEST(SoundOpenALWave, PlaysChannel4)
{
    const QString output = qEnvironmentVariable(Wave_File_Variable);
    if (output.isEmpty())
        GTEST_SKIP() << "runs in the wave writer's own process";
    TempInstall install;
    RecordingMessageBox boxes;
    Read_Sound_Config();
    auto control = std::make_unique<OpenAL_Sound_Control>();
    Sound_Control &al = *control;
    ASSERT_TRUE(al.Command(Open_Device));
    ASSERT_EQ(al.Error_Code(), 0);
    ASSERT_TRUE(al.Channel(4));
    ASSERT_TRUE(al.Loop(true));
    ASSERT_TRUE(al.File(Sound_File_Path("Pump.wav")));
    ASSERT_TRUE(al.Command(Load_File)) << al.Failure().toStdString();
    ASSERT_TRUE(al.Pan(0));
    ASSERT_TRUE(al.Volume(0));
    ASSERT_TRUE(al.Frequency(24000));

    auto bytes = [&] {
        QFile f(output);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(Wait_Until([&] { return Read_Header(bytes()).data > 0; }));
    const Written_Wave w = Read_Header(bytes());
    ASSERT_GT(w.rate, 0);
    ASSERT_TRUE(w.bits == 8 || w.bits == 16 || (w.bits == 32 && w.floating)) << w.bits;
    const qsizetype perSecond = qsizetype(w.rate) * w.channels;
    auto written = [&] { return (bytes().size() - w.data) / (w.bits / 8); };

    const qsizetype start = written();
    ASSERT_TRUE(al.Command(Play_Channel));
    ASSERT_TRUE(Wait_Until([&] { return written() >= start + perSecond * 3 / 10; }));
    ASSERT_TRUE(al.Command(Stop_Channel));
    const qsizetype stop = written();
    ASSERT_TRUE(Wait_Until([&] { return written() >= stop + perSecond * 3 / 10; }));
    control.reset(); // closes the device and the file

    const QByteArray b = bytes();
    const qsizetype end = (b.size() - w.data) / (w.bits / 8);
    // The mixer runs ahead of the writes by some periods: a margin of 100 ms.
    const double playing = Peak(b, w, start + perSecond / 10, stop);
    const double after = Peak(b, w, stop + perSecond / 10, end);
    EXPECT_GT(playing, 0.1);
    EXPECT_LT(after, 0.001);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}
