// The fuel-oil service and burners panel in the real program on the running
// stand-in at sea: the menu's "FO Service" shows it with every lamp green;
// the valve pop-ups of a service valve and of the HO/DO change-over valve
// move the stand-in's valves through the inputs the program gives the
// valves at start-up, which every valve that opens a pop-up has; "Fuel Oil
// Control" shows the combustion faceplates with the port fuel faceplate
// highlighted, and the starboard fuel faceplate's "Burner Valve" brings the
// panel back with the starboard fuel valve marked.
//
// With LNGSIM_SCREENSHOT_DIR set, each step also saves the whole screen, the
// panel in both unit systems.
#include "Program_Fixture.h"

#include "BackColour.h"
#include "Controls.h"
#include "DisplayUnits.h"
#include "Picture_Set.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "TamskValveV1_2.h"
#include "VB.h"
#include "Valve_Control.h"
#include "Value_Box.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

constexpr int16_t FO_Service_Entry = 49;

class Fuel_Oil_Program : public Program_Test
{
protected:
    Valve_Control *Open_Valve_Popup(QWidget *panel, int n)
    {
        QTest::mouseClick(Control<QWidget>(panel, QStringLiteral("valve"), n), Qt::LeftButton);
        auto *popup = program.Window<Valve_Control>("Valve_Control");
        return popup && popup->isVisible() ? popup : nullptr;
    }
};

} // namespace

TEST_F(Fuel_Oil_Program, FOServiceShowsThePanelWhoseValvesAndFuelOilControlWork)
{
    QWidget *panel = program.Show_From_Menu(FO_Service_Entry);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("FO_Service_and_Burners"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral(" Fuel Oil Service System"));
    for (Value_Box *b : panel->findChildren<Value_Box *>()) {
        if (b->Has_Alarms())
            EXPECT_EQ(Get_BackColor(b), RGB(0, 255, 0)) << b->objectName().toStdString();
    }
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(panel, QStringLiteral("FO_Service_and_Burners")));

    // Every valve whose click opens the valve pop-up, the three-way valves
    // among them, has OPEN and CLOSE inputs of its own from start-up.
    const QSet<int> no_popup = {0,   2,   3,   4,   10,  15,  16,  18,  20,  31,  40,
                                160, 196, 202, 203, 208, 209, 210, 215, 216, 217, 400, 405};
    QSet<int> inputs;
    int valves = 0;
    for (auto *v : panel->findChildren<TamskValveV1_2 *>(QStringLiteral("valve"))) {
        const int n = Control_Index(v);
        if (no_popup.contains(n))
            continue;
        ++valves;
        EXPECT_GT(VV_Open_DI[n], 0) << n;
        EXPECT_GT(VV_Close_DI[n], 0) << n;
        inputs << VV_Open_DI[n] << VV_Close_DI[n];
    }
    EXPECT_EQ(inputs.size(), 2 * valves) << "no two valves share an input";

    // The pump suction valve, open at sea, closed from its pop-up.
    ASSERT_GE(Valve_Position[161], 98);
    Valve_Control *popup = Open_Valve_Popup(panel, 161);
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(VV_Close_DI[161], 3199) << "a virtual valve's input, given at start-up";
    QTest::mouseClick(popup->Left_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[161] < 90; }));
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[161] >= 98; }));

    // The change-over valve, on HO at sea: its pop-up's left arrow sends its
    // OPEN input, which moves it towards DO, and the panel shows it in travel.
    ASSERT_EQ(Valve_Position[191], 0);
    popup = Open_Valve_Popup(panel, 191);
    ASSERT_NE(popup, nullptr);
    QTest::mouseClick(popup->Left_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[191] > 10; }));
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    EXPECT_NE(Control<TamskValveV1_2>(panel, QStringLiteral("valve"), 191)->ColourOpen(),
              RGB(0, 255, 0));
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    EXPECT_TRUE(Running_Program::Wait_Until([] { return Valve_Position[191] == 0; }));
    Unload_Panel(QStringLiteral("Valve_Control"));

    // "Fuel Oil Control" beside the port boiler: the combustion group.
    QTest::mouseClick(Control<QPushButton>(panel, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Opened_Controller_Code, 2);
    QWidget *fuel = program.Window("Controller_FUEL_PORT");
    ASSERT_NE(fuel, nullptr);
    EXPECT_TRUE(fuel->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(fuel));
    EXPECT_EQ(Get_BackColor(Control<QWidget>(fuel, QStringLiteral("Big_Label"))),
              RGB(255, 255, 0));
    Running_Program::Save_Screen(QStringLiteral("FO_Service_and_Burners_Fuel_Oil_Control"));

    // The starboard fuel faceplate's "Burner Valve": back to the panel with
    // the starboard fuel valve marked and the port one plain.
    QWidget *stbd = program.Window("Controller_FUEL_STBD");
    ASSERT_NE(stbd, nullptr);
    QTest::mouseClick(Control<QPushButton>(stbd, QStringLiteral("Command5")), Qt::LeftButton);
    EXPECT_EQ(Opened_Controller_Code, 1);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(fuel->isVisible());
    ASSERT_TRUE(Running_Program::Refreshed(panel));
    for (auto [name, colour] : {std::pair{"Fuel_VV_stbd", RGB(255, 255, 0)},
                                std::pair{"Fuel_VV_port", Background_Colour}}) {
        for (QWidget *p : Picture_Set(panel, QString::fromLatin1(name)).Elements())
            EXPECT_EQ(static_cast<Mimic_Picture *>(p)->BackColor(), colour) << name;
    }
    ASSERT_TRUE(Running_Program::Save_In_Both_Units(panel, QStringLiteral("FO_Service_and_Burners_highlight_stbd")));
}
