// The steam calculator on the real window, driven by clicks, against the
// model library's steam tables.
#include "Steam_Calculator.h"
#include "Test_Model_Library.h"
#include "TestBenchState.h"
#include "Trend_Fixture.h"
#include "VB.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Code 176 is the degree sign in Latin-1 and in Unicode, so the expected texts do not depend on
// the encoding of this source file.
const QString Deg = QString(QChar(176));

class Steam_Calculator_Test : public Trend_Fixture
{
protected:
    static void SetUpTestSuite()
    {
        // Loaded once for the whole suite, because the tests take their expected values from the
        // same library that answers the window's clicks.
        ASSERT_TRUE(Load_Test_Model_Library());
    }
    void SetUp() override
    {
        // The base set-up comes before the panel is loaded. If the cast gives null, the fatal
        // assertion ends SetUp and the test body does not run on a null pointer.
        Trend_Fixture::SetUp();
        calc = qobject_cast<Steam_Calculator *>(Load_Panel(QStringLiteral("Steam_Calculator")));
        ASSERT_NE(calc, nullptr);
        calc->show();
    }
    QString text(int i) const { return calc->Text1[i]->text(); }
    void type(int i, const QString &t)
    {
        // keyClicks inserts at the cursor, so without the clear the new number would be joined to
        // the text already in the box.
        calc->Text1[i]->clear();
        QTest::keyClicks(calc->Text1[i], t);
    }
    void click(const char *button)
    {
        auto *b = Control<QPushButton>(calc, QString::fromLatin1(button));
        // A fatal assertion in a helper leaves only the helper: the test goes on without the
        // click, and its later expectations fail as well.
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    struct Sat {
        float Tsat, hf, hfg;
    };
    static Sat sat(float P)
    {
        // The library takes addresses. P is this function's own copy, so the caller's pressure
        // cannot be changed through the pointer.
        Sat s{};
        Model().get_Tsat(&P, &s.Tsat);
        Model().get_hf_hfg(&P, &s.hf, &s.hfg);
        return s;
    }

    Steam_Calculator *calc = nullptr;
};

TEST_F(Steam_Calculator_Test, InitialTextsAndCaptions)
{
    EXPECT_EQ(calc->windowTitle(), QStringLiteral("Steam Calculator"));
    EXPECT_EQ(text(0), QStringLiteral("40.0        Bar"));
    EXPECT_EQ(text(8), QStringLiteral("       250.3     degC"));
    EXPECT_EQ(text(11), QStringLiteral("           degC"));
    for (int i : {0, 4, 10})
        EXPECT_EQ(Val(text(i)), 40.0) << i;
    EXPECT_EQ(Val(text(1)), 3094.0);
    EXPECT_EQ(Val(text(5)), 350.0);
    for (const char *b : {"Command9", "Command1", "Command2", "Command3"})
        EXPECT_EQ(Control<QPushButton>(calc, QString::fromLatin1(b))->text(),
                  QStringLiteral("Calculate"));
}

TEST_F(Steam_Calculator_Test, TemperatureAndDrynessFromPressureAndEnthalpy)
{
    click("Command9");
    EXPECT_EQ(text(2), QStringLiteral("350.3 ") + Deg + QStringLiteral("C "));
    EXPECT_EQ(text(3), QStringLiteral("1.000"));

    // Wet steam at 40 bar: the dryness of h = hf + 0.25 hfg.
    const Sat s = sat(40);
    // The dryness is (h - hf) / hfg, so this enthalpy must give back 0.25. The unit typed after
    // the number must not disturb the reading.
    type(1, QString::number(s.hf + 0.25 * s.hfg, 'f', 3) + QStringLiteral(" kJ/kg"));
    click("Command9");
    EXPECT_EQ(text(3), QStringLiteral("0.250"));
    EXPECT_EQ(Val(text(2)), Round(s.Tsat, 1));

    // Below hf: the input is replaced, and read as 0 the next time.
    for (int pass = 0; pass < 2; ++pass) {
        // Only the first pass types a number. The second finds "Value too low" in the box, which
        // reads as 0 and so lies below hf again.
        if (pass == 0)
            type(1, QStringLiteral("100"));
        click("Command9");
        EXPECT_EQ(text(1), QStringLiteral("Value too low")) << pass;
        EXPECT_EQ(text(2), QStringLiteral(" ")) << pass;
        EXPECT_EQ(text(3), QStringLiteral(" ")) << pass;
    }
}

TEST_F(Steam_Calculator_Test, EnthalpyAboveAndBelowSaturation)
{
    float P = 40, T = 350, Tsat = 0, h = 0, x = 1, cp = 0;
    const Sat s = sat(P);
    Tsat = s.Tsat;
    float hf = s.hf, hfg = s.hfg;
    // The expected enthalpy comes straight from the library at 40 bar and 350 degrees, the values
    // the window starts with. Each argument is a pointer, hence the local copies of hf and hfg.
    Model().get_Hsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &cp);
    click("Command1");
    EXPECT_EQ(text(6), QStringLiteral(" 1.000  [Super-heated Steam]"));
    EXPECT_FALSE(calc->Text1[6]->isEnabled());
    EXPECT_EQ(text(7), Format(h, QStringLiteral("###0.0")) + QStringLiteral(" kJ/kg"));
    EXPECT_GT(Val(text(7)), 3000);

    type(5, QStringLiteral("100"));
    // A known text is put in first, so that the blank expected below proves the click cleared the
    // box.
    type(7, QStringLiteral("old"));
    click("Command1");
    EXPECT_EQ(text(6), QStringLiteral(" 0.000  [Water]"));
    EXPECT_FALSE(calc->Text1[6]->isEnabled());
    EXPECT_EQ(text(7), QStringLiteral(" "));
}

// Box 11's saturation temperature copied into box 5 takes the wet branch
// with the dryness typed into box 6.
TEST_F(Steam_Calculator_Test, SaturationTemperatureCopiedGivesTheWetBranch)
{
    // Nine decimals, in groups of three, are more than a Single of this size resolves. The copied
    // text can therefore read back as exactly the same Single, which the wet branch needs.
    const QRegularExpression grouped(QStringLiteral("^\\d{1,4}\\.\\d{3} \\d{3} \\d{3} ") + Deg +
                                     QStringLiteral("C$"));
    // The last two rows lie within 0.000005 of 1 and 0 and must count as exactly dry steam and
    // water; x is the dryness the expected enthalpy is formed with.
    const struct {
        const char *dryness;
        double x;
        const char *shown;
    } drynesses[] = {
        {"0.5", 0.5, "0.500 [Wet Steam]"},
        {"0.999995", 1.0, "1.000 [Super-heated Steam]"},
        {"0.000004", 0.0, "0.000 [Water]"},
    };
    for (const char *P : {"1", "17.18", "40", "62.09"}) {
        SCOPED_TRACE(P);
        type(10, QString::fromLatin1(P));
        click("Command3");
        EXPECT_TRUE(grouped.match(text(11)).hasMatch()) << text(11).toStdString();
        const Sat s = sat(float(Val(QString::fromLatin1(P))));
        // Exact equality is meant: the work variable holds the library's unrounded Single, not the
        // number read back from the box.
        EXPECT_EQ(Tsat_Work, s.Tsat);
        for (const auto &d : drynesses) {
            SCOPED_TRACE(d.dryness);
            type(4, QString::fromLatin1(P));
            type(5, text(11));
            type(6, QString::fromLatin1(d.dryness));
            // Disabled beforehand, so that the check after the click shows the wet branch itself
            // enabled the box.
            calc->Text1[6]->setEnabled(false);
            click("Command1");
            EXPECT_TRUE(calc->Text1[6]->isEnabled());
            EXPECT_EQ(text(6), QString::fromLatin1(d.shown));
            const float h = s.hf + float(d.x) * s.hfg;
            EXPECT_EQ(text(7), Format(h, QStringLiteral("###0.0")) + QStringLiteral(" kJ/kg"));
        }
    }
}

TEST_F(Steam_Calculator_Test, SaturationPressureFromTemperature)
{
    click("Command2");
    // The f suffix matters: 250.3 as a double differs from the nearest Single, and the comparison
    // would fail.
    EXPECT_EQ(Tsat_Work, 250.3f);
    float P = 0, T = 250.3f;
    Model().get_Psat(&P, &T);
    EXPECT_EQ(Psat_Work, P);
    EXPECT_EQ(text(9), Format(P, QStringLiteral("###0.00")) + QStringLiteral(" Bar"));
    // 250.3 is the saturation temperature at 40 bar rounded to one decimal, so the pressure comes
    // back close to 40 but not exactly.
    EXPECT_NEAR(Val(text(9)), 40.0, 0.05);
}

} // namespace
