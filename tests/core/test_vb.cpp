/*
 * Checks the VB-style helpers by feeding them fixed inputs and comparing the exact result. Numbers
 * go from text to value, through rounding and range limits, and back to text through digit and
 * date masks. The rest covers flag values, twips and colour packing, and reading text by lines or
 * by fields. The tests share no state, so they can run in any order; the two that read fields in
 * sequence each make their own reader.
 */
#include "VB.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

// Blanks, tabs and line feeds are skipped even between digits, so "1 2 3" is 123, and reading
// stops at the first character that cannot continue the number. An exponent letter without digits
// is dropped: "2e+" is 2. &HFFFF is a signed 16-bit -1, while &H10000 needs more bits and stays
// 65536.
TEST(VbVal, ReadsTheLeadingNumber)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"", 0},          {"abc", 0},        {"15", 15},         {" 07", 7},
        {"5", 5},         {"C5", 0},         {"1 2 3", 123},     {"-1.5e2x", -150},
        {"  +3.25 kg", 3.25}, {"1,000", 1},  {"1.2.3", 1.2},     {"2E", 2},
        {"2e+", 2},       {"1D3", 1000},     {".5", 0.5},        {"-", 0},
        {"&HFF", 255},    {"&HFFFF", -1},    {"&H10000", 65536}, {"&O17", 15},
        {"&Hzz", 0},      {"\t4\n2", 42},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Only an exact half is a tie: 2.5 goes down to 2, but 2.5001 goes up to 3.
TEST(VbRounding, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2},
                 {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}};
    for (const auto &c : cases) {
        EXPECT_EQ(CInt(c.in), c.out) << c.in;
        EXPECT_EQ(CLng(c.in), c.out) << c.in;
        EXPECT_EQ(Round(c.in), c.out) << c.in;
    }
    // These three values are exact in binary, so they are true ties at the last kept digit and not
    // products of representation error.
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(Round(-1.25, 1), -1.2);
}

// The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to the
// even 32768 and is held. Not-a-number has no nearer limit and gives 0. The flag is written on
// success too, so one variable serves all the calls.
TEST(VbRounding, OutOfRangeIsHeldAtTheLimitAndReported)
{
    bool ok = true;
    EXPECT_EQ(CInt(32767.4, &ok), 32767);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CInt(32767.5, &ok), 32767); // 32768 does not fit
    EXPECT_FALSE(ok);
    EXPECT_EQ(CInt(-40000, &ok), -32768);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CInt(std::nan(""), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CLng(3e9, &ok), 2147483647);
    EXPECT_FALSE(ok);
    // The lowest 32-bit value is written as a subtraction because 2147483648 itself does not fit
    // an int.
    EXPECT_EQ(CLng(-2147483648.0, &ok), -2147483647 - 1);
    EXPECT_TRUE(ok);
}

// The decimal products 25.5, 127.5 and 229.5 would go to the even 26, 128 and 230, but 25, 127 and
// 229 are expected. A decimal multiply followed by halves-to-even therefore fails here.
TEST(VbRounding, TimesTwoPointFiveFiveReproducesTheColourScale)
{
    // The valve colour scale: 1 -> 3, 10 -> 25 (not 26), 50 -> 127, 99 -> 252.
    const struct {
        double in;
        int out;
    } cases[] = {{0, 0}, {1, 3}, {10, 25}, {30, 76}, {50, 127}, {70, 178},
                 {90, 229}, {99, 252}, {100, 255}, {0.2, 1}, {-10, -25}};
    for (const auto &c : cases)
        EXPECT_EQ(Times_2_55(c.in), c.out) << c.in;
    // Position 50 and 99 as the valve symbols paint them: RGB(255 - c, c, 0).
    EXPECT_EQ(RGB(255 - Times_2_55(50), Times_2_55(50), 0), RGB(128, 127, 0));
    EXPECT_EQ(RGB(255 - Times_2_55(99), Times_2_55(99), 0), RGB(3, 252, 0));
    // A Single position gives the same as its double.
    EXPECT_EQ(Times_2_55(10.0f), 25);
}

// A 0 in the mask forces a digit and a # shows one only if it is there, so 0 under "###" is empty
// text. Halves go away from zero, unlike Round: 2.5 gives 3. Spaces group digits and vanish when
// no digit stands before them. The percent sign is plain text and does not multiply: 45.5 gives
// "46 %".
TEST(VbFormat, DigitMasks)
{
    const struct {
        double value;
        const char *mask;
        const char *text;
    } cases[] = {
        {7, "00000", "00007"},
        {123456, "00000", "123456"},
        {-12, "00000", "-00012"},
        {3.14159, "#####0.000", "3.142"},
        {-3.14159, "#####0.000", "-3.142"},
        {1234567.8915, "#####0.000", "1234567.892"},
        {0, "#####0.000", "0.000"},
        {12.25, "##0.0", "12.3"},   // halves away from zero
        {-12.25, "##0.0", "-12.3"},
        {2.675, "0.00", "2.68"},    // the decimal value, not its binary neighbour
        {0.04, "##0.0", "0.0"},
        {-0.04, "##0.0", "0.0"},    // no minus sign on a zero
        {99.5, "###0", "100"},
        {0.5, "###0", "1"},
        {2.5, "###0", "3"},
        {1500, "###0", "1500"},
        {5, "#00", "05"},
        {5, "000", "005"},
        {0.5, "#.0", ".5"},
        {0, "###", ""},
        {1.5, "0.0#", "1.5"},
        {1.55, "0.0#", "1.55"},
        {45.5, "##0 %", "46 %"},
        {1.2345678, "##0.000 000", "1.234 568"},
        {12345.6789, "### ### ##0.0", "12 345.7"},
        {1234567.25, "### ### ##0.0", "1 234 567.3"},
        {5, "### ### ##0.0", "5.0"},
        {-1234.5, "### ##0.0", "-1 234.5"},
        {3.1234567891, "###0.000 000 000", "3.123 456 789"},
        {99999.95, "####0.0", "100000.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.text))
            << c.value << " " << c.mask;
}

TEST(VbFormat, SinglesAndIntegersKeepTheirOwnDigits)
{
    // A Single shows 7 significant digits: 2.675f is 2.67499995 in binary.
    EXPECT_EQ(Format(2.675f, "0.00"), "2.68");
    EXPECT_EQ(Format(0.1f, "#####0.000"), "0.100");
    EXPECT_EQ(Format(int16_t(42), "00000"), "00042");
    EXPECT_EQ(Format(int32_t(-7), "##0"), "-7");
    // An 8-bit value must print as a number, not as a character.
    EXPECT_EQ(Format(uint8_t(255), "###0"), "255");
}

// The letters mm mean minutes after hours and the month elsewhere. Minute 7 and month 6 differ, so
// a mix-up shows.
TEST(VbFormat, DateMasks)
{
    const QDateTime when(QDate(2025, 6, 3), QTime(14, 7, 5));
    EXPECT_EQ(Format_Date(when, "hhmm"), "1407");
    EXPECT_EQ(Format_Date(when, "ddd_d_mm_yyyy"), "Tue_3_06_2025");
    EXPECT_EQ(Format_Date(when, "h:m:s"), "14:7:5");
    EXPECT_EQ(Format_Date(when, "hh:mm:ss"), "14:07:05");
    EXPECT_EQ(Format_Date(when, "d mmmm yyyy"), "3 June 2025");
    EXPECT_EQ(Format_Date(when, "dddd dd/mm/yy"), "Tuesday 03/06/25");
}

// True has all bits set in either width, so the low byte of the 16-bit -1 is 255. A test for true
// must accept whatever is not zero, as 1 and 255 both occur.
TEST(VbFlags, SixteenBitAndByteConventions)
{
    EXPECT_EQ(VB_Flag(true), -1);
    EXPECT_EQ(VB_Flag(false), 0);
    EXPECT_EQ(Byte_Flag(true), 255);
    EXPECT_EQ(Byte_Flag(false), 0);
    EXPECT_EQ(Low_Byte(VB_True), 255);
    EXPECT_EQ(Low_Byte(VB_False), 0);
    EXPECT_TRUE(Is_Set(1));
    EXPECT_TRUE(Is_Set(255));
    EXPECT_FALSE(Is_Set(0));
}

// An inch has 1440 twips, so at 96 dots per inch a pixel is 15: 7 twips round to 0 pixels and 8 to
// 1.
TEST(VbTwipsAndColours, Conversions)
{
    EXPECT_DOUBLE_EQ(Twips_Per_Pixel(96), 15.0);
    EXPECT_EQ(Twips_To_Pixels(31617, 96), 2108);
    EXPECT_EQ(Twips_To_Pixels(1440, 120), 120);
    EXPECT_EQ(Twips_To_Pixels(7, 96), 0);
    EXPECT_EQ(Twips_To_Pixels(8, 96), 1);
    EXPECT_DOUBLE_EQ(Pixels_To_Twips(1280, 96), 19200);

    // Red sits in the lowest byte and blue in the third: 222, 179, 97 are DE, B3, 61. Parts out of
    // range are held, 300 at 255 and -4 at 0.
    EXPECT_EQ(RGB(97, 179, 222), 0xDEB361);
    EXPECT_EQ(RGB(255, 255, 0), 0xFFFF);
    EXPECT_EQ(RGB(300, -4, 128), 0x8000FF);
    const int32_t c = RGB(207, 232, 245);
    EXPECT_EQ(Red_Of(c), 207);
    EXPECT_EQ(Green_Of(c), 232);
    EXPECT_EQ(Blue_Of(c), 245);
}

// CR LF counts as one break, and a break at the very end adds no empty line.
TEST(VbText, LinesEndAtCrLfLfOrCr)
{
    EXPECT_EQ(Split_Lines("a\r\nb\nc\rd"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(Split_Lines("a\r\n\r\nb\r\n"), QStringList({"a", "", "b"}));
    EXPECT_EQ(Split_Lines(""), QStringList());

    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    // The literal is split after \xb0 because the C would otherwise be read as another hex digit.
    ASSERT_TRUE(Write_Latin1_Lines(path, {QString::fromLatin1("Temp \xb0" "C"), "x"}));
    ASSERT_TRUE(Write_Latin1_Lines(path, {"y"}, true));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Temp \xb0" "C\r\nx\r\ny\r\n"));
    const auto lines = Read_Latin1_Lines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->at(0), QString("Temp ") + QChar(0xB0) + "C");
    // A missing file gives no value, which a caller can tell from an empty list.
    EXPECT_FALSE(Read_Latin1_Lines(dir.filePath("missing.txt")));
}

// Leading blanks are skipped but trailing ones kept. Quotes protect a comma, and what follows the
// closing quote on that line is dropped. A blank line counts as one empty field.
TEST(VbFieldReader, FieldsByPosition)
{
    Field_Reader r("  Drive:U\r\nyes, no\n\"quoted, text\" rest\n\n\t last  ");
    const char *expected[] = {"Drive:U", "yes", "no", "quoted, text", "", "last  "};
    for (const char *e : expected) {
        const auto f = r.Next();
        ASSERT_TRUE(f) << e;
        EXPECT_EQ(*f, QString::fromLatin1(e));
    }
    EXPECT_FALSE(r.Next()); // past the end is a read error for the caller
}

// The "?" stands in for a missing field, so an empty field and the end of the text cannot be
// confused.
TEST(VbFieldReader, CommaBeforeLineEndGivesAnEmptyField)
{
    Field_Reader r("a,\nb\n");
    EXPECT_EQ(r.Next().value_or("?"), "a");
    EXPECT_EQ(r.Next().value_or("?"), "");
    EXPECT_EQ(r.Next().value_or("?"), "b");
    EXPECT_FALSE(r.Next());
}

// The letters may stand anywhere and in either case, which is why "eyes" passes.
TEST(VbFieldReader, YesTest)
{
    for (const char *s : {"yes", "Yes", "YES", "yes please", "eyes"})
        EXPECT_TRUE(Contains_Yes(s)) << s;
    for (const char *s : {"no", "", "y", "ye s"})
        EXPECT_FALSE(Contains_Yes(s)) << s;
}
