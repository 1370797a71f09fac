// A refresh over a plant that has not changed touches nothing: every built
// panel, shown as a menu shows it over the stand-in plant at sea, is
// refreshed once (it draws what the plant shows) and then again with the
// plant arrays as they were. The second pass makes no write through the
// kit's setters, sets no dynamic property and repaints no widget.
#include "Panel_Fixture.h"

#include "Mimic_Panel.h"

#include <QEvent>
#include <QPointer>

#include <map>

namespace {

// Paints and dynamic-property changes of the widgets below one window.
class Touch_Counter : public QObject
{
public:
    explicit Touch_Counter(QWidget *window) : m_window(window)
    {
        qApp->installEventFilter(this);
    }
    ~Touch_Counter() override { qApp->removeEventFilter(this); }

    // Each touched object's name and element, with what touched it.
    std::map<QString, int> touched;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const bool paint = e->type() == QEvent::Paint;
        const bool property = e->type() == QEvent::DynamicPropertyChange;
        if ((paint || property) && Below_Window(watched)) {
            const QString key = QStringLiteral("%1(%2) %3")
                                    .arg(watched->objectName())
                                    .arg(Control_Index(watched))
                                    .arg(paint ? QStringLiteral("painted")
                                               : QStringLiteral("property"));
            ++touched[key];
        }
        return false;
    }

private:
    bool Below_Window(QObject *o) const
    {
        for (; o; o = o->parent())
            if (o == m_window)
                return true;
        return false;
    }

    QPointer<QWidget> m_window;
};

// What turns on its own while the plant stands: the rotary air heaters
// (a frame a refresh while they run) with what lies under them, the
// synchroscope's pointer and its phase texts while the machines slip. Those
// may repaint; the rest of these panels is checked as every other.
const std::map<QString, QStringList> Animated = {
    {QStringLiteral("Forced_Draft"),
     {QStringLiteral("Rotary_port"), QStringLiteral("Rotary_stbd"), QStringLiteral("Duct_shape"),
      QStringLiteral("Heater_shape"), QStringLiteral("TamskStretch1")}},
    {QStringLiteral("frm_synch"),
     {QStringLiteral("Line1"), QStringLiteral("Phase_diff"), QStringLiteral("PH_diff"),
      QStringLiteral("TamskStretch1")}},
    // The sight glass flickers while oil flows through it; the pipe behind it
    // repaints with it.
    {QStringLiteral("Lube_Oil_and_Purifier"),
     {QStringLiteral("Sight_glass_light"), QStringLiteral("Sight_Glass_dark"),
      QStringLiteral("Oil_line"), QStringLiteral("TamskStretch1")}},
    {QStringLiteral("Lube_Oil"),
     {QStringLiteral("Sight_glass_light"), QStringLiteral("Sight_Glass_dark"),
      QStringLiteral("Oil_line"), QStringLiteral("TamskStretch1")}},
};

bool Is_Animated(const QString &panel, const QString &touched)
{
    const auto it = Animated.find(panel);
    if (it == Animated.end())
        return false;
    for (const QString &name : it->second)
        if (touched.startsWith(name + QLatin1Char('(')))
            return true;
    return false;
}

bool Is_Built_Panel(QWidget *w)
{
    return qobject_cast<Panel_Window *>(w) && !w->inherits("Placeholder_Mimic")
           && !w->inherits("Placeholder_Companion") && !w->inherits("Placeholder_Faceplate");
}

} // namespace

class Unchanged_Refresh : public Panel_Fixture
{
};

TEST_F(Unchanged_Refresh, EveryPanelsSecondRefreshOverTheSamePlantWritesAndRepaintsNothing)
{
    Start_Plant_At_Sea();
    QStringList checked;
    std::map<QString, QStringList> failures;
    for (const QString &name : Registered_Panels()) {
        QPointer<QWidget> panel = Load_Panel(name);
        if (!panel || !Is_Built_Panel(panel))
            continue;
        Show_And_Start(panel);
        Enable_Timer1(panel, false); // the test gives the refreshes
        Settle_Events();
        Refresh(panel); // draws the plant as it stands
        Settle_Events();
        ASSERT_TRUE(panel) << name.toStdString();

        const quint64 writes = Control_Write_Count();
        Touch_Counter counter(panel);
        Refresh(panel); // the same plant again
        Settle_Events();
        // The turning pointer is a write of its own.
        if (Control_Write_Count() != writes && !Animated.count(name))
            failures[name] << QStringLiteral("%1 writes through the kit's setters")
                                  .arg(Control_Write_Count() - writes);
        for (const auto &[what, times] : counter.touched)
            if (!Is_Animated(name, what))
                failures[name] << what;
        checked << name;
        Hide_Panel(panel);
        Unload_Panel(name);
        Settle_Events();
    }

    for (const char *heavy : {"FO_Service_and_Burners", "Turbines_and_Aux_Steam", "Condensate_4",
                              "Salt_Water_NEW", "Feed_Water", "Main_SB_Gauges"})
        EXPECT_TRUE(checked.contains(QLatin1String(heavy))) << heavy;
    for (const auto &[name, what] : failures)
        ADD_FAILURE() << name.toStdString() << ": " << what.join(QStringLiteral(", ")).toStdString();
}
