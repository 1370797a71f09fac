/*
 * Builds a form of twelve boxes and four "Calculate" buttons, each button working on its own group
 * of boxes. A click reads numbers from the group's input boxes, passes them by address to the
 * model library and writes the formatted answers back as text. The first two calculations keep
 * their values in locals, while the two saturation look-ups work in the shared Tsat_Work and
 * Psat_Work. Form_Load has to run first, because it creates the boxes that the click handlers
 * write to.
 */
#include "Steam_Calculator.h"

#include "Controls.h"
#include "ModelLibrary.h"
#include "TestBenchState.h"
#include "VB.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The degree sign is built from its character code, so the text does not depend on the source
// file's encoding.
const QString Degree = QString(QChar(176));

// Box, initial text, left, top (twips).
struct Box_Place {
    const char *text;
    double left, top;
};
// The position in this table is the index in Text1, and the handlers use fixed indices: 0 to 3
// belong to Command9, 4 to 7 to Command1, 8 and 9 to Command2, 10 and 11 to Command3. Reordering
// the rows would make a handler read the wrong box.
const Box_Place Box_Places[Steam_Calculator::Boxes] = {
    {"40.0        Bar", 1900, 900},          {"3094.0    kJ/kg", 1900, 1260},
    {"                  degC", 5500, 900},   {"1.000", 5500, 1260},
    {"40.0        Bar", 1900, 2040},         {"350.0       degC", 1900, 2400},
    {"1.000", 1900, 2760},                   {"    kJ/kg", 5500, 2040},
    {"       250.3     degC", 1900, 4080},   {"     Bar", 5500, 4080},
    {"40.0        Bar", 1900, 4440},         {"           degC", 5500, 4440},
};
constexpr double Box_Width = 2300;
constexpr double Box_Height = 315;

// The number at the start of a box, as a Single.
float Read(const QLineEdit *box)
{
    // The unit after the number is ignored, so "40.0        Bar" gives 40. A box not yet created
    // reads as 0.
    return box ? float(Val(box->text())) : 0.0f;
}

} // namespace

Steam_Calculator::Steam_Calculator()
    : Companion_Window(QStringLiteral("Steam_Calculator"), QStringLiteral("Steam Calculator"),
                       1000, Form_Width, Form_Height)
{}

void Steam_Calculator::Form_Load()
{
    QWidget *c = TamskStretch1;
    int labels = 0;
    // The counter is captured by reference, so the order of the calls below gives the labels their
    // indices, 0 for "Parameter" up to 16 for the last one. Inserting a label renumbers those
    // after it.
    auto label = [c, &labels](const QString &text, double l, double t, double w, double h,
                              bool bold = false) {
        auto *q = Make_Control<QLabel>(c, QStringLiteral("Label1"), labels++);
        q->setText(text);
        q->setWordWrap(true);
        q->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont f(QStringLiteral("Arial"), 8, bold ? QFont::Bold : QFont::Normal);
        q->setFont(f);
        Place_Twips(q, l, t, w, h);
        Set_Font_Size(q, 8);
        return q;
    };
    // Column headings and the three groups.
    label(QStringLiteral("Parameter"), 1900, 500, 2300, 300, true);
    label(QStringLiteral("Result"), 5500, 500, 2300, 300, true);
    label(QStringLiteral("Pressure"), 200, 900, 1600, 315);
    label(QStringLiteral("Enthalpy"), 200, 1260, 1600, 315);
    label(QStringLiteral("Temperature"), 4300, 900, 1150, 315);
    label(QStringLiteral("Dryness"), 4300, 1260, 1150, 315);
    label(QStringLiteral("Pressure"), 200, 2040, 1600, 315);
    label(QStringLiteral("Temperature *"), 200, 2400, 1600, 315);
    label(QStringLiteral("Dryness"), 200, 2760, 1600, 315);
    label(QStringLiteral("Enthalpy"), 4300, 2040, 1150, 315);
    label(QStringLiteral("Temperature *  Enter the EXACT Saturation Temperature and you will be "
                         "able to enter a Dryness value"),
          200, 3150, 9000, 300);
    label(QStringLiteral("Temperature *  If you enter ANY other value then the Dryness factor "
                         "will be calculated for you"),
          200, 3420, 9000, 300);
    label(QStringLiteral("Saturation Pressure/Temperature"), 200, 3750, 4000, 300, true);
    label(QStringLiteral("Temperature"), 200, 4080, 1600, 315);
    label(QStringLiteral("Pressure"), 200, 4440, 1600, 315);
    label(QStringLiteral("Pressure"), 4300, 4080, 1150, 315);
    label(QStringLiteral("Temperature"), 4300, 4440, 1150, 315);

    for (int i = 0; i < Boxes; ++i) {
        auto *box = Make_Control<QLineEdit>(c, QStringLiteral("Text1"), i);
        box->setText(QString::fromUtf8(Box_Places[i].text));
        Place_Twips(box, Box_Places[i].left, Box_Places[i].top, Box_Width, Box_Height);
        Set_Font_Size(box, 8);
        Text1[i] = box;
    }
    // Each button stands level with its group: 1080 lies midway between the rows at 900 and 1260,
    // while 4080 and 4440 are the rows of the two saturation look-ups.
    const struct {
        const char *name;
        double top;
        void (Steam_Calculator::*click)();
    } buttons[] = {
        {"Command9", 1080, &Steam_Calculator::Command9_Click},
        {"Command1", 2400, &Steam_Calculator::Command1_Click},
        {"Command2", 4080, &Steam_Calculator::Command2_Click},
        {"Command3", 4440, &Steam_Calculator::Command3_Click},
    };
    for (const auto &b : buttons) {
        auto *w = Make_Control<QPushButton>(c, QString::fromLatin1(b.name));
        w->setText(QStringLiteral("Calculate"));
        Place_Twips(w, 8000, b.top, 1300, 330);
        connect(w, &QPushButton::clicked, this, b.click);
    }
}

// The saturation temperature, hf and hfg at the pressure are fetched first, because get_Tsteam
// takes them as arguments along with the enthalpy.
void Steam_Calculator::Command9_Click()
{
    float P = Read(Text1[0]);
    float h = Read(Text1[1]);
    float Tsat = 0, hf = 0, hfg = 0, T = 0, x = 0;
    Model().get_Tsat(&P, &Tsat);
    Model().get_hf_hfg(&P, &hf, &hfg);
    // An enthalpy equal to hf is still accepted; below it the state is water short of boiling,
    // which is not calculated here.
    if (h >= hf) {
        Model().get_Tsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &CP_steam);
        Text1[2]->setText(Format(T, QStringLiteral("###0.0")) + QStringLiteral(" ") + Degree +
                          QStringLiteral("C "));
        Text1[3]->setText(Format(x, QStringLiteral("###0.000")));
    } else {
        // The message replaces the entered enthalpy, so a new number must be typed before the next
        // click. Both results are blanked so that no earlier answer stays beside it.
        Text1[1]->setText(QStringLiteral("Value too low"));
        Text1[2]->setText(QStringLiteral(" "));
        Text1[3]->setText(QStringLiteral(" "));
    }
}

// Compares the entered temperature with saturation at the pressure to choose one of three cases.
// Above it the dryness is forced to 1, below it no enthalpy is given, and exactly on it the
// dryness typed by the user counts.
void Steam_Calculator::Command1_Click()
{
    float P = Read(Text1[4]);
    float T = Read(Text1[5]);
    float x = Read(Text1[6]);
    float Tsat = 0;
    Model().get_Tsat(&P, &Tsat);
    // The comparison is exact, with no tolerance. To reach the wet steam case, the temperature
    // must read back as the same Single as Tsat, which is why Command3 shows so many decimals.
    if (T > Tsat) {
        Text1[6]->setText(QStringLiteral(" 1.000  [Super-heated Steam]"));
        x = 1;
        // Dryness is no free choice away from saturation, so its box is locked until a click finds
        // the temperature exactly at saturation.
        Text1[6]->setEnabled(false);
    } else if (T < Tsat) {
        Text1[6]->setText(QStringLiteral(" 0.000  [Water]"));
        Text1[6]->setEnabled(false);
        Text1[7]->setText(QStringLiteral(" "));
        return;
    } else {
        // x was read before the box was unlocked, so the first click after a locked state still
        // uses the 1.000 or 0.000 left there.
        Text1[6]->setEnabled(true);
        // Values outside 0 to 1 are brought to the nearest end: 1.2 becomes 1 and -0.3 becomes 0.
        // An entry of 0.5 is kept and shown as "0.500 [Wet Steam]".
        if (x > 0.99999f)
            x = 1;
        if (x < 0.00001f)
            x = 0;
        QString phase = QStringLiteral(" [Wet Steam]");
        if (x > 0.99999f)
            phase = QStringLiteral(" [Super-heated Steam]");
        else if (x < 0.00001f)
            phase = QStringLiteral(" [Water]");
        // The number comes first in the text, so the next click can read it back despite the phase
        // after it.
        Text1[6]->setText(Format(x, QStringLiteral("#0.000")) + phase);
    }
    float hf = 0, hfg = 0, h = 0;
    Model().get_hf_hfg(&P, &hf, &hfg);
    Model().get_Hsteam(&P, &Tsat, &h, &hf, &hfg, &T, &x, &CP_steam);
    Text1[7]->setText(Format(h, QStringLiteral("###0.0")) + QStringLiteral(" kJ/kg"));
}

void Steam_Calculator::Command2_Click()
{
    // Both work variables are shared with Command3_Click, so each of the two look-ups overwrites
    // what the other left.
    Tsat_Work = Read(Text1[8]);
    Model().get_Psat(&Psat_Work, &Tsat_Work);
    Text1[9]->setText(Format(Psat_Work, QStringLiteral("###0.00")) + QStringLiteral(" Bar"));
}

void Steam_Calculator::Command3_Click()
{
    Psat_Work = Read(Text1[10]);
    Model().get_Tsat(&Psat_Work, &Tsat_Work);
    // The Single's exact value to nine decimals: copied into a temperature
    // box, the text reads back as the same Single.
    Text1[11]->setText(Format(double(Tsat_Work), QStringLiteral("###0.000 000 000")) +
                       QStringLiteral(" ") + Degree + QStringLiteral("C"));
}
