// The graph set-up driven with QTest on a small meter database: the load
// frees the pens, point clicks walk the pens and name the plotter's legend,
// Clear Series, the sample intervals, and a database that cannot be read.
#include "Trend_Fixture.h"

#include "DataBase.h"
#include "List_Clicks.h"
#include "SetUp.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The meters of the fixture: point number and description.
const struct {
    // The point is the row plus one up to point 7; then row 7 holds point 12 and row 8 point 40,
    // so a window that stored the row instead of the point fails there. Nine meters for eight pens
    // leave the walk test one click over.
    int point;
    const char *text;
} Meters[] = {{1, "Main steam pressure"}, {2, "Port drum level"},  {3, "Stbd drum level"},
              {4, "Shaft speed"},         {5, "Condenser vacuum"}, {6, "Busbar volts"},
              {7, "Busbar frequency"},    {12, "Feed pressure"},   {40, "Boiler load"}};

} // namespace

// The fixture writes the database and leaves opening the window to the test, which can first
// change the pens or the file. The pens are in the globals Pen_Channels and Pen_Names, outside the
// window, so they carry over from test to test unless reset.
class Graph_SetUp : public Trend_Fixture
{
protected:
    void SetUp() override
    {
        Trend_Fixture::SetUp();
        QStringList sql = {"CREATE TABLE AO ([i/o ref] INTEGER, description TEXT)"};
        // The description goes between single quotes as it stands, so a text in Meters must hold
        // no apostrophe.
        for (const auto &m : Meters)
            sql << QStringLiteral("INSERT INTO AO VALUES (%1, '%2')").arg(m.point).arg(m.text);
        Write_Database(IO_Database_File(), sql);
    }
    void TearDown() override
    {
        Trend_Fixture::TearDown();
        // The names are emptied here, while a load writes a single space, so the load test can
        // tell the two apart.
        for (QString &n : Pen_Names)
            n.clear();
    }
    static void Write_Database(const QString &file, const QStringList &statements)
    {
        QFile::remove(file);
        {
            // The inner block ends the life of the connection and the query before removeDatabase,
            // which needs the connection name to be out of use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("setup_fixture"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
            QSqlQuery q(db);
            for (const QString &s : statements)
                ASSERT_TRUE(q.exec(s)) << s.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup_fixture"));
    }
    ::SetUp *Open_SetUp()
    {
        // The leading :: means the window class, since plain SetUp inside the fixture is the gtest
        // method. A panel of another type casts to null, is not shown, and stops the caller at its
        // ASSERT_NE.
        auto *w = qobject_cast<::SetUp *>(Load_Panel(QStringLiteral("SetUp")));
        if (w)
            w->show();
        return w;
    }
};

TEST_F(Graph_SetUp, LoadFreesEveryPenAndListsTheMeters)
{
    // 12 is a real point, so a -1 found afterwards was written by the load.
    std::fill(std::begin(Pen_Channels), std::end(Pen_Channels), 12);
    ::SetUp *w = Open_SetUp();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Graph Set up");
    for (int p = 0; p < 8; ++p) {
        EXPECT_EQ(Pen_Channels[p], -1) << p;
        EXPECT_EQ(Pen_Names[p], " ") << p;
        EXPECT_EQ(w->Combo1->itemText(p), QStringLiteral("Pen %1").arg(p + 1));
        EXPECT_EQ(w->Combo1->itemData(p).toInt(), p + 1);
    }
    EXPECT_EQ(w->Combo1->currentIndex(), 0);
    EXPECT_TRUE(w->List2->isEnabled());
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->Command4->text(), "Clear Series");
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_EQ(w->Command1->text(), "OK");
    ASSERT_EQ(w->List2->count(), int(std::size(Meters)));
    for (int i = 0; i < w->List2->count(); ++i) {
        EXPECT_EQ(w->List2->item(i)->text(), Meters[i].text);
        EXPECT_EQ(w->List2->item(i)->data(Qt::UserRole).toInt(), Meters[i].point);
    }
    EXPECT_EQ(w->Combo2->currentText(), "1 sec");
    EXPECT_EQ(w->TimerInterval(), 1000);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(Graph_SetUp, PointClicksWalkThePensAndNameThePlottersLegendSetBySet)
{
    ::SetUp *w = Open_SetUp();
    ASSERT_NE(w, nullptr);
    auto *plotter = qobject_cast<GraphFrm *>(Load_Panel(QStringLiteral("GraphFrm")));
    ASSERT_NE(plotter, nullptr);
    // Click k = 7 puts point 12 on pen 8 and k = 8 replaces it with point 40, as the pen number is
    // held at min(8, 7) + 1 = 8. Assignments still goes from 8 to 9: it counts clicks, not pens in
    // use.
    for (int k = 0; k < 9; ++k) {
        Click_Item(w->List2, k);
        const int pen = std::min(k, 7) + 1; // the ninth click stays on pen 8
        EXPECT_EQ(Pen_Channels[pen - 1], Meters[k].point) << k;
        EXPECT_EQ(Pen_Names[pen - 1], Meters[k].text) << k;
        EXPECT_EQ(w->Combo1->currentIndex(), std::min(k + 1, 7)) << k;
        EXPECT_EQ(w->Assignments(), k + 1);
        EXPECT_TRUE(w->Command1->isEnabled()) << k;
    }
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(plotter->Graph1->Legend_Text(p), Pen_Names[p - 1]) << p;
    EXPECT_EQ(plotter->Graph1->Legend_Text(8), "Boiler load");
    // The plotter draws bars until its next Start.
    EXPECT_EQ(plotter->Graph1->Chart_Mode(), Plot_Chart::Mode::Bar);
    plotter->Start_command_Click();
    EXPECT_EQ(plotter->Graph1->Chart_Mode(), Plot_Chart::Mode::Line);
    plotter->Stop_command_Click();
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(Panel(QStringLiteral("SetUp")), nullptr);
}

TEST_F(Graph_SetUp, ClearSeriesFreesThePenAndANewClickCountsAgain)
{
    ::SetUp *w = Open_SetUp();
    ASSERT_NE(w, nullptr);
    Click_Item(w->List2, 3); // pen 1
    Click_Item(w->List2, 4); // pen 2
    // The two clicks moved the choice on to pen 3; going back to pen 1, which holds point 4,
    // enables Clear Series.
    w->Combo1->setCurrentIndex(0);
    EXPECT_TRUE(w->Command4->isEnabled());
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    EXPECT_EQ(Pen_Channels[0], -1);
    EXPECT_EQ(Pen_Names[0], " ");
    EXPECT_EQ(Pen_Channels[1], 5);
    // Clearing does not take the click back from the count, and OK stays enabled.
    EXPECT_EQ(w->Assignments(), 2);
    EXPECT_TRUE(w->Command1->isEnabled());
    // A free pen chosen again: nothing to clear; a click assigns and counts.
    w->Combo1->setCurrentIndex(1);
    // The step to pen 2 makes this a real change: a QComboBox given the index it already holds
    // signals nothing.
    w->Combo1->setCurrentIndex(0);
    EXPECT_FALSE(w->Command4->isEnabled());
    Click_Item(w->List2, 0);
    EXPECT_EQ(Pen_Channels[0], 1);
    EXPECT_EQ(w->Assignments(), 3);
    // The choice moves to the next pen although pen 2 already holds point 5; it does not look for
    // a free one.
    EXPECT_EQ(w->Combo1->currentIndex(), 1);
}

TEST_F(Graph_SetUp, TheSampleIntervalFollowsItsEntryAndAMinuteKeepsIt)
{
    ::SetUp *w = Open_SetUp();
    ASSERT_NE(w, nullptr);
    // The rows are chosen in this order and depend on it: "1 min" expects 30000 because "30 sec"
    // was set just before.
    const struct {
        const char *entry;
        int ms;
    } entries[] = {{"0.5 sec", 500},   {"1 sec", 1000},   {"2 sec", 2000},   {"5 sec", 5000},
                   {"10 sec", 10000}, {"20 sec", 20000}, {"30 sec", 30000}, {"1 min", 30000}};
    ASSERT_EQ(w->Combo2->count(), int(std::size(entries)));
    for (int k = 0; k < w->Combo2->count(); ++k) {
        EXPECT_EQ(w->Combo2->itemText(k), entries[k].entry);
        w->Combo2->setCurrentIndex(k);
        EXPECT_EQ(w->TimerInterval(), entries[k].ms) << entries[k].entry;
    }
}

TEST_F(Graph_SetUp, ADatabaseThatCannotBeReadIsNamedAndTheListStaysEmpty)
{
    const struct {
        const char *what;
        QByteArray content; // empty: no file
    } cases[] = {{"missing", {}}, {"not a database", "this is no database\n"}};
    for (const auto &c : cases) {
        QFile::remove(IO_Database_File());
        if (!c.content.isEmpty()) {
            QFile f(IO_Database_File());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        boxes.boxes.clear();
        ::SetUp *w = Open_SetUp();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->List2->count(), 0) << c.what;
        ASSERT_EQ(boxes.boxes.size(), 1) << c.what;
        EXPECT_TRUE(boxes.boxes[0].text.contains("iodatabase.db")) << c.what;
        EXPECT_EQ(boxes.boxes[0].title, "I/O Point Database") << c.what;
        Unload_Window(w);
        // Deletion of the closed window may be waiting in the event queue; carrying it out here
        // lets the next round load a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
