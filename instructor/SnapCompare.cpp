/*
 * Compares the console inputs stored in a restored snapshot with the live ones and builds the text
 * lines for the differences. Each compare fetches the stored image from the model, walks its
 * ranges and adds lines through Add_Line. DI_Compare clears the results of both lists and
 * AI_Compare only its own, so the switches have to be compared first.
 */
#include "SnapCompare.h"

#include "ConsoleImages.h"
#include "ModelLibrary.h"
#include "PointTexts.h"
#include "VB.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Differences of up to this many counts are within the knobs' play.
constexpr int Pot_Tolerance = 4;
constexpr int Amount_Column = 50;

QString Fixed_Line(const QString &text)
{
    return text.leftJustified(Snap_Compare_Line_Length, QLatin1Char(' '), true);
}

// Lines start at element 1. Past the maximum the line is dropped, but the mismatch flag is still
// set.
void Add_Line(QString *lines, int16_t &count, int16_t &mismatch, const QString &line)
{
    mismatch = -1;
    if (count < Snap_Compare_Max_Lines)
        lines[++count] = line;
}

} // namespace

void DI_Compare()
{
    Model().get_DI_Reloads(DI_Reload);
    DI_Mismatch_Count = 0;
    AI_Mismatch_Count = 0;
    DI_Mismatch = 0;
    AI_Mismatch = 0;
    for (const Snap_Compare_Range &r : Compared_Switches) {
        for (int16_t i = r.first; i <= r.last; ++i) {
            // Keeps the bits set in the snapshot and clear on the console: 255 against 0 is
            // listed, 0 against 255 is not.
            if ((DI_Reload[i] & ~DI[i] & 0xFF) == 0)
                continue;
            QString text;
            Get_IO_Text(QStringLiteral("DI"), i, text);
            Add_Line(DI_Mismatch_Text, DI_Mismatch_Count, DI_Mismatch, Fixed_Line(text));
        }
    }
}

QString AI_Mismatch_Line(int16_t i, int r, int c)
{
    QString text;
    if (i == 0)
        text = QStringLiteral("Throttle Local Pointer Position");
    else
        Get_IO_Text(QStringLiteral("AI"), i, text);
    const QString direction = r > c ? QStringLiteral("UP") : QStringLiteral("DOWN");
    // Counts become percent of full scale: r = 151 and c = 100 give "Old = 59%  New = 39%  Adjust
    // UP By 20%".
    const int16_t amount = CInt(double(r - c) * 100.0 / 255.0);
    const QString advice = " Old = " + Format(r * 0.392, QStringLiteral("##0")) + "%  New = "
                           + Format(c * 0.392, QStringLiteral("##0")) + "%  Adjust " + direction
                           + " By " + QString::number(amount) + "%";
    QString line = Fixed_Line(text);
    // Cut to the 51 characters left from column 50, so the line stays 100 long.
    const QString part = advice.left(Snap_Compare_Line_Length - (Amount_Column - 1));
    line.replace(Amount_Column - 1, part.size(), part);
    return line;
}

void AI_Compare()
{
    Model().get_AI_Reloads(AI_Reload);
    AI_Mismatch_Count = 0;
    AI_Mismatch = 0;
    for (const Snap_Compare_Range &range : Compared_Pots) {
        for (int16_t i = range.first; i <= range.last; ++i) {
            const int r = AI_Reload[i];
            const int c = AI[i];
            if (std::abs(r - c) > Pot_Tolerance)
                Add_Line(AI_Mismatch_Text, AI_Mismatch_Count, AI_Mismatch,
                         AI_Mismatch_Line(i, r, c));
            // Set for matching knobs too, so that a list with nothing left in it is also rebuilt.
            AI_List_Refresh = -1;
        }
    }
}

void Reset_Snap_Compare()
{
    std::fill(std::begin(DI_Reload), std::end(DI_Reload), uint8_t(0));
    std::fill(std::begin(AI_Reload), std::end(AI_Reload), uint8_t(0));
    for (QString *lines : {DI_Mismatch_Text, AI_Mismatch_Text})
        std::fill(lines, lines + Snap_Compare_Max_Lines + 1, QString());
    DI_Mismatch_Count = AI_Mismatch_Count = 0;
    DI_Mismatch = AI_Mismatch = 0;
    DI_Mismatch_Shown = AI_Mismatch_Shown = 0;
    AI_List_Refresh = 0;
    Msg_Result = MsgResult::OK;
}
