// A stand-alone station as a trainee meets it: the real program started in
// this process on a copy of data/ with the stand-in model. Accept, "Run" on
// the instructor bar, a panel from the menu, its valve and pump pop-ups, and
// the constants window, all driven with QTest.
#include "Program_Fixture.h"

#include "Menus_Instructor.h"
#include "Model_Constants.h"
#include "PlantArrays.h"
#include "PopupControls.h"
#include "Pump_Control.h"
#include "StationState.h"
#include "VRXmodule.h"
#include "Valve_Control.h"
#include "frm_intro_LNG.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The instructor bar's item, as a trainee clicks it.
void Click_Item(Running_Program &program, int16_t item)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QWidget *label = bar->Item_Label(item);
    ASSERT_NE(label, nullptr) << item;
    ASSERT_TRUE(label->isVisible()) << item;
    QTest::mouseClick(label, Qt::LeftButton);
}

// A started, accepted, running stand-alone station: four warm-up ticks after
// "Run", then the model steps and is read out.
class Standalone : public Program_Test
{
};

constexpr int16_t Fire_Main_Entry = 2;

} // namespace

TEST_F(Standalone, AValvePopUpFromAPanelMovesTheModelsValve)
{
    QWidget *panel = program.Open_From_Menu(Fire_Main_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("Fire_Main"));

    // A shut valve of the model that an OPEN input drives (191 runs the other way).
    int16_t valve = 0;
    for (int16_t v = 1; v <= 600 && !valve; ++v) {
        if (v != 191 && VV_Open_DI[v] > 0 && Valve_Position[v] == 0)
            valve = v;
    }
    ASSERT_GT(valve, 0) << "the push-button tables came from the model";

    // What the panel's valve symbol does when clicked.
    Select_Valve(valve);
    Open_Valve_Control(panel);
    auto *popup = program.Window<Valve_Control>("Valve_Control");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    const QString text = popup->DI_Text_label->text();
    EXPECT_FALSE(text.contains(QStringLiteral("Error Reading"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("(%1)").arg(valve))) << text.toStdString();

    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    int ticks = 0;
    while (Valve_Position[valve] == 0 && ticks < 8) {
        ASSERT_TRUE(program.Wait_Model_Ticks(1));
        ++ticks;
    }
    EXPECT_GT(Valve_Position[valve], 0) << "valve " << valve << " after " << ticks << " ticks";
}

TEST_F(Standalone, PumpPopUpsNameTheirPumpsAndStartThem)
{
    QWidget *panel = program.Open_From_Menu(Fire_Main_Entry);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int16_t pump;
        QString text; // empty: the point text of its START input, whatever it is
    };
    for (const Case &c : {Case{42, QStringLiteral(" Ballast Pump # 2")}, Case{1, QString()}}) {
        Popup_Pump = c.pump;
        Popup_Pump_2 = 0;
        Popup_Pump_SBY = Popup_Pump_2_SBY = 0;
        Open_Pump_Control(panel);
        auto *popup = program.Window<Pump_Control>("Pump_Control");
        ASSERT_NE(popup, nullptr);
        const QString text = popup->DI_Text_label->text();
        if (!c.text.isEmpty())
            EXPECT_EQ(text, c.text);
        EXPECT_FALSE(text.trimmed().isEmpty()) << c.pump;
        EXPECT_FALSE(text.contains(QStringLiteral("Error Reading"))) << text.toStdString();
    }

    // Pump 42 starts from its pop-up: its state character goes to "3".
    Popup_Pump = 42;
    Open_Pump_Control(panel);
    auto *popup = program.Window<Pump_Control>("Pump_Control");
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return State_Char(250 + 42) == '3'; }));
}

TEST_F(Standalone, TheConstantsWindowShowsTheConstantsFile)
{
    Click_Item(program, Menus_Instructor::Constants);
    QWidget *window = program.Window("Model_Constants");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    // CONSTANTS.txt of the shipped installation, in the window's formats.
    const QStringList expected = {"1.00",   "1.00", "6.50", "1.00", "1500.0", "1800.0",
                                  "1.0",    "10.0", "1.0",  "75.0", "100.0"};
    auto shown = [window](int row) {
        auto *label = qobject_cast<QLabel *>(Find_Control(window, QStringLiteral("Constant"), row));
        return label ? label->text().trimmed() : QString();
    };
    EXPECT_TRUE(Running_Program::Wait_Until([&] { return shown(3) == expected[2]; }))
        << shown(3).toStdString();
    for (int row = 1; row <= 11; ++row)
        EXPECT_EQ(shown(row), expected[row - 1]) << "constant " << row;
}
