// The bunkers panel: tank fills redrawn only on a tenth of a percent, held
// inside their tanks, the manifold's fill one tick behind its contents, the
// contents colours from the legend, the shore supply, the manifold valves'
// marks, the clicks with their pop-ups, and the panel on the stand-in plant
// at sea.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "DeviVuzPump.h"
#include "FormLayouts.h"
#include "Mimic_Panel.h"
#include "Pump_Control.h"
#include "Screenshots.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"
#include "boilers/Bunkers.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <limits>

namespace {

constexpr int32_t Yellow = RGB(255, 255, 0);

// Tests of the bunkers panel share one rule: the panel redraws from the model arrays at Refresh,
// so a test writes the arrays first, refreshes, and then reads the shapes.
class BunkersPanel : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        // Pumps 4 and 16 are the two on this panel. Each gets input numbers made from its own
        // number, so a sent input tells both the pump and the table row it came from: 1004 is row
        // 1 of pump 4.
        for (int16_t n : {4, 16}) {
            Pump_DI_Table(1, n) = int16_t(1000 + n);
            Pump_DI_Table(3, n) = int16_t(1100 + n);
        }
        // In the same way valve 373 opens with input 2373, which a test can trace back to the
        // valve.
        for (int v = 1; v <= 600; ++v)
            VV_Open_DI[v] = int16_t(2000 + v);
        panel = Open<Bunkers>("Bunkers");
        ASSERT_NE(panel, nullptr);
    }
    Shape *Shape_(const char *name, int index = -1) const
    {
        return Control<Shape>(panel, name, index);
    }
    // Gives a rectangle by value, so one read before a refresh or resize keeps the old geometry
    // and has to be read again afterwards.
    TwipsRect Rect(const char *name, int index = -1) const { return Get_Twips(Shape_(name, index)); }
    QLabel *Mark(int n) const { return Control<QLabel>(panel, "VV_label_over_shape", n); }

    Bunkers *panel = nullptr;
};

// Heights compare to within a pixel of the drawing.
const double Pixel = 15.0;

} // namespace

TEST_F(BunkersPanel, ATankIsRedrawnOnlyWhenItsLevelMovesATenthOfAPercent)
{
    // HO settling tank 1 is the first tank of the level step.
    const TwipsRect full = Rect("HOsett_full", 1);
    // Levels are compared in whole tenths of a percent: 50.04 becomes 500.4 and is drawn as 500.
    STEAM_reals[249] = 50.04f;
    Refresh(panel);
    EXPECT_EQ(panel->Drawn_Tank_Level[0], 500);
    EXPECT_NEAR(Rect("HOsett", 1).Height, full.Height / 2, Pixel);
    // The lower edge of the fill stays on the bottom of the tank, so a changing level moves the
    // top.
    EXPECT_NEAR(Rect("HOsett", 1).Top + Rect("HOsett", 1).Height, full.Top + full.Height, Pixel);
    EXPECT_EQ(Control<Value_Box>(panel, "ZHO_sett", 1)->text(), QStringLiteral("50.0 %"));

    // Moved by hand, the fill shows whether the refresh touched it.
    auto *fill = Shape_("HOsett", 1);
    // A height of 0 fits neither level used below, so it survives only if the refresh leaves the
    // shape alone.
    Place_Twips(fill, full.Left, full.Top, full.Width, 0);
    STEAM_reals[249] = 50.02f;
    Refresh(panel);
    EXPECT_EQ(Rect("HOsett", 1).Height, 0) << "500 tenths again: not redrawn";
    // 50.06 becomes 500.6 and rounds to 501, one tenth on from the drawn 500, which is enough for
    // a redraw.
    STEAM_reals[249] = 50.06f;
    Refresh(panel);
    EXPECT_EQ(panel->Drawn_Tank_Level[0], 501);
    EXPECT_NEAR(Rect("HOsett", 1).Height, full.Height * 0.501, Pixel);

    // A resize redraws every tank.
    Place_Twips(fill, full.Left, full.Top, full.Width, 0);
    // The resize marks all tanks as Not_Drawn. Without that the next refresh would find 501 tenths
    // unchanged and leave the fill at the height it had before.
    Resize_Window_Twips(panel, Width_Of(panel) - 600, Height_Of(panel) - 450);
    for (int32_t level : panel->Drawn_Tank_Level)
        EXPECT_EQ(level, Bunkers::Not_Drawn);
    Refresh(panel);
    const TwipsRect now = Rect("HOsett_full", 1);
    EXPECT_NEAR(Rect("HOsett", 1).Height, now.Height * 0.501, Pixel);
}

TEST_F(BunkersPanel, LevelsOutsideTheTankAreHeldToItsEnds)
{
    // The drawn level lies between 0 and 1000 tenths. The limits have to be applied before the
    // conversion to an integer, since 1e30 does not fit an int32_t, and NaN, which fails every
    // ordinary comparison, has to end at 0. 99.96 is inside the limits and reaches 1000 by
    // rounding.
    const struct {
        float level;
        int32_t drawn;
        double share;
    } cases[] = {
        {150, 1000, 1.0},  {-20, 0, 0.0},     {4000, 1000, 1.0},
        {1e30f, 1000, 1.0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0.0},
        {99.96f, 1000, 1.0},
    };
    for (const auto &c : cases) {
        STEAM_reals[251] = c.level; // DO settling, the last tank
        Refresh(panel);
        EXPECT_EQ(panel->Drawn_Tank_Level[6], c.drawn) << c.level;
        const TwipsRect full = Rect("DOsett_full"), fill = Rect("DOsett");
        EXPECT_NEAR(fill.Height, full.Height * c.share, Pixel) << c.level;
        // A fill held to the right height could still be placed too high, so its top is checked
        // against the top of the tank as well.
        EXPECT_GE(fill.Top, full.Top - Pixel) << c.level;
    }
}

TEST_F(BunkersPanel, ManifoldFillsByItsValueInTheColourOfThePreviousTick)
{
    const TwipsRect main = Rect("Manifold_Main_Shape");
    // The manifold is full at 200, not at 100: a value of 50 fills 50 / 200 = 0.25 of it. Values
    // below 0 and above 200 are held to the ends.
    const struct {
        float value;
        double share;
    } cases[] = {{100, 0.5}, {200, 1.0}, {0, 0.0}, {-50, 0.0}, {400, 1.0}, {50, 0.25}};
    for (const auto &c : cases) {
        STEAM_reals[237] = c.value;
        Refresh(panel);
        const TwipsRect fill = Rect("Manifold_Shape");
        EXPECT_NEAR(fill.Height, main.Height * c.share, Pixel) << c.value;
        EXPECT_NEAR(fill.Top + fill.Height, main.Top + main.Height, Pixel) << c.value;
    }
    // Contents: the label at once, the fill a tick later.
    STEAM_integers[24] = 1;
    // Two refreshes let the delayed fill colour catch up with contents 1, giving a known starting
    // colour for the change that follows.
    Refresh(panel, 2);
    EXPECT_EQ(Shape_("Manifold_Shape")->FillColor(), RGB(128, 64, 0));
    STEAM_integers[24] = 0;
    Refresh(panel);
    auto *fuel = Control<QLabel>(panel, "Manifold_fuel");
    // The label is hidden, yet its text and colours are still kept up to date on each of these
    // refreshes.
    EXPECT_FALSE(fuel->isVisible());
    EXPECT_EQ(fuel->text(), QStringLiteral("DO"));
    EXPECT_EQ(Get_BackColor(fuel), RGB(255, 128, 0));
    EXPECT_EQ(Get_ForeColor(fuel), RGB(0, 0, 0));
    EXPECT_EQ(Shape_("Manifold_Shape")->FillColor(), RGB(128, 64, 0)) << "one tick late";
    Refresh(panel);
    EXPECT_EQ(Shape_("Manifold_Shape")->FillColor(), RGB(255, 128, 0));
    // Contents 0 is DO and 1 is HO. A code outside the legend, such as 7 here, is shown as the
    // mixture.
    STEAM_integers[24] = 7;
    Refresh(panel);
    EXPECT_EQ(fuel->text(), QStringLiteral("HO/DO mixture"));
    EXPECT_EQ(Get_ForeColor(fuel), RGB(255, 255, 255));
}

TEST_F(BunkersPanel, TanksTakeTheLegendsColourOfWhatTheyHold)
{
    const struct {
        int16_t contents;
        int32_t colour;
    } cases[] = {{0, RGB(255, 128, 0)}, {1, RGB(128, 64, 0)}, {2, RGB(192, 64, 0)},
                 {-1, RGB(192, 64, 0)}};
    for (const auto &c : cases) {
        // Integers 26 to 32 hold the contents of the seven tanks: two each of HOdeep, HOsett and
        // DObottom, and the single DOsett. A code of -1 takes the mixture's colour just as 2 does.
        for (int i = 26; i <= 32; ++i)
            STEAM_integers[i] = c.contents;
        Refresh(panel);
        for (const char *name : {"HOdeep", "HOsett", "DObottom"})
            for (int i = 1; i <= 2; ++i)
                EXPECT_EQ(Shape_(name, i)->FillColor(), c.colour) << name << i << " " << c.contents;
        EXPECT_EQ(Shape_("DOsett")->FillColor(), c.colour);
    }
    // The tanks still hold -1 from the last row. Painting the legend's mixture shape in an
    // otherwise unused colour shows that the refresh reads the colour from the legend and not from
    // a constant.
    Shape_("HO_DO_oil")->setFillColor(RGB(9, 9, 9));
    Refresh(panel);
    EXPECT_EQ(Shape_("DOsett")->FillColor(), RGB(9, 9, 9));
}

TEST_F(BunkersPanel, ShoreSupplyButtonsShowAndSetTheKindOfFuel)
{
    // Logical 7 is true for heavy oil and false for diesel oil. The button of the chosen fuel has
    // that fuel's colour and the other one is grey.
    STEAM_logicals[7] = 255;
    Refresh(panel);
    auto *ho = Control<QPushButton>(panel, "Command1");
    auto *doil = Control<QPushButton>(panel, "Command2");
    EXPECT_EQ(Get_BackColor(ho), RGB(128, 64, 0));
    EXPECT_EQ(Get_BackColor(doil), RGB(192, 192, 192));
    STEAM_logicals[7] = 0;
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(ho), RGB(192, 192, 192));
    EXPECT_EQ(Get_BackColor(doil), RGB(255, 128, 0));

    // On a station running no model: text commands for the serving station.
    This_PC_number = 4; // no control-PC check on these buttons
    QTest::mouseClick(ho, Qt::LeftButton);
    EXPECT_TRUE(panel->Refocus_Pending);
    QTest::mouseClick(doil, Qt::LeftButton);
    // Both clicks are in the one list, so their order counts: the heavy oil button sends TRUE and
    // the diesel oil button FALSE, for the same logical.
    EXPECT_EQ(Pressed(), (QStringList{"#setSTEAMlogicals#00007#TRUE#",
                                      "#setSTEAMlogicals#00007#FALSE#"}));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(BunkersPanel, ValveSymbolsOpenThePopUpAndAreMarkedAtOnce)
{
    // The index in the "valve" array is not the valve number on this panel: symbol 3 stands for
    // valve 373, while the boiler mimics use the number directly.
    QTest::mouseClick(Control<TamskValveV1_2>(panel, "valve", 3), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 373);
    // Checked without a refresh in between, so the click itself has to colour the symbol.
    EXPECT_EQ(Control<TamskValveV1_2>(panel, "valve", 3)->BackColour(), Yellow);
    auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Popup_Caller_Left, CLng(Left_Of(panel)));
    QTest::mouseClick(popup->Right_arrow, Qt::LeftButton);
    // The 2000 was added to the valve number in SetUp. value(0) gives an empty string when nothing
    // was sent, so that case fails the comparison without an out-of-range access.
    EXPECT_EQ(Pressed().value(0), Pcdi(2373));

    // Not the control PC: the message, no pop-up, no mark.
    Unload_Panel("Valve_Control");
    This_PC_number = 2;
    Control_PC_Number = 0;
    QTest::mouseClick(Control<TamskValveV1_2>(panel, "valve", 7), Qt::LeftButton);
    EXPECT_EQ(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_NE(Control<TamskValveV1_2>(panel, "valve", 7)->BackColour(), Yellow);
    EXPECT_EQ(boxes.boxes.size(), 1);
}

TEST_F(BunkersPanel, ManifoldMarkTurnsYellowAtOnceAndLeavesWhenAnotherValveIsSelected)
{
    QTest::mouseClick(Mark(415), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 415);
    EXPECT_EQ(Get_BackColor(Mark(415)), Yellow);
    // The label covers the circle, so its background is filled only while the valve is selected.
    // Otherwise the label would hide the circle's colour.
    EXPECT_TRUE(Mark(415)->autoFillBackground()) << "opaque";
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(Mark(415)), Yellow);
    EXPECT_FALSE(Mark(414)->autoFillBackground());

    QTest::mouseClick(Control<TamskValveV1_2>(panel, "valve", 2), Qt::LeftButton);
    EXPECT_EQ(Get_BackColor(Mark(415)), Yellow) << "until the next refresh";
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(Mark(415)), Background_Colour);
    EXPECT_FALSE(Mark(415)->autoFillBackground()) << "transparent";

    // The bar beside the circle selects it too, without the control-PC check.
    This_PC_number = 2;
    QTest::mouseClick(Control<QLabel>(panel, "VV_label", 419), Qt::LeftButton);
    EXPECT_EQ(Selected_Valve, 419);
    EXPECT_NE(Shown_Popup("Valve_Control"), nullptr);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // The circle takes the colour of its unseen symbol.
    Valve_Position[419] = 99;
    Refresh(panel);
    // The valve symbol stays hidden but its colour is still used: position 99 gives red 3 and
    // green 252.
    EXPECT_EQ(Shape_("VV_shape", 419)->FillColor(), RGB(3, 252, 0));
    EXPECT_FALSE(Control<QWidget>(panel, "valve", 19)->isVisible());
}

TEST_F(BunkersPanel, PumpSymbolsOpenThePopUpForTheirPumpWithoutStandby)
{
    for (int index : {0, 1}) {
        QTest::mouseClick(Control<DeviVuzPump>(panel, "TamskPump1", index), Qt::LeftButton);
        auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
        ASSERT_NE(popup, nullptr);
        // Symbol 0 is pump 4 and symbol 1 is pump 16. The pop-up learns its pump from the Popup_
        // globals, where -1 means no second pump and 0 no standby.
        const int16_t pump = index == 0 ? 4 : 16;
        EXPECT_EQ(Popup_Pump, pump);
        EXPECT_EQ(Popup_Pump_2, -1);
        EXPECT_EQ(Popup_Pump_SBY, 0);
        EXPECT_EQ(Selected_Pump, pump);
        sender.sent.clear();
        QTest::mouseClick(popup->ONpump[0], Qt::LeftButton);
        EXPECT_EQ(Pressed(), QStringList{Pcdi(1000 + pump)});
    }
    EXPECT_FALSE(Control<QWidget>(panel, "TamskPump1", 10)->isVisible());
}

TEST_F(BunkersPanel, FoServiceSwitchesToTheServiceAndBurnersPanel)
{
    Set_Left(panel, 2500);
    QTest::mouseClick(Control<QPushButton>(panel, "Command6"), Qt::LeftButton);
    QWidget *target = Panel("FO_Service_and_Burners");
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isVisible());
    EXPECT_TRUE(Timer1_Enabled(target));
    EXPECT_FALSE(panel->isVisible());
    QWidget *fo = Panel("FO_Service");
    // The other panel may never have been loaded, so a null pointer is accepted along with a
    // hidden window.
    EXPECT_TRUE(!fo || !fo->isVisible()) << "reached by name, not by the caption they share";
}

TEST_F(BunkersPanel, ValueBoxesAndTheirAlarms)
{
    // The model holds metric values: 45 * 1.8 + 32 = 113 degrees F and 3.2 * 14.504 = 46.4, shown
    // as 46 psi. Alarm 27 belongs to the second deep tank, so the box of the first stays green.
    STEAM_reals[254] = 45;
    STEAM_reals[261] = 3.2f;
    alarm_[27] = 255;
    Refresh(panel);
    // The literal is split after \xB0 because F is itself a hex digit and would otherwise be read
    // as part of the escape.
    EXPECT_EQ(Control<Value_Box>(panel, "THO_deep", 1)->text(), QStringLiteral("113\xB0" "F"));
    EXPECT_EQ(Control<Value_Box>(panel, "Pbunk_out")->text(), QStringLiteral("46 psi"));
    EXPECT_EQ(Get_BackColor(Control<Value_Box>(panel, "THO_deep", 1)), RGB(0, 255, 0));
    EXPECT_EQ(Get_BackColor(Control<Value_Box>(panel, "THO_deep", 2)), RGB(255, 0, 0));
    Set_SI_Units(true);
    Refresh(panel);
    EXPECT_EQ(Control<Value_Box>(panel, "Pbunk_out")->text(), QStringLiteral("3.2 Bar"));
}

// ---- On the stand-in plant -------------------------------------------------

TEST_F(BunkersPanel, AtSeaTheTanksShowTheirLevelsAndTheShoreSupplyReachesThePlant)
{
    Start_Plant_At_Sea();
    // With the model marked as running here, the button's command acts on this station's own plant
    // instead of going out as text, as it does in the shore supply test.
    I_am_running_model = -1;
    Refresh(panel, 2);
    const TwipsRect full = Rect("HOdeep_full", 2), fill = Rect("HOdeep", 2);
    EXPECT_NEAR(fill.Height, full.Height * 0.712, Pixel);
    EXPECT_EQ(Shape_("HOdeep", 2)->FillColor(), RGB(128, 64, 0));
    EXPECT_EQ(Shape_("DObottom", 1)->FillColor(), RGB(255, 128, 0));
    EXPECT_EQ(Rect("Manifold_Shape").Height, 0) << "nothing bunkered";
    EXPECT_FALSE(Control<DeviVuzPump>(panel, "TamskPump1", 0)->PumpOn());
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Command1")), RGB(128, 64, 0));
    Save_Screenshot(panel, "Bunkers_at_sea");

    QTest::mouseClick(Control<QPushButton>(panel, "Command2"), Qt::LeftButton);
    // The plant has to run once to take up the command. Only then is logical 7 false and can the
    // next refresh colour the diesel oil button.
    Tick();
    EXPECT_EQ(STEAM_logicals[7], 0);
    Refresh(panel);
    EXPECT_EQ(Get_BackColor(Control<QWidget>(panel, "Command2")), RGB(255, 128, 0));
}
