// The running display's captions and list lines.
#include "Bench_Fixture.h"

#include "VB.h"

namespace {

// Built from its code point, so the expected strings hold the degree sign whatever encoding the
// compiler assumes for this source.
const QString Deg = QString(QChar(176));

using Bench_Display = Bench_Fixture;

// Node_Line only formats what the node arrays hold, so the values are set by hand and no cold
// start or step is needed.
TEST_F(Bench_Display, NodeLineAndHeader)
{
    Bench_Model &b = *bench;
    b.Psteam[10] = 58.2f;
    b.Tsteam[10] = 505.3f;
    b.Hsteam[10] = 3421;
    b.Fsteam[10] = 12.5f;
    b.qDry[10] = 1;
    b.Tsteel[10] = 510;
    // The second argument is the pattern for the node number alone: "00" gives (10) here, and
    // "000" turns node 5 into (005) below. The widths of the other columns don't depend on it.
    EXPECT_EQ(b.Node_Line(10, QStringLiteral("00")),
              QStringLiteral("(10)   058.20 Bar    505.3") + Deg
                  + QStringLiteral("C     3421 kJ/kg    12.50 kg/s    1.000   510.0") + Deg
                  + QStringLiteral("C"));
    // Small, unset and negative values keep the columns in place: 0.0001 bar rounds to 000.00, the
    // enthalpy and flow never set print as zeros, and the minus sign stands in front of the
    // padding.
    b.Psteam[101] = 0.0001f;
    b.Tsteam[101] = 20;
    // -3.25 is exact in binary, so this is a true tie; it must round away from zero, to -003.3.
    b.Tsteel[101] = -3.25f;
    EXPECT_EQ(b.Node_Line(101, QStringLiteral("000")),
              QStringLiteral("(101)   000.00 Bar    020.0") + Deg
                  + QStringLiteral("C     0000 kJ/kg    00.00 kg/s    0.000   -003.3") + Deg
                  + QStringLiteral("C"));
    EXPECT_EQ(b.Node_Line(5, QStringLiteral("000")).left(5), QStringLiteral("(005)"));
    EXPECT_EQ(Bench_Model::Node_Header_Line(),
              QStringLiteral("           Psteam( )    Tsteam( )    Hsteam( )       Fsteam()       "
                             "qDry( )    Tsteel( )"));
}

TEST_F(Bench_Display, Captions)
{
    Bench_Model &b = *bench;
    b.T_effic = 0.3f;
    b.V_ahead_pos = 37.5f;
    b.Fsteam[2] = 1.23456f;
    b.Fsteam[103] = -0.5f;
    // Another exact tie, which has to go up to 62.3; rounding half to even would give 62.2.
    b.V_attemp_pos[2] = 62.25f;
    b.Fevap[1] = 12.00004f;
    // Index 3 of F_steam_stbd reads Fsteam(103), so the control's name adds 100 to its index. A
    // control or index without a caption must give an empty string.
    const struct {
        const char *control;
        int index;
        QString caption;
    } cases[] = {
        {"Turb_efficiency", 0, "T_effic = 0.30"},
        {"V_pos", 0, "V_ahead_pos = 37.5 %"},
        {"F_steam", 2, "Fsteam(2) = 1.2346 kg/sec"},
        {"F_steam", 1, "Fsteam(1) = 0.0000 kg/sec"},
        {"F_steam_stbd", 3, "Fsteam(103) = -0.5000 kg/sec"},
        {"V_attemp_pos", 2, "V_attemp_pos(2) = 62.3 %"},
        {"F_evap", 1, "Fevap(1) = 12.0000 kg/sec"},
        {"F_evap", 3, ""},
        {"F_steam", 0, ""},
        {"Psteam14", 0, ""}, // the window's own
    };
    for (const auto &c : cases)
        EXPECT_EQ(b.Display_Caption(QString::fromLatin1(c.control), c.index), c.caption)
            << c.control << " " << c.index;
}

TEST_F(Bench_Display, ListsAfterAColdStartStep)
{
    bench->Cold_Start();
    bench->Step();
    Bench_Model &b = *bench;
    // Set after the step, which could otherwise overwrite them. The four stage powers add up to
    // 100 + 200 + 300 + 146 = 746 kW, and at 0.746 kW to the horsepower that is exactly 1000 hp.
    b.Power_HP[1] = 100;
    b.Power_HP[2] = 200;
    b.Power_LP[1] = 300;
    b.Power_LP[2] = 146;
    b.Torque_LP[2] = 12.34f;
    // The Single nearest 3.05 lies just below it, at about 3.04999995, yet the line must read 3.1:
    // the rounding has to start from the decimal digits and not from the binary value.
    b.shaft_rpm = 3.05f;

    const QStringList list8 = b.Display_Lines(u"List8");
    ASSERT_EQ(list8.size(), 13);
    EXPECT_EQ(list8[3], QStringLiteral("Torque_LP(2) = 12.3 kNm"));
    EXPECT_EQ(list8[4], QStringLiteral(" "));
    EXPECT_EQ(list8[5], QStringLiteral("Power_HP(1) = 100.0 kW"));
    EXPECT_EQ(list8[10], QStringLiteral("shaft_rpm = 3.1 rpm"));
    EXPECT_EQ(list8[11], QStringLiteral("shaft power = 746.0 kW"));
    EXPECT_EQ(list8[12], QStringLiteral("shaft power = 1000.0 hp"));
    // The powers were changed after the step, so this sum can only have been stored by the
    // Display_Lines call: building List8 also writes to the model.
    EXPECT_FLOAT_EQ(b.Shaft_Power, 746);

    // Index 2 picks boiler 2, whose drum is node 101 in the steam arrays but element 2 in the air
    // arrays.
    const QStringList list2 = b.Display_Lines(u"List2", 2);
    ASSERT_EQ(list2.size(), 7);
    EXPECT_EQ(list2[0].left(14), QStringLiteral("Msteam(101) = "));
    EXPECT_EQ(list2[3], QStringLiteral(" "));
    EXPECT_EQ(list2[5], QStringLiteral("     Pair(2) = 1.01 Bar"));
    EXPECT_EQ(list2[6], QStringLiteral("     Tair(2) = 20.0") + Deg + "C");

    const QStringList list1 = b.Display_Lines(u"List1", 0);
    ASSERT_EQ(list1.size(), 10);
    EXPECT_EQ(list1[6], QStringLiteral(" "));
    EXPECT_EQ(list1[9].left(12), QStringLiteral("Tsteam(6) = "));
    // The step has already moved the drum's water, so the expected text is formatted from the live
    // values; what is checked is the choice of node, the pattern and the unit.
    EXPECT_EQ(b.Display_Lines(u"List1", 2),
              (QStringList{QStringLiteral("Mwater(101) = ")
                               + Format(b.Mwater[101], QStringLiteral("##0.0")) + " kg",
                           QStringLiteral("Twater(101) = ")
                               + Format(b.Twater[101], QStringLiteral("##0.0")) + Deg + "C"}));

    const QStringList list4 = b.Display_Lines(u"List4");
    ASSERT_EQ(list4.size(), 9);
    EXPECT_EQ(list4[1].left(7), QStringLiteral("(013)  "));
    EXPECT_EQ(list4[5].left(5), QStringLiteral("(017)"));
    EXPECT_EQ(list4[7],
              QStringLiteral("Twater(3) = ") + Format(b.Twater[3], QStringLiteral("##0.0")) + Deg
                  + "C");
    // The cold start leaves the ahead valve shut, so no exhaust reaches the condenser and the step
    // sets its target pressure to 0.
    EXPECT_EQ(list4[8], QStringLiteral("Psteam14_set = 0.000 Bar"));

    const QStringList list3 = b.Display_Lines(u"List3", 1);
    ASSERT_EQ(list3.size(), 17);
    EXPECT_EQ(list3[16], b.Node_Line(16, QStringLiteral("00")));
    EXPECT_EQ(b.Display_Lines(u"List3", 2).size(), 7);
    EXPECT_TRUE(b.Display_Lines(u"List5").isEmpty());
}

// The display's control table names each control the builders fill, and
// together they write the 74 list lines and 12 labels of a display.
TEST_F(Bench_Display, ControlTableCoversEveryBuilder)
{
    bench->Cold_Start();
    bench->Step();
    int lines = 0, labels = 0;
    // Walking the table instead of a fixed list of names catches an entry that no builder answers:
    // its list or caption comes back empty and the message gives its name and index.
    for (const auto &c : Bench_Display_Controls) {
        const QString name = QString::fromLatin1(c.Name);
        if (c.List) {
            const QStringList l = bench->Display_Lines(name, c.Index);
            EXPECT_FALSE(l.isEmpty()) << c.Name << c.Index;
            lines += int(l.size());
        } else {
            EXPECT_FALSE(bench->Display_Caption(name, c.Index).isEmpty()) << c.Name << c.Index;
            ++labels;
        }
    }
    // A builder that gains or loses a line, or a table entry added or dropped, changes these
    // totals, so they have to be updated together with the display.
    EXPECT_EQ(lines, 74);
    EXPECT_EQ(labels, 12);
}

} // namespace
