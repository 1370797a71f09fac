// The running display of the bench: every label caption and list line, built
// here so that the window only copies them.
#include "Bench_Model.h"

#include "VB.h"

// Each entry names a control, its index and whether it is a list: true entries are answered by
// Display_Lines, false ones by Display_Caption. A name and index missing from those two methods
// would yield an empty text, so an entry added here needs its branch there, and the array size of
// 21 has to grow with it.
const std::array<Bench_Display_Control, 21> Bench_Display_Controls = {{
    {"Turb_efficiency", 0, false},
    {"V_pos", 0, false},
    {"F_steam", 1, false},
    {"F_steam", 2, false},
    {"F_steam", 3, false},
    {"F_steam_stbd", 1, false},
    {"F_steam_stbd", 2, false},
    {"F_steam_stbd", 3, false},
    {"V_attemp_pos", 1, false},
    {"V_attemp_pos", 2, false},
    {"List1", 0, true},
    {"List1", 1, true},
    {"List1", 2, true},
    {"List2", 1, true},
    {"List2", 2, true},
    {"List3", 1, true},
    {"List3", 2, true},
    {"List4", 0, true},
    {"List8", 0, true},
    {"F_evap", 1, false},
    {"F_evap", 2, false},
}};

namespace {

// Built from code point 176, the degree sign, so the text does not depend on the encoding of this
// source.
const QString Deg_C = QString(QChar(176)) + QLatin1Char('C');

QString Num(float value, const char *mask) { return Format(value, QString::fromLatin1(mask)); }

// Gives the name with its array index, so ("Fsteam", 101) becomes "Fsteam(101) = ". Callers pass
// the index of the value they print, not the index of the control.
QString Index_Text(const char *name, int i)
{
    return QString::fromLatin1(name) + QLatin1Char('(') + QString::number(i)
           + QStringLiteral(") = ");
}

} // namespace

// Picks one model value by control name and index and formats it with its unit. It changes nothing
// in the model, and an unknown name or index gives a null string.
QString Bench_Model::Display_Caption(QStringView control, int index) const
{
    // The ranges are tested before an index reaches an array, so an index outside them falls
    // through to the null string at the end.
    const bool in3 = index >= 1 && index <= 3, in2 = index >= 1 && index <= 2;
    if (control == u"Turb_efficiency" && index == 0)
        return QStringLiteral("T_effic = ") + Num(T_effic, "##0.00");
    if (control == u"V_pos" && index == 0)
        return QStringLiteral("V_ahead_pos = ") + Num(V_ahead_pos, "##0.0") + QStringLiteral(" %");
    if (control == u"F_steam" && in3)
        return Index_Text("Fsteam", index) + Num(Fsteam[index], "##0.0000")
               + QStringLiteral(" kg/sec");
    // The starboard control counts from 1 but its values lie 100 higher: index 2 shows Fsteam[102]
    // under the caption "Fsteam(102) = ".
    if (control == u"F_steam_stbd" && in3)
        return Index_Text("Fsteam", 100 + index) + Num(Fsteam[100 + index], "##0.0000")
               + QStringLiteral(" kg/sec");
    if (control == u"V_attemp_pos" && in2)
        return Index_Text("V_attemp_pos", index) + Num(V_attemp_pos[index], "##0.0")
               + QStringLiteral(" %");
    if (control == u"F_evap" && in2)
        return Index_Text("Fevap", index) + Num(Fevap[index], "##0.0000")
               + QStringLiteral(" kg/sec");
    return {};
}

// The column heads are spaced by hand to stand over the fields of Node_Line, so a change of width
// in one needs the same change in the other.
QString Bench_Model::Node_Header_Line()
{
    return QStringLiteral("           Psteam( )    Tsteam( )    Hsteam( )       Fsteam()       "
                          "qDry( )    Tsteel( )");
}

// The mask sets the width of the node number: node 7 with "00" gives "(07)", node 13 with "000"
// gives "(013)". The zero-filled masks of the values keep the columns aligned as numbers grow.
QString Bench_Model::Node_Line(int n, const QString &index_mask) const
{
    return QLatin1Char('(') + Format(n, index_mask) + QStringLiteral(")   ")
           + Num(Psteam[n], "000.00") + QStringLiteral(" Bar    ") + Num(Tsteam[n], "000.0")
           + Deg_C + QStringLiteral("     ") + Num(Hsteam[n], "0000")
           + QStringLiteral(" kJ/kg    ") + Num(Fsteam[n], "00.00") + QStringLiteral(" kg/s    ")
           + Num(qDry[n], "##0.000") + QStringLiteral("   ") + Num(Tsteel[n], "000.0") + Deg_C;
}

// Builds a whole list at once. It cannot be const, because the List8 branch also stores
// Shaft_Power in the model.
QStringList Bench_Model::Display_Lines(QStringView control, int index)
{
    QStringList lines;
    const QString blank = QStringLiteral(" ");
    if (control == u"List1" && index == 0) {
        // The three gas passes of boiler 1, then the same three of boiler 2, whose nodes lie 100
        // higher.
        for (int n : {1, 2, 3, 101, 102, 103})
            lines << Num(Qheat[n], "###0.0") + QStringLiteral(" kW");
        lines << blank << QStringLiteral("Msteam(6) = ") + Num(Msteam[6], "##0.000") + " kg"
              << QStringLiteral("Psteam(6) = ") + Num(Psteam[6], "##0.00") + " Bar"
              << QStringLiteral("Tsteam(6) = ") + Num(Tsteam[6], "##0.0") + Deg_C;
    } else if (control == u"List1" && (index == 1 || index == 2)) {
        // List index 2 stands for boiler 2, whose drum is node 101.
        const int n = index == 1 ? 1 : 101;
        lines << Index_Text("Mwater", n) + Num(Mwater[n], "##0.0") + " kg"
              << Index_Text("Twater", n) + Num(Twater[n], "##0.0") + Deg_C;
    } else if (control == u"List2" && (index == 1 || index == 2)) {
        // Two index schemes meet here: steam goes by drum node (1 or 101), while air goes by
        // boiler number (1 or 2).
        const int n = index == 1 ? 1 : 101, b = index;
        const QString indent = QStringLiteral("     ");
        lines << Index_Text("Msteam", n) + Num(Msteam[n], "##0.000") + " kg"
              << Index_Text("Psteam", n) + Num(Psteam[n], "##0.00") + " Bar"
              << Index_Text("Tsteam", n) + Num(Tsteam[n], "##0.0") + Deg_C << blank
              << indent + Index_Text("Mair", b) + Num(Mair[b], "##0.000") + " kg"
              << indent + Index_Text("Pair", b) + Num(Pair[b], "##0.00") + " Bar"
              << indent + Index_Text("Tair", b) + Num(Tair[b], "##0.0") + Deg_C;
    } else if (control == u"List3" && index == 1) {
        lines << Node_Header_Line();
        for (int n = 1; n <= 16; ++n)
            lines << Node_Line(n, QStringLiteral("00"));
    } else if (control == u"List3" && index == 2) {
        lines << Node_Header_Line();
        for (int n = 101; n <= 106; ++n)
            lines << Node_Line(n, QStringLiteral("000"));
    } else if (control == u"List4" && index == 0) {
        lines << Node_Header_Line();
        for (int n = 13; n <= 17; ++n)
            lines << Node_Line(n, QStringLiteral("000"));
        lines << QStringLiteral("Twater(2) = ") + Num(Twater[2], "##0.0") + Deg_C
              << QStringLiteral("Twater(3) = ") + Num(Twater[3], "##0.0") + Deg_C
              << QStringLiteral("Psteam14_set = ") + Num(Psteam14_set, "##0.000") + " Bar";
    } else if (control == u"List8" && index == 0) {
        // These values and the stage names below share one order, HP 1 and 2, then LP 1 and 2;
        // both loops pair them by position.
        const float torques[4] = {Torque_HP[1], Torque_HP[2], Torque_LP[1], Torque_LP[2]};
        const float powers[4] = {Power_HP[1], Power_HP[2], Power_LP[1], Power_LP[2]};
        const char *const stages[4] = {"HP(1) = ", "HP(2) = ", "LP(1) = ", "LP(2) = "};
        for (int i = 0; i < 4; ++i)
            lines << QStringLiteral("Torque_") + QLatin1String(stages[i])
                         + Num(torques[i], "##0.0") + " kNm";
        lines << blank;
        for (int i = 0; i < 4; ++i)
            lines << QStringLiteral("Power_") + QLatin1String(stages[i]) + Num(powers[i], "##0.0")
                         + " kW";
        lines << blank << QStringLiteral("shaft_rpm = ") + Num(shaft_rpm, "##0.0") + " rpm";
        // The sum is stored before it is printed, since both lines below read it.
        Shaft_Power = Power_HP[2] + Power_HP[1] + Power_LP[1] + Power_LP[2];
        // The second line converts at 0.746 kW per horsepower, so 746 kW reads as 1000.0 hp.
        lines << QStringLiteral("shaft power = ") + Num(Shaft_Power, "##0.0") + " kW"
              << QStringLiteral("shaft power = ")
                     + Format(double(Shaft_Power) / 0.746, QStringLiteral("##0.0")) + " hp";
    }
    // An unknown name or index matches no branch and returns the list still empty.
    return lines;
}
