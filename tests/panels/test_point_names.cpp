// Every pump and valve that a built panel shows is named in its pop-up: each
// registered window is loaded and shown as a menu shows it, everything on it
// that shows and can be clicked is clicked, and each pump or valve pop-up
// that opens is read. The names come from the shipped tables (the valve table
// and the input texts of a temporary installation made from data/) and the
// push-button tables of the stand-in at sea.
#include "Panel_Fixture.h"

#include "PlantTables.h"
#include "PointTexts.h"
#include "Pump_Control.h"
#include "Valve_Control.h"

#include <QAbstractButton>
#include <QMetaMethod>
#include <QPointer>

#include <map>
#include <set>

namespace {

// A text that names nothing: the input has no text of its own.
bool Names_Nothing(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('(')) || t.contains(QLatin1String("is not assignied"))
           || t.contains(QLatin1String("Error Reading Text"))
           || t.contains(QLatin1String("Spare Input"));
}

// What a trainee's click does to a control: a button is pressed, a symbol or
// label gives its Click.
void Click(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->click();
        return;
    }
    const QMetaObject *mo = w->metaObject();
    for (const char *signature : {"Click(int)", "Click()", "clicked()"}) {
        const int i = mo->indexOfSignal(signature);
        if (i < 0)
            continue;
        const QMetaMethod m = mo->method(i);
        if (m.parameterCount() == 1)
            m.invoke(w, Qt::DirectConnection, Q_ARG(int, Control_Index(w)));
        else
            m.invoke(w, Qt::DirectConnection);
        return;
    }
}

struct Opened {
    QString where; // window and control that opened it
    QString text;  // the pop-up's text label
};

} // namespace

class Point_Names : public Panel_Fixture
{
protected:
    // The pop-up that the last click opened, read and closed again.
    void Read_Popups(const QString &where)
    {
        if (auto *p = qobject_cast<Pump_Control *>(Panel(QStringLiteral("Pump_Control")))) {
            pumps[Popup_Pump].push_back({where, p->DI_Text_label->text()});
            if (Popup_Pump_2 >= 1 && Popup_Pump_2 <= 51)
                pumps[Popup_Pump_2].push_back({where, Pump_Control::Pump_Text(Popup_Pump_2)});
        }
        if (auto *v = qobject_cast<Valve_Control *>(Panel(QStringLiteral("Valve_Control")))) {
            if (LNG_Valve_Selected == 0)
                valves[Selected_Valve].push_back({where, v->DI_Text_label->text()});
        }
        if (QWidget *r = Panel(QStringLiteral("Valve_Control_POTS"))) {
            if (auto *label = r->findChild<QLabel *>(QStringLiteral("AI_Text_label")))
                regulators[Pot_Channel].push_back({where, label->text()});
        }
        for (const QString &name : Popup_Control_Names())
            Unload_Panel(name);
    }

    std::map<int, std::vector<Opened>> pumps, valves, regulators;
};

TEST_F(Point_Names, EveryPumpAndValveThatAPanelShowsOpensItsPopUpUnderItsName)
{
    Start_Plant_At_Sea();
    ASSERT_TRUE(Load_Plant_Tables(Load_Occasion::Start_Up)); // the shipped valve table
    Build_PC_DI_Texts();
    Fill_Push_Button_Tables();

    const QStringList popups = Popup_Control_Names();
    for (const QString &name : Registered_Panels()) {
        if (popups.contains(name) || name.startsWith(QLatin1String("Menus_form"))
            || name == QLatin1String("menus_Bottom"))
            continue;
        QPointer<QWidget> window = Load_Panel(name);
        if (!window)
            continue;
        Show_And_Start(window);
        Refresh(window);
        QList<QPointer<QWidget>> shown;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisibleTo(window) && w->isEnabled())
                shown << w;
        for (const QPointer<QWidget> &w : shown) {
            if (!w || !window)
                continue;
            Click(w);
            Read_Popups(name + QLatin1Char('.') + w->objectName() + QLatin1Char('(')
                        + QString::number(Control_Index(w)) + QLatin1Char(')'));
        }
        if (window)
            Hide_Panel(window);
        boxes.boxes.clear();
    }

    // The walk reached the panels' pumps, valves and regulators.
    EXPECT_GE(pumps.size(), 20u);
    EXPECT_GE(valves.size(), 200u);
    EXPECT_GE(regulators.size(), 15u);
    QStringList unnamed;
    auto check = [&unnamed](const char *what, int n, const std::vector<Opened> &opened) {
        for (const Opened &o : opened) {
            if (Names_Nothing(o.text))
                unnamed << QStringLiteral("%1 %2 from %3: \"%4\"")
                               .arg(QLatin1String(what)).arg(n).arg(o.where, o.text);
        }
    };
    for (const auto &[n, opened] : pumps) {
        if (n >= 1 && n <= 51) // not the LNG plant's and the pop-up's own specials
            check("pump", n, opened);
    }
    for (const auto &[v, opened] : valves) {
        if (v >= 1 && v <= 600 && v != No_Valve_Selected) // not the gauge glass, not none
            check("valve", v, opened);
    }
    for (const auto &[channel, opened] : regulators)
        check("regulator", channel, opened);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.size() << " unnamed:\n"
                                   << unnamed.join(QLatin1Char('\n')).toStdString();
}
