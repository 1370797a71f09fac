// The local boiler panel: its START and STOP lamps by digits 392 and 309, the
// mode lamps by 391, the sequence and alarm lamps, the four push buttons, and
// that it stays where and as large as it was made.
#include "Panel_Fixture.h"

#include "Menus_form.h"
#include "boilers/boil.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int32_t Green = RGB(0, 255, 0);
constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t White = RGB(255, 255, 255);

class LocalBoiler : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        panel = Open<boil>("boil");
        ASSERT_NE(panel, nullptr);
    }
    // A missing shape gives -1, which no RGB colour equals, so a renamed control fails the
    // comparison instead of crashing the test.
    int32_t Fill(const char *shape) const
    {
        auto *s = Control<Shape>(panel, shape);
        return s ? s->FillColor() : -1;
    }
    // Digits are numbered from 1 but State_String counts from 0, so digit 392 is
    // State_String[391]. The lamps are compared after the Refresh that follows.
    static void Digit(int n, char c) { State_String[n - 1] = c; }

    boil *panel = nullptr;
};

} // namespace

TEST_F(LocalBoiler, StartAndStopLampsByTheStartedAndStartingDigits)
{
    // Digit 392 at '1' makes START steady green whatever 309 holds. Otherwise 309 at '1' makes
    // START flash, and with neither at '1' STOP is green. Other characters count like '0', as the
    // rows '2','1' and '3','2' show. The 0 under start in the flashing rows is a filler that is
    // not compared.
    const struct {
        char d392, d309;
        bool flashes;
        int32_t start, stop;
    } cases[] = {
        {'1', '1', false, Green, White}, {'1', '0', false, Green, White},
        {'0', '1', true, 0, White},      {'2', '1', true, 0, White},
        {'0', '0', false, White, Green}, {'3', '2', false, White, Green},
    };
    for (const auto &c : cases) {
        Digit(392, c.d392);
        Digit(309, c.d309);
        for (int tick = 0; tick < 2; ++tick) {
            Refresh(panel);
            // The expected colour is chosen from Boil_Blink after the refresh, so the check holds
            // in whichever phase the flashing stands.
            const int32_t start = c.flashes ? (Boil_Blink ? Green : White) : c.start;
            EXPECT_EQ(Fill("Shape14"), start) << c.d392 << c.d309 << " tick " << tick;
            EXPECT_EQ(Fill("Shape12"), c.stop) << c.d392 << c.d309;
        }
    }
}

TEST_F(LocalBoiler, SequenceAlarmAndModeLampsFollowTheirDigits)
{
    Refresh(panel);
    EXPECT_EQ(Fill("Shape15"), Green) << "391 \"0\": AUTO";
    EXPECT_EQ(Fill("Shape16"), White);
    for (const char *s : {"Shape3", "Shape4", "Shape7", "Shape8", "Shape9", "Shape1", "Shape2",
                          "Shape5", "Shape6", "Shape10"})
        EXPECT_EQ(Fill(s), White) << s;
    // These lamps leave their resting colour on '2', whereas '2' in digit 392 counts as not
    // started, so the two kinds of digit cannot share one test for "on".
    for (int n : {366, 367, 368, 369, 370, 386, 387, 388, 389, 390, 391})
        Digit(n, '2');
    Refresh(panel);
    EXPECT_EQ(Fill("Shape15"), White);
    EXPECT_EQ(Fill("Shape16"), Green);
    for (const char *s : {"Shape3", "Shape4", "Shape7", "Shape8", "Shape9"})
        EXPECT_EQ(Fill(s), Green) << s;
    for (const char *s : {"Shape1", "Shape2", "Shape5", "Shape6", "Shape10"})
        EXPECT_EQ(Fill(s), Red) << s;
    auto *notice = Control<QPlainTextEdit>(panel, "Text4");
    EXPECT_EQ(notice->toPlainText(), QStringLiteral("WARNING\nAUTO OPERATION -\nHEAVY OIL ONLY"));
}

TEST_F(LocalBoiler, ButtonsSendTheirInputsOnTheControlPcOnly)
{
    // The captions do not follow the control names: ONpump(1) reads MANUAL and OFFpump(1) reads
    // AUTO.
    const struct {
        const char *name;
        int index, sent;
        const char *caption;
    } cases[] = {
        {"ONpump", 0, 1838, "START"}, {"ONpump", 1, 1839, "MANUAL"},
        {"OFFpump", 0, 1844, "STOP"}, {"OFFpump", 1, 1845, "AUTO"},
    };
    for (const auto &c : cases) {
        // Emptied for each button, because the comparison below is with a list of exactly one
        // input and would fail on an earlier press.
        sender.sent.clear();
        auto *b = Control<QPushButton>(panel, c.name, c.index);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(c.caption));
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(c.sent)}) << c.name << c.index;
    }
    sender.sent.clear();
    // With the control at another station the press sends nothing and raises one message box. The
    // refocus request is set all the same, and the next refresh clears it.
    Control_PC_Number = 4;
    QTest::mouseClick(Control<QPushButton>(panel, "ONpump", 0), Qt::LeftButton);
    EXPECT_TRUE(Pressed().isEmpty());
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(panel->Refocus_Pending);
    Refresh(panel);
    EXPECT_FALSE(panel->Refocus_Pending);
}

TEST_F(LocalBoiler, KeepsItsDesignSizeAndNoMenuEntryOpensIt)
{
    // The form size is given in twips but a window has whole pixels, so a difference of up to one
    // pixel is accepted.
    EXPECT_NEAR(Inner_Width_Twips(panel), boil::Form_Width, Twips_Per_Pixel_X());
    EXPECT_NEAR(Inner_Height_Twips(panel), boil::Form_Height, Twips_Per_Pixel_Y());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("OFB CONTROLS"));
    for (int i = 0; i < Menu_Entry_Count; ++i) {
        const Menu_Entry &e = Menu_Entries[i];
        EXPECT_FALSE(e.target && QLatin1String(e.target) == QLatin1String("boil"));
    }
}
