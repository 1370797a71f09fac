// A lesson in a classroom of the real program: the host and students 1 and 2
// as lngsim processes on loopback, driven through the test driver as the
// instructor and the trainees drive them, and watched through the plant each
// publishes. The instructor runs the plant, inserts a fault whose alarm
// every station raises and a gas leak every station's gas detection panel
// shows; student 1 accepts it and works the steam side,
// student 2 the gas side, and each sees the other's change; the instructor
// saves a snapshot, the plant moves on, the snapshot comes back on all three
// stations; a trend pen on the host follows a value a student moves; Exit on
// the host ends the lesson, and the exercise log holds every action in order
// with the station that made it.
#include "Lngsim_Process.h"

#include "Gas_Detect.h"
#include "Menus_Instructor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace {

constexpr int Pump_42_State = 250 + 42; // its State_String character
constexpr int Level_Transmitter = 103;  // stbd boiler drum level transmitter failure
constexpr int Drum_Level_Low = 13;      // its alarm: stbd drum level low, at once
constexpr int Damper = 438;             // the cross-over damper's plot variable

enum Station { Host, S1, S2 };

// One step of the lesson: a command to a station and the answer it gives,
// asked again until it comes when wait is set; or, with no command, a
// state of the published plant that every listed station reaches.
struct Step {
    const char *what;
    Station station;
    QString command;
    QString answer;
    bool wait = false;
    std::vector<Station> see = {};
    std::function<bool(const Shared_Plant_Block &)> plant = nullptr;
};

QString Bar(int item) { return QStringLiteral("click Menus_Instructor Menu_label %1").arg(item); }
QString Bar_Ok(int item) { return QStringLiteral("ok click Menus_Instructor Menu_label %1").arg(item); }
QString Menu(int entry) { return QStringLiteral("click Menus_form Menu_label %1").arg(entry); }
QString Menu_Ok(int entry) { return QStringLiteral("ok click Menus_form Menu_label %1").arg(entry); }

bool Pump_42_Runs(const Shared_Plant_Block &b) { return State_Char_Of(b, Pump_42_State) == '3'; }
bool Pump_42_Stopped(const Shared_Plant_Block &b) { return State_Char_Of(b, Pump_42_State) == '0'; }

// The host's exercise log: of the logs the stations opened in the shared
// folder, the one with lines in it (a student station forwards its lines).
QString Exercise_Log(const QString &root)
{
    QString longest;
    QDirIterator it(root, {QStringLiteral("*.log")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromLatin1(f.readAll());
            if (text.size() > longest.size())
                longest = text;
        }
    }
    return longest;
}

} // namespace

TEST(LessonProgram, AClassroomRunsALessonFromFaultToExit)
{
    QElapsedTimer lesson;
    lesson.start();
    Lngsim_Classroom classroom;
    ASSERT_TRUE(classroom.Start_And_Run([](const Shared_Plant_Block &b) {
        return b.sequence >= 3 && Pump_42_Stopped(b);
    })) << classroom.Failure().toStdString();
    Lngsim_Process *stations[] = {&classroom.host, &classroom.student1, &classroom.student2};

    // Rows of the fault and plot lists, found as the instructor finds them.
    auto row_of = [&](Station s, const QString &list, const QString &text) {
        const QString a = stations[s]->Ask(QStringLiteral("item %1 %2").arg(list, text));
        return a.startsWith(QLatin1String("item ")) ? a.mid(5).toInt() : -1;
    };

    // Runs the steps in order; false at the first that fails.
    auto run = [&](const std::vector<Step> &steps) {
        for (const Step &step : steps) {
            SCOPED_TRACE(step.what);
            if (!step.command.isEmpty()) {
                Lngsim_Process &p = *stations[step.station];
                const QString a = step.wait
                                      ? p.Ask_Until(step.command,
                                                    [&step](const QString &x) { return x == step.answer; })
                                      : p.Ask(step.command);
                EXPECT_EQ(a, step.answer) << step.command.toStdString() << "\n"
                                          << p.Standard_Error().right(1500).toStdString();
                if (a != step.answer)
                    return false;
            }
            for (Station s : step.see) {
                if (!stations[s]->Plant_Until(step.plant)) {
                    ADD_FAILURE() << step.what << ": not on station " << int(s);
                    return false;
                }
            }
        }
        return true;
    };
    auto on_all = [](const QString &command, const QString &answer, const char *what) {
        std::vector<Step> rows;
        for (Station s : {Host, S1, S2})
            rows.push_back({what, s, command, answer, true});
        return rows;
    };
    auto then = [](std::vector<Step> a, const std::vector<Step> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // 1. The instructor inserts the drum level transmitter's failure from the
    // fault window; its alarm stands unaccepted on every station.
    ASSERT_TRUE(run({
        {"faults window", Host, Bar(Menus_Instructor::Faults), Bar_Ok(Menus_Instructor::Faults)},
        {"boiler faults", Host, "row frm_faults FaultTypes 0", "ok row frm_faults FaultTypes 0"},
    }));
    const int failure = row_of(Host, "frm_faults Description", QString::number(Level_Transmitter));
    ASSERT_GE(failure, 0);
    const QString alarm = QStringLiteral("alarm %1").arg(Drum_Level_Low);
    ASSERT_TRUE(run(then({
        {"the transmitter", Host, QStringLiteral("row frm_faults Description %1").arg(failure),
         QStringLiteral("ok row frm_faults Description %1").arg(failure)},
        {"enter", Host, "click frm_faults FaultEnterCommand", "ok click frm_faults FaultEnterCommand -1"},
        {"listed active", Host, QStringLiteral("item frm_faults ActiveFaultList %1").arg(Level_Transmitter),
         "item 0", true},
    }, on_all(alarm, QStringLiteral("alarm 3"), "the alarm stands unaccepted"))));

    // 1b. A gas leak: the instructor sets the stbd hood's leak to 55 % LEL on
    // the gas detection panel; its alarm lamp lights on every station's panel;
    // the leak is then taken away again.
    const QString hood_alarm = QStringLiteral("colour Gas_Detect Gas_Hood_Alarm 1");
    const QString lit = QStringLiteral("colour %1").arg(Gas_Detect::Red);
    std::vector<Step> leak_steps = {
        {"gas detection", Host, Menu(50), Menu_Ok(50)},
        {"shown", Host, "shown Gas_Detect", "shown 1", true},
        {"hood leak", Host, "slide Gas_Detect Hood_slider 1 55", "ok slide Gas_Detect Hood_slider 1 55"},
    };
    for (Station s : {S1, S2}) {
        leak_steps.push_back({"gas detection", s, Menu(50), Menu_Ok(50)});
        leak_steps.push_back({"shown", s, "shown Gas_Detect", "shown 1", true});
    }
    for (Station s : {Host, S1, S2})
        leak_steps.push_back({"the hood alarm lit", s, hood_alarm, lit, true});
    leak_steps.push_back({"leak off", Host, "slide Gas_Detect Hood_slider 1 0", "ok slide Gas_Detect Hood_slider 1 0"});
    ASSERT_TRUE(run(leak_steps));

    // 2. Student 1 accepts it from the alarm window; every station shows it
    // accepted.
    ASSERT_TRUE(run(then({
        {"alarms window", S1, Bar(Menus_Instructor::Alarms), Bar_Ok(Menus_Instructor::Alarms)},
        {"shown", S1, "shown Alarm_form", "shown 1", true},
        {"accept", S1, "click Alarm_form Command6", "ok click Alarm_form Command6 -1"},
    }, on_all(alarm, QStringLiteral("alarm 5"), "the alarm stands accepted"))));

    // 3. Student 1 on the steam side: ballast pump 2 (42) started from its
    // pop-up, fire-main valve 575 opened from the fire main panel, the
    // cross-over damper sent to PORT from the combustion air panel; the host
    // and student 2 see each.
    ASSERT_TRUE(run({
        {"pump 42 pop-up", S1, "pump 42", "ok pump 42"},
        {"START", S1, "click Pump_Control ONpump 0", "ok click Pump_Control ONpump 0",
         false, {Host, S2, S1}, Pump_42_Runs},
        {"fire main", S1, Menu(2), Menu_Ok(2)},
        {"shown", S1, "shown Fire_Main", "shown 1", true},
        {"valve 575", S1, "click Fire_Main valve 575", "ok click Fire_Main valve 575"},
        {"OPEN", S1, "click Valve_Control Right_arrow", "ok click Valve_Control Right_arrow -1",
         false, {Host, S2}, [](const Shared_Plant_Block &b) { return b.Status_Code[575 - 1] > 0; }},
    }));
    ASSERT_TRUE(run({
        {"trend plotter", Host, Bar(Menus_Instructor::Plot), Bar_Ok(Menus_Instructor::Plot)},
        {"plot set-up", Host, "click GraphFrm CmdSetup", "ok click GraphFrm CmdSetup -1"},
        {"chooser", Host, "shown frm_PlotVars", "shown 1", true},
    }));
    for (int g = 0;; ++g) {
        const QString a = classroom.host.Ask(QStringLiteral("row frm_PlotVars VarTypes %1").arg(g));
        ASSERT_TRUE(a.startsWith(QLatin1String("ok"))) << "no group holds the damper: " << a.toStdString();
        if (row_of(Host, "frm_PlotVars Description", QStringLiteral("%1").arg(Damper)) >= 0)
            break;
    }
    const int damper = row_of(Host, "frm_PlotVars Description", QString::number(Damper));
    ASSERT_TRUE(run({
        {"the damper", Host, QStringLiteral("row frm_PlotVars Description %1").arg(damper),
         QStringLiteral("ok row frm_PlotVars Description %1").arg(damper)},
        {"to pen 1", Host, "click frm_PlotVars EnterCommand", "ok click frm_PlotVars EnterCommand -1"},
        {"OK", Host, "click frm_PlotVars OK", "ok click frm_PlotVars OK -1"},
        {"start", Host, "click GraphFrm Start_command", "ok click GraphFrm Start_command -1"},
        {"pen at BOTH", Host, "pen 1", "pen 50", true},
        {"combustion air", S1, Menu(34), Menu_Ok(34)},
        {"shown", S1, "shown Forced_Draft", "shown 1", true},
        {"damper to PORT", S1, "click Forced_Draft Xover_damper 2", "ok click Forced_Draft Xover_damper 2"},
        {"pen at PORT", Host, "pen 1", "pen 100", true},
    }));

    // 4. Student 2 on the gas side: the STBD boil-off-gas controller to MAN
    // and back to AUTO from the pair of faceplates, and the main line's N2
    // purge started from the burner operation panel; the host and student 1
    // see each.
    const QString bog = QStringLiteral("lng BOG_Auto 1");
    const QString was = classroom.student2.Ask(bog);
    ASSERT_TRUE(was == "lng -1" || was == "lng 0") << was.toStdString();
    const bool in_auto = was == "lng -1";
    const QString away = in_auto ? QStringLiteral("MAN_cmd") : QStringLiteral("AUTO_cmd");
    const QString back = in_auto ? QStringLiteral("AUTO_cmd") : QStringLiteral("MAN_cmd");
    const QString other = in_auto ? QStringLiteral("lng 0") : QStringLiteral("lng -1");
    ASSERT_TRUE(run(then(then({
        {"flow controllers", S2, Menu(37), Menu_Ok(37)},
        {"shown", S2, "shown Controller_BOG_STBD", "shown 1", true},
        {"away", S2, "click Controller_BOG_STBD " + away, "ok click Controller_BOG_STBD " + away + " -1"},
    }, on_all(bog, other, "the controller's mode on every station")), then({
        {"back", S2, "click Controller_BOG_STBD " + back, "ok click Controller_BOG_STBD " + back + " -1"},
    }, on_all(bog, was, "back on every station")))));
    ASSERT_TRUE(run(then({
        {"burner operation panel", S2, Menu(38), Menu_Ok(38)},
        {"shown", S2, "shown BOP_Panel", "shown 1", true},
        {"N2 supply", S2, "click BOP_Panel N2_Open", "ok click BOP_Panel N2_Open -1"},
        {"purge permitted", S2, "lng Main_Line_Purge_Permitted", "lng -1", true},
        {"purge", S2, "click BOP_Panel N2_PURGE_main_line", "ok click BOP_Panel N2_PURGE_main_line -1"},
    }, on_all("lng Main_Line_Purge_Active", "lng -1", "the purge runs on every station"))));

    // 5. The instructor saves slot 7; student 1 sets the damper to BOTH and
    // stops pump 42; the instructor restores slot 7: pump 42 runs again on
    // all three stations, and the host's pen shows the damper at PORT.
    ASSERT_TRUE(run({
        {"take snap", Host, Bar(Menus_Instructor::Take_Snap), Bar_Ok(Menus_Instructor::Take_Snap)},
        {"shown", Host, "shown SnapForm", "shown 1", true},
        {"slot 7", Host, "row SnapForm List1 6", "ok row SnapForm List1 6"},
        {"slot chosen", Host, "text SnapForm SnapNumSelected", "text  7"},
        {"save", Host, "click SnapForm TakeSnapOK", "ok click SnapForm TakeSnapOK -1"},
        {"damper to BOTH", S1, "click Forced_Draft Xover_damper 0", "ok click Forced_Draft Xover_damper 0",
         false, {Host, S2}, [](const Shared_Plant_Block &b) { return b.STEAM_reals[Damper] == 6; }},
        // The snapshot dialog put the plotter away; "Plot" brings it back
        // with its series.
        {"plotter again", Host, Bar(Menus_Instructor::Plot), Bar_Ok(Menus_Instructor::Plot)},
        {"pen at BOTH", Host, "pen 1", "pen 50", true},
        {"pump 42 pop-up", S1, "pump 42", "ok pump 42"},
        {"STOP", S1, "click Pump_Control OFFpump 0", "ok click Pump_Control OFFpump 0",
         false, {Host, S1, S2}, Pump_42_Stopped},
        {"load snap", Host, Bar(Menus_Instructor::Load_Snap), Bar_Ok(Menus_Instructor::Load_Snap)},
        {"shown", Host, "shown SnapForm", "shown 1", true},
        {"slot 7", Host, "row SnapForm List1 6", "ok row SnapForm List1 6"},
        {"restore", Host, "click SnapForm TakeSnapOK", "ok click SnapForm TakeSnapOK -1",
         false, {Host, S1, S2}, Pump_42_Runs},
        {"damper as saved", Host, "", "", false, {Host, S1, S2},
         [](const Shared_Plant_Block &b) { return b.STEAM_reals[Damper] == 12; }},
        {"plotter again", Host, Bar(Menus_Instructor::Plot), Bar_Ok(Menus_Instructor::Plot)},
        {"the pen follows", Host, "pen 1", "pen 100", true},
    }));

    // 6. A window nothing opens, by its name; then Exit on the host ends the
    // lesson, the log kept.
    ASSERT_TRUE(run({
        {"the synchroscope by name", Host, "show frm_synch", "ok show frm_synch"},
        {"shown", Host, "shown frm_synch", "shown 1", true},
        {"exit", Host, Bar(Menus_Instructor::Exit), Bar_Ok(Menus_Instructor::Exit)},
        {"save the log", Host, "click Save_Log_Files_form Command1", "ok click Save_Log_Files_form Command1 -1", true},
        {"end", Host, "click Exit_form Command1", "ok click Exit_form Command1 -1", true},
    }));
    EXPECT_TRUE(classroom.host.Process().waitForFinished(10000));
    EXPECT_EQ(classroom.host.Process().exitCode(), 0);
    EXPECT_TRUE(classroom.student1.Quit());
    EXPECT_TRUE(classroom.student2.Quit());

    // The host's exercise log: every action of the lesson, in order, with
    // the name of the student station that made it. (The LNG plant's
    // commands write no log line.)
    const QString log = Exercise_Log(classroom.install.root());
    const QString s1 = QStringLiteral(" [Trainee PC01]");
    const QStringList expected = {
        "INSTRUCTOR:    Trainee PC00",
        "INSTUCTOR FAULT ENTERED: 103",
        "Alarm Accept MECD" + s1,
        "Ballast pump  2 START" + s1,
        "Fire Main Valve V575 OPEN" + s1,
        "438  Cross-over damper (STBD, BOTH, PORT) Selected to Plot",
        "Cross-over Damper PORT" + s1,
        "INSTRUCTOR SAVED SNAPSHOT Number 7",
        "Cross-over Damper BOTH" + s1,
        "Ballast pump  2 STOP" + s1,
        "INSTRUCTOR LOADED SNAPSHOT Number 7",
    };
    qsizetype at = 0;
    for (const QString &line : expected) {
        const qsizetype found = log.indexOf(line, at);
        EXPECT_GE(found, 0) << "\"" << line.toStdString() << "\" in order in\n" << log.toStdString();
        if (found >= 0)
            at = found + line.size();
    }
    // The alarm window's accept sends its two inputs one after the other,
    // with the queue's pause between them; the pump started meanwhile may
    // come between their lines, but both come before the fire-main valve.
    const qsizetype mecd = log.indexOf("Alarm Accept MECD" + s1);
    const qsizetype electrical = log.indexOf("Alarm Accept Electrical Console" + s1);
    EXPECT_GT(electrical, mecd) << log.toStdString();
    EXPECT_LT(electrical, log.indexOf("Fire Main Valve V575 OPEN" + s1)) << log.toStdString();
    EXPECT_TRUE(log.contains("ALARM   Stbd Drum Water Level Low")) << log.toStdString();
    for (const char *bad : {"is not assignied", "Spare Input", "Error Reading"})
        EXPECT_FALSE(log.contains(QLatin1String(bad))) << bad << " in\n" << log.toStdString();
    // One test within the CI's two minutes.
    EXPECT_LT(lesson.elapsed(), 120000);
}
