// The sound configuration file and the shipped wave files.
#include "test_sound_fixture.h"

#include "WaveFile.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

// Checks the reader and writer of the sound configuration file, then the shipped waves and the
// wave reader that loads them. A test puts lines into the file, fills both tables with a marker
// value, reads the file and looks at which slots changed. The marker must go in after the lines
// are made and before the read, because the reader leaves every value it did not reach as it was.
class SoundConfig : public Sound_Fixture
{
protected:
    // The 124 lines of a configuration where slot s holds frequencies
    // 100 s and 1000 + s and volumes s and 40 + s.
    static QStringList Numbered_Lines(int lastSlot = Sound_Slots)
    {
        QStringList lines;
        // Each slot takes four lines: frequency of set 0, frequency of set 1, volume of set 0,
        // volume of set 1. Slot s therefore starts at list index 4 * (s - 1), and a lastSlot of 20
        // gives a file of 80 lines.
        for (int s = 1; s <= lastSlot; ++s)
            lines << QString::number(100 * s) << QString::number(1000 + s) << QString::number(s)
                  << QString::number(40 + s);
        return lines;
    }
    static void Write_Lines(const QStringList &lines)
    {
        QFile f(Sound_Config_File());
        // An ASSERT in a helper returns from the helper only; the calling test is marked failed
        // but runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString &line : lines)
            f.write(line.toLatin1() + "\r\n");
    }
    static void Fill_Tables(double frequency, int16_t volume)
    {
        for (int set = 0; set < Sound_Sets; ++set) {
            for (int slot = 1; slot <= Sound_Slots; ++slot) {
                Sound_Frequency[set][slot] = frequency;
                Sound_Volume[set][slot] = volume;
            }
        }
    }
    void Expect_Read_Message()
    {
        // The count is asserted first because the lines below index box 0, which an empty list
        // does not have.
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, "There was an error reading SoundConfig.dat\n"
                                       "Ensure this file is correct before proceeding");
        EXPECT_EQ(boxes.boxes[0].title, "Initialization Error");
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
    }
    static bool Slot_Numbered(int s)
    {
        return Sound_Frequency[0][s] == 100 * s && Sound_Frequency[1][s] == 1000 + s
               && Sound_Volume[0][s] == s && Sound_Volume[1][s] == 40 + s;
    }
    // Means something only after Fill_Tables(7, 7). No numbered slot can pass for a kept one: slot
    // 7 has volume 7 too, but its frequency is 700.
    static bool Slot_Kept(int s)
    {
        return Sound_Frequency[0][s] == 7 && Sound_Frequency[1][s] == 7 && Sound_Volume[0][s] == 7
               && Sound_Volume[1][s] == 7;
    }
};

} // namespace

TEST_F(SoundConfig, WritesAndReadsBack)
{
    Fill_Tables(0, 0);
    Sound_Frequency[0][1] = 22050;
    Sound_Frequency[1][1] = 44100.5;
    Sound_Volume[0][1] = 5000;
    Sound_Volume[1][1] = -3;
    Sound_Frequency[0][31] = -0.25;
    Sound_Volume[1][31] = 32767;
    Write_Sound_Config();
    EXPECT_TRUE(boxes.boxes.isEmpty());

    QFile f(Sound_Config_File());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A number that is not negative is written with a blank in the place of the sign, a negative
    // one without. The fifth line is already slot 2, which shows the order of the four values in a
    // slot.
    EXPECT_TRUE(bytes.startsWith(" 22050\r\n 44100.5\r\n 5000\r\n-3\r\n 0\r\n"));
    EXPECT_TRUE(bytes.endsWith("-0.25\r\n 0\r\n 0\r\n 32767\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 124);

    // Nines in every place, so that a value found below, the zero of slot 15 included, can only
    // have come from the file.
    Fill_Tables(9, 9);
    Read_Sound_Config();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(Sound_Frequency[0][1], 22050);
    EXPECT_EQ(Sound_Frequency[1][1], 44100.5);
    EXPECT_EQ(Sound_Volume[0][1], 5000);
    EXPECT_EQ(Sound_Volume[1][1], -3);
    EXPECT_EQ(Sound_Frequency[0][31], -0.25);
    EXPECT_EQ(Sound_Volume[1][31], 32767);
    EXPECT_EQ(Sound_Frequency[0][15], 0);
}

TEST_F(SoundConfig, AVolumeBeyondSixteenBitsFailsThereWithTheEarlierValuesTaken)
{
    QStringList lines = Numbered_Lines();
    // Index 18: slot 5 starts at 16 and its set 0 volume is the third line. 40000 is above 32767,
    // the largest int16_t.
    lines[4 * 4 + 2] = "40000"; // slot 5, volume of set 0
    Write_Lines(lines);
    Fill_Tables(7, 7);
    Read_Sound_Config();
    Expect_Read_Message();
    for (int s = 1; s <= 4; ++s)
        EXPECT_TRUE(Slot_Numbered(s)) << s;
    // The slot's frequencies came before the bad line.
    EXPECT_EQ(Sound_Frequency[0][5], 500);
    EXPECT_EQ(Sound_Frequency[1][5], 1005);
    // Reading stops at the bad line, so neither this volume nor the good "45" on the next line is
    // stored.
    EXPECT_EQ(Sound_Volume[0][5], 7);
    EXPECT_EQ(Sound_Volume[1][5], 7);
    EXPECT_TRUE(Slot_Kept(6));
}

TEST_F(SoundConfig, AFileEndingAfterSlot20UpdatesSlots1To20)
{
    // 80 lines instead of 124. Running out of lines gives the same message as a bad value, and the
    // slots read before the end keep their new values.
    Write_Lines(Numbered_Lines(20));
    Fill_Tables(7, 7);
    Read_Sound_Config();
    Expect_Read_Message();
    for (int s = 1; s <= 20; ++s)
        EXPECT_TRUE(Slot_Numbered(s)) << s;
    for (int s = 21; s <= Sound_Slots; ++s)
        EXPECT_TRUE(Slot_Kept(s)) << s;
}

TEST_F(SoundConfig, FieldsReadByTheirLeadingNumber)
{
    // One text is read both as a frequency and as a volume. The volume is rounded to a whole
    // number with halves going to the even one, so 2.5 gives 2, 3.5 gives 4 and 1260.5 gives 1260.
    // Text with no leading number counts as 0 and raises no message.
    struct Case {
        const char *line;
        double frequency;
        int16_t volume;
    } cases[] = {
        {"22050", 22050, 22050},        {"   22050   ", 22050, 22050},
        {" 1260.5 ", 1260.5, 1260},     {"2.5", 2.5, 2},
        {"3.5", 3.5, 4},                {"-12", -12, -12},
        {"abc", 0, 0},                  {"", 0, 0},
        {"  300 Hz", 300, 300},         {"1E3", 1000, 1000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        QStringList lines = Numbered_Lines();
        lines[0] = lines[2] = QString::fromLatin1(c.line);
        Write_Lines(lines);
        boxes.boxes.clear();
        Read_Sound_Config();
        EXPECT_TRUE(boxes.boxes.isEmpty());
        EXPECT_EQ(Sound_Frequency[0][1], c.frequency);
        EXPECT_EQ(Sound_Volume[0][1], c.volume);
        // The line between the two changed ones and the last slot show that an odd or empty line
        // uses up exactly one line and does not shift the values after it.
        EXPECT_EQ(Sound_Frequency[1][1], 1001);
        EXPECT_TRUE(Slot_Numbered(31));
    }
}

TEST_F(SoundConfig, AMissingFileChangesNothing)
{
    ASSERT_TRUE(QFile::remove(Sound_Config_File()));
    Fill_Tables(7, 7);
    Read_Sound_Config();
    Expect_Read_Message();
    for (int s = 1; s <= Sound_Slots; ++s)
        EXPECT_TRUE(Slot_Kept(s)) << s;
}

TEST_F(SoundConfig, AFailedWriteIsShown)
{
    ASSERT_TRUE(QFile::remove(Sound_Config_File()));
    // A directory of the same name cannot be opened for writing. The file has to go first, since
    // mkdir fails while the name is taken.
    ASSERT_TRUE(QDir().mkdir(Sound_Config_File())); // in the way of the file
    Write_Sound_Config();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "There was an error writing to SoundConfig.dat\n"
                                   "Ensure this file is correct before proceeding");
    EXPECT_EQ(boxes.boxes[0].title, "Initialization Error");
    EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
}

// The shipped sounds: every wave of the channel table is mono 16-bit PCM
// under 100 KB at the rate its channel plays with the plant at sea, full away,
// which is also the configured frequency of its slot.
TEST_F(SoundConfig, ShippedWavesPlayAtPitchOneAtSea)
{
    QFile f(Sound_Config_File());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 124);
    Read_Sound_Config();
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // The plant at sea, as the stand-in model starts; the diesel alternator,
    // stopped at sea, at its rated 900 rpm; the turbo feed pumps at 0.9.
    STEAM_reals[46] = STEAM_reals[47] = 7200;
    STEAM_reals[80] = 82;
    STEAM_reals[45] = 900;
    STEAM_reals[398] = STEAM_reals[399] = 0.9f;
    // Taken before the tick, which computes the model-driven frequencies from the plant values.
    // They are kept as text of six significant digits, so a tiny float error does not count as a
    // difference. Channel n is at index n - 1.
    const QStringList configured = [] {
        QStringList frequencies;
        for (int n = 1; n <= Sound_Channel_Count; ++n)
            frequencies << QString::number(Sound_Frequency[Sound_Channel_Table[n].Set]
                                                    [Sound_Channel_Table[n].Slot]);
        return frequencies;
    }();
    Tick();
    for (int n = 1; n <= Sound_Channel_Count; ++n) {
        const Sound_Channel_Row &row = Sound_Channel_Table[n];
        SCOPED_TRACE(row.Wave_File);
        const QString path = Sound_File_Path(row.Wave_File);
        QString why;
        const std::optional<Wave_Data> wave = Read_Wave_File(path, &why);
        ASSERT_TRUE(wave) << why.toStdString();
        EXPECT_LT(QFileInfo(path).size(), 100000);
        // With the sample rate equal to the playing frequency the wave sounds at its recorded
        // pitch. For the diesel that is 900 rpm * 21 = 18900.
        EXPECT_EQ(wave->Sample_Rate, Frequency_Of(n));
        EXPECT_EQ(QString::number(wave->Sample_Rate), configured[n - 1]);
        // The engine hands the control the negated volume, so the table must hold values from 0
        // up; a larger one means a quieter channel.
        EXPECT_GE(Sound_Volume[row.Set][row.Slot], 0);
        EXPECT_LE(Sound_Volume[row.Set][row.Slot], 2000);
    }
    // The mixer's rows 19 and 20 try the turbo feed pumps at the same rate.
    EXPECT_EQ(Sound_Frequency[0][19], 8100);
    EXPECT_EQ(Sound_Frequency[0][20], 8100);
    EXPECT_TRUE(Read_Wave_File(Sound_File_Path("silence.wav")).has_value());
}

TEST(WaveFile, RefusesWhatIsNotMono16BitPcm)
{
    auto wave = [](uint16_t format, uint16_t channels, uint16_t bits, bool data) {
        // The 16 bytes of the format chunk, low byte first: format at 0, channels at 2, sample
        // rate at 4, bits at 14. The other fields stay zero, and the reader must still accept the
        // mono case.
        QByteArray fmt(16, '\0');
        auto put16 = [&](int at, uint16_t v) {
            fmt[at] = char(v & 0xFF);
            fmt[at + 1] = char(v >> 8);
        };
        put16(0, format);
        put16(2, channels);
        // The rate is a 32-bit field, but 22050 fits in its low half and the upper two bytes are
        // zero already.
        put16(4, 22050 & 0xFFFF);
        put16(14, bits);
        // The length is given because the text holds zero bytes, at which a plain conversion would
        // stop.
        QByteArray b("RIFF\0\0\0\0WAVE", 12);
        b += "fmt " + QByteArray("\x10\0\0\0", 4) + fmt;
        if (data)
            b += QByteArray("data\x04\0\0\0", 8) + QByteArray("\x01\x00\xff\xff", 4);
        return b;
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        bool ok;
    };
    // A whole file is 12 + 8 + 16 + 8 + 4 = 48 bytes. Cut to 46, the data chunk still announces 4
    // bytes but has 2.
    const Case cases[] = {
        {"mono 16-bit", wave(1, 1, 16, true), true},
        {"stereo", wave(1, 2, 16, true), false},
        {"8-bit", wave(1, 1, 8, true), false},
        {"float", wave(3, 1, 32, true), false},
        {"no data", wave(1, 1, 16, false), false},
        {"not RIFF", QByteArray("RIFX0000WAVE"), false},
        {"short data", wave(1, 1, 16, true).left(46), false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(dir.filePath("t.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing writes out the buffered bytes before the reader opens the same file.
        f.close();
        QString why;
        const std::optional<Wave_Data> w = Read_Wave_File(f.fileName(), &why);
        EXPECT_EQ(w.has_value(), c.ok) << why.toStdString();
        if (w) {
            EXPECT_EQ(w->Sample_Rate, 22050);
            // Bytes 01 00 are 1 and ff ff are -1, so samples are signed with the low byte first.
            EXPECT_EQ(w->Samples, (std::vector<int16_t>{1, -1}));
        }
    }
}
