/*
 * Builds the bench's texts from an array of plant reals instead of from the bench's own
 * calculation. Fixed tables tie each caption or list line to a position in that array, and lookups
 * by control name and index turn them into text. Bench_Halted_Tick runs the whole pass: captions
 * first, then six table-driven lists, then the turbine node list. That last list is printed from
 * the model's own node arrays, so the plant values are copied into them beforehand. The pass
 * therefore changes the model: turbine nodes and shaft power hold plant values afterwards.
 */
#include "Bench_Model.h"

#include "VB.h"

namespace {

// The general mask of this display; evaporation flows use the next one, with four decimals, and a
// few lines carry their own.
const QString Real_Mask = QStringLiteral("#####0.00");
const QString Evap_Mask = QStringLiteral("##0.0000");
const QString Blank = QStringLiteral(" ");
const QChar Degree = QChar(176);

// Ties one caption to the plant: Name and Index select the control, Text is the fixed lead, and
// Real is the position of the value in the reals array.
struct Halted_Label {
    const char *Name;
    int16_t Index;
    const char *Text;
    int16_t Real;
    bool Evaporation; // "##0.0000" rather than "#####0.00"
};

// The order is the order in which the captions are delivered. The count of 11 also stands in
// Bench_Halted_Display and in the loop of Bench_Halted_Tick, and the three must agree.
const Halted_Label Halted_Labels[11] = {
    {"F_evap", 1, "Fevap(1) = ", 318, true},
    {"F_evap", 2, "Fevap(2) = ", 319, true},
    {"V_pos", 0, "V_ahead_pos = ", 81, false},
    {"F_steam", 1, "Fsteam(1) = ", 758, false},
    {"F_steam", 2, "Fsteam(2) = ", 759, false},
    {"F_steam", 3, "Fsteam(3) = ", 760, false},
    {"F_steam_stbd", 1, "Fsteam(101) = ", 775, false},
    {"F_steam_stbd", 2, "Fsteam(102) = ", 776, false},
    {"F_steam_stbd", 3, "Fsteam(103) = ", 777, false},
    {"V_attemp_pos", 1, "V_attemp_pos(1) = ", 786, false},
    {"V_attemp_pos", 2, "V_attemp_pos(2) = ", 787, false},
};

// A list line: its text and real; a null text is the " " line.
struct Halted_Line {
    // When this is null, Real is not read; the tables put 0 there.
    const char *Text;
    int16_t Real;
};

// The lists are plain arrays of different lengths, so that Lines_Of can take each length from the
// type.
const Halted_Line List1_0[] = {
    {"Hsteam(5) = ", 768}, {"Tsteam(5) = ", 767}, {nullptr, 0},     {"Msteam(6) = ", 82},
    {"Psteam(6) = ", 788}, {"Hsteam(6) = ", 789}, {"Tsteam(6) = ", 790}, {nullptr, 0},
    {"Tamb = ", 58},       {"Tsea = ", 59},       {"Twater(3) ", 326},   {"Fwater(3) ", 327},
};
const Halted_Line List1_1[] = {{"Twater ", 752}, {"Mwater ", 753}};
const Halted_Line List2_1[] = {{"Psteam ", 754}, {"Tsteam ", 755}, {"Msteam ", 756},
                               {"Hsteam ", 757}, {nullptr, 0},     {"Mair ", 761},
                               {"Pair ", 762},   {"Tair ", 763}};
const Halted_Line List1_2[] = {{"Twater ", 769}, {"Mwater ", 770}};
const Halted_Line List2_2[] = {{"Psteam ", 771}, {"Tsteam ", 772}, {"Msteam ", 773},
                               {"Hsteam ", 774}, {nullptr, 0},     {"Mair ", 778},
                               {"Pair ", 779},   {"Tair ", 780}};
// Holds the lines that come straight from one real. The two shaft power lines need a sum and are
// appended by Halted_Lines.
const Halted_Line List8_Lines[] = {
    {"Torque_HP(1) ", 793}, {"Torque_HP(2) ", 794}, {"Torque_LP(1) ", 795},
    {"Torque_LP(2) ", 796}, {nullptr, 0},           {"Power_HP(1) ", 797},
    {"Power_HP(2) ", 798},  {"Power_LP(1) ", 799},  {"Power_LP(2) ", 800},
    {nullptr, 0},           {"shaft rpm ", 80},
};

// The length N is deduced from the array, so a table can grow without a count to maintain. The
// caller must supply reals that reach the highest position its table names.
template <size_t N>
QStringList Lines_Of(const Halted_Line (&lines)[N], const float *reals)
{
    QStringList out;
    // Two places more than the table needs leave room for the shaft power lines that List8
    // appends.
    out.reserve(int(N) + 2);
    for (const Halted_Line &l : lines) {
        // The null test has to come first, as a blank line has no text to print and no real to
        // read.
        if (!l.Text)
            out << Blank;
        else
            out << QLatin1String(l.Text) + Format(reals[l.Real], Real_Mask);
    }
    return out;
}

} // namespace

// Searches the table for the name and index together, since names repeat: "F_steam_stbd" with 2
// gives "Fsteam(102) = " and reals[776]. No match gives a null string.
QString Bench_Model::Halted_Caption(QStringView control, int index, const float *reals)
{
    for (const Halted_Label &l : Halted_Labels) {
        if (control == QLatin1String(l.Name) && index == l.Index)
            return QLatin1String(l.Text) +
                   Format(reals[l.Real], l.Evaporation ? Evap_Mask : Real_Mask);
    }
    return {};
}

// Answers List1, List2 and List8; other names or indexes give an empty list. List3 is left to
// Halted_Node_Lines, because it reads the model's arrays rather than a table.
QStringList Bench_Model::Halted_Lines(QStringView control, int index, const float *reals)
{
    if (control == QLatin1String("List1")) {
        switch (index) {
        case 0: return Lines_Of(List1_0, reals);
        case 1: return Lines_Of(List1_1, reals);
        case 2: return Lines_Of(List1_2, reals);
        default: return {};
        }
    }
    if (control == QLatin1String("List2")) {
        switch (index) {
        case 1: return Lines_Of(List2_1, reals);
        case 2: return Lines_Of(List2_2, reals);
        default: return {};
        }
    }
    if (control == QLatin1String("List8") && index == 0) {
        QStringList out = Lines_Of(List8_Lines, reals);
        // The four stage powers, the same reals that the Power lines of the table show. The result
        // overwrites the Shaft_Power that the running display also writes.
        Shaft_Power = reals[797] + reals[798] + reals[799] + reals[800];
        out << QStringLiteral("shaft power = ") + Format(Shaft_Power, QStringLiteral("##0.0")) +
                   QStringLiteral(" kW");
        out << QStringLiteral("shaft power = ") +
                   Format(double(Shaft_Power) / 0.746, QStringLiteral("##0.0")) +
                   QStringLiteral(" hp");
        return out;
    }
    return {};
}

// Puts the plant's turbine line into nodes 10 to 14, where the running tick keeps its own.
// Psteam[14] is among them, so a running tick that follows without a cold start continues from the
// plant's condenser pressure.
void Bench_Model::Copy_Plant_Turbine_Points(const float *reals)
{
    // Each quantity fills a block of five reals: k = 1 takes Psteam[10] from reals[60], and k = 5
    // takes qDry[14] from reals[79].
    for (int k = 1; k <= 5; ++k) {
        Psteam[9 + k] = reals[59 + k];
        Hsteam[9 + k] = reals[64 + k];
        Tsteam[9 + k] = reals[69 + k];
        qDry[9 + k] = reals[74 + k];
    }
    // The flows do not lie in one block of reals, so they are assigned one by one.
    Fsteam[10] = reals[88];
    Fsteam[11] = reals[89];
    Fsteam[12] = reals[157];
    Fsteam[13] = reals[158];
    Fsteam[14] = reals[159];
}

// Copy_Plant_Turbine_Points must have run for the same reals, otherwise the node lines show what
// the nodes held before.
QStringList Bench_Model::Halted_Node_Lines(const float *reals)
{
    QStringList out;
    // One header, five nodes, a blank and two closing lines make nine.
    out.reserve(9);
    out << QStringLiteral("           Psteam( )    Tsteam( )    Hsteam( )       Fsteam( )      qDry( ) ");
    for (int n = 10; n <= 14; ++n) {
        out << QStringLiteral("(") + Format(n, QStringLiteral("00")) + QStringLiteral(")   ") +
                   Format(Psteam[n], QStringLiteral("000.00")) + QStringLiteral(" Bar    ") +
                   Format(Tsteam[n], QStringLiteral("000.0")) + Degree +
                   QStringLiteral("C     ") + Format(Hsteam[n], QStringLiteral("0000")) +
                   QStringLiteral(" kJ/kg    ") + Format(Fsteam[n], QStringLiteral("000.00")) +
                   QStringLiteral(" kg/s   ") + Format(qDry[n], QStringLiteral("##0.000"));
    }
    // These two values are taken over here, not in the copy step, and are stored in the model
    // before being printed.
    Tsteam[18] = reals[814];
    Fsteam[17] = reals[815];
    out << Blank;
    out << QStringLiteral("  Tsteam(18) = ") + Format(Tsteam[18], QStringLiteral("000.0")) +
               Degree + QStringLiteral("C ");
    out << QStringLiteral("  Fsteam(17) = ") + Format(Fsteam[17], QStringLiteral("000.0")) +
               QStringLiteral(" kg/s");
    return out;
}

// Fills every slot of the display afresh from one set of reals. It does not test whether the bench
// is running; choosing between this and the running tick is left to the caller.
void Bench_Model::Bench_Halted_Tick(const float *reals, Bench_Halted_Display &out)
{
    for (int i = 0; i < 11; ++i) {
        const Halted_Label &l = Halted_Labels[i];
        // The name is kept as a pointer to a string literal, so it stays valid after this call.
        out.Captions[i] = {l.Name, l.Index, Halted_Caption(QString::fromLatin1(l.Name), l.Index, reals)};
    }
    // Port and starboard alternate here because the display promises this order to the window; the
    // slot number is the position in this table.
    static const struct {
        const char *Name;
        int16_t Index;
    } lists[6] = {{"List1", 0}, {"List1", 1}, {"List2", 1}, {"List1", 2}, {"List2", 2}, {"List8", 0}};
    for (int i = 0; i < 6; ++i)
        out.Lists[i] = {lists[i].Name, lists[i].Index,
                        Halted_Lines(QString::fromLatin1(lists[i].Name), lists[i].Index, reals)};
    // Must stand before the next line, which prints the nodes filled here.
    Copy_Plant_Turbine_Points(reals);
    out.Lists[6] = {"List3", 1, Halted_Node_Lines(reals)};
}
