// Every window of the real program, at sea on the stand-in, opened the way a
// user opens it: the entries of the first-screen menu and the instructor
// bar, the buttons of the panels that open another window, and by its name
// (as /WINDOW:name on the command line opens it) for a window nothing opens. Each refreshes twice and is then read as a
// trainee reads it: its frame inside the screen's available area, its name
// on it, no text of a missing point or a failed read, no value box left
// empty. Every failure of every window is listed at the end, not only the
// first. The windows come from the registry, so a window registered later is
// checked with no change here. CTest runs it at 1280x1024 and at 1920x1080
// (screens/*.json).
//
// With LNGSIM_SCREENSHOT_DIR set, each window's screen is saved there as
// <window>_<size>.png; with LNGSIM_WINDOW_REPORT set, the way each window
// was reached is printed.
#include "Program_Fixture.h"

#include "Controls.h"
#include "Menus_Instructor.h"
#include "Menus_form.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "Telegraph_Panel.h"
#include "VB.h"
#include "Value_Box.h"
#include "Window_Frame.h"
#include "Window_Switch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// A button of a panel that opens another window.
struct Button_Opener {
    const char *window; // the window it opens
    const char *from;   // the panel the button stands on
    const char *control;
    int index = -1;     // element of a control array, -1 for a single control
    bool advanced = false; // shows in the instructor's advanced mode only
};

const Button_Opener Buttons[] = {
    {"SALINOMETER", "Distil", "Command1"},
    {"Throttle_Trips", "Lube_Oil_and_Purifier", "Command1"},
    {"Mollier", "Main_Turbines", "Mollier_Command", -1, true},
    {"Steam_Calculator", "Main_Turbines", "Steam_Calc_command", -1, true},
    {"FEED_Pump_Control", "Turbines_and_Aux_Steam", "Pump1", 1},
    {"Feed_Pump_Aux_LO", "Turbines_and_Aux_Steam", "Pump1", 3},
    {"PID_constants", "Controller_PLANT_MASTER", "Command3"},
    {"Controller_Status", "Controller_PLANT_MASTER", "Command4"},
    {"Key_form", "Controllers_combustion", "Command5"},
    {"Controller_Stbd", "Controllers_combustion", "Command3"},
    {"frm_PlotVars", "GraphFrm", "CmdSetup"},
    {"Methane_SVP_Form", "LNG_form", "Command9"},
    {"Boilers", "Port_Boiler", "Command1"},
    // The pop-ups of the plant's symbols and value boxes.
    {"Pump_Control", "Lube_Oil_and_Purifier", "Pump1", 1},
    {"Pump_Control_Throttle", "Lube_Oil", "TamskPump1", 2},
    {"Valve_Control", "Fire_Main", "valve", 575},
    {"Valve_Control_POTS", "Distil", "valve", 21},
    {"Valve_Control_Throttling", "Main_Turbines", "valve", 0},
    {"Valve_Control_P_Relief", "Control_Air_System", "valve", 20},
    {"Alarm_set_point", "Control_Air_System", "PCA_bottle"},
    {"FO_Service", "Forced_Draft", "Command8"},
    {"Burner_FO_system", "FO_Service", "Command1"},
    {"Bunkers", "Ballast_BULK", "Ballast_cmd"},
    {"Main_SB_1_2", "Main_SB", "Command14"},
    {"Emergency_swbd_Paddles", "Main_SB", "Command11"},
    {"LD_Compressor", "BOP_Panel", "Command3"},
    {"N2_Purge_Permissives", "BOP_Panel", "Command6"},
    {"Start_Burner_Permissives", "BOP_Panel", "Command10"},
};

// The instructor bar's items that open a window (those that show on the
// station).
const int16_t Bar_Items[] = {
    Menus_Instructor::Load_Snap, Menus_Instructor::Constants, Menus_Instructor::Faults,
    Menus_Instructor::Telegraph, Menus_Instructor::LNG_Tanks, Menus_Instructor::Parameters,
    Menus_Instructor::PC_Config, Menus_Instructor::Alarms, Menus_Instructor::Sound_Mixer,
    Menus_Instructor::Plot,
};

// Windows whose title is empty on purpose: the group configuration window
// shows its logo instead; the single-boiler test bench has none.
const QStringList Untitled = {QStringLiteral("frm_config_NEW"), QStringLiteral("Boil_test")};

// Windows that stay up the whole exercise: never hidden between windows.
bool Stays_Up(const QString &name)
{
    return name.startsWith(QLatin1String("Menus")) || name == QLatin1String("menus_Bottom");
}

// Texts no window may show: an unassigned point, a failed read, a point
// never mapped, a value that is no number.
QString Bad_Text(const QString &text)
{
    for (const char *t : {"is not assignied", "Error Reading", "DI(0)"}) {
        if (text.contains(QLatin1String(t)))
            return QString::fromLatin1(t);
    }
    static const QRegularExpression number(
        QStringLiteral("(^|[^A-Za-z])(-?nan|-?inf|NaN|-?Inf)($|[^A-Za-z])"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(2) : QString();
}

// The texts a control shows.
QStringList Texts_Of(QWidget *c)
{
    QStringList texts;
    if (auto *l = qobject_cast<QLabel *>(c))
        texts << l->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        texts << b->text();
    else if (auto *e = qobject_cast<QLineEdit *>(c))
        texts << e->text();
    else if (auto *box = qobject_cast<QComboBox *>(c))
        texts << box->currentText();
    else if (auto *list = qobject_cast<QListWidget *>(c)) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    } else {
        // The kit's own controls show a Caption or a text property.
        for (const char *p : {"text", "Caption"}) {
            const QVariant v = c->property(p);
            if (v.isValid())
                texts << v.toString();
        }
    }
    return texts;
}

class Screens_Every_Window : public Program_Test
{
protected:
    // Reads window w as shown, adding what is wrong to the failures.
    void Check(QWidget *w, const QString &name, const QString &how)
    {
        const QString at = QStringLiteral("%1 (%2)").arg(name, how);
        auto fail = [&](const QString &what) { failures << at + QStringLiteral(": ") + what; };
        if (!w->isVisible()) {
            fail(QStringLiteral("does not show"));
            return;
        }
        if (w->objectName() != name)
            fail(QStringLiteral("named \"%1\"").arg(w->objectName()));
        if (w->windowTitle().isEmpty() && !(w->windowFlags() & Qt::FramelessWindowHint)
            && !Untitled.contains(name))
            fail(QStringLiteral("no caption on its frame"));
        if (qobject_cast<Mimic_Panel *>(w) && !qobject_cast<Telegraph_Panel *>(w)
            && !(w->windowFlags() & Qt::FramelessWindowHint))
            fail(QStringLiteral("a plant panel with a border and title bar"));
        const QRect r = Outer_Geometry(w), a = Available_Area(w);
        if (!a.contains(r)) {
            fail(QStringLiteral("frame %1,%2 %3x%4 outside %5,%6 %7x%8")
                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                     .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height()));
        }
        QList<QWidget *> controls = w->findChildren<QWidget *>();
        controls.prepend(w);
        for (QWidget *c : controls) {
            if (c != w && !c->isVisibleTo(w))
                continue;
            const QString control = c == w ? QStringLiteral("caption") : c->objectName();
            QStringList texts = Texts_Of(c);
            if (c == w)
                texts = {w->windowTitle()};
            for (const QString &t : texts) {
                const QString bad = Bad_Text(t);
                if (!bad.isEmpty())
                    fail(QStringLiteral("%1 shows \"%2\"").arg(control, t.left(80)));
            }
            if (auto *box = qobject_cast<Value_Box *>(c); box && box->text().trimmed().isEmpty())
                fail(QStringLiteral("value box %1 empty").arg(control));
        }
        for (const auto &box : program.Boxes().boxes) {
            if (!Bad_Text(box.text).isEmpty() || !Bad_Text(box.title).isEmpty())
                fail(QStringLiteral("message \"%1\"").arg(box.text.left(80)));
        }
        program.Boxes().boxes.clear();
        Running_Program::Save_Screen(name);
    }

    // Waits for two refreshes of each window of the list whose Timer1 runs
    // (together: a group of faceplates refreshes side by side).
    void Refresh_Twice(const QList<QPointer<QWidget>> &windows, const QString &how)
    {
        QList<QMetaObject::Connection> links;
        QHash<QWidget *, int> fired;
        for (const auto &w : windows) {
            // A window whose opener leaves its Timer1 off (a calculator)
            // has nothing to refresh.
            auto *timer = w ? w->findChild<Timer *>(QStringLiteral("Timer1")) : nullptr;
            if (!timer || !timer->Enabled())
                continue;
            fired[w] = 0;
            QWidget *key = w;
            links << QObject::connect(timer, &Timer::fired, [&fired, key] { ++fired[key]; });
        }
        Running_Program::Wait_Until([&fired] {
            for (int n : std::as_const(fired)) {
                if (n < 2)
                    return false;
            }
            return true;
        });
        for (const auto &c : links)
            QObject::disconnect(c);
        for (auto it = fired.cbegin(); it != fired.cend(); ++it) {
            // A window whose Timer1 runs once (its load step) and stops.
            auto *timer = it.key()->findChild<Timer *>(QStringLiteral("Timer1"));
            if (it.value() == 1 && timer && !timer->Enabled())
                continue;
            if (it.value() < 2) {
                failures << QStringLiteral("%1 (%2): refreshed %3 times in %4 s")
                                .arg(it.key()->objectName(), how)
                                .arg(it.value())
                                .arg(Long_Wait_Ms / 1000);
            }
        }
        Settle_Events();
    }

    // The registered windows that show now and were not checked yet.
    QList<QPointer<QWidget>> Newly_Shown()
    {
        QList<QPointer<QWidget>> shown;
        for (QWidget *w : Open_Windows()) {
            const QString name = w->objectName();
            if (w->isVisible() && registered.contains(name) && !checked.contains(name)
                && !Stays_Up(name))
                shown << w;
        }
        return shown;
    }

    // Checks the windows that an action brought up; true when target (if
    // given) was among them.
    bool Check_Shown(const QString &how, const QString &target = {})
    {
        Settle_Events();
        const auto shown = Newly_Shown();
        Refresh_Twice(shown, how);
        bool found = false;
        for (const auto &w : shown) {
            if (!w)
                continue;
            const QString name = w->objectName();
            checked.insert(name);
            reached[name] = how;
            found = found || name == target;
            Check(w, name, how);
        }
        return found;
    }

    void Put_Away()
    {
        for (QWidget *w : Open_Windows()) {
            if (w->isVisible() && !Stays_Up(w->objectName())) {
                w->hide();
                Enable_Timer1(w, false);
            }
        }
    }

    QSet<QString> registered;
    QSet<QString> checked;
    QHash<QString, QString> reached;
    QStringList failures;
};

QString Size()
{
    const QSize s = QGuiApplication::primaryScreen()->size();
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

} // namespace

TEST_F(Screens_Every_Window, EveryRegisteredWindowOpensShowsThePlantAndStandsInsideTheScreen)
{
    const QStringList names = Registered_Panels();
    registered = QSet<QString>(names.cbegin(), names.cend());
    // Up before the first click: the start-up window is gone, the menus and
    // the bar stay; each is read once.
    checked.insert(QStringLiteral("frm_intro_LNG"));
    for (const QString &name : names) {
        if (QWidget *w = Panel(name); w && w->isVisible() && Stays_Up(name)) {
            checked.insert(name);
            reached[name] = QStringLiteral("start-up");
            Check(w, name, QStringLiteral("start-up"));
        }
    }
    // The second screen's menu and background only with two screens.
    const bool one_screen = QGuiApplication::screens().size() == 1 && !Is_Set(Dual_Screen);
    if (one_screen) {
        checked.insert(QStringLiteral("Menus_form_Second_Screen"));
        checked.insert(QStringLiteral("Second_Screen_Background"));
    }

    // The menu's entries, top to bottom.
    auto *menu = qobject_cast<Navigation_Menu *>(program.Window("Menus_form"));
    ASSERT_NE(menu, nullptr);
    for (QLabel *entry : menu->Visible_Entries()) {
        QTest::mouseClick(entry, Qt::LeftButton);
        if (qEnvironmentVariableIsSet("LNGSIM_WINDOW_REPORT"))
            std::cout << "  entry " << entry->text().toStdString() << "\n";
        Check_Shown(QStringLiteral("menu \"%1\"").arg(entry->text()));
        Put_Away();
    }

    // The instructor bar's windows.
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    for (int16_t item : Bar_Items) {
        QWidget *label = bar->Item_Label(item);
        if (!label || !label->isVisible())
            continue; // "PC Config" shows on a networked station only

        QTest::mouseClick(label, Qt::LeftButton);
        Check_Shown(QStringLiteral("bar \"%1\"").arg(bar->Item_Label(item)->text()));
        Put_Away();
    }

    // The panels' buttons, each on its panel as a user finds it: shown,
    // refreshed once, the button clicked.
    auto press = [&](const Button_Opener &b, const QString &how) {
        const QString target = QString::fromLatin1(b.window);
        QWidget *from = Load_Panel(QString::fromLatin1(b.from));
        if (!from) {
            failures << how + QStringLiteral(": no such window");
            return;
        }
        Hide_All_Panels();
        Show_And_Start(from);
        Running_Program::Refreshed(from, 1);
        QWidget *button = Control<QWidget>(from, QString::fromLatin1(b.control), b.index);
        if (!button || !button->isVisible()) {
            failures << how + QStringLiteral(": the button does not show");
            return;
        }
        // The panel itself is read where the menu or its name opens it.
        const bool seen = checked.contains(from->objectName());
        checked.insert(from->objectName());
        QTest::mouseClick(button, Qt::LeftButton);
        if (!Check_Shown(how, target))
            failures << QStringLiteral("%1: %2 did not open").arg(how, target);
        if (!seen)
            checked.remove(from->objectName());
    };
    for (const Button_Opener &b : Buttons) {
        const QString target = QString::fromLatin1(b.window);
        if (!registered.contains(target) || checked.contains(target))
            continue;
        const QString how = QString::fromLatin1(b.from) + QLatin1Char(' ')
                            + QString::fromLatin1(b.control)
                            + (b.index >= 0 ? QStringLiteral("(%1)").arg(b.index) : QString());
        QWidget *advanced = bar->Item_Label(Menus_Instructor::Advanced_Mode_Item);
        if (b.advanced)
            QTest::mouseClick(advanced, Qt::LeftButton);
        press(b, how);
        Put_Away();
        if (b.advanced)
            QTest::mouseClick(advanced, Qt::LeftButton);
    }

    // Every other window by its name, as /WINDOW:name on the command line
    // opens it (the windows no user works it leaves alone).
    QStringList by_name;
    const QStringList switched = Window_Switch_Windows();
    for (const QString &name : names) {
        if (checked.contains(name) || !switched.contains(name))
            continue;
        Hide_All_Panels();
        if (Open_Windows_By_Name({name}) != QStringList{name}) {
            failures << name + QStringLiteral(": registered, but nothing is made");
            continue;
        }
        QPointer<QWidget> w = Panel(name);
        by_name << name;
        const QString how = QStringLiteral("/WINDOW:") + name;
        Settle_Events();
        if (!w) {
            failures << name + QStringLiteral(" (/WINDOW:): closed itself at once");
            continue;
        }
        Refresh_Twice({w}, how);
        checked.insert(name);
        reached[name] = how;
        if (w)
            Check(w, name, how);
        Put_Away();
    }

    if (qEnvironmentVariableIsSet("LNGSIM_WINDOW_REPORT")) {
        for (const QString &name : names)
            std::cout << "  " << name.toStdString() << ": " << reached.value(name).toStdString() << "\n";
    }
    std::cout << "[ windows ] " << names.size() << " registered at " << Size().toStdString()
              << "; by name only: " << by_name.join(QLatin1Char(' ')).toStdString() << "\n";
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failures at " << Size().toStdString()
                                    << ":\n  " << failures.join(QStringLiteral("\n  ")).toStdString();
}

// Every window that /WINDOW: opens, opened so: its frame stands clear of the
// navigation menu and of the instructor bar (a window that no one placed
// opens in the room beside them), at both screen sizes. The windows no user
// works are refused, in the box that names the windows it opens.
TEST_F(Screens_Every_Window, EachWindowOpenedByNameStandsClearOfTheMenuAndTheBar)
{
    QWidget *menu = program.Window("Menus_form");
    QWidget *bar = program.Window("Menus_Instructor");
    ASSERT_TRUE(menu && menu->isVisible());
    ASSERT_TRUE(bar && bar->isVisible());
    const QRect menu_at = Outer_Geometry(menu), bar_at = Outer_Geometry(bar);
    QStringList failures;
    int opened = 0;
    // The second screen's menu and background stand the whole exercise only
    // where there is a second screen; on a station with one they are windows
    // like every other (the menu's column is taller than the room at
    // 1280x1024).
    const bool one_screen = QGuiApplication::screens().size() == 1 && !Is_Set(Dual_Screen);
    for (const QString &name : Window_Switch_Windows()) {
        const bool second = name.contains(QLatin1String("Second_Screen"));
        if (second ? !one_screen : Stays_Up(name))
            continue;
        Hide_All_Panels();
        Put_Away();
        if (Open_Windows_By_Name({name}) != QStringList{name}) {
            failures << name + QStringLiteral(": not opened");
            continue;
        }
        Settle_Events();
        QPointer<QWidget> w = Panel(name);
        if (!w || !w->isVisible())
            continue; // a window that closes itself at once (a dialog done)
        ++opened;
        const QRect r = Outer_Geometry(w);
        for (const auto &[what, at] : {std::pair{"menu", menu_at}, std::pair{"bar", bar_at}}) {
            // A few pixels are the rounding of twips (a pop-up at the
            // menu's width, or at the last opener's left edge).
            const QRect both = r.intersected(at);
            if (both.width() > 4 && both.height() > 4)
                failures << QStringLiteral("%1 at %2,%3 %4x%5 covers the %6")
                                .arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                                .arg(QLatin1String(what));
        }
        if (name == QLatin1String("boil") || name == QLatin1String("SoundMix") || second)
            Running_Program::Save_Screen(QStringLiteral("by_name_") + name);
        Put_Away();
        if (second && w)
            w->hide();
    }
    EXPECT_GT(opened, 50);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " at " << Size().toStdString() << ":\n  "
                                    << failures.join(QStringLiteral("\n  ")).toStdString();

    program.Boxes().boxes.clear();
    const QStringList internal = {"frm_HOST_NOT_MDI", "frmHiddenSounds", "SnapProgressForm"};
    EXPECT_TRUE(Open_Windows_By_Name(internal).isEmpty());
    QStringList said;
    for (const auto &b : program.Boxes().boxes)
        if (b.title == QLatin1String("Command Line"))
            said << b.text;
    ASSERT_EQ(said.size(), 1);
    const QString list = said[0].section(QStringLiteral("\n\n"), 1);
    for (const QString &name : internal) {
        EXPECT_TRUE(said[0].contains(QLatin1Char('"') + name + QLatin1Char('"')))
            << "refused: " << name.toStdString();
        EXPECT_FALSE(list.contains(name)) << "listed: " << name.toStdString();
    }
    EXPECT_TRUE(list.contains(QLatin1String("Stbd_Boiler")));
}

// On a station with one screen the second screen's menu, opened by name over
// the overview, stands in the room beside the overview, covering none of
// its buttons, at both screen sizes (at 1280x1024 the room right of the
// overview is narrower than the column: it is scaled down to it).
TEST_F(Screens_Every_Window, TheSecondScreensMenuOpenedByNameStandsBesideTheOverview)
{
    if (QGuiApplication::screens().size() != 1 || Is_Set(Dual_Screen))
        GTEST_SKIP() << "a station with two screens shows the menu on the second";
    Hide_All_Panels();
    Put_Away();
    Show_Overview_Page();
    QWidget *overview = program.Window("OverView");
    ASSERT_TRUE(overview && overview->isVisible());
    ASSERT_EQ(Open_Windows_By_Name({QStringLiteral("Menus_form_Second_Screen")}),
              QStringList{QStringLiteral("Menus_form_Second_Screen")});
    Settle_Events();
    QWidget *menu = program.Window("Menus_form_Second_Screen");
    ASSERT_TRUE(menu && menu->isVisible());
    const QRect m = Outer_Geometry(menu), o = Outer_Geometry(overview);
    auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    EXPECT_FALSE(m.intersects(o)) << "the menu at " << text(m) << " covers the overview at "
                                  << text(o) << " (" << Size().toStdString() << ")";
    // In the room: inside the screen's area, clear of the instructor bar.
    const QWidget *bar = program.Window("Menus_Instructor");
    EXPECT_TRUE(Available_Area(menu).contains(m)) << text(m) << " beyond " << text(Available_Area(menu));
    EXPECT_FALSE(m.intersects(Outer_Geometry(bar)))
        << text(m) << " under the bar at " << text(Outer_Geometry(bar));
    Running_Program::Save_Screen(QStringLiteral("second_menu_beside_overview"));
    menu->hide();
}
