// Every pump and valve symbol of the main condenser and sea water services
// panels, walked on the running stand-in at sea as a trainee would: each
// symbol that shows is clicked, its own pop-up turns it over (a running pump
// stopped, a stopped one started, an open valve shut, a shut one opened), and
// after 60 s of the plant the panel's refresh shows a value box changed, or
// the stand-in's README names the symbol among those it leaves still (and
// then nothing changes).
#include "Panel_Fixture.h"

#include "PlantTables.h"
#include "Pump.h"
#include "Pump_Control.h"
#include "TamskValveV1_2.h"
#include "Valve_Control.h"
#include "Value_Box.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

constexpr int Sixty_Seconds = 240; // model cycle ticks of 250 ms

class Sea_Water_Symbols : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Instructor_PC = -1;
        Start_Plant_At_Sea();
        I_am_running_model = -1;
        ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up)); // the shipped valve table
        Fill_Push_Button_Tables();
    }

    // The symbols a trainee can click: the panel's own pump and valve
    // control arrays, those that show.
    static QList<QWidget *> Symbols(QWidget *panel)
    {
        QList<QWidget *> out;
        for (Pump *p : panel->findChildren<Pump *>(QStringLiteral("Pump1")))
            out << p;
        for (TamskValveV1_2 *v : panel->findChildren<TamskValveV1_2 *>(QStringLiteral("valve")))
            if (v->isVisibleTo(panel))
                out << v;
        return out;
    }
    // What the panel shows: its value boxes' texts and its pump symbols'
    // states (a pump on stand-by that started shows there).
    static QMap<QString, QString> Boxes(QWidget *panel)
    {
        Refresh(panel);
        QMap<QString, QString> texts;
        for (Value_Box *b : panel->findChildren<Value_Box *>())
            texts[b->objectName()] = b->text();
        for (Pump *p : panel->findChildren<Pump *>(QStringLiteral("Pump1")))
            texts[Symbol_Key(p)] = QString::number(p->State());
        return texts;
    }
    static QString Symbol_Key(QWidget *symbol)
    {
        return QStringLiteral("%1(%2)").arg(symbol->objectName()).arg(Control_Index(symbol));
    }
    // The plant at sea again (the tables stay with the model).
    static void Restart_Plant()
    {
        Model().INIT_VRX();
        Tick(6);
    }
    // Turns the symbol over in its pop-up; its model item as the README names it.
    static QString Turn_Over(QWidget *symbol)
    {
        QTest::mouseClick(symbol, Qt::LeftButton);
        if (qobject_cast<Pump *>(symbol)) {
            auto *popup = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control"));
            if (!popup)
                return {};
            const int pump = Popup_Pump;
            const char c = State_Char(250 + pump);
            QTest::mouseClick(c == '2' || c == '3' ? popup->OFFpump[0] : popup->ONpump[0],
                              Qt::LeftButton);
            Unload_Panel(QStringLiteral("Pump_Control"));
            return QStringLiteral("pump %1").arg(pump);
        }
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        if (!popup)
            return {};
        const int v = Selected_Valve;
        QTest::mouseClick(Valve_Position[v] > 0 ? popup->Left_arrow : popup->Right_arrow,
                          Qt::LeftButton);
        Unload_Panel(QStringLiteral("Valve_Control"));
        return QStringLiteral("valve %1").arg(v);
    }
};

// The README's rows "| `Panel` | `valve`(i) | valve n | why |" of the
// symbols left still, as "Panel valve(i)".
QSet<QString> Left_Still()
{
    QFile f(QStringLiteral(LNGSIM_SOURCE_DIR "/model/README.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> rows;
    static const QRegularExpression row(
        QStringLiteral(R"(^\| `(\w+)` \| `(\w+)`\((\d+)\) \| ((?:valve|pump) \d+) \|)"));
    for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const auto m = row.match(line);
        if (m.hasMatch())
            rows.insert(m.captured(1) + ' ' + m.captured(2) + '(' + m.captured(3) + ") "
                        + m.captured(4));
    }
    return rows;
}

} // namespace

TEST_F(Sea_Water_Symbols, EachSymbolMovesAValueItsPanelShowsOrTheReadmeSaysWhyNot)
{
    const QSet<QString> still = Left_Still();
    ASSERT_FALSE(still.isEmpty());
    QSet<QString> walked;
    for (const char *name : {"Main_Condenser", "Salt_Water_NEW"}) {
        QWidget *panel = Load_Panel(QString::fromLatin1(name));
        ASSERT_NE(panel, nullptr) << name;
        Show_And_Start(panel);
        const QMap<QString, QString> atSea = Boxes(panel);
        Tick(Sixty_Seconds);
        ASSERT_EQ(Boxes(panel), atSea) << name << ": at sea nothing moves";
        const QList<QWidget *> symbols = Symbols(panel);
        EXPECT_GE(symbols.size(), 20) << name;
        for (QWidget *symbol : symbols) {
            Restart_Plant();
            const QMap<QString, QString> before = Boxes(panel);
            const QString item = Turn_Over(symbol);
            const QString what = QStringLiteral("%1 %2(%3) %4")
                                     .arg(QString::fromLatin1(name), symbol->objectName())
                                     .arg(Control_Index(symbol))
                                     .arg(item);
            ASSERT_FALSE(item.isEmpty()) << what.toStdString() << ": no pop-up";
            Tick(Sixty_Seconds);
            const QMap<QString, QString> after = Boxes(panel);
            QStringList moved;
            for (auto it = after.cbegin(); it != after.cend(); ++it)
                if (before.value(it.key()) != it.value() && it.key() != Symbol_Key(symbol))
                    moved << it.key() + ": " + before.value(it.key()) + " -> " + it.value();
            if (still.contains(what)) {
                walked.insert(what);
                EXPECT_TRUE(moved.isEmpty())
                    << what.toStdString() << " is named still, yet moved "
                    << moved.join(QStringLiteral(", ")).toStdString();
            } else {
                EXPECT_FALSE(moved.isEmpty())
                    << what.toStdString() << " moves no value its panel shows in 60 s";
            }
        }
        Unload_Panel(QString::fromLatin1(name));
    }
    EXPECT_EQ(walked, still) << "every README row names a symbol of the panels";
}
