// The stand-in's telegraph at sea: the lever and order words after each step,
// and the handover of control between bridge and engine room.
#include "ModelLibrary.h"
#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

// One loaded model serves every test here, so each test starts by resetting the plant arrays and
// the model; no test may rely on what another left behind.
class Telegraph_Model : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set before the load, so that the variable is already in place when the library comes in.
        qputenv("LNGMODEL_DATA_DIR", QByteArray(LNGSIM_SOURCE_DIR) + "/data/install/model");
        QString error;
        ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
            << error.toStdString();
    }
    void SetUp() override
    {
        Clear_Plant_Arrays();
        Model().INIT_VRX();
        Fill_Push_Button_Tables();
        // One step and its read-outs, so that a test can check the arrays before it does anything
        // itself.
        Step();
    }
    static void Step(int n = 1)
    {
        uint8_t b[14] = {};
        b[10] = b[11] = 255;
        for (int i = 0; i < n; ++i)
            Model().D_MODEL_VRX(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7],
                                &b[8], &b[9], &b[10], &b[11], &b[12], &b[13]);
        uint8_t ran = 255;
        Read_Model_Reals(&ran);
        Read_Model_Integers(ran);
    }
    // The input is set first and then stepped once, so a check right after a press already sees
    // one step's effect.
    static void Press(int16_t input)
    {
        Model().set_PCDI_VRX(&input);
        Step();
    }
    static bool On(int logical) { return VRX_logicals[logical] != 0; }
};

} // namespace

TEST_F(Telegraph_Model, AtSeaFullAwayWithTheEngineRoomInControl)
{
    EXPECT_EQ(STEAM_words[0], 230);
    EXPECT_EQ(STEAM_words[1], 250);
    EXPECT_EQ(STEAM_words[2], 250);
    EXPECT_EQ(STEAM_words[3], 230);
    EXPECT_TRUE(On(96));
    EXPECT_FALSE(On(93) || On(94) || On(95));
    EXPECT_FLOAT_EQ(STEAM_reals[54], 19.5F);
    EXPECT_FLOAT_EQ(STEAM_reals[80], 82);

    // Input 1 set to 120 shows in word 1 and output 131 set to 127 in word 2, both after a single
    // step.
    int16_t n = 1, v = 120;
    Model().set_AI_VRX(&n, &v);
    int16_t out = 131, order = 127;
    Model().set_AO_VRX(&out, &order);
    Step();
    EXPECT_EQ(STEAM_words[1], 120);
    EXPECT_EQ(STEAM_words[2], 127);
}

TEST_F(Telegraph_Model, ARequestFlashesThenStandsAndEitherAnswerHandsOver)
{
    Press(4403);   // no request standing: nothing
    EXPECT_TRUE(On(96));
    Press(307);
    EXPECT_TRUE(On(94));
    // The press ran one step itself: 94 still stands after 39 steps in all, and by 41 it has given
    // way to 95.
    Step(38);
    EXPECT_TRUE(On(94));
    Step(2);
    EXPECT_FALSE(On(94));
    EXPECT_TRUE(On(95));

    Press(4402);   // to the bridge
    EXPECT_TRUE(On(93));
    EXPECT_FALSE(On(96) || On(94) || On(95));

    // This request is answered on the very next step, without the wait for 95 used above.
    Press(4401);
    Press(308);    // back to the engine room
    EXPECT_TRUE(On(96));
    EXPECT_FALSE(On(93) || On(94) || On(95));
}
