// The stand-in model's answers to the instructor: the time-scale logicals,
// the instructor parameters read back where the parameter page shows them,
// and the fuel analysis with its calorific values.
#include "ModelLibrary.h"
#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

class InstructorInputs : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        QString error;
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
    }
    void SetUp() override
    {
        Model().INIT_VRX();
        Clear_Plant_Arrays();
    }
    static void Read()
    {
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
    }
    static void Logical(int16_t n, uint8_t v) { Model().set_STEAM_logicals(&n, &v); }
    static void Execi(int16_t n, int16_t v) { Model().set_EXECI_VRX(&n, &v); }
};

TEST_F(InstructorInputs, WritingTheFastTimeLogicalEndsSlowTime)
{
    const struct {
        const char *what;
        int16_t first;
        uint8_t firstValue;
        int16_t second;
        uint8_t secondValue;
        uint8_t fast, slow;
    } cases[] = {
        {"slow, then normal", 121, 255, 5, 0, 0, 0},
        {"slow, then fast", 121, 255, 5, 255, 255, 0},
        {"fast, then slow", 5, 255, 121, 255, 255, 255},
    };
    for (const auto &c : cases) {
        Logical(5, 0);
        Logical(121, 0);
        Logical(c.first, c.firstValue);
        Logical(c.second, c.secondValue);
        Read();
        EXPECT_EQ(STEAM_logicals[5], c.fast) << c.what;
        EXPECT_EQ(STEAM_logicals[121], c.slow) << c.what;
    }
}

TEST_F(InstructorInputs, ParametersComeBackWhereThePageReadsThem)
{
    Execi(12, -3);  // wind
    Execi(14, 25);  // sea temperature
    Execi(66, 34);  // hotwell salinity in tenths
    Execi(79, 7);   // LP axial displacement FWD in tenths
    Execi(65, 1);   // shaft lock
    Execi(81, 1);   // emergency fire pump
    Execi(40, 3);   // instructor-designed fuel
    Read();
    EXPECT_FLOAT_EQ(STEAM_reals[558], -3);
    EXPECT_FLOAT_EQ(STEAM_reals[59], 25);
    EXPECT_FLOAT_EQ(STEAM_reals[579], 3.4f);
    EXPECT_FLOAT_EQ(STEAM_reals[809], 0.7f);
    EXPECT_EQ(STEAM_logicals[132], 255);
    EXPECT_EQ(VRX_logicals[92], 255);
    EXPECT_FLOAT_EQ(STEAM_reals[564], 3);
    Execi(65, 0);
    Execi(81, 0);
    Execi(101, 5); // no such parameter: nothing
    Read();
    EXPECT_EQ(STEAM_logicals[132], 0);
    EXPECT_EQ(VRX_logicals[92], 0);
}

TEST_F(InstructorInputs, TheFuelAnalysisComesBackWithItsCalorificValues)
{
    float fuel[10] = {86.3f, 12.8f, 0, 0, 0.9f, 0};
    Model().set_FUEL(fuel);
    Read();
    for (int k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(STEAM_reals[129 + k], fuel[k]) << k;
    EXPECT_NEAR(STEAM_reals[135], 47.60, 0.005);
    EXPECT_NEAR(STEAM_reals[136], 44.79, 0.005);
}

} // namespace
