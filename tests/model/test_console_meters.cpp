// The stand-in's console meters: an output named by a meter line of the
// initial condition follows its real after every step, scaled and clamped to
// 0..255, until set_AO_VRX gives it a value.
#include "ModelLibrary.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ConsoleMeters : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
    }
    void TearDown() override
    {
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        Model().INIT_VRX();
    }
    static void Start(const QByteArray &dataDir)
    {
        qputenv("LNGMODEL_DATA_DIR", dataDir);
        Model().INIT_VRX();
        Step();
    }
    static void Step()
    {
        uint8_t b[14] = {};
        b[10] = b[11] = 255;
        Model().D_MODEL_VRX(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8],
                            &b[9], &b[10], &b[11], &b[12], &b[13]);
    }
    static std::array<uint8_t, 501> Meters()
    {
        std::array<uint8_t, 501> ao{};
        Model().get_steam_AO(ao.data());
        return ao;
    }
};

TEST_F(ConsoleMeters, MeterLinesScaleTheirRealsAndAValueSetByTheProgramHolds)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("InitialCondition.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("real 500 50\nreal 501 -5\nreal 502 300\nreal 503 0.25\n"
               "meter 10 500 0 100\n"   // half way
               "meter 11 501 0 100\n"   // below the scale
               "meter 12 502 0 100\n"   // above it
               "meter 13 503 1.0 0\n"   // a turned scale (vacuum)
               "meter 14 500 20 80\n"   // an offset scale
               "meter 15 500 5 5\n");   // no scale: ignored
    file.close();
    Start(dir.path().toLocal8Bit());
    std::array<uint8_t, 501> ao = Meters();
    const std::pair<int, int> expected[] = {{10, 128}, {11, 0}, {12, 255}, {13, 191},
                                            {14, 128}, {15, 0}};
    for (const auto &[n, value] : expected)
        EXPECT_EQ(ao[n], value) << "AO " << n;

    int16_t n = 10, v = 17;
    Model().set_AO_VRX(&n, &v);
    Step();
    Step();
    EXPECT_EQ(Meters()[10], 17);
    EXPECT_EQ(Meters()[11], 0);
}

TEST_F(ConsoleMeters, AtSeaTheConsoleMetersShowThePlant)
{
    Start(QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
    const std::array<uint8_t, 501> ao = Meters();
    EXPECT_EQ(ao[1], 193); // main steam 60.6 of 0..80 bar
    EXPECT_EQ(ao[6], 230); // busbar 450 of 0..500 V
    EXPECT_EQ(ao[7], 128); // 60 Hz of 50..70
    for (int meter = 1; meter <= 7; ++meter)
        EXPECT_GT(ao[meter], 0) << "meter " << meter;
}

} // namespace
