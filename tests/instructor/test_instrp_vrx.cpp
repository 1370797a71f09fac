// The instructor parameters page driven by clicks: the calorific values of
// the fuels, the instructor-designed fuel's total and its refusal, the fuel
// entries as sent from a station without a model, the arrow rows (whole
// numbers from the field shown, tenths from the model value shown, the two
// switches), the condenser option, the refreshes, and the wind sent through
// the host's dispatcher to the stand-in model and read back.
#include "Instrp_VRX.h"
#include "Screenshots.h"
#include "Waits.h"

#include "CommandPath.h"
#include "Dispatcher.h"
#include "InstructorParameters.h"
#include "Instructor_Windows.h"
#include "ModelCycle.h"
#include "ModelLibrary.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "UpDown.h"
#include "VB.h"

#include "FakeModel.h"
#include "RecordingSender.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const int32_t Red = RGB(255, 0, 0);

QString Execi(int n, int v)
{
    return "#SETEXECI#" + Command_Integer(n) + "#" + Command_Integer(v) + "#";
}

class InstrpVRX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_Plant_Arrays();
        I_am_running_model = 0;
        Air_Ejector_Option = 0;
        Refresh_Instructor_Params = 0;
        Register_Instructor_Windows();
    }
    void TearDown() override
    {
        Unload_Every_Window();
        Clear_Plant_Arrays();
        I_am_running_model = 0;
        Air_Ejector_Option = 0;
    }

    Instrp_VRX *Open()
    {
        auto *page = qobject_cast<Instrp_VRX *>(Load_Panel("Instrp_VRX"));
        page->show();
        return page;
    }
    static QString Text(Instrp_VRX *p, const char *name, int index = -1)
    {
        return Buddy_Text(qobject_cast<QWidget *>(Find_Control(p, name, index)));
    }
    // A click on the upper or lower arrow of row i.
    static void Arrow(Instrp_VRX *p, int i, bool up)
    {
        UpDown *a = p->Arrows(int16_t(i));
        ASSERT_NE(a, nullptr) << i;
        QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(a->width() / 2, up ? 2 : a->height() - 2));
    }

    RecordingSender sender;
};

TEST_F(InstrpVRX, PresetFuelsShowTheirCalorificValues)
{
    auto *p = Open();
    EXPECT_EQ(p->windowTitle(), "Instructor Parameters");
    const struct {
        QLabel *hcv, *lcv;
        const char *h, *l;
    } cases[] = {
        {p->HCV_DO, p->LCV_DO, "47.60 MJ/kg", "44.79 MJ/kg"},
        {p->HCV_LFO, p->LCV_LFO, "47.04 MJ/kg", "44.31 MJ/kg"},
        {p->HCV_HFO, p->LCV_HFO, "46.20 MJ/kg", "43.61 MJ/kg"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.hcv->text(), c.h);
        EXPECT_EQ(c.lcv->text(), c.l);
    }
    EXPECT_EQ(Text(p, "Fuel_lbl", 21), "12.4");
    EXPECT_EQ(Text(p, "Fuel_lbl", 34), "2.1");
    Save_Screenshot(p, "Instrp_VRX");
}

TEST_F(InstrpVRX, TheDesignedFuelIsEnteredOnlyWithATotalFrom99To101)
{
    auto *p = Open();
    EXPECT_EQ(Text(p, "Fuel_lbl", 8), "85.0");
    EXPECT_EQ(Text(p, "Fuel_lbl", 13), "0.5");
    ASSERT_TRUE(Wait_For_Timer(p, "Timer2"));
    EXPECT_EQ(p->NEW_total->text(), "TOTAL < 99.0 %");
    EXPECT_EQ(Get_ForeColor(p->NEW_total), Red);
    EXPECT_EQ(p->HCV_new->text(), "n/a");
    EXPECT_EQ(p->LCV_new->text(), "n/a");

    // Refused: nothing is sent, the texts stay until the refresh 1.5 s later.
    QTest::mouseClick(p->Command1, Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(p->HCV_new->text(), "NOT entered");
    EXPECT_EQ(p->LCV_new->text(), "New Total is incorrect");
    EXPECT_EQ(p->Timer2->Interval(), 1500);
    ASSERT_TRUE(Wait_For_Timer(p, "Timer2"));
    EXPECT_EQ(p->HCV_new->text(), "n/a");
    EXPECT_EQ(p->Timer2->Interval(), 500);

    // Carbon up to 85.1: 99.0 is accepted, at once, before any refresh.
    Arrow(p, 8, true);
    EXPECT_EQ(Text(p, "Fuel_lbl", 8), "85.1");
    QTest::mouseClick(p->Command1, Qt::LeftButton);
    EXPECT_EQ(sender.sent, (QStringList{"#SETFUEL#00851#00112#00010#00010#00002#00005#",
                                        Execi(40, 3)}));
    ASSERT_TRUE(Wait_For_Timer(p, "Timer2"));
    EXPECT_EQ(p->NEW_total->text(), "99.0 %");
    EXPECT_NE(Get_ForeColor(p->NEW_total), Red);
    const Calorific_Values v = Fuel_Calorific_Values(85.1f, 11.2f, 1.0f, 0.2f);
    EXPECT_EQ(p->HCV_new->text(), Calorific_Text(v.HCV));

    // Twenty steps more make 101.0, still accepted; one more is refused.
    for (int k = 0; k < 20; ++k)
        Arrow(p, 8, true);
    sender.sent.clear();
    QTest::mouseClick(p->Command1, Qt::LeftButton);
    EXPECT_EQ(sender.sent.size(), 2);
    Arrow(p, 8, true);
    sender.sent.clear();
    QTest::mouseClick(p->Command1, Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(p->LCV_new->text(), "New Total is incorrect");
    ASSERT_TRUE(Wait_For_Timer(p, "Timer2"));
    EXPECT_EQ(p->NEW_total->text(), "TOTAL > 101.0 %");

    // The designed rows stop at their limits: carbon at 90.0.
    for (int k = 0; k < 60; ++k)
        Arrow(p, 8, true);
    EXPECT_EQ(Text(p, "Fuel_lbl", 8), "90.0");
}

TEST_F(InstrpVRX, PresetFuelsGoAsTheirAnalysisThenTheirKind)
{
    auto *p = Open();
    const struct {
        QPushButton *button;
        const char *fuel;
        int kind;
    } cases[] = {
        {p->Command3, "#SETFUEL#00862#00124#00000#00000#00014#00000#", 1},
        {p->Command2, "#SETFUEL#00863#00128#00000#00000#00009#00000#", 0},
        {p->Command4, "#SETFUEL#00861#00118#00000#00000#00021#00000#", 2},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(sender.sent, (QStringList{c.fuel, Execi(40, c.kind)}));
        EXPECT_EQ(p->Timer2->Interval(), 1500);
    }
    // On the station that runs the model they reach its library.
    FakeModel model;
    I_am_running_model = -1;
    sender.sent.clear();
    QTest::mouseClick(p->Command3, Qt::LeftButton);
    EXPECT_TRUE(sender.sent.isEmpty());
    EXPECT_EQ(model.calls, (QStringList{"set_FUEL", "set_EXECI_VRX"}));
    EXPECT_FLOAT_EQ(Fuel_Analysis[5], 1.4f);
    EXPECT_EQ(Fuel_Kind, 1);
    // "Explosion Sound" does nothing that shows.
    model.Clear();
    QTest::mouseClick(p->Command5, Qt::LeftButton);
    EXPECT_TRUE(model.calls.isEmpty());
}

TEST_F(InstrpVRX, WholeNumberArrowsStepFromTheFieldWithinTheirLimits)
{
    STEAM_reals[59] = 30.6f;  // sea temperature, shown rounded down, at the limit
    STEAM_reals[57] = -20.0f; // outside air at its lower limit
    STEAM_reals[549] = 40.0f; // cargo pump 1
    STEAM_reals[824] = 120.0f;
    auto *p = Open();
    EXPECT_EQ(Text(p, "Parameter", 0), "30");
    EXPECT_EQ(Text(p, "Cargo_lbl", 1), "40");
    const struct {
        int row;
        bool up;
        QStringList sent;
        const char *field;
        int index;
        const char *shown;
    } cases[] = {
        {0, true, {}, "Parameter", 0, "30"},
        {0, false, {Execi(14, 29)}, "Parameter", 0, "29"},
        {2, false, {}, "Parameter", 2, "-20"},
        {14, true, {Execi(55, 41)}, "Cargo_lbl", 1, "41"},
        {41, false, {Execi(80, 119)}, "HFO_ign_lbl", -1, "119"},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        Arrow(p, c.row, c.up);
        EXPECT_EQ(sender.sent, c.sent) << c.row;
        EXPECT_EQ(Text(p, c.field, c.index), c.shown) << c.row;
    }
    // The slow refresh a second after a change shows the model again.
    ASSERT_TRUE(p->Timer1->Enabled());
    ASSERT_TRUE(Wait_For_Timer(p, "Timer1"));
    EXPECT_FALSE(p->Timer1->Enabled());
    EXPECT_EQ(Text(p, "Parameter", 0), "30");
    EXPECT_EQ(Text(p, "Cargo_lbl", 1), "40");
}

TEST_F(InstrpVRX, TenthsArrowsStepFromTheModelValueShown)
{
    STEAM_reals[579] = 3.4f; // condenser hotwell salinity
    STEAM_reals[805] = 0.0f; // LP vibration
    STEAM_reals[809] = 10.0f;
    auto *p = Open();
    EXPECT_EQ(Text(p, "Salinity_lbl", 0), "3.4");
    const struct {
        int row;
        bool up;
        QStringList sent;
        const char *label;
        int index;
    } cases[] = {
        {27, true, {Execi(66, 35)}, "Salinity_lbl", 0},
        {36, false, {}, "VIAX_lbl", 1},            // at 0.0 already
        {36, true, {Execi(75, 1)}, "VIAX_lbl", 1},
        {40, true, {}, "VIAX_lbl", 5},             // at 10.0 already
        {40, false, {Execi(79, 99)}, "VIAX_lbl", 5},
    };
    for (const auto &c : cases) {
        sender.sent.clear();
        Arrow(p, c.row, c.up);
        EXPECT_EQ(sender.sent, c.sent) << c.row;
    }
    EXPECT_EQ(Text(p, "Salinity_lbl", 0), "3.5");
    // The model moves the value elsewhere: the next step starts from it.
    STEAM_reals[579] = 7.0f;
    p->update_values();
    sender.sent.clear();
    Arrow(p, 27, false);
    EXPECT_EQ(sender.sent, QStringList{Execi(66, 69)});
}

TEST_F(InstrpVRX, SwitchesSendFromWhatTheirLabelReads)
{
    auto *p = Open();
    EXPECT_EQ(Text(p, "SHAFT_lbl"), "OFF");
    EXPECT_EQ(Text(p, "Fire_lbl"), "OFF");
    Arrow(p, 26, false); // already off: nothing
    EXPECT_TRUE(sender.sent.isEmpty());
    Arrow(p, 26, true);
    EXPECT_EQ(sender.sent, QStringList{Execi(65, 1)});
    Arrow(p, 26, true); // no change of the arrows: nothing more
    EXPECT_EQ(sender.sent.size(), 1);

    // The model reports the lock and the fire pump on.
    STEAM_logicals[132] = 255;
    VRX_logicals[92] = 255;
    ASSERT_TRUE(Wait_For_Timer(p, "Timer1"));
    EXPECT_EQ(Text(p, "SHAFT_lbl"), "ON");
    EXPECT_EQ(Text(p, "Fire_lbl"), "ON");
    sender.sent.clear();
    Arrow(p, 26, false);
    Arrow(p, 42, false);
    EXPECT_EQ(sender.sent, (QStringList{Execi(65, 0), Execi(81, 0)}));
}

TEST_F(InstrpVRX, RowsThatNothingShowsAreNotBuilt)
{
    auto *p = Open();
    EXPECT_EQ(Find_Control(p, "UpDown1", 1), nullptr);
    EXPECT_EQ(Find_Control(p, "UpDown1", 31), nullptr);
    EXPECT_EQ(Find_Control(p, "Salinity_lbl", 4), nullptr);
    int arrows = 0;
    for (UpDown *a : p->UpDown1)
        arrows += a != nullptr;
    EXPECT_EQ(arrows, 42);
    EXPECT_NE(Find_Control(p, "Parameter", 1), nullptr);
    for (const char *name : {"Timer1", "Timer2", "dummybox", "Command5", "Current_Fuel",
                             "Current_fuel_by_analysis", "TamskStretch1"})
        EXPECT_NE(Find_Control(p, name), nullptr) << name;
}

TEST_F(InstrpVRX, FastRefreshShowsTheFuelBurntAndTheCurrentAnalysis)
{
    const float analysis[6] = {86.1f, 11.8f, 0, 0, 2.1f, 0};
    for (int k = 0; k < 6; ++k)
        STEAM_reals[129 + k] = analysis[k];
    STEAM_reals[135] = 46.2f;
    STEAM_reals[136] = 43.61f;
    STEAM_reals[58] = 35.25f;
    auto *p = Open();
    const struct {
        float kind;
        uint8_t heavy;
        const char *byAnalysis, *burners;
        int32_t back;
    } cases[] = {
        {0.5f, 0, "Diesel Oil", "Diesel Oil", RGB(255, 128, 0)},
        {1.0f, 255, "Light FO", "Heavy Oil", RGB(192, 64, 0)},
        {2.5f, 255, "Heavy FO", "Heavy Oil", RGB(128, 64, 0)},
        {3.0f, 0, "Instructor Designed", "Diesel Oil", RGB(192, 192, 0)},
    };
    for (const auto &c : cases) {
        STEAM_reals[564] = c.kind;
        STEAM_logicals[14] = c.heavy;
        ASSERT_TRUE(Wait_For_Timer(p, "Timer2"));
        EXPECT_EQ(p->Current_fuel_by_analysis->text(), c.byAnalysis);
        EXPECT_EQ(Get_BackColor(p->Current_fuel_by_analysis), c.back);
        EXPECT_EQ(p->Current_Fuel->text(), c.burners);
        EXPECT_EQ(Get_BackColor(p->Current_Fuel), c.heavy ? RGB(192, 64, 0) : RGB(255, 128, 0));
    }
    EXPECT_EQ(Text(p, "Parameter", 8), "86.1");
    EXPECT_EQ(Text(p, "Parameter", 12), "2.1");
    EXPECT_EQ(p->Current_total->text(), "100.0 %");
    EXPECT_EQ(p->HCV_current->text(), "46.20 MJ/kg");
    EXPECT_EQ(Text(p, "Parameter", 1), "35.3");
    EXPECT_TRUE(p->dummybox->hasFocus() || !p->isActiveWindow());

    // A snapshot restore asks for the slow refresh a second later.
    Refresh_Instructor_Params = -1;
    ASSERT_TRUE(Wait_For_Timer(p, "Timer2"));
    EXPECT_EQ(Refresh_Instructor_Params, 0);
    EXPECT_TRUE(p->Timer1->Enabled());
}

TEST_F(InstrpVRX, CondenserOptionShowsWhatThePlantUsesAndReachesTheGroupsModel)
{
    Air_Ejector_Option = 255;
    auto *p = Open();
    EXPECT_TRUE(p->Air_Ejector[1]->isChecked()) << "the option held, not always vacuum pumps";
    QTest::mouseClick(p->Air_Ejector[0], Qt::LeftButton);
    EXPECT_EQ(Air_Ejector_Option, 0);
    EXPECT_EQ(sender.sent, QStringList{"#SET_AIR_EJECTOR#FALSE#"});
    // The host's dispatcher, or a group leader's, takes it for its model.
    Air_Ejector_Option = 0;
    EXPECT_TRUE(Dispatch_Text("#SET_AIR_EJECTOR#TRUE#"));
    EXPECT_EQ(Air_Ejector_Option, 255);

    // On the station that steps the model it rides with the next step only.
    I_am_running_model = -1;
    sender.sent.clear();
    QTest::mouseClick(p->Air_Ejector[1], Qt::LeftButton);
    QTest::mouseClick(p->Air_Ejector[0], Qt::LeftButton);
    EXPECT_EQ(Air_Ejector_Option, 0);
    EXPECT_TRUE(sender.sent.isEmpty());
    Unload_Every_Window();
    p = Open();
    EXPECT_TRUE(p->Air_Ejector[0]->isChecked());
}

TEST_F(InstrpVRX, WindGoesThroughTheHostsDispatcherToTheStandInAndComesBack)
{
    const ModelApi previous = Model();
    QString error;
    ASSERT_TRUE(Load_Model_Library(QStringLiteral(LNGSIM_MODEL_PATH), &error))
        << error.toStdString();
    auto *p = Open();
    EXPECT_EQ(Text(p, "Wind_lbl"), "");
    for (int k = 0; k < 3; ++k)
        Arrow(p, 4, false);
    EXPECT_EQ(sender.sent, (QStringList{Execi(12, -1), Execi(12, -2), Execi(12, -3)}));
    EXPECT_EQ(sender.sent.last(), "#SETEXECI#00012#-00003#");
    // The host dispatches what the station sent; its read-out comes back.
    for (const QString &text : sender.sent)
        EXPECT_TRUE(Dispatch_Text(text));
    uint8_t ran = 0;
    Read_Model_Reals(&ran);
    EXPECT_FLOAT_EQ(STEAM_reals[558], -3.0f);
    ASSERT_TRUE(Wait_For_Timer(p, "Timer1"));
    EXPECT_EQ(Text(p, "Parameter", 4), "-3");
    EXPECT_EQ(Text(p, "Wind_lbl"), "Tail");
    for (auto [wind, shown] : {std::pair{0.0f, ""}, std::pair{2.0f, "Head"}}) {
        STEAM_reals[558] = wind;
        p->update_values();
        EXPECT_EQ(Text(p, "Wind_lbl"), shown);
    }
    Set_Model_Api(previous);
}

} // namespace
