// Every pump and valve symbol of the lube-oil, distiller, control-air,
// bilge, fire-main, ballast, main-condenser and sea-water panels, clicked
// where it is drawn as a mouse does (on whatever the window shows at the
// symbol's middle), on the stand-in at sea with the shipped valve table: each
// opens the pop-up of its own pump or valve, or the notice or nothing that
// its panel gives it, and the pop-up reads the pump's or valve's name.
#include "Panel_Fixture.h"

#include "auxiliary/Distil.h"

#include "PlantTables.h"
#include "PointTexts.h"
#include "Pump_Control.h"
#include "Valve_Control.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <set>

namespace {

// What a click on a symbol opens.
struct Answer {
    enum Kind { Nothing, Valve, LNG_Valve, Pump, Pump_With_Standby, Relief, Regulator, Throttle };
    Kind kind = Nothing;
    int number = 0; // the valve, pump, or regulator channel
};
Answer Valve(int n) { return {Answer::Valve, n}; }
Answer Pump(int n, bool standby) { return {standby ? Answer::Pump_With_Standby : Answer::Pump, n}; }

using Rule = std::function<Answer(const QString &control, int index)>;

struct Panel_Case {
    const char *window;
    Rule rule;
    // The names a valve pop-up of this panel begins with: the systems its
    // valves belong to (a number that two panels draw carries one name).
    QStringList systems;
};

bool In(int n, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), n) != set.end();
}

const Panel_Case Panels[] = {
    {"Lube_Oil_and_Purifier",
     [](const QString &c, int i) -> Answer {
         if (c == "Pump1")
             return Pump(i == 0 ? 7 : 19, true);
         if (c == "TamskPump1")
             return i == 2 ? Answer{Answer::Throttle, 0} : Pump(22, false);
         if (c == "Command2")
             return Pump(22, false);
         if (In(i, {250, 256, 258}))
             return {Answer::Relief, 0};
         if (In(i, {0, 3, 32, 33, 34, 35, 562, 563, 564}))
             return {}; // the tank levels and the solenoid valves
         return Valve(i);
     },
     {"Lube Oil ", "LO Purifier "}},
    {"Distil",
     [](const QString &c, int i) -> Answer {
         if (c == "TamskPump1")
             return Pump(i == 0 ? 38 : 39, false);
         if (i == 21)
             return {Answer::Regulator, 10};
         if (i == 17)
             return {Answer::Regulator, 9};
         // The sea-water inlet and brine overboard: the sea water services
         // panel's distiller valves.
         if (i == 5 || i == 6)
             return Valve(i == 5 ? 348 : 349);
         // The tanks' outlets, vent and drain: valves of their own, the
         // condensate panel's 15, 16, 18 and 20 being other valves.
         for (const auto &t : Distil::Tank_Valves) {
             if (i == t.symbol)
                 return Valve(t.valve);
         }
         return Valve(i <= 13 ? i + 51 : i);
     },
     {"Distiller ", "Condensate ", "Sea Water ", "Aux Steam "}},
    {"Control_Air_System",
     [](const QString &c, int i) -> Answer {
         static const int later[11] = {6, 7, 47, 48, 49, 576, 578, 584, 585, 586, 587};
         if (c == "TamskPump1")
             return Pump(i == 0 ? 33 : 29, false);
         if (c == "Command1")
             return Pump(29, false);
         if (c == "Command2")
             return Pump(33, false);
         if (c == "BV")
             return {Answer::LNG_Valve, i};
         if (c == "OLE3" || i == 20)
             return {Answer::Relief, 0};
         if (i == 32 || i == 33)
             return {};
         return Valve(i <= 18 ? i + 26 : i == 19 ? 588 : later[i - 21]);
     },
     {"Control Air ", "Service Air "}},
    {"Bilge_OWS",
     [](const QString &c, int i) -> Answer {
         if (c == "Pump1")
             return Pump(11, true);
         if (c == "TamskPump1")
             return Pump(37, false);
         return Valve(i);
     },
     {"Bilge "}},
    {"Fire_Main",
     [](const QString &c, int i) -> Answer {
         if (c == "TamskPump1")
             return Pump(10, false);
         return Valve(i); // the symbols and the labels of 522 to 524
     },
     {"Fire Main "}},
    {"Ballast_BULK",
     [](const QString &c, int i) -> Answer {
         if (c == "TamskPump1")
             return Pump(i == 0 ? 27 : 42, false);
         if (In(i, {1, 3, 6, 7, 9, 11, 31, 32, 34}))
             return {};
         return Valve(i <= 29 ? i + 300 : i + 333);
     },
     {"Ballast "}},
    {"Main_Condenser",
     [](const QString &c, int i) -> Answer {
         static const int pumps[4] = {2, 14, 23, 24};
         if (c == "Pump1")
             return Pump(pumps[i], true);
         if (c == "Command1")
             return Valve(269);
         return Valve(260 + i);
     },
     {"Main Condenser ", "Main Circ Pump ", "Condensate "}},
    {"Salt_Water_NEW",
     [](const QString &c, int i) -> Answer {
         static const int pumps[4] = {1, 13, 43, 44};
         if (c == "Pump1")
             return Pump(pumps[i], true);
         // The FW header's regulating valve, drawn as valve(37), is a valve
         // of its own; model valve 37 is the control air's.
         return Valve(i == 37 ? 598 : i);
     },
     {"Sea Water "}},
};

// The controls a trainee clicks on these panels: the pump and valve symbols,
// the fire main's labels of its hidden valves, the reducing-valve drawings,
// and the buttons that open a pump's or valve's pop-up.
const QStringList Symbol_Names = {"valve", "BV", "Pump1", "TamskPump1", "VV_label", "OLE3"};
const std::set<std::pair<QString, QString>> Popup_Buttons = {
    {"Lube_Oil_and_Purifier", "Command2"}, {"Control_Air_System", "Command1"},
    {"Control_Air_System", "Command2"},    {"Main_Condenser", "Command1"}};

const char *const Popups[] = {"Valve_Control", "Valve_Control_POTS", "Valve_Control_P_Relief",
                              "Pump_Control",  "Pump_Control_Throttle"};

class Symbol_Popups : public Panel_Fixture
{
protected:
    void SetUp() override
    {
        Panel_Fixture::SetUp();
        Start_Plant_At_Sea();
        I_am_running_model = -1;
        ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up)); // the shipped valve table
        Build_PC_DI_Texts();
        Fill_Push_Button_Tables();
    }

    static QList<QWidget *> Clickable(QWidget *panel)
    {
        QList<QWidget *> out;
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            const bool symbol = Symbol_Names.contains(w->objectName());
            const bool button = Popup_Buttons.count({panel->objectName(), w->objectName()}) > 0;
            if ((symbol || button) && w->isVisibleTo(panel))
                out << w;
        }
        return out;
    }
    // A left click where the symbol is drawn, on what the window shows
    // there; false when something else lies over the symbol's middle.
    static bool Click_Where_Drawn(QWidget *panel, QWidget *symbol)
    {
        const QPoint middle = symbol->mapTo(panel, symbol->rect().center());
        QWidget *hit = panel->childAt(middle);
        if (hit != symbol && !symbol->isAncestorOf(hit))
            return false;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(panel, middle));
        return true;
    }
    static void Close_Popups()
    {
        for (const char *p : Popups)
            Unload_Panel(QString::fromLatin1(p));
        Selected_Valve = No_Valve_Selected;
        LNG_Valve_Selected = 0;
        Popup_Pump = 0;
    }
    // What shows after the click, as the answer it stands for.
    static Answer Shown()
    {
        if (Shown_Popup("Valve_Control"))
            return {LNG_Valve_Selected != 0 ? Answer::LNG_Valve : Answer::Valve, Selected_Valve};
        if (Shown_Popup("Valve_Control_POTS"))
            return {Answer::Regulator, Pot_Channel};
        if (Shown_Popup("Valve_Control_P_Relief"))
            return {Answer::Relief, 0};
        if (Shown_Popup("Pump_Control_Throttle"))
            return {Answer::Throttle, 0};
        if (auto *p = qobject_cast<Pump_Control *>(Shown_Popup("Pump_Control")))
            return {p->sbyPUMP[0]->isVisibleTo(p) ? Answer::Pump_With_Standby : Answer::Pump,
                    Popup_Pump};
        return {};
    }
    static QString Caption()
    {
        if (auto *v = Panel_As<Valve_Control>(QStringLiteral("Valve_Control")))
            return v->DI_Text_label->text();
        if (auto *p = Panel_As<Pump_Control>(QStringLiteral("Pump_Control")))
            return p->DI_Text_label->text().simplified();
        return {};
    }
};

// A word given twice running ("Valve Valve", "Bilge Bilge").
bool Repeats_A_Word(const QString &text)
{
    static const QRegularExpression twice(QStringLiteral(R"(\b(\w+) \1\b)"));
    return twice.match(text).hasMatch();
}

} // namespace

TEST_F(Symbol_Popups, EachSymbolOpensItsOwnPopUpWhereItIsDrawn)
{
    for (const Panel_Case &p : Panels) {
        QWidget *panel = Load_Panel(QString::fromLatin1(p.window));
        ASSERT_NE(panel, nullptr) << p.window;
        Show_And_Start(panel);
        Refresh(panel);
        const QList<QWidget *> symbols = Clickable(panel);
        EXPECT_GE(symbols.size(), 10) << p.window;
        for (QWidget *symbol : symbols) {
            const QString name = symbol->objectName();
            const int index = Control_Index(symbol);
            SCOPED_TRACE(QStringLiteral("%1 %2(%3)").arg(p.window, name).arg(index).toStdString());
            Close_Popups();
            ASSERT_TRUE(Click_Where_Drawn(panel, symbol)) << "something lies over the symbol";
            const Answer want = p.rule(name, index);
            const Answer got = Shown();
            EXPECT_EQ(got.kind, want.kind);
            EXPECT_EQ(got.number, want.number);
            const QString caption = Caption();
            if (got.kind == Answer::Valve) {
                const QString number = QStringLiteral(" V%1 (%2)")
                                           .arg(want.number, 3, 10, QLatin1Char('0'))
                                           .arg(want.number);
                EXPECT_TRUE(caption.endsWith(number)) << caption.toStdString();
                EXPECT_TRUE(std::any_of(p.systems.begin(), p.systems.end(),
                                        [&](const QString &s) { return caption.startsWith(s); }))
                    << caption.toStdString();
                EXPECT_FALSE(Repeats_A_Word(caption)) << caption.toStdString();
            } else if (got.kind == Answer::Pump || got.kind == Answer::Pump_With_Standby
                       || got.kind == Answer::LNG_Valve) {
                EXPECT_FALSE(caption.isEmpty());
                EXPECT_FALSE(Repeats_A_Word(caption)) << caption.toStdString();
            }
        }
        Close_Popups();
        Unload_Panel(QString::fromLatin1(p.window));
    }
}

// The valves whose pop-ups read another system's name or a word twice,
// clicked on their panels: each reads its own.
TEST_F(Symbol_Popups, RenamedValvesReadTheirOwnNames)
{
    const struct {
        const char *window, *control;
        int index;
        const char *caption;
    } cases[] = {
        {"Distil", "valve", 1, "Distiller Valve V052 (52)"},
        {"Distil", "valve", 4, "Distiller Valve V055 (55)"},
        {"Distil", "valve", 105, "Aux Steam Valve V105 (105)"},
        {"Distil", "valve", 16, "Distiller Valve V566 (566)"},
        {"Distil", "valve", 18, "Distiller Valve V567 (567)"},
        {"Distil", "valve", 5, "Sea Water Valve V348 (348)"},
        {"Distil", "valve", 6, "Sea Water Valve V349 (349)"},
        {"Salt_Water_NEW", "valve", 37, "Sea Water FW Header Regulating Valve V598 (598)"},
        {"Lube_Oil_and_Purifier", "valve", 554, "LO Purifier Valve V554 (554)"},
        {"Main_Condenser", "valve", 17, "Main Condenser Bilge Injection Valve V277 (277)"},
        {"Main_Condenser", "valve", 16, "Main Condenser Overboard Valve V276 (276)"},
        {"Main_Condenser", "valve", 0, "Main Condenser High Suction Valve V260 (260)"},
        {"Main_Condenser", "valve", 5, "Main Circ Pump #1 Valve V265 (265)"},
        {"Main_Condenser", "Command1", -1, "Main Condenser Scoop Valve V269 (269)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2(%3)").arg(c.window, c.control).arg(c.index).toStdString());
        QWidget *panel = Load_Panel(QString::fromLatin1(c.window));
        ASSERT_NE(panel, nullptr);
        Show_And_Start(panel);
        Close_Popups();
        Click_Control(panel, c.control, c.index);
        auto *popup = qobject_cast<Valve_Control *>(Shown_Popup("Valve_Control"));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->DI_Text_label->text(), QString::fromLatin1(c.caption));
        Close_Popups();
    }
}

// No valve of the shipped table, on any panel, reads a word twice running.
TEST(Shipped_Valve_Table, NoValveNameRepeatsAWord)
{
    QFile f(QStringLiteral(LNGSIM_SOURCE_DIR "/data/install/text/ValvesAndText.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 400);
    for (const QString &line : lines) {
        const int quote = line.indexOf(QLatin1Char('"'));
        if (quote >= 0)
            EXPECT_FALSE(Repeats_A_Word(line.mid(quote))) << line.toStdString();
    }
}
