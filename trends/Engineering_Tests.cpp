/*
 * Turns module-level plant, plot and test arrays into the numbers, texts and input lists that the
 * engineering test windows show or send. The synchroscope functions share one relay array: reset
 * and toggle change it, the list text reads it, and Send_Scope_Test hands it to the model library.
 * Changing a relay sends nothing by itself, so a caller must send afterwards for the model to see
 * it. The UDP texts are made from the same fixed arrays that the test functions return, and
 * Number_Text is the common way to show a Single.
 */
#include "Engineering_Tests.h"

#include "LP_Logicals.h"
#include "ModelLibrary.h"
#include "PlantArrays.h"
#include "PlotVars.h"
#include "VB.h"

#include <cmath>

// Text without a number reads as 0 and keeps the current interval; the lower bound also keeps the
// division away from zero. "4" gives 25 ms, and "8" gives 12.5, which rounds to the even 12.
int Chart_Speed_Interval(const QString &text, int current)
{
    const double v = Val(text);
    if (v > 0.01 && v <= 10)
        return int(Round_Half_Even(100.0 / v));
    return current;
}

float Bar_Value(int channel)
{
    // The range is tested first, so a channel outside 1..8 never indexes the arrays. A stored
    // value of 250 gives a full bar of 100, and 125 gives 50.
    if (channel < 1 || channel > 8 || Plot_Channel[channel].Variable_Number == 0)
        return 0;
    return Plot_Values[channel] * 100.0f / 250.0f;
}

// ---- Compressed air ---------------------------------------------------------------------------

QString Comp_Air_Text1()
{
    return Number_Text(Comp_Air_Real);
}

QString Comp_Air_Text3()
{
    return QStringLiteral("MSTARTLP(1) =  ") + QString::number(LP_Logicals[8])
           + QStringLiteral("       MDA_1_ACB_closedLP = ") + QString::number(LP_Logicals[9]);
}

QString Comp_Air_Text5()
{
    return QStringLiteral("PML10 = ") + Format(PML10_Real, QStringLiteral("#0.0"));
}

// ---- Real PID -----------------------------------------------------------------------------------

std::vector<int16_t> Real_PID_Inputs(int label)
{
    std::vector<int16_t> inputs;
    if (label < 1 || label > 8)
        return inputs;
    // The chosen input goes in first and the others follow in label order. With entries 10, 20 and
    // 30 for labels 1 to 3 and the rest 0, label 2 gives 20, 11, 31. An unfilled entry for the
    // chosen label does not stop the others.
    if (const int16_t chosen = Real_PID_Selection_Table[label - 1][0]; chosen != 0)
        inputs.push_back(chosen);
    for (int i = 1; i <= 8; ++i) {
        const int16_t other = Real_PID_Selection_Table[i - 1][0];
        if (i != label && other != 0)
            inputs.push_back(int16_t(other + 1));
    }
    return inputs;
}

// ---- Synchroscope test ----------------------------------------------------------------------------

void Reset_Scope_Test_Relays()
{
    // Energised is the full byte 255, not 1, so that inverting it gives exactly 0 and inverting
    // again gives 255.
    for (int r = 1; r <= 7; ++r)
        Scope_Test_Relays[r] = r <= 3 ? 255 : 0;
}

void Toggle_Scope_Test_Relay(int relay)
{
    // The complement is formed as an int and cut back to a byte: 255 becomes 0 and 0 becomes 255.
    // A relay number outside 1..7 is ignored.
    if (relay >= 1 && relay <= 7)
        Scope_Test_Relays[relay] = uint8_t(~Scope_Test_Relays[relay]);
}

void Send_Scope_Test(float frequency)
{
    // The library receives addresses: that of this call's own copy of the frequency, and that of
    // relay 1, so the unused element 0 is not passed.
    Model().TEST_SSCOPE(&frequency, &Scope_Test_Relays[1]);
}

float Scope_Frequency_Of(int value)
{
    // 0 gives -1, 50 gives 0 and 75 gives 0.5. Values outside 0..100 are not limited here.
    return float(value - 50) / 50.0f;
}

QString Scope_Frequency_Text()
{
    return QStringLiteral("Frequency difference = ") + Format(Scope_Test_Frequency,
                                                              QStringLiteral("##0.00"));
}

QStringList Scope_List_Items()
{
    // Element 0 is a filler, so that the names are indexed by relay number like the relay array
    // itself.
    static const char *const Names[8] = {nullptr,
                                         "SCOPE ON/OFF           = ",
                                         "LOCK       RELAY       = ",
                                         "PARK ALL   RELAY       = ",
                                         "PARK SCOPE RELAY       = ",
                                         "TOP   LAMP RELAY       = ",
                                         "LEFT  LAMP RELAY       = ",
                                         "RIGHT LAMP RELAY       = "};
    QStringList items;
    for (int r = 1; r <= 7; ++r) {
        // The blank before each line puts relay r at item 2r - 1: relay 1 at item 1, relay 7 at
        // item 13.
        items << QStringLiteral(" ");
        items << QString::fromLatin1(Names[r])
                     + (Scope_Test_Relays[r] != 0 ? QStringLiteral("ON   (Energised)")
                                                  : QStringLiteral("OFF  (De-energised)"));
    }
    return items;
}

// ---- UDP test -----------------------------------------------------------------------------------

QString Datagram_Line(const QByteArray &datagram)
{
    // Latin-1 makes one character of each byte, so cutting at 100 bytes is also cutting at 100
    // characters. An empty datagram becomes a line of blanks.
    return QString::fromLatin1(datagram.left(Datagram_Line_Length))
        .leftJustified(Datagram_Line_Length, QLatin1Char(' '));
}

Udp_Setting Udp_Setting_For(const QString &pcName)
{
    if (pcName == QLatin1String("PC02"))
        return {1, 2000, 2001, 2001};
    return {2, 2001, 2002, 2000};
}

std::array<float, 6> Udp_Test_Singles()
{
    std::array<float, 6> singles{};
    for (int i = 0; i < 6; ++i)
        singles[i] = float(i + 0.567); // formed in double, kept as a Single
    return singles;
}

QByteArray Udp_Test_Bytes()
{
    QByteArray bytes;
    for (int i = 0; i < 6; ++i)
        bytes.append(char(41 + i));
    return bytes;
}

QString Udp_Singles_Text()
{
    const auto s = Udp_Test_Singles();
    return Number_Text(s[1]) + QStringLiteral("  ") + Number_Text(s[2]) + QStringLiteral("  ")
           + Number_Text(s[3]);
}

QString Udp_Bytes_Text()
{
    const QByteArray b = Udp_Test_Bytes();
    // Read as unsigned, so that a byte above 127 would not show as negative; the values here give
    // 42, 43 and 44.
    return QString::number(uint8_t(b[1])) + QStringLiteral("  ") + QString::number(uint8_t(b[2]))
           + QStringLiteral("  ") + QString::number(uint8_t(b[3]));
}

QString Number_Text(float value)
{
    // NaN is unequal even to itself, so no text in the loop below could ever match it.
    if (std::isnan(value))
        return QStringLiteral("NaN");
    // Seven significant digits give every Single back; fewer where they do.
    for (int digits = 1; digits < 9; ++digits) {
        // The first precision that reads back as the same Single wins: 0.5 stops at one digit,
        // 1.567 at four. Nine significant digits identify every Single, so the last resort needs
        // no check.
        const QString text = QString::number(double(value), 'g', digits);
        if (text.toFloat() == value)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}
