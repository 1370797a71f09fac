// The plot channels' module: catalogue parsing, Enter / Clear / Clear All,
// the rows, legends and the list the model receives.
#include "Trend_Fixture.h"

#include "FakeModel.h"
#include "RecordingSender.h"
#include "ModelCycle.h"
#include "StationState.h"
#include "VB.h"

#include <set>

namespace {
const QStringList Fixture_Catalogue = {
    QStringLiteral("1300 Before any group"),
    QStringLiteral("  {Boilers}  "),
    QStringLiteral("0012 Drum level"),
    QStringLiteral("0013 Drum pressure"),
    QStringLiteral("0014 a"),
    QStringLiteral("1200 Beyond the store"),
    QStringLiteral("{Turbines"),
    QStringLiteral("0060 HP inlet pressure"),
};
} // namespace

class PlotVars_Module : public Trend_Fixture
{
protected:
    void SetUp() override
    {
        Trend_Fixture::SetUp();
        Plot_Clock() = [this] { return clock; };
    }
    QTime clock{10, 23, 45};
    RecordingSender sender;
};

TEST_F(PlotVars_Module, CatalogueParsing)
{
    QStringList marked = Fixture_Catalogue;
    marked << QStringLiteral("xx*END OF TEXT*yy") << QStringLiteral("{Ignored}");
    EXPECT_EQ(Parse_Plot_Catalogue(marked), Catalogue_Result::Read);
    ASSERT_EQ(Plot_Group.size(), 2u);
    EXPECT_EQ(Plot_Group[0].Name, " Boilers ");
    EXPECT_EQ(Plot_Group[1].Name, " Turbines"); // no closing brace
    EXPECT_EQ(Description_Entries(Plot_Group[0].First, Plot_Group[0].Last),
              (QStringList{"012  Drum level", "013  Drum pressure"}));
    EXPECT_EQ(Description_Entries(Plot_Group[1].First, Plot_Group[1].Last),
              QStringList{"060  HP inlet pressure"});
    // 1200 is not stored but raises the highest number; the early line does not count.
    EXPECT_EQ(Highest_Plot_Variable, 1200);

    // Without the end marker the catalogue may be cut short: it is said, and
    // the last group keeps the lines read.
    EXPECT_EQ(Parse_Plot_Catalogue(Fixture_Catalogue), Catalogue_Result::No_End_Marker);
    ASSERT_EQ(Plot_Group.size(), 2u);
    EXPECT_EQ(Description_Entries(Plot_Group[1].First, Plot_Group[1].Last),
              QStringList{"060  HP inlet pressure"});

    // An end marker before the first group is a load error: no group.
    QStringList early{QStringLiteral("1300 Before any group"), QStringLiteral("*END OF TEXT*")};
    early << Fixture_Catalogue;
    EXPECT_EQ(Parse_Plot_Catalogue(early), Catalogue_Result::Early_End_Marker);
    EXPECT_TRUE(Plot_Group.empty());
    EXPECT_EQ(Highest_Plot_Variable, 0);

    // Limits: 66 groups, 1001 stored lines; what was read stays.
    QStringList groups;
    for (int i = 0; i < 66; ++i)
        groups << QStringLiteral("{G%1}").arg(i);
    EXPECT_EQ(Parse_Plot_Catalogue(groups), Catalogue_Result::Too_Many_Groups);
    EXPECT_EQ(Plot_Group.size(), 65u);
    QStringList lines{QStringLiteral("{All}")};
    for (int i = 0; i < 1001; ++i)
        lines << QStringLiteral("0001 Variable %1").arg(i);
    EXPECT_EQ(Parse_Plot_Catalogue(lines), Catalogue_Result::Too_Many_Lines);
    EXPECT_EQ(Plot_Descriptions[1000], "0001 Variable 999");
    EXPECT_EQ(Description_Entries(Plot_Group[0].First, Plot_Group[0].Last).size(), 1000);
}

TEST_F(PlotVars_Module, EnterClearAndRebuildWithoutAModel)
{
    Parse_Plot_Catalogue(Fixture_Catalogue);
    I_am_running_model = 0;
    // Never used: empty rows; the rebuild sends the list once.
    QStringList rows = Rebuild_Plot_Channels();
    EXPECT_EQ(rows, QStringList(8, QString()));
    EXPECT_EQ(sender.sent.size(), 1);
    EXPECT_TRUE(Rebuild_Plot_Channels().isEmpty()); // unchanged: nothing
    EXPECT_EQ(sender.sent.size(), 1);

    struct Step {
        const char *what;
        bool enter;
        QString box;
        int channel;
    };
    const Step steps[] = {
        {"in range", true, "012  Drum level", 1},
        {"1200 typed, not listed", true, "1200", 2},
        {"out of range", true, "1201 x", 0},
        {"zero", true, "abcd", 0},
        {"entered twice is not looked for", true, "012  again", 3},
        {"a fourth", true, "013  Drum pressure", 4},
        {"clear the lowest holding 12", false, "12", 1},
        {"clear a number held by none", false, "14", 0},
        {"next Enter fills channel 1", true, "0060 HP inlet pressure", 1},
    };
    for (const Step &s : steps) {
        const int got = s.enter ? Enter_Plot_Variable(s.box) : Clear_Plot_Variable(s.box);
        EXPECT_EQ(got, s.channel) << s.what;
    }
    sender.sent.clear();
    rows = Rebuild_Plot_Channels();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[0], QString("0060 HP inlet pressure").leftJustified(55) + "10:23:45        ");
    EXPECT_EQ(rows[1], QString("1200").leftJustified(55) + "10:23:45        ");
    EXPECT_EQ(rows[4], QString());
    EXPECT_EQ(Plot_Channel_Count, 4);
    EXPECT_EQ(sender.sent, QStringList{"#SET_PLOT_CHANNELS# 60# 1200# 12# 13# 0# 0# 0# 0#"});
    const int16_t pens[8] = {60, 1200, 12, 13, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Pen_Channels[i], pens[i]) << i;
    auto *g = Panel_As<GraphFrm>("GraphFrm");
    ASSERT_TRUE(g); // loaded, hidden, by the rebuild
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(g->Label2[0]->text(), "HP inlet pressure");
    EXPECT_EQ(g->Label2[2]->text(), "again");
    EXPECT_EQ(g->Label2[4]->text(), "Not Allocated");

    // A long selection text keeps one blank before the time.
    Clear_All_Plot_Variables();
    EXPECT_EQ(g->Label2[1]->text(), "Not Allocated");
    const QString longText = QString("0012") + QString(60, 'x');
    Enter_Plot_Variable(longText);
    rows = Rebuild_Plot_Channels();
    EXPECT_EQ(rows[0], longText + " 10:23:45        ");
    EXPECT_EQ(rows[1], "Not Allocated");
    EXPECT_EQ(Plot_Channel[2].Selection_Time, "10:23:45        "); // kept by Clear All

    // Eight taken: a ninth changes nothing.
    for (int i = 2; i <= 8; ++i)
        Enter_Plot_Variable(QStringLiteral("0013"));
    EXPECT_EQ(Enter_Plot_Variable(QStringLiteral("0012")), 0);
}

TEST_F(PlotVars_Module, ModelStationHandsTheListToTheLibrary)
{
    Parse_Plot_Catalogue(Fixture_Catalogue);
    I_am_running_model = -1;
    FakeModel model;
    Enter_Plot_Variable(QStringLiteral("012  Drum level"));
    Rebuild_Plot_Channels();
    EXPECT_EQ(model.calls, QStringList{"set_plot_channels_VRX"});
    EXPECT_TRUE(sender.sent.isEmpty());
    I_am_running_model = 0;
}

// The shipped catalogue offers exactly the variables the stand-in model plots.
TEST_F(PlotVars_Module, ShippedCatalogueMatchesThePlotLines)
{
    const auto catalogue = Read_Latin1_Lines(install.installDir() + "/text/E_Steam_AO_text.txt");
    const auto model = Read_Latin1_Lines(install.installDir() + "/model/InitialCondition.txt");
    ASSERT_TRUE(catalogue && model);
    EXPECT_EQ(Parse_Plot_Catalogue(*catalogue), Catalogue_Result::Read);
    EXPECT_EQ(catalogue->last(), "*END OF TEXT*");
    std::set<int> listed, plotted;
    for (const Plot_Group_Entry &g : Plot_Group)
        for (const QString &e : Description_Entries(g.First, g.Last))
            listed.insert(e.left(3).toInt());
    for (const QString &line : *model)
        if (line.startsWith("plot "))
            plotted.insert(line.split(' ')[1].toInt());
    EXPECT_EQ(listed, plotted);
    EXPECT_GE(Plot_Group.size(), 4u);
}
