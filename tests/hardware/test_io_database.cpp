// The I/O point database: filling list and combo boxes from a database the
// test writes (key mode, TABs, Nulls, empty rows), the failures that show the
// box, and the lamp block base.
#include "DataBase.h"

#include "RecordingMessageBox.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes a database file from SQL statements (a connection of its own).
void Write_Database(const QString &file, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("test_writer"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        for (const QString &s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test_writer"));
}

struct Item {
    QString text;
    QVariant data;
};

std::vector<Item> Items(QObject *list)
{
    std::vector<Item> items;
    if (auto *l = qobject_cast<QListWidget *>(list))
        for (int i = 0; i < l->count(); ++i)
            items.push_back({l->item(i)->text(), l->item(i)->data(Qt::UserRole)});
    if (auto *c = qobject_cast<QComboBox *>(list))
        for (int i = 0; i < c->count(); ++i)
            items.push_back({c->itemText(i), c->itemData(i)});
    return items;
}

class IoDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = dir.filePath(QStringLiteral("iodatabase.db"));
        Write_Database(file, {
            "CREATE TABLE [DO card 1] ([i/o ref] INTEGER, [Description] TEXT, [Drawing Ref] TEXT)",
            "INSERT INTO [DO card 1] VALUES (1137, 'X', 'MECD-L-0568')",
            "INSERT INTO [DO card 1] VALUES (1155, 'ER control air', NULL)",
            "CREATE TABLE Mixed (k INTEGER, a TEXT, b TEXT, c TEXT)",
            "INSERT INTO Mixed VALUES (7, 'first', NULL, 'third')",
            "INSERT INTO Mixed VALUES (8, NULL, NULL, NULL)",
            "INSERT INTO Mixed VALUES (9, '', NULL, NULL)",
            "INSERT INTO Mixed VALUES (10, 'last', 'b', 'c')",
            "CREATE TABLE Texts (name TEXT, value INTEGER)",
            "INSERT INTO Texts VALUES ('pump', 3)",
            "CREATE TABLE Empty ([i/o ref] INTEGER, [Description] TEXT)",
        });
    }

    QTemporaryDir dir;
    QString file;
    RecordingMessageBox boxes;
};

// Fills on both controls; each list starts with one item of its own, which a
// fill keeps (items are appended).
TEST_F(IoDatabase, FillsAppendTheShownColumnsWithTheKeyAsItemData)
{
    struct Case {
        const char *sql;
        bool result;
        std::vector<Item> added;
    } cases[] = {
        {"SELECT [i/o ref], [Description] From [DO card 1]", true,
         {{"X", 1137}, {"ER control air", 1155}}},
        // a Null shown field adds nothing to its item
        {"SELECT [i/o ref], [Drawing Ref] From [DO card 1]", true, {{"MECD-L-0568", 1137}}},
        // every Null keeps its TAB, so only a row of one shown field can be empty
        {"SELECT k, a, b, c FROM Mixed", true,
         {{"first\t\tthird", 7}, {"\t\t", 8}, {"\t\t", 9}, {"last\tb\tc", 10}}},
        // a lone Null or empty field adds no item; the item before keeps its data
        {"SELECT k, a FROM Mixed", true, {{"first", 7}, {"last", 10}}},
        // text first, or one integer column: everything shown, no data
        {"SELECT name, value FROM Texts", true, {{"pump\t3", QVariant()}}},
        {"SELECT [i/o ref] FROM [DO card 1]", true, {{"1137", QVariant()}, {"1155", QVariant()}}},
        // no rows: unchanged
        {"SELECT [i/o ref], [Description] FROM Empty", false, {}},
        {"SELECT k, a FROM Mixed WHERE k = 8", true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        QListWidget list;
        auto *own = new QListWidgetItem(QStringLiteral("own"), &list);
        own->setData(Qt::UserRole, 5);
        QComboBox combo;
        combo.addItem(QStringLiteral("own"), 5);
        combo.setCurrentIndex(0);
        for (QObject *control : {static_cast<QObject *>(&list), static_cast<QObject *>(&combo)}) {
            EXPECT_EQ(Fill_List_From_Database(file, control, QString::fromLatin1(c.sql)), c.result);
            const std::vector<Item> items = Items(control);
            ASSERT_EQ(items.size(), c.added.size() + 1);
            EXPECT_EQ(items[0].text, "own");
            EXPECT_EQ(items[0].data, QVariant(5));
            for (size_t i = 0; i < c.added.size(); ++i) {
                EXPECT_EQ(items[i + 1].text, c.added[i].text);
                EXPECT_EQ(items[i + 1].data, c.added[i].data) << i;
            }
        }
        // a fill with rows leaves the combo with no selection; none leaves it alone
        EXPECT_EQ(combo.currentIndex(), c.result ? -1 : 0);
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(IoDatabase, EditableComboEndsWithAnEmptyEditPart)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("typed"));
    ASSERT_TRUE(Fill_List_From_Database(file, &combo,
                                        "SELECT [i/o ref], [Description] From [DO card 1]"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(combo.itemData(0), QVariant(1137));
}

// A missing file, one that is no database and a failing query: one box naming
// the file and the reason, the list as it was, false. A missing file is not
// created.
TEST_F(IoDatabase, UnreadableDatabaseShowsOneBoxAndLeavesTheList)
{
    const QString missing = dir.filePath(QStringLiteral("none.db"));
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.db"));
    {
        QFile f(corrupt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }
    struct Case {
        QString file;
        const char *sql;
        const char *reason;
    } cases[] = {
        {missing, "SELECT [i/o ref], [Description] From [DO card 1]", "does not exist"},
        {corrupt, "SELECT [i/o ref], [Description] From [DO card 1]", "not a database"},
        {file, "SELECT [i/o ref], [Description] From [DO card 9]", "no such table"},
        {file, "SELEKT nothing", "syntax error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        boxes.boxes.clear();
        QComboBox combo;
        combo.addItem(QStringLiteral("own"), 5);
        combo.setCurrentIndex(0);
        EXPECT_FALSE(Fill_List_From_Database(c.file, &combo, QString::fromLatin1(c.sql)));
        EXPECT_EQ(combo.count(), 1);
        EXPECT_EQ(combo.currentIndex(), 0);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].title, "I/O Point Database");
        EXPECT_EQ(boxes.boxes[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(boxes.boxes[0].text.contains(QFileInfo(c.file).fileName()))
            << boxes.boxes[0].text.toStdString();
        EXPECT_TRUE(boxes.boxes[0].text.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
            << boxes.boxes[0].text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(IoDatabase, AnyOtherControlIsNotFilled)
{
    QLineEdit edit;
    QObject plain;
    EXPECT_FALSE(Fill_List_From_Database(file, &edit, "SELECT [i/o ref], [Description] From [DO card 1]"));
    EXPECT_FALSE(Fill_List_From_Database(file, &plain, "SELECT [i/o ref], [Description] From [DO card 1]"));
    EXPECT_FALSE(Fill_List_From_Database(file, nullptr, "SELECT [i/o ref], [Description] From [DO card 1]"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// The database stays read-only: a fill that tries to write changes nothing.
TEST_F(IoDatabase, WritingQueriesFail)
{
    QListWidget list;
    EXPECT_FALSE(Fill_List_From_Database(file, &list, "DELETE FROM [DO card 1]"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(Fill_List_From_Database(file, &list, "SELECT [i/o ref], [Description] From [DO card 1]"));
    EXPECT_EQ(list.count(), 2);
}

TEST(DoBlockBase, LampBlockToFirstFlashByte)
{
    struct Case {
        int16_t block, card, base;
    } cases[] = {
        {25, 2, 1280}, {24, 2, 1216}, {37, 2, 2048}, {78, 1, 1152}, {60, 1, 0}, {59, 1, 0}, {0, 2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DO_Block_Base(c.block, c.card, 60, 78, 25), c.base)
            << "block " << c.block << " card " << c.card;
}

} // namespace
