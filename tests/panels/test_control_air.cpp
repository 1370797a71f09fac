// The control air panel: its pop-ups, notices and alarm rows on a student
// station with the recording sender, the LNG plant's two control-air valves,
// the refresh from set arrays in every unit system and both editions, and
// the stand-in at sea.
#include "Panel_Fixture.h"

#include "Alarm_Windows.h"
#include "AlarmSetPoint.h"
#include "BackColour.h"
#include "DeviVuzPump.h"
#include "LNGBlocks.h"
#include "PlantTables.h"
#include "PointTexts.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Valve_Control_P_Relief.h"
#include "Value_Box.h"
#include "auxiliary/Control_Air_System.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// These colours hold red in the low byte and green in the next, so 0xFFFF is red plus green, which
// gives yellow, and 0xFF is pure red.
constexpr int32_t Yellow = 0xFFFF;
constexpr int32_t Red = 0xFF;
constexpr int32_t Green = 0xFF00;

// Fixture for the tests below. Open_Panel stores the panel, and Item, Text, Symbol and Click then
// look up controls on it by name, so a test has to open the panel before it uses them.
class ControlAir : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Register_Alarm_Windows();
        // The hooks are copied before one is replaced, so that TearDown can put back the whole set
        // as it was.
        savedHooks = Popup_Hooks();
        Popup_Hooks().Send_LNG_Valve = Send_LNG_Valve;
        // Each valve gets its own open input, 2000 plus its number, so a recorded press tells
        // which valve it came from: valve 37 must send 2037. The largest value, 2600, fits in
        // int16_t.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(2000 + v);
        // A student station: neither instructor rights nor a part-task trainer.
        Instructor_PC = 0;
        Part_Task_Trainer = 0;
    }
    void TearDown() override
    {
        Popup_Hooks() = savedHooks;
        // The travels are globals which the edition test moves, so they go back to zero here and
        // do not carry over into the next test.
        LNG_Valve_Travel[13] = LNG_Valve_Travel[14] = 0;
        Panel_Fixture::TearDown();
    }
    // The pointer is returned as well as stored, so that a test can check it with ASSERT_NE in its
    // own body; gtest's ASSERT macros cannot be used in a function that returns a value.
    QWidget *Open_Panel()
    {
        panel = Open<Control_Air_System>("Control_Air_System");
        return panel;
    }
    // An index of -1 stands for a control that is not part of an array, such as Command1; array
    // members such as TamskPump1 pass their own index.
    QWidget *Item(const char *name, int index = -1) const
    {
        return Control<QWidget>(panel, QString::fromLatin1(name), index);
    }
    QString Text(const char *name) const { return Control_Text(panel, name); }
    TamskValveV1_2 *Symbol(const char *name, int n) const
    {
        return Control<TamskValveV1_2>(panel, QString::fromLatin1(name), n);
    }
    void Click(const char *name, int index = -1) { Click_Control(panel, name, index); }
    QStringList Notice_Texts() const
    {
        auto *n = qobject_cast<Notice_Popup *>(Shown_Popup("Valve_Control_P_Relief"));
        // With no notice on show the list is empty, so a comparison with three expected lines
        // fails as an ordinary mismatch and no null pointer is followed.
        if (!n)
            return {};
        return {n->Label1[0]->text(), n->Label1[1]->text(), n->Label1[2]->text()};
    }

    QWidget *panel = nullptr;
    Popup_Control_Hooks savedHooks;
};

} // namespace

// ---- Clicks -------------------------------------------------------------------

TEST_F(ControlAir, CompressorsAndTheirButtonsOpenThePumpPopUpWithoutStandbyOrCheck)
{
    ASSERT_NE(Open_Panel(), nullptr);
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Control Air System"));
    Refresh(panel); // the compressors show from the first refresh on
    // This station is made not to be the control PC. The pop-ups must open all the same, and the
    // empty box list at the end shows that no click was refused with a message.
    Control_PC_Number = int16_t(This_PC_number + 1);
    const struct {
        const char *control;
        int index;
        int16_t pump;
    } cases[] = {{"Command1", -1, 29}, {"Command2", -1, 33}, {"TamskPump1", 1, 29},
                 {"TamskPump1", 0, 33}};
    for (const auto &c : cases) {
        // Rows with a negative index are the two push buttons, whose captions must be blank; the
        // compressor symbols skip this check.
        if (c.index < 0)
            EXPECT_TRUE(qobject_cast<QAbstractButton *>(Item(c.control))->text().isEmpty());
        // Unloading first means that the pop-up found after the click was opened by that click and
        // is not left from the round before.
        Unload_Panel("Pump_Control");
        Click(c.control, c.index);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr) << c.control << c.index;
        EXPECT_EQ(Popup_Pump, c.pump) << c.control << c.index;
        EXPECT_EQ(Popup_Pump_2, -1);
        EXPECT_EQ(Popup_Pump_SBY, 0);
        EXPECT_FALSE(popup->sbyPUMP[0]->isVisibleTo(popup)) << c.control << c.index;
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Control_PC_Number = This_PC_number;
}

// Symbol numbers are not valve numbers: symbol 2 works valve 28 and symbol 11 works valve 37. The
// table pins this mapping, and LNG_Valve_Selected must stay 0 so that the number is read as a
// model valve.
TEST_F(ControlAir, ValveSymbolsOpenThePopUpOfTheirModelValve)
{
    ASSERT_NE(Open_Panel(), nullptr);
    const struct {
        int symbol, valve;
    } cases[] = {{2, 28},   {11, 37},  {18, 44},  {19, 588}, {21, 6},   {22, 7},  {23, 47},
                 {25, 49},  {26, 576}, {27, 578}, {28, 584}, {31, 587}};
    for (const auto &c : cases) {
        Click("valve", c.symbol);
        EXPECT_NE(Shown_Popup("Valve_Control"), nullptr) << c.symbol;
        EXPECT_EQ(Selected_Valve, c.valve) << c.symbol;
        EXPECT_EQ(LNG_Valve_Selected, 0);
    }
    Click("valve", 11);
    // Clearing the record after the pop-up opens leaves just what the arrow sends. Valve 37 was
    // given input 2037 in SetUp.
    sender.sent.clear();
    QTest::mouseClick(Panel_As<Valve_Control>("Valve_Control")->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Pressed().contains(Pcdi(2037))) << Pressed().join(' ').toStdString();
    // The selected valve's symbol is checked for its yellow background after a refresh, while its
    // pop-up is still the current one.
    Refresh(panel);
    EXPECT_EQ(Symbol("valve", 11)->BackColour(), Yellow);

    // valve(32) and (33) only close the open pop-ups; (20) shows the relief
    // valve's own notice.
    for (int inert : {32, 33}) {
        // Valve 2 is clicked first so that a pop-up is open for the inert symbol to close;
        // otherwise the null checks would pass without proving anything.
        Click("valve", 2);
        Click("valve", inert);
        EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr) << inert;
        EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr) << inert;
    }
    Set_Left(panel, 3000);
    Click("valve", 20);
    EXPECT_EQ(Notice_Texts(), (QStringList{"Pressure Relief Valve",
                                           "Opens Automatically on High Pressure",
                                           "Closes Automatically on Low Pressure"}));
    EXPECT_EQ(Popup_Caller_Left, CLng(Left_Of(panel)));
    Click("valve", 32);
    EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr);

    // Elsewhere than on the control PC a model valve opens nothing.
    Control_PC_Number = int16_t(This_PC_number + 1);
    Click("valve", 2);
    Click("valve", 20);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr);
    // Two refused clicks give two message boxes. The count also shows that none of the earlier
    // clicks in this test raised one.
    EXPECT_EQ(boxes.boxes.size(), 2);
    Control_PC_Number = This_PC_number;
}

TEST_F(ControlAir, ReducingValvesShowTheirNoticeAndLngValvesTheirPopUpWithoutCheck)
{
    ASSERT_NE(Open_Panel(), nullptr);
    Control_PC_Number = int16_t(This_PC_number + 1);
    for (int i : {0, 1}) {
        Click("OLE3", i);
        EXPECT_EQ(Notice_Texts(),
                  (QStringList{"Pressure Reduction Valve", "Valve is self adjusting", ""}))
            << i;
    }
    for (int n : {13, 14}) {
        // The record is emptied in each round because the check below compares the full list, not
        // just whether it contains the press.
        sender.sent.clear();
        Click("BV", n);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        ASSERT_NE(popup, nullptr) << n;
        // In the first round the notice from the OLE3 clicks is still up, so this shows that
        // opening the LNG valve's pop-up takes it away.
        EXPECT_EQ(Shown_Popup("Valve_Control_P_Relief"), nullptr);
        // Selected_Valve holds a bare 13 or 14 here, which could also be a model valve's number;
        // the non-zero flag tells the two kinds apart.
        EXPECT_NE(LNG_Valve_Selected, 0);
        EXPECT_EQ(Selected_Valve, n);
        QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
        // The number goes out as five digits, so valve 13 gives #SET_LNG_VALVE#00013#TRUE#.
        EXPECT_EQ(Pressed(), QStringList{QString("#SET_LNG_VALVE#000%1#TRUE#").arg(n)});
        Refresh(panel);
        EXPECT_EQ(Symbol("BV", n)->BackColour(), Yellow);
        // 27 - n is the other valve of the pair, 14 for 13 and 13 for 14, and it must not be
        // marked as selected too.
        EXPECT_NE(Symbol("BV", 27 - n)->BackColour(), Yellow);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
    Control_PC_Number = This_PC_number;

    const struct {
        const char *box;
        int row;
    } rows[] = {{"PCA_20", 31}, {"PCA_70", 39}, {"PCA_bottle", 32}};
    for (const auto &r : rows) {
        Click(r.box);
        EXPECT_EQ(Editor_Rows(), (std::array<int, 4>{0, 0, r.row, 0})) << r.box;
    }
    // The editor is still loaded from the last box, so it is unloaded first; the discharge box
    // must not bring it back.
    Unload_Panel(QStringLiteral("Alarm_set_point"));
    Click("PCA_pump_out");
    EXPECT_EQ(Shown_Popup("Alarm_set_point"), nullptr);
}

// ---- Refresh ----------------------------------------------------------------

TEST_F(ControlAir, CaptionsAndPressuresInEveryUnitSystem)
{
    ASSERT_NE(Open_Panel(), nullptr);
    // With factor 1 these show unchanged as bar. For psi, 1.4 x 14.502 = 20.3 shows as 20 and 7.5
    // x 14.502 = 108.8 as 109; for MPa, 1.4 x 0.1 shows as 0.14. The decimals therefore change
    // with the unit: none, one or two.
    STEAM_reals[320] = 8;
    STEAM_reals[321] = 7.5f;
    STEAM_reals[322] = 1.4f;
    STEAM_reals[323] = 4.8f;
    const struct {
        bool si;
        float pressFactor;
        const char *label20, *label70, *pump, *bottle, *p20, *p70;
    } cases[] = {
        {false, 14.502f, "20 psi Reg", "70 psi Reg", "116 psi", "109 psi", "20 psi", "70 psi"},
        {true, 1, "1.4 Bar Reg", "4.8 Bar Reg", "8.0 Bar", "7.5 Bar", "1.4 Bar", "4.8 Bar"},
        {true, 0.1f, "0.14 MPa Reg", "0.48 Mpa Reg", "0.80 MPa", "0.75 MPa", "0.14 MPa",
         "0.48 MPa"},
    };
    for (const auto &c : cases) {
        Set_Units(c.si, c.pressFactor);
        Refresh(panel);
        EXPECT_EQ(Text("Label_20"), QString::fromLatin1(c.label20));
        EXPECT_EQ(Text("Label_70"), QString::fromLatin1(c.label70));
        EXPECT_EQ(Text("PCA_pump_out"), QString::fromLatin1(c.pump)) << c.label20;
        EXPECT_EQ(Text("PCA_bottle"), QString::fromLatin1(c.bottle)) << c.label20;
        EXPECT_EQ(Text("PCA_20"), QString::fromLatin1(c.p20)) << c.label20;
        EXPECT_EQ(Text("PCA_70"), QString::fromLatin1(c.p70)) << c.label20;
    }
    // The three lamps, each by its own alarm; the discharge box is no lamp.
    const int32_t discharge = Get_BackColor(Item("PCA_pump_out"));
    const struct {
        int alarm;
        const char *box;
    } lamps[] = {{31, "PCA_20"}, {39, "PCA_70"}, {32, "PCA_bottle"}};
    // One alarm is raised per pass and the other two are cleared, then all three boxes are
    // checked. A box wired to the wrong alarm would turn red in the wrong pass.
    for (const auto &l : lamps) {
        for (const auto &other : lamps)
            alarm_[other.alarm] = other.alarm == l.alarm ? 255 : 0;
        Refresh(panel);
        for (const auto &other : lamps)
            EXPECT_EQ(Get_BackColor(Item(other.box)), other.alarm == l.alarm ? Red : Green)
                << l.alarm << " " << other.box;
    }
    EXPECT_EQ(Get_BackColor(Item("PCA_pump_out")), discharge);
}

TEST_F(ControlAir, CompressorsShowFromTheFirstRefreshAndValvesTheirPositions)
{
    ASSERT_NE(Open_Panel(), nullptr);
    auto *control = Control<DeviVuzPump>(panel, "TamskPump1", 0);
    auto *service = Control<DeviVuzPump>(panel, "TamskPump1", 1);
    EXPECT_FALSE(control->isVisible());
    EXPECT_FALSE(service->isVisible());
    // Pump n has its state character at index 250 + n - 1, so pump 33 is at 282 and pump 29 at
    // 278. '3' must read as running and '1' as not running.
    State_String[250 + 33 - 1] = '3';
    State_String[250 + 29 - 1] = '1';
    Refresh(panel);
    EXPECT_TRUE(control->isVisible());
    EXPECT_TRUE(service->isVisible());
    EXPECT_TRUE(control->PumpOn());
    EXPECT_FALSE(service->PumpOn()) << "on standby, stopped";
    EXPECT_EQ(control->parentWidget(), static_cast<QWidget *>(
                                           static_cast<Control_Air_System *>(panel)->TamskStretch1));

    for (int v : {28, 44, 588, 6, 7, 47, 49, 576, 578, 584, 587})
        Set_Valve(v, 100);
    // Valve 37 is left part open at 40, which must give its symbol the brown closed colour, unlike
    // the fully open valves in the loop below.
    Set_Valve(37, 40);
    Refresh(panel);
    for (int i : {2, 18, 19, 21, 22, 23, 25, 26, 27, 28, 31})
        EXPECT_EQ(Symbol("valve", i)->ColourOpen(), RGB(0, 255, 0)) << i;
    EXPECT_EQ(Symbol("valve", 11)->ColourClosed(), RGB(153, 102, 0));
    EXPECT_EQ(Symbol("valve", 12)->ColourOpen(), RGB(255, 0, 0)) << "38 shut";
}

TEST_F(ControlAir, LngItemsFollowTheEditionAndTheLngValvesAreColouredInBoth)
{
    // The second entry is the control index kept as text, turned into a number in the loop; "-1"
    // marks a control outside an array.
    const char *items[][2] = {{"BV", "13"},          {"BV", "14"},          {"Purple_Line", "0"},
                              {"Purple_Line", "2"},  {"Arrow_Img", "0"},    {"Arrow_Img", "1"},
                              {"Label_Dump", "-1"},  {"Label_Gas", "-1"}};
    for (int16_t lng : {-1, 0}) {
        // The panel is unloaded before the edition changes, so each pass opens it anew under its
        // own setting.
        Unload_Panel(QStringLiteral("Control_Air_System"));
        LNG_Enabled = lng;
        ASSERT_NE(Open_Panel(), nullptr);
        // A travel of 0.05 must still be coloured as shut, and 1.0 as open. Both colours are
        // checked even in the edition where the two symbols are hidden.
        LNG_Valve_Travel[13] = 0.05f;
        LNG_Valve_Travel[14] = 1.0f;
        Refresh(panel);
        for (const auto &it : items)
            EXPECT_EQ(Item(it[0], QByteArray(it[1]).toInt())->isVisibleTo(panel), lng != 0)
                << it[0] << it[1] << " LNG " << lng;
        EXPECT_EQ(Symbol("BV", 13)->ColourClosed(), RGB(255, 0, 0));
        EXPECT_EQ(Symbol("BV", 14)->ColourOpen(), RGB(0, 125, 0));
        EXPECT_EQ(Symbol("BV", 14)->BackColour(), Background_Colour);
        EXPECT_TRUE(Item("Service_line", 0)->isVisibleTo(panel));
        EXPECT_TRUE(Item("Service_lbl")->isVisibleTo(panel));
        EXPECT_TRUE(Item("valve", 26)->isVisibleTo(panel));
        EXPECT_EQ(Control<Shape>(panel, "Shape4")->FillColor(), Background_Colour);
    }
    LNG_Enabled = -1;
}

// ---- The stand-in at sea ---------------------------------------------------------

TEST_F(ControlAir, AtSeaTheControlAirCompressorRunsAndTheLinesHoldPressure)
{
    Start_Plant_At_Sea();
    ASSERT_NE(Open_Panel(), nullptr);
    const struct {
        bool si;
        float pressFactor;
        const char *p20;
    } cases[] = {{true, 1, "1.4 Bar"}, {false, 14.502f, "20 psi"}};
    // The plant state stays the same between passes and just the units change, so the lamps,
    // compressors and valves must look the same in both.
    for (const auto &c : cases) {
        Set_Units(c.si, c.pressFactor);
        Refresh(panel);
        EXPECT_EQ(Text("PCA_20"), QString::fromLatin1(c.p20));
        for (const char *lamp : {"PCA_20", "PCA_70", "PCA_bottle"})
            EXPECT_EQ(Get_BackColor(Item(lamp)), Green) << lamp;
        EXPECT_TRUE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn()) << "33 runs";
        EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 1)->PumpOn()) << "29 stopped";
        EXPECT_EQ(Symbol("valve", 21)->ColourOpen(), RGB(3, 252, 0)) << "valve 6 open";
        EXPECT_EQ(Symbol("valve", 26)->ColourOpen(), RGB(255, 0, 0)) << "service air shut";
        Save_Screenshot(panel, c.si ? QStringLiteral("Control_Air_System_at_sea_SI")
                                    : QStringLiteral("Control_Air_System_at_sea_imperial"));
    }
}

// ---- The shipped valve table -------------------------------------------------------

// Every valve the panel shows reads its own control-air (or service-air) name
// and number in its pop-up, from the table as the program loads it.
TEST_F(ControlAir, EveryValvePopUpReadsItsOwnControlAirName)
{
    Start_Plant_At_Sea();
    // The tables are loaded before the input texts are built and the panel is opened, since the
    // names checked below come from them. A failed load ends the test here.
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up));
    Build_PC_DI_Texts();
    Fill_Push_Button_Tables();
    ASSERT_NE(Open_Panel(), nullptr);
    for (int i = 2; i <= 31; ++i) {
        const int16_t v = Control_Air_System::Model_Valve(i);
        // A result of 0 means that the symbol has no model valve, so there is no name to check.
        if (v == 0)
            continue;
        Click("valve", i);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        ASSERT_NE(popup, nullptr) << i;
        const QString text = popup->DI_Text_label->text();
        // The number is padded to three digits and then repeated plain: valve 6 must end in " V006
        // (6)" and valve 588 in " V588 (588)".
        const QString number = QString(" V%1 (%2)").arg(v, 3, 10, QChar('0')).arg(v);
        EXPECT_TRUE(text.startsWith(QLatin1String("Control Air "))
                    || text.startsWith(QLatin1String("Service Air ")))
            << i << ": " << text.toStdString();
        EXPECT_TRUE(text.endsWith(number)) << i << ": " << text.toStdString();
    }
}
