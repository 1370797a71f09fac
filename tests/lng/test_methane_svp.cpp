// The methane saturation curve both ways, and its calculator window.
#include "LNG_Panels.h"
#include "MethaneSVP.h"
#include "Methane_SVP_Form.h"
#include "PanelRegistry.h"
#include "Screenshots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Checks the methane saturation curve as plain functions and then through the calculator window.
// The curve is linear between four points: 100 K at 0.35 bar, 111.71 K at 1.01325, 120 K at 2 and
// 130 K at 4, with 273.2 between Celsius and kelvin. Methane_SVP and Methane_Sat_Temp must undo
// each other on it but differ beyond its ends, and the window refuses entries there and at the
// ends themselves.
struct Curve_Case {
    double celsius;
    // Holds the expected result, which for rows outside the curve is the kelvin value and not a
    // pressure.
    double bar;
    // The first row allows 5e-6 because its expected value is rounded to five decimals.
    double tolerance;
};
// The lower end belongs to the curve and the upper one does not: 100 K gives 0.35, but 130 K
// already gives 130. The row at 105 K lies 5 K into the first stretch, which climbs 0.66325 bar
// over 11.71 K.
const Curve_Case Curve_Cases[] = {
    {-160.5, 1.13109, 5e-6},   // 112.7 K
    {-161.49, 1.01325, 1e-12}, // 111.71 K, a point of the curve
    {-153.2, 2, 1e-12},        // 120 K
    {-143.21, 3.998, 1e-12},   // 129.99 K
    {-143.2, 130, 1e-9},       // 130 K: the kelvin value from here on...
    {-173.2, 0.35, 1e-12},     // 100 K
    {-168.2, 0.35 + 5 * 0.66325 / 11.71, 1e-12},
    {-100, 173.2, 1e-12},      // ...as above 130 K
    {-180, 93.2, 1e-12},       // and below 100 K
};
} // namespace

TEST(MethaneCurve, SaturationPressureFollowsTheFourPointsAndPassesKelvinOutside)
{
    for (const Curve_Case &c : Curve_Cases)
        EXPECT_NEAR(Methane_SVP(c.celsius), c.bar, c.tolerance) << c.celsius;
    // Just under 130 K the last stretch still applies and gives almost 4, so the jump to 130 sits
    // exactly at the end point.
    EXPECT_NEAR(Methane_SVP(-143.2000001), 4, 1e-6);
}

TEST(MethaneCurve, SaturationTemperatureIsTheInverseAndCarriesOnAbove4Bar)
{
    // Above 4 bar the last stretch is extended at 5 K per bar, so 5 bar gives 135 K, or -138.2.
    EXPECT_NEAR(Methane_Sat_Temp(5), -138.2, 1e-12);
    EXPECT_NEAR(Methane_Sat_Temp(1.01325), -161.49, 1e-12);
    EXPECT_NEAR(Methane_Sat_Temp(2), -153.2, 1e-12);
    EXPECT_NEAR(Methane_Sat_Temp(0.35), -173.2, 1e-12);
    // Below 0.35 bar the number passes through as if it were kelvin, less 273.2.
    EXPECT_NEAR(Methane_Sat_Temp(0.2), 0.2 - 273.2, 1e-12);
    // The sweep stays inside 100 to 130 K, where both functions use the curve, and crosses all
    // three stretches.
    for (double c = -173; c < -143.5; c += 0.7)
        EXPECT_NEAR(Methane_Sat_Temp(Methane_SVP(c)), c, 1e-9) << c;
}

namespace {
struct Entry_Case {
    const char *typed;
    // Null means that the entry must be refused.
    const char *shown;
};
const QString Deg(QChar(0xB0));
} // namespace

TEST(MethaneCalculator, ShowsThePressureOrTemperatureAndRefusesValuesOffTheCurve)
{
    // Load_Panel finds the window by name, so the panels are registered first.
    Register_LNG_Panels();
    auto *form = qobject_cast<Methane_SVP_Form *>(Load_Panel(QStringLiteral("Methane_SVP_Form")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Methane Vapour Pressure vs Temperature"));
    EXPECT_EQ(form->Label1->text(),
              "<<< Enter " + Deg + "C Value here , then click Calculate SVP...");
    EXPECT_EQ(form->Label2->text(),
              QStringLiteral("<<< Enter Bar Value here , then click Calculate Temperature..."));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("Calculate SVP [Centigrade to Bar]"));
    EXPECT_EQ(form->Command2->text(),
              QStringLiteral("Calculate Temperature from SVP [Bar to Centigrade]"));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));

    const QString refusedC =
        "Enter values between -173.2" + Deg + "C and -143.2" + Deg + "C";
    const QString refusedBar = QStringLiteral("Enter values between 0.35 and 4.0 Bar");
    // Both end temperatures are refused, although Methane_SVP accepts -173.2. Text that is no
    // number gets the same message.
    const Entry_Case celsius[] = {
        {"-160.5", "SVP = 1.131 089 Bar"}, {"-161.49", "SVP = 1.013 250 Bar"},
        {"-143.21", "SVP = 3.998 000 Bar"}, {"-143.2", nullptr}, {"-173.2", nullptr},
        {"abc", nullptr}, {"", nullptr},
    };
    for (const Entry_Case &c : celsius) {
        // Typed keys are added to what the box holds, so the last entry has to go first.
        form->Text1->clear();
        QTest::keyClicks(form->Text1, QString::fromLatin1(c.typed));
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        EXPECT_EQ(form->Text2->text(), c.shown ? QString::fromLatin1(c.shown) : refusedC)
            << c.typed;
    }
    // For 0.36 bar the result is 0.01 * 11.71 / 0.66325, or 0.176555 K, above -173.2.
    const Entry_Case bar[] = {
        {"1.01325", "Temp = -161.490 000"}, {"2", "Temp = -153.200 000"},
        {"0.36", "Temp = -173.023 445"}, {"0.35", nullptr}, {"4.0", nullptr}, {"abc", nullptr},
    };
    for (const Entry_Case &c : bar) {
        form->Text3->clear();
        QTest::keyClicks(form->Text3, QString::fromLatin1(c.typed));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        if (c.shown)
            EXPECT_TRUE(form->Text4->text().startsWith(QString::fromLatin1(c.shown))
                        && form->Text4->text().endsWith(Deg + "C"))
                << c.typed << " " << form->Text4->text().toStdString();
        else
            EXPECT_EQ(form->Text4->text(), refusedBar) << c.typed;
    }
    Save_Screenshot(form, QStringLiteral("Methane_SVP_Form"));

    // Its layout record scales every control with the window.
    const int buttonWidth = form->Command1->width();
    form->resize(form->width() * 3 / 2, form->height() * 3 / 2);
    QCoreApplication::processEvents();
    EXPECT_NEAR(form->Command1->width(), buttonWidth * 1.5, 3);
    Save_Screenshot(form, QStringLiteral("Methane_SVP_Form_large"));
    Unload_Panel(QStringLiteral("Methane_SVP_Form"));
}
