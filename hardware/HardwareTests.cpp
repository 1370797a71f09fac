/*
 * Works directly on the shared console images: the monitors compare DI and AI with remembered
 * values, and the test functions write patterns into DO and AO. A scan updates what it remembers
 * as it reports, so a change is told once. The potentiometer descriptions are built on the first
 * potentiometer scan and reused after that.
 */
#include "HardwareTests.h"

#include "ConsoleImages.h"
#include "PointTexts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Pads with zeros but never cuts: 7 gives "007", while 1408 keeps its four digits.
QString Three_Digits(int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); }

// Rounded as the platform's integer conversion rounds: halves to even.
int Rounded(double v) { return static_cast<int>(std::nearbyint(v)); }

void Build_AI_Texts()
{
    for (int16_t ch : Listed_AI_Channels) {
        QString text;
        if (ch == 0) {
            text = QStringLiteral("Throttle Local Pointer Position");
        } else {
            Get_IO_Text(QStringLiteral("AI"), ch, text);
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
        }
        // The fixed width keeps the number columns of the list lines aligned.
        AI_Channel_Text[ch] = text.left(40).leftJustified(40, QLatin1Char(' '));
    }
    AI_Texts_Built = true;
}

} // namespace

// Lamps count 64 elements a block, switches 32. DO 130 on card 1 is 130 / 64 + 60 = 62; DI 700 on
// card 2 is 60 / 32 + 45 = 46.
int16_t Channel_To_Block(int16_t channel, int16_t card, const QString &kind)
{
    if (kind == QLatin1String("DO"))
        return static_cast<int16_t>(card == 1 ? channel / 64 + 60 : (channel - 1280) / 64 + 25);
    return static_cast<int16_t>(card == 1 ? channel / 32 + 80 : (channel - 640) / 32 + 45);
}

DI_Change Monitor_DI_Changes()
{
    DI_Change change;
    int last = -1;
    for (int ch = 0; ch <= 2400; ++ch) {
        // Reduced to -1 or 0 before comparing, so two different non-zero bytes count as the same
        // closed state.
        const int16_t state = DI[ch] != 0 ? -1 : 0;
        if (state != Prev_DI_State[ch])
            last = ch;
        Prev_DI_State[ch] = state;
    }
    if (last < 0)
        return change;
    const auto ch = static_cast<int16_t>(last);
    QString text;
    Get_IO_Text(QStringLiteral("DI"), ch, text);
    change.changed = true;
    change.block = Three_Digits(Channel_To_Block(ch, ch < 640 ? 1 : 2, QStringLiteral("DI")));
    change.channel = Three_Digits(ch);
    change.description = (DI[ch] != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                         + QStringLiteral("  ") + text;
    return change;
}

// Makes the present switch positions the baseline, so that the next scan reports only later
// movement in this range. The range must lie within 0..2400, the extent of Prev_DI_State.
void Snapshot_DI_State(int first, int last)
{
    for (int ch = first; ch <= last; ++ch)
        Prev_DI_State[ch] = DI[ch] != 0 ? -1 : 0;
}

QString AI_Value_Text(int v, bool percent)
{
    return Three_Digits(percent ? Rounded(v * 100.0 / 255.0) : v);
}

AI_Scan Monitor_AI_Changes(bool percent)
{
    if (!AI_Texts_Built)
        Build_AI_Texts();
    AI_Scan scan;
    scan.label10 = percent ? QStringLiteral("Value %") : QStringLiteral("Value 0-255");
    // The reference stays put during small movements, so slow drift adds up until it counts: from
    // 100, a value of 105 is ignored and 106 triggers a rebuild.
    for (int16_t ch : Listed_AI_Channels)
        if (std::abs(AI[ch] - AI_Reference[ch]) > 5)
            AI_List_Changed = true;
    if (!AI_List_Changed)
        return scan;
    AI_List_Changed = false;
    scan.rebuilt = true;
    const QString four(4, QLatin1Char(' ')), six(6, QLatin1Char(' '));
    for (int16_t ch : Listed_AI_Channels) {
        QString line = AI_Channel_Text[ch] + four + Three_Digits(ch) + six;
        const int v = AI[ch];
        if (std::abs(v - AI_Reference[ch]) <= 5) {
            line += AI_Value_Text(v, percent);
        } else {
            // A moved channel shows old and new value side by side, then takes the new one as
            // reference, so the next rebuild shows a single value unless it has moved again.
            line += AI_Value_Text(AI_Reference[ch], percent) + six + AI_Value_Text(v, percent);
            AI_Reference[ch] = static_cast<uint8_t>(v);
        }
        scan.lines << line;
    }
    return scan;
}

void Reset_AI_References()
{
    std::copy(AI, AI + 65, AI_Reference);
}

Card_Ranges Configure_For_Card(Card_Item ticked)
{
    Card_Ranges r;
    switch (ticked) {
    case Card_Item::MECD:
        r = {true, 60, 78, 0, 199};
        break;
    case Card_Item::Electrical:
        r = {true, 25, 37, 200, 280};
        break;
    case Card_Item::Both:
        r = {false, 0, 0, 0, 280};
        break;
    }
    return r;
}

// Prev_DI_State and AI_Reference are not cleared, so a scan straight afterwards sees each switch
// that was closed as a change.
void Clear_Test_Images()
{
    std::memset(DO, 0, 2561);
    std::memset(DI, 0, 2401);
    std::memset(AO, 0, 281);
    std::memset(AI, 0, 65);
}

void Apply_Lamp_Option(Lamp_Option option, int base)
{
    switch (option) {
    case Lamp_Option::On_Single:
    case Lamp_Option::Flashing_Single: {
        const bool flash = option == Lamp_Option::Flashing_Single;
        // Each lamp has a pair of bytes: steady sets the second, flashing the first. Base 128
        // fills 128..191, and the other blocks keep their pattern. The base must be even to keep
        // the pairs aligned, which the multiples of 64 from DO_Block_Base are.
        for (int e = base; e <= base + 63 && e + 1 <= 4000; e += 2) {
            DO[e] = flash ? 255 : 0;
            DO[e + 1] = flash ? 0 : 255;
        }
        break;
    }
    case Lamp_Option::Off:
        std::memset(DO, 0, 2561);
        break;
    case Lamp_Option::On_All:
        // Sets the second byte of each pair, the same one On_Single sets.
        for (int e = 1; e <= 2559; e += 2)
            DO[e] = 255;
        break;
    }
}

QString Apply_Test_Digits(int d0, int d1, int d2, int d3, bool controlAirOn)
{
    // Digit 0 is the units: 8, 0, 4, 1 give channel 1408 and the text "1 4 0 8".
    Test_DO_Channel = static_cast<int16_t>(d0 + 10 * d1 + 100 * d2 + 1000 * d3);
    std::memset(DO + 1, 0, 4000);
    DO[1137] = 255;
    DO[1155] = controlAirOn ? 255 : 0;
    if (Test_DO_Channel >= 1 && Test_DO_Channel <= 3999)
        DO[Test_DO_Channel] = 255;
    return QStringLiteral("%1 %2 %3 %4").arg(d3).arg(d2).arg(d1).arg(d0);
}

uint8_t Slider_To_AO(int v)
{
    // Halves go to the even number: 50 gives 127.5 and so 128, 30 gives 76.5 and so 76. Positions
    // outside 0..100 are held to 0 or 255.
    return static_cast<uint8_t>(std::clamp(Rounded(v * 255.0 / 100.0), 0, 255));
}

void Set_AO_Range(int first, int last, uint8_t value)
{
    // The range is cut to the AO image, and a first above last writes nothing.
    for (int e = std::max(first, 0); e <= std::min(last, 500); ++e)
        AO[e] = value;
}
