// The hardware test window's logic without a screen: block of a channel,
// the switch and potentiometer monitors, the test patterns.
#include "Console_Image_Reset.h"
#include "ConsoleImages.h"
#include "HardwareTests.h"
#include "PointTexts.h"

#include "TempInstall.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Hardware_Tests : public ::testing::Test
{
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // The images, the switch monitor's stored states and the potentiometer references are globals
    // that outlive a test. They are zeroed before and after each one, because a leftover state
    // would count as a change in the next monitor scan. LampPatterns also calls this between its
    // cases.
    static void Clear()
    {
        Clear_Console_Images();
        std::memset(Prev_DI_State, 0, sizeof Prev_DI_State);
        std::memset(AI_Reference, 0, sizeof AI_Reference);
        AI_List_Changed = false;
    }
    // Collects the indexes of all non-zero bytes in DO[0..4000], in rising order. Comparing the
    // whole list catches bytes lit by mistake as well as the expected ones.
    static std::vector<int> Lit()
    {
        std::vector<int> lit;
        for (int e = 0; e <= 4000; ++e)
            if (DO[e] != 0)
                lit.push_back(e);
        return lit;
    }
    TempInstall install;
};

TEST_F(Hardware_Tests, ChannelToBlock)
{
    // A switch block holds 32 channels and a lamp block 64 bytes, counted from the card's first
    // channel. DI 700 on card 2 is (700 - 640) / 32 = 1 block past 45, so 46; DO 1137 on card 1 is
    // 1137 / 64 = 17 blocks past 60, so 77.
    struct Case {
        int16_t channel, card;
        const char *kind;
        int16_t block;
    } cases[] = {
        {5, 1, "DI", 80},    {447, 1, "DI", 93},  {700, 2, "DI", 46}, {640, 2, "DI", 45},
        {1023, 2, "DI", 56}, {1137, 1, "DO", 77}, {0, 1, "DO", 60},   {1280, 2, "DO", 25},
        {2111, 2, "DO", 37},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Channel_To_Block(c.channel, c.card, c.kind), c.block)
            << c.kind << " " << c.channel;
}

TEST_F(Hardware_Tests, SwitchMonitorShowsTheLastChangeAndStoresEveryState)
{
    EXPECT_FALSE(Monitor_DI_Changes().changed);
    // Two switches change before one scan. The result describes only the higher channel, 700, but
    // both new states must be stored, or channel 5 would turn up as a change in the next scan.
    DI[5] = 255;
    DI[700] = 255;
    QString text;
    Get_IO_Text("DI", 700, text);
    DI_Change c = Monitor_DI_Changes();
    ASSERT_TRUE(c.changed);
    EXPECT_EQ(c.block, "046");
    EXPECT_EQ(c.channel, "700");
    EXPECT_EQ(c.description, "TRUE  " + text);
    EXPECT_EQ(Prev_DI_State[5], -1);
    EXPECT_EQ(Prev_DI_State[700], -1);
    EXPECT_FALSE(Monitor_DI_Changes().changed);
    // Opening a switch counts as a change too, and block and channel are padded to three digits.
    DI[5] = 0;
    Get_IO_Text("DI", 5, text);
    c = Monitor_DI_Changes();
    EXPECT_EQ(c.block, "080");
    EXPECT_EQ(c.channel, "005");
    EXPECT_EQ(c.description, "FALSE  " + text);
}

TEST_F(Hardware_Tests, PotLinesAndTheReferenceThatMovesOnlyPastFive)
{
    // With no value moved, this flag alone makes the scan rebuild the list.
    AI_List_Changed = true;
    AI_Scan scan = Monitor_AI_Changes(false);
    ASSERT_TRUE(scan.rebuilt);
    ASSERT_EQ(scan.lines.size(), 26);
    EXPECT_EQ(scan.label10, "Value 0-255");
    // A line is the name padded to 40 characters, then the channel and the reference; mid(40)
    // below cuts the name off. A line whose value has moved gets the present value as a third
    // number.
    EXPECT_EQ(scan.lines[0], QString("Throttle Local Pointer Position").leftJustified(40)
                                 + "    000      000");
    EXPECT_EQ(scan.lines[20].mid(40), "    040      000");
    EXPECT_EQ(AI_Channel_Text[40].size(), 40);
    // A drift of 1 a scan is listed at the sixth count, from the old reference.
    for (int v = 1; v <= 5; ++v) {
        // Each value is compared with the reference, still 0, and not with the scan before.
        // Differences of 1 to 5 are passed over and leave the reference alone, so a slow drift
        // adds up until it is 6.
        AI[47] = static_cast<uint8_t>(v);
        EXPECT_FALSE(Monitor_AI_Changes(false).rebuilt) << v;
    }
    AI[47] = 6;
    scan = Monitor_AI_Changes(false);
    ASSERT_TRUE(scan.rebuilt);
    EXPECT_EQ(scan.lines[25].mid(40), "    047      000      006");
    EXPECT_EQ(AI_Reference[47], 6);
    // "Display in %": values as 0..100.
    struct Case {
        int v;
        const char *shown;
    } cases[] = {{128, "050"}, {255, "100"}, {0, "000"}, {3, "001"}};
    for (const Case &c : cases)
        EXPECT_EQ(AI_Value_Text(c.v, true), c.shown) << c.v;
    // Channel 1 moves from 0 to 128, shown as 050. Channel 47 has not moved since its reference
    // became 6, so it shows the reference alone: 6 * 100 / 255 = 2.35, as 002.
    AI[1] = 128;
    scan = Monitor_AI_Changes(true);
    EXPECT_EQ(scan.label10, "Value %");
    EXPECT_EQ(scan.lines[1].mid(40), "    001      000      050");
    EXPECT_EQ(scan.lines[25].mid(40), "    047      002");
    // The reset takes the present values as references.
    AI[2] = 200;
    Reset_AI_References();
    EXPECT_EQ(AI_Reference[2], 200);
    EXPECT_FALSE(Monitor_AI_Changes(false).rebuilt);
}

TEST_F(Hardware_Tests, LampPatterns)
{
    // Each lamp has two bytes, flash at the even index and steady at the odd one. A block of 32
    // lamps therefore ends at base + 63, and base + 64 must stay untouched.
    struct Case {
        Lamp_Option option;
        int base;
        int flash, steady; // DO[base], DO[base + 1]; base + 63 as base + 1
    } cases[] = {
        {Lamp_Option::On_Single, 1280, 0, 255},
        {Lamp_Option::Flashing_Single, 0, 255, 0},
    };
    for (const Case &c : cases) {
        Clear();
        DO[c.base] = 7; // overwritten
        Apply_Lamp_Option(c.option, c.base);
        EXPECT_EQ(DO[c.base], c.flash);
        EXPECT_EQ(DO[c.base + 1], c.steady);
        EXPECT_EQ(DO[c.base + 63], c.steady);
        EXPECT_EQ(DO[c.base + 64], 0);
        EXPECT_EQ(Lit().size(), 32u);
    }
    Clear();
    // A flash byte set beforehand shows that On_All writes only the steady bytes, up to 2559.
    DO[2] = 255;
    Apply_Lamp_Option(Lamp_Option::On_All, 0);
    EXPECT_EQ(DO[1], 255);
    EXPECT_EQ(DO[2559], 255);
    EXPECT_EQ(DO[2561], 0);
    EXPECT_EQ(DO[2], 255); // flash bytes unchanged
    DO[3000] = 9;
    Apply_Lamp_Option(Lamp_Option::Off, 0);
    EXPECT_EQ(Lit(), std::vector<int>{3000});
}

TEST_F(Hardware_Tests, TestDigitsLightOneElementBesideTheControlAir)
{
    // The digits run from units (d0) to thousands (d3), while the text shows thousands first: 4,
    // 0, 3, 1 gives 1304. Zero lights no element, nor does a thousands digit of 4. DO[1137] is lit
    // in every case, DO[1155] only with air.
    struct Case {
        int d0, d1, d2, d3;
        bool air;
        const char *text;
        std::vector<int> lit;
    } cases[] = {
        {0, 0, 0, 0, false, "0 0 0 0", {1137}},
        {0, 0, 0, 0, true, "0 0 0 0", {1137, 1155}},
        {1, 0, 0, 0, false, "0 0 0 1", {1, 1137}},
        {4, 0, 3, 1, false, "1 3 0 4", {1137, 1304}},
        {9, 9, 9, 3, true, "3 9 9 9", {1137, 1155, 3999}},
        {0, 0, 0, 4, false, "4 0 0 0", {1137}},
    };
    for (const Case &c : cases) {
        // A stray lit byte before each case proves that the call clears earlier output.
        DO[2000] = 255;
        EXPECT_EQ(Apply_Test_Digits(c.d0, c.d1, c.d2, c.d3, c.air), c.text);
        EXPECT_EQ(Lit(), c.lit) << c.text;
    }
}

TEST_F(Hardware_Tests, SliderToMeterAndTheReset)
{
    // The slider's 0..100 becomes 0..255, and exact halves go to the even number: 50 gives 127.5
    // and so 128, but 70 gives 178.5 and so 178.
    struct Case {
        int v, ao;
    } cases[] = {{0, 0}, {1, 3}, {10, 26}, {50, 128}, {70, 178}, {100, 255}};
    for (const Case &c : cases)
        EXPECT_EQ(Slider_To_AO(c.v), c.ao) << c.v;

    struct Ranges {
        Card_Item item;
        bool block;
        int lo, hi, glo, ghi;
    } ranges[] = {{Card_Item::MECD, true, 60, 78, 0, 199},
                  {Card_Item::Electrical, true, 25, 37, 200, 280},
                  {Card_Item::Both, false, 0, 0, 0, 280}};
    for (const Ranges &r : ranges) {
        const Card_Ranges got = Configure_For_Card(r.item);
        EXPECT_EQ(got.blockRangeSet, r.block);
        if (r.block) {
            EXPECT_EQ(got.blockMin, r.lo);
            EXPECT_EQ(got.blockMax, r.hi);
        }
        EXPECT_EQ(got.gaugeMin, r.glo);
        EXPECT_EQ(got.gaugeMax, r.ghi);
    }
    // The first line sets the last index that is cleared in each image, the second the index just
    // past it. The sum of 4 shows that all four outer bytes survive.
    DO[2560] = DI[2400] = AO[280] = AI[64] = 1;
    DO[2561] = DI[2401] = AO[281] = AI[65] = 1;
    Clear_Test_Images();
    EXPECT_EQ(DO[2560] + DI[2400] + AO[280] + AI[64], 0);
    EXPECT_EQ(DO[2561] + DI[2401] + AO[281] + AI[65], 4);
}

} // namespace
