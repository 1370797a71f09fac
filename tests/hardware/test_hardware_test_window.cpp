// "Hardware Testing" on the simulated cards, driven with clicks and keys:
// what reaches the cards and what the pages show.
#include "Console_Image_Reset.h"
#include "ConsoleImages.h"
#include "DataBase.h"
#include "FrmHardwareTest.h"
#include "Hardware_Windows.h"
#include "IO.h"
#include "IoDriver.h"
#include "Panel_Fixture.h"
#include "PointTexts.h"
#include "SimulatedIoDriver.h"
#include "UpDown.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>

namespace {

// Opens FrmHardwareTest over a simulated driver and works it as a user would. Clicks and keys
// change the global images DO and AO, and a tick, given by Refresh, carries them to the cards,
// where Out reads them back. Inputs go the other way: a block set on the cards shows on the page
// after the next tick. The images, the driver and the previous input states are global, so each
// test starts from zeroed ones and a driver of its own.
class Hardware_Test_Window : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Hardware_Windows();
        auto driver = std::make_unique<SimulatedIoDriver>();
        // The pointer is taken before ownership moves to Set_IO_Driver; it is good only while that
        // driver stays set, that is until TearDown.
        cards = driver.get();
        Set_IO_Driver(std::move(driver));
        // These two globals are not among the images Clear_Console_Images zeroes. Values left by
        // an earlier test would change what counts as a switch change or a pot drift.
        std::memset(Prev_DI_State, 0, sizeof Prev_DI_State);
        std::memset(AI_Reference, 0, sizeof AI_Reference);
        Clear_Console_Images();
        w = Open<FrmHardwareTest>("FrmHardwareTest");
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->Timer1->setEnabled(true);
        // The test gives the ticks.
        w->Timer1->setInterval(1000000);
    }
    void TearDown() override
    {
        // The base teardown runs while the driver is still set; after the next line cards must not
        // be used.
        Panel_Fixture::TearDown();
        Set_IO_Driver(nullptr);
        Clear_Console_Images();
    }
    // Index -1 is for a control that stands alone; 0 and up pick one of several with the same
    // name.
    template <class T>
    T *C(const char *name, int index = -1)
    {
        T *c = Control<T>(w, QString::fromLatin1(name), index);
        EXPECT_NE(c, nullptr) << name << index;
        return c;
    }
    void Tab(int index) { C<QTabBar>("TabStrip1")->setCurrentIndex(index); }
    void Menu(const char *item) { w->findChild<QAction *>(QString::fromLatin1(item))->trigger(); }
    // A click on the control's left end, where an option's or check box's
    // indicator is (its middle may lie past a short caption).
    void Click(const char *name, int index = -1)
    {
        QWidget *c = C<QWidget>(name, index);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    // What the card holds now, not the image: a change in DO or AO shows here only after something
    // has written it. Lamp blocks have four bytes, meter blocks eight.
    std::vector<uint8_t> Out(int card, int block) { return cards->Output_Block(int16_t(card), int16_t(block)); }
    static std::vector<uint8_t> Ones() { return {255, 255, 255, 255}; }
    static std::vector<uint8_t> Zeros() { return {0, 0, 0, 0}; }

    SimulatedIoDriver *cards = nullptr;
    FrmHardwareTest *w = nullptr;
};

} // namespace

TEST_F(Hardware_Test_Window, OpensOnTheSwitchPageWithCard1)
{
    EXPECT_EQ(w->windowTitle(), "Hardware Testing");
    EXPECT_TRUE(C<QGroupBox>("TabPage", 0)->isVisible());
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(C<QGroupBox>("TabPage", i)->isVisible()) << i;
    EXPECT_TRUE(w->findChild<QAction *>("mnuCard1")->isChecked());
    EXPECT_EQ(C<UpDown>("UpDownblock")->Min(), 60);
    EXPECT_EQ(C<UpDown>("UpDown1")->Max(), 199);
    EXPECT_EQ(C<QLineEdit>("TBBlockNumDO")->text(), "060");
    EXPECT_EQ(C<QLineEdit>("Text1")->text(), "0 0 0 1");
    EXPECT_FALSE(C<QComboBox>("Combo1")->isEnabled());
    EXPECT_EQ(C<QComboBox>("Combo1")->count(), 4);
    EXPECT_EQ(w->Timer1->Interval(), 1000000);
}

TEST_F(Hardware_Test_Window, SwitchClosingShowsBlockChannelAndText)
{
    struct Case {
        int card, block, byte, bit, channel;
        const char *blockText, *channelText;
    } cases[] = {{1, 80, 0, 5, 5, "080", "005"}, {2, 46, 3, 4, 700, "046", "700"}};
    for (const Case &c : cases) {
        std::vector<uint8_t> bytes(4, 0);
        // Channels count 32 to a block, eight to a byte. Byte 3, bit 4 is place 28, and block 46
        // of card 2 starts at channel 672, which gives 700; block 80 of card 1 starts at 0.
        bytes[size_t(c.byte)] = uint8_t(1 << c.bit);
        cards->Set_Input_Block(int16_t(c.card), int16_t(c.block), bytes);
        Refresh(w);
        QString text;
        // The expected text comes from the same lookup, so the test does not depend on the wording
        // of the point table.
        Get_IO_Text("DI", int16_t(c.channel), text);
        EXPECT_EQ(C<QLineEdit>("TBBlockNumDI")->text(), c.blockText);
        EXPECT_EQ(C<QLineEdit>("TBChannelNumDI")->text(), c.channelText);
        EXPECT_EQ(C<QLineEdit>("TBSwitchDes")->text(), "TRUE  " + text);
        cards->Set_Input_Block(int16_t(c.card), int16_t(c.block), {0, 0, 0, 0});
        Refresh(w);
        EXPECT_EQ(C<QLineEdit>("TBSwitchDes")->text(), "FALSE  " + text);
    }
}

TEST_F(Hardware_Test_Window, PotDriftListedAtTheSixthCountAndPercent)
{
    Tab(2);
    auto *list = C<QListWidget>("List1");
    Refresh(w); // the first scan fills the list
    ASSERT_EQ(list->count(), 26);
    for (int v = 1; v <= 6; ++v) {
        // Each pot takes two bytes of the block, so AI 3 is at byte 6. Its reference is 0: values
        // 1 to 5 leave the row as it was, and 6 adds the third column.
        cards->Set_Input_Block(1, 50, {0, 0, 0, 0, 0, 0, uint8_t(v), 0}); // AI 3
        Refresh(w);
        // The first 40 characters are the caption; after them come channel, reference and, once
        // drifted, the new value.
        EXPECT_EQ(list->item(3)->text().mid(40), v < 6 ? "    003      000" : "    003      000      006")
            << v;
    }
    Click("Check1");
    EXPECT_TRUE(C<QCheckBox>("Check1")->isChecked());
    cards->Set_Input_Block(1, 50, {0, 0, 0, 0, 128, 0, 6, 0}); // AI 2 128, AI 3 6
    Refresh(w);
    EXPECT_EQ(C<QLabel>("Label10")->text(), "Value %");
    // In percent 128 of 255 shows as 050. The value just listed becomes the next reference, so the
    // step to 255 below reads 050 and then 100.
    EXPECT_EQ(list->item(2)->text().mid(40), "    002      000      050");
    cards->Set_Input_Block(1, 50, {0, 0, 0, 0, 255, 0, 6, 0});
    Refresh(w);
    EXPECT_EQ(list->item(2)->text().mid(40), "    002      050      100");
}

TEST_F(Hardware_Test_Window, DigitsLightOnlyTheControlAirAndTheChannel)
{
    Tab(1);
    Click("DOOptAllOne", 1);
    // Collects the numbers of the lit DO elements, so that one comparison also catches a lamp lit
    // by mistake.
    auto lit = [] {
        std::vector<int> on;
        for (int e = 0; e <= 4000; ++e)
            if (DO[e])
                on.push_back(e);
        return on;
    };
    C<UpDown>("UpDown2", 0)->Step_Down(); // 0 0 0 0
    EXPECT_EQ(C<QLineEdit>("Text1")->text(), "0 0 0 0");
    // With the digits at 0 no element of their own is lit, not even DO 0; only 1137 is.
    EXPECT_EQ(lit(), std::vector<int>{1137});
    Click("Check2");
    C<UpDown>("UpDown2", 2)->Step_Up();
    // UpDown2 index 0 is the ones digit, 1 the tens and 2 the hundreds, so 0 1 0 1 lights DO 101.
    C<UpDown>("UpDown2", 0)->Step_Up();
    EXPECT_EQ(C<QLineEdit>("Text1")->text(), "0 1 0 1");
    EXPECT_EQ(lit(), (std::vector<int>{101, 1137, 1155}));
    Refresh(w);
    // DO 1137 is the steady byte of lamp 24 of block 77; 101 of lamp 18 of block 61
    EXPECT_EQ(Out(1, 77), (std::vector<uint8_t>{0, 0, 0, 1}));
    EXPECT_EQ(Out(1, 61), (std::vector<uint8_t>{0, 0, 4, 0}));
}

TEST_F(Hardware_Test_Window, LeavingTheLitLampPageWritesDarkBlocksBeforeTheNewPageShows)
{
    Tab(1);
    Click("Option1", 3); // On - All modules
    Refresh(w);
    ASSERT_EQ(Out(1, 60), Ones());
    ASSERT_EQ(Out(2, 37), Ones());
    std::vector<uint8_t> atShow;
    // Takes the card's state at the moment the new page gets its Show event. Returning false lets
    // the event go on to the page.
    struct Show_Watch : QObject {
        std::function<void()> f;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                f();
            return false;
        }
    } watch;
    watch.f = [&] { atShow = Out(1, 60); };
    C<QGroupBox>("TabPage", 3)->installEventFilter(&watch);
    Tab(3);
    // No Refresh stands between the tab change and this check: the change itself must write the
    // dark blocks. If the page never got a Show event, atShow would stay empty and fail here too.
    EXPECT_EQ(atShow, Zeros());
    EXPECT_EQ(Out(2, 37), Zeros());
    EXPECT_TRUE(C<QGroupBox>("TabPage", 3)->isVisible());
    EXPECT_FALSE(C<QGroupBox>("TabPage", 1)->isVisible());
}

TEST_F(Hardware_Test_Window, SingleModuleOnTheChosenBlockAndBothCards)
{
    Tab(1);
    C<UpDown>("UpDownblock")->Step_Up();
    EXPECT_EQ(C<QLineEdit>("TBBlockNumDO")->text(), "061");
    Click("Option1", 0);
    Refresh(w);
    EXPECT_EQ(Out(1, 61), Ones());
    EXPECT_EQ(Out(1, 60), Zeros());
    // the next block darkens the one before
    C<UpDown>("UpDownblock")->Step_Up();
    // Stepping to another block falls back to the off option, so the new block is not lit until it
    // is asked for.
    EXPECT_TRUE(C<QRadioButton>("Option1", 1)->isChecked());
    Refresh(w);
    EXPECT_EQ(Out(1, 61), Zeros());

    Menu("mnuBoth");
    // With both cards chosen the two single-module options make no sense of one block number and
    // are shut; all on (3) and all off (1) stay.
    for (int i : {0, 2})
        EXPECT_FALSE(C<QRadioButton>("Option1", i)->isEnabled()) << i;
    EXPECT_FALSE(C<QLineEdit>("TBBlockNumDO")->isEnabled());
    EXPECT_FALSE(C<UpDown>("UpDownblock")->isEnabled());
    EXPECT_TRUE(C<QRadioButton>("Option1", 3)->isEnabled());
    Click("Option1", 3);
    Refresh(w);
    // Block 78 is the last lamp block of card 1 and 25 the first of card 2, so one click has
    // reached both cards.
    EXPECT_EQ(Out(1, 78), Ones());
    EXPECT_EQ(Out(2, 25), Ones());
    Click("Option1", 1);
    Refresh(w);
    EXPECT_EQ(Out(1, 78), Zeros());
    EXPECT_EQ(Out(2, 25), Zeros());
}

TEST_F(Hardware_Test_Window, CardChoicesSetTheRanges)
{
    struct Case {
        std::vector<const char *> items;
        int blockMin, blockMax, gaugeMin, gaugeMax;
    } cases[] = {
        {{"mnuCard2"}, 25, 37, 200, 280},
        {{"mnuCard2", "mnuCard1"}, 60, 78, 0, 199},
        {{"mnuCard2", "mnuBoth"}, 25, 37, 0, 280},
    };
    for (const Case &c : cases) {
        for (const char *item : c.items)
            Menu(item);
        EXPECT_EQ(C<UpDown>("UpDownblock")->Min(), c.blockMin);
        EXPECT_EQ(C<UpDown>("UpDownblock")->Max(), c.blockMax);
        EXPECT_EQ(C<UpDown>("UpDown1")->Min(), c.gaugeMin);
        EXPECT_EQ(C<UpDown>("UpDown1")->Max(), c.gaugeMax);
        EXPECT_TRUE(w->findChild<QAction *>(c.items.back())->isChecked());
        // Back to the opening state, so that no case builds on the one before.
        Menu("mnuCard1");
    }
}

TEST_F(Hardware_Test_Window, MeterOptionsSlidersAndGaugeNumber)
{
    Tab(3);
    Click("optAOOption", 0);
    EXPECT_EQ(AO[0], 255);
    EXPECT_EQ(AO[280], 255);
    Click("optAOOption", 1);
    EXPECT_EQ(AO[100], 128);
    Click("optAOOption", 3);
    EXPECT_TRUE(C<QSlider>("SliderAll")->isEnabled());
    C<QSlider>("SliderAll")->setValue(50);
    // The slider is in percent: 50 of 255 is 127.5, stored as 128. Every meter element follows,
    // also those above 280, the highest gauge number.
    EXPECT_EQ(AO[0], 128);
    EXPECT_EQ(AO[500], 128);
    Click("optAOOption", 4);
    EXPECT_EQ(AO[0], 0);
    auto *gauge = C<QLineEdit>("TBGaugeNum");
    EXPECT_TRUE(gauge->isEnabled());
    C<UpDown>("UpDown1")->Step_Up();
    EXPECT_EQ(gauge->text(), "1");
    C<QSlider>("SliderOne")->setValue(100);
    EXPECT_EQ(AO[1], 255);
    // a typed number outside the range puts the up-down's value back
    gauge->setText("250");
    // setText alone does not raise editingFinished, so the test raises it as leaving the field
    // would. Card 1 ends at 199, so 250 is refused.
    emit gauge->editingFinished();
    EXPECT_EQ(gauge->text(), "1");
    gauge->setText("7");
    emit gauge->editingFinished();
    EXPECT_EQ(C<UpDown>("UpDown1")->Value(), 7);
    // The slider still stands at 100, so the newly chosen gauge takes 255 at once and the one left
    // goes to 0.
    EXPECT_EQ(AO[7], 255);
    EXPECT_EQ(AO[1], 0);
    Refresh(w);
    // The value is sent twice, in the last two of the block's eight bytes.
    EXPECT_EQ(Out(1, 2), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 255, 255})); // AO 7
}

TEST_F(Hardware_Test_Window, PointListFromTheShippedDatabaseLightsItsElement)
{
    Tab(1);
    auto *kind = C<QComboBox>("Combo1");
    auto *points = C<QComboBox>("Combo2");
    EXPECT_FALSE(kind->isVisible());
    Click("DOOptAllOne", 1);
    ASSERT_TRUE(kind->isEnabled() && kind->isVisible());
    // typed: "D" completes to "Description", whose choice fills the list
    kind->lineEdit()->setFocus();
    QTest::keyClick(kind->lineEdit(), Qt::Key_D);
    EXPECT_EQ(kind->currentText(), "Description");
    EXPECT_EQ(kind->lineEdit()->selectedText(), "escription");
    ASSERT_GT(points->count(), 100);
    // Filling the list chooses nothing, so no lamp lights until the user picks a point.
    EXPECT_EQ(points->currentIndex(), -1);
    // Each item carries its DO element number as data, so points are found by number whatever
    // caption the list shows.
    const int air = points->findData(1137);
    ASSERT_GE(air, 0);
    EXPECT_EQ(points->itemText(air), "ER Control Air Supply Lamp");
    points->setCurrentIndex(air);
    EXPECT_EQ(DO[1137], 255);
    points->setCurrentIndex(points->findData(7));
    // A new choice puts the previous element out, here even 1137, which the digits leave lit.
    EXPECT_EQ(DO[1137], 0);
    EXPECT_EQ(DO[7], 255);
    Refresh(w);
    EXPECT_EQ(Out(1, 60), (std::vector<uint8_t>{8, 0, 0, 0})); // lamp 3's steady byte
    // "Drawing Reference" relabels; "User Digital Output IO Ref" lists 0..2560
    kind->setCurrentIndex(2);
    EXPECT_EQ(C<QLabel>("Label4")->text(), "Drawing Reference");
    // The same element under its other caption: the data stay, only the texts change with the
    // kind.
    EXPECT_EQ(points->itemText(points->findData(1137)), "MECD-L-0568");
    kind->setCurrentIndex(3);
    EXPECT_EQ(points->count(), 2561);
    EXPECT_EQ(points->itemData(2560), QVariant(2560));
    // "All Channels" takes the lists away again
    Click("DOOptAllOne", 0);
    EXPECT_FALSE(kind->isVisible());
    EXPECT_FALSE(points->isEnabled());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// A card that has failed fails every call after (as one gone from the
// network, or never opened): one box, Timer1 off, and nothing more is sent.
TEST_F(Hardware_Test_Window, DriverFailureShowsOneBoxAndStopsTimer1)
{
    // Sends the event straight to the window, so that the test does not depend on which window the
    // desktop makes active.
    const auto activate = [this] {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activation);
    };
    const struct {
        const char *how;
        std::function<void()> run;
        int16_t status;
    } cases[] = {
        {"a tick", [this] { Refresh(w); }, 95},
        {"an activation", activate, 45},
    };
    for (const auto &c : cases) {
        boxes.boxes.clear();
        // The case before leaves Timer1 off and its box recorded, so both are put back first.
        w->Timer1->setEnabled(true);
        cards->Clear_Log();
        // Failing a long run of calls, not just the first, makes any call tried after the failure
        // show up as a second box.
        for (int k = 1; k <= 400; ++k)
            cards->Fail_Call(k, c.status);
        c.run();
        ASSERT_EQ(boxes.boxes.size(), 1) << c.how;
        EXPECT_EQ(boxes.boxes[0].text, IO_Error_Text(c.status)) << c.how;
        EXPECT_FALSE(w->Timer1->Enabled()) << c.how;
        // The count after the failure; it must not grow by a single call in the steps below.
        const size_t calls = cards->Log().size();
        // coming back from the box, and any later activation, send nothing;
        // the tick on leaving the lamp page needs Timer1: none now
        activate();
        activate();
        Tab(1);
        Tab(2);
        EXPECT_EQ(boxes.boxes.size(), 1) << c.how;
        EXPECT_EQ(cards->Log().size(), calls) << c.how;
    }
}

// "All GaugesFull Scale" and "All Gauges Half Scale" put 255 and 128 in every
// meter byte of both cards whatever a slider did before: the window's own
// setting of the sliders to 0 moves no meter, only a user's move does.
TEST_F(Hardware_Test_Window, FullAndHalfScaleAfterASliderMove)
{
    Tab(3);
    const struct {
        int sliderOption; // "All Gauges" or "Single Gauge"
        const char *slider;
        int scaleOption;
        uint8_t value;
    } cases[] = {
        {3, "SliderAll", 0, 255},
        {3, "SliderAll", 1, 128},
        {4, "SliderOne", 0, 255},
        {4, "SliderOne", 1, 128},
    };
    for (const auto &c : cases) {
        Click("optAOOption", c.sliderOption);
        auto *slider = C<QSlider>(c.slider);
        ASSERT_TRUE(slider->isEnabled()) << c.slider;
        // 10 % of 255 is 25.5, stored as 26. The slider must be off 0 first, or setting it back to
        // 0 would raise no change and prove nothing.
        QTest::keyClick(slider, Qt::Key_PageUp); // a user's move: 10 %
        EXPECT_EQ(AO[0], 26) << c.slider;
        Click("optAOOption", c.scaleOption);
        // The slider goes back to 0 but the meters must not follow it; the blocks below would show
        // 0 instead of the scale value.
        EXPECT_EQ(slider->value(), 0) << c.slider;
        Refresh(w);
        const std::vector<uint8_t> meters(8, c.value);
        for (int block = 1; block <= 42; ++block)
            ASSERT_EQ(Out(1, block), meters) << c.slider << " card 1 block " << block;
        for (int block = 1; block <= 18; ++block)
            ASSERT_EQ(Out(2, block), meters) << c.slider << " card 2 block " << block;
    }
    // the sliders still act when moved
    Click("optAOOption", 3);
    QTest::keyClick(C<QSlider>("SliderAll"), Qt::Key_End);
    EXPECT_EQ(AO[500], 255);
}

TEST_F(Hardware_Test_Window, MissingDatabaseShowsTheBoxAndTheWindowGoesOn)
{
    // The window is already open, so the file is missed only when a kind of list is chosen.
    QFile::remove(IO_Database_File());
    Tab(1);
    Click("DOOptAllOne", 1);
    C<QComboBox>("Combo1")->setCurrentIndex(0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].title, "I/O Point Database");
    EXPECT_EQ(C<QComboBox>("Combo2")->count(), 0);
    Click("Option1", 1);
    C<UpDown>("UpDown2", 1)->Step_Up();
    // The digits start at 0 0 0 1 and the tens step makes 0 0 1 1, so single lamps can be lit
    // without the database.
    EXPECT_EQ(DO[11], 255);
    Refresh(w);
    // Unlike a card failure, a missing database does not stop the ticks.
    EXPECT_TRUE(w->Timer1->Enabled());
}
