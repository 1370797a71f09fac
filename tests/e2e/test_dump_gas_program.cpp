// The steam dump and gas detection panels in the real program. In-process:
// the menu's entries and the condensate panel's "Steam Dump" show them, and a
// leak set on the stand-alone station's sliders lights its lamps. In a
// classroom: student 1's START reaches the host's plant and student 2 shows
// the fan running; the host's slider reaches student 2's meter and lamps.
//
// With LNGSIM_SCREENSHOT_DIR set, the whole screen is saved for a person to
// look at.
#include "Lngsim_Process.h"
#include "Program_Fixture.h"

#include "DisplayUnits.h"
#include "Gas_Detect.h"
#include "LNGState.h"
#include "PanelManagement.h"
#include "StationState.h"
#include "Steam_Dump.h"
#include "AlarmTable.h"
#include "Alarm_form.h"
#include "Menus_Instructor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cmath>

namespace {

constexpr int16_t Steam_Dump_Entry = 40;
constexpr int16_t Gas_Detection_Entry = 50;
constexpr int16_t Condensate_Entry = 24;

} // namespace

class DumpGasProgram : public Program_Test
{
};

TEST_F(DumpGasProgram, MenuEntriesAndTheCondensateButtonShowThePanelsAndALeakLightsItsLamps)
{
    auto *dump = qobject_cast<Steam_Dump *>(program.Show_From_Menu(Steam_Dump_Entry));
    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(Control<QLineEdit>(dump, "P_875_desup_OUT")->text(), "873 psi");
    Running_Program::Save_Screen(QStringLiteral("Steam_Dump_imperial"));
    Set_SI_Units(true);
    ASSERT_TRUE(Running_Program::Refreshed(dump));
    EXPECT_EQ(Control<QLineEdit>(dump, "P_875_desup_OUT")->text(), "60.2 Bar");
    Running_Program::Save_Screen(QStringLiteral("Steam_Dump_bar"));
    Advanced_Mode = -1;
    ASSERT_TRUE(Running_Program::Refreshed(dump));
    EXPECT_TRUE(Control<QWidget>(dump, "P_cond_out")->isVisible());
    Running_Program::Save_Screen(QStringLiteral("Steam_Dump_bar_advanced"));
    Advanced_Mode = 0;
    Pressure_In_MPa = -1;
    Set_SI_Units(true);
    ASSERT_TRUE(Running_Program::Refreshed(dump));
    EXPECT_FALSE(Control<QWidget>(dump, "P_cond_out")->isVisible());
    EXPECT_EQ(Control<QLabel>(dump, "Label_875")->text(), "6.0 MPa De-Superheated Steam");
    Running_Program::Save_Screen(QStringLiteral("Steam_Dump_MPa"));
    Pressure_In_MPa = 0;
    Set_SI_Units(false);

    // The condensate panel's "Steam Dump" leads to it as well.
    QWidget *condensate = program.Show_From_Menu(Condensate_Entry);
    ASSERT_NE(condensate, nullptr);
    EXPECT_FALSE(dump->isVisible());
    QTest::mouseClick(Control<QPushButton>(condensate, "Command7"), Qt::LeftButton);
    EXPECT_TRUE(dump->isVisible() && Timer1_Enabled(dump));
    EXPECT_FALSE(condensate->isVisible());
    EXPECT_NEAR(Left_Of(dump), Left_Of(condensate), 5 * 15.0);
    // And its "Conden- sate" back.
    QTest::mouseClick(Control<QPushButton>(dump, "Command3"), Qt::LeftButton);
    EXPECT_TRUE(condensate->isVisible());

    // Gas detection on the stand-alone station: its sliders show, and a leak
    // of 55 % LEL on the STBD hood lights alarm and trip at the next steps.
    auto *gas = qobject_cast<Gas_Detect *>(program.Show_From_Menu(Gas_Detection_Entry));
    ASSERT_NE(gas, nullptr);
    auto *slider = Control<QSlider>(gas, "Hood_slider", 1);
    ASSERT_TRUE(slider && slider->isVisible());
    slider->setSliderPosition(55);
    EXPECT_EQ(Gas_Hood_LEL[1], 55.0f);
    ASSERT_TRUE(Running_Program::Wait_Until([gas] {
        return Control<Shape>(gas, "Gas_Hood_Trip", 1)->FillColor() == Gas_Detect::Red;
    }));
    EXPECT_EQ(Control<Shape>(gas, "Gas_Hood_Alarm", 1)->FillColor(), Gas_Detect::Red);
    EXPECT_EQ(Control<Shape>(gas, "Gas_Vent_Alarm", 1)->FillColor(), Gas_Detect::Dark_Red);
    Running_Program::Save_Screen(QStringLiteral("Gas_Detect_host_leak"));
    slider->setSliderPosition(0);
}

TEST_F(DumpGasProgram, TheGasDetectorsAlarmsShowTheirLimitOfThirtyPerCentLEL)
{
    // A leak of 55 % LEL at all four detectors: alarms 441 to 444 stand in
    // the alarm window with the panel's alarm mark as their limit.
    auto *gas = qobject_cast<Gas_Detect *>(program.Show_From_Menu(Gas_Detection_Entry));
    ASSERT_NE(gas, nullptr);
    for (const char *slider : {"Vent_slider", "Hood_slider"})
        for (int i : {1, 2})
            Control<QSlider>(gas, slider, i)->setSliderPosition(55);
    ASSERT_TRUE(Running_Program::Wait_Until([] {
        return alarm_IN_LIST[441] && alarm_IN_LIST[442] && alarm_IN_LIST[443] && alarm_IN_LIST[444];
    }));
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Alarms), Qt::LeftButton);
    auto *alarms = program.Window<Alarm_form>("Alarm_form");
    ASSERT_TRUE(alarms && alarms->isVisible());
    alarms->Rebuild();
    auto row_of = [alarms](int n) {
        const QString id = QStringLiteral("  %1   ").arg(n);
        for (const QListWidget *list : {alarms->List1, alarms->List2})
            for (int r = 0; r < list->count(); ++r)
                if (list->item(r)->text().contains(id))
                    return list->item(r)->text();
        return QString();
    };
    for (int n = 441; n <= 444; ++n) {
        const QString row = row_of(n);
        EXPECT_TRUE(row.trimmed().endsWith(QStringLiteral(">30.0 %"))) << row.toStdString();
    }
    Running_Program::Save_Screen(QStringLiteral("Alarm_form_gas_detectors"));
    for (const char *slider : {"Vent_slider", "Hood_slider"})
        for (int i : {1, 2})
            Control<QSlider>(gas, slider, i)->setSliderPosition(0);
}

TEST(DumpGasStation, TheDriversAlarmWordsAreWhatTheAlarmWindowShows)
{
    // lngsim with the test driver: a leak at both vent-duct detectors trips
    // the gas plant; for each LNG alarm 420 to 444 "alarm N" answers an
    // alarm standing (not accepted or accepted) exactly where the alarm
    // window lists it, and the detectors' alarms stand unaccepted.
    TempInstall install;
    Lngsim_Process station(install, QStringLiteral("station"));
    ASSERT_TRUE(station.Start()) << station.Standard_Error().toStdString();
    const QString bar = QStringLiteral("click Menus_Instructor Menu_label %1");
    const QString run = bar.arg(int(Menus_Instructor::Run));
    ASSERT_EQ(station.Ask(run), QStringLiteral("ok ") + run);
    const QString menu = QStringLiteral("click Menus_form Menu_label %1").arg(Gas_Detection_Entry);
    ASSERT_EQ(station.Ask(menu), QStringLiteral("ok ") + menu);
    for (int i : {1, 2})
        ASSERT_EQ(station.Ask(QStringLiteral("slide Gas_Detect Vent_slider %1 55").arg(i)),
                  QStringLiteral("ok slide Gas_Detect Vent_slider %1 55").arg(i));
    const QString alarms = bar.arg(int(Menus_Instructor::Alarms));
    ASSERT_EQ(station.Ask(alarms), QStringLiteral("ok ") + alarms);

    // The alarms' texts, as the window lists them after the time and number
    // (each of 420 to 444 but the spares its own).
    QFile file(install.installDir() + QStringLiteral("/text/E_Steam_LNG_AlarmText.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<int, QString> text;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (const int n = line.left(5).toInt(); n >= 420 && n <= 444)
            text[n] = QString::fromLatin1(line.mid(9)).trimmed();
    ASSERT_EQ(text.size(), 25);
    auto listed = [&station, &text](int n) {
        for (const char *list : {"List1", "List2"})
            if (station.Ask(QStringLiteral("item Alarm_form %1 %2").arg(QLatin1String(list), text[n]))
                != QLatin1String("item -1"))
                return true;
        return false;
    };
    ASSERT_TRUE(Running_Program::Wait_Until([&] { return listed(441) && listed(442); }));
    // The trips settle within a few model steps: eight of them, as the
    // station publishes its plant after each.
    const auto now = station.Plant();
    ASSERT_TRUE(now);
    const uint32_t settled = now->sequence + 8;
    ASSERT_TRUE(station.Plant_Until([settled](const Shared_Plant_Block &b) {
        return b.sequence >= settled;
    }, Long_Wait_Ms));
    int standing = 0;
    for (int n = 420; n <= 444; ++n) {
        SCOPED_TRACE(n);
        const QString answer = station.Ask(QStringLiteral("alarm %1").arg(n));
        ASSERT_TRUE(answer.startsWith(QStringLiteral("alarm "))) << answer.toStdString();
        const int word = answer.mid(6).toInt();
        if (text[n] != QLatin1String("Spare Alarm"))
            EXPECT_EQ(listed(n), (word & 6) != 0) << answer.toStdString();
        standing += (word & 1) != 0;
    }
    for (int n : {441, 442})
        EXPECT_EQ(station.Ask(QStringLiteral("alarm %1").arg(n)), QStringLiteral("alarm 3")) << n;
    EXPECT_GE(standing, 3) << "the detectors' alarms and the gas trip";
    EXPECT_TRUE(station.Quit());
}

TEST(DumpGasClassroom, AStudentsFanStartAndTheHostsLeakReachTheOtherStudent)
{
    Lngsim_Classroom classroom;
    auto stepping = [](const Shared_Plant_Block &b) { return b.sequence >= 3; };
    ASSERT_TRUE(classroom.Start_And_Run(stepping)) << classroom.Failure().toStdString();
    Lngsim_Process &host = classroom.host;
    Lngsim_Process &student1 = classroom.student1;
    Lngsim_Process &student2 = classroom.student2;

    const QString menu = QStringLiteral("click Menus_form Menu_label %1").arg(Gas_Detection_Entry);
    for (Lngsim_Process *s : {&host, &student1, &student2}) {
        EXPECT_EQ(s->Ask(menu),
                  QStringLiteral("ok click Menus_form Menu_label %1").arg(Gas_Detection_Entry));
        EXPECT_EQ(s->Ask(QStringLiteral("shown Gas_Detect")), QStringLiteral("shown 1"));
    }
    // Only the host's panel carries the leak sliders.
    EXPECT_TRUE(student1.Ask(QStringLiteral("slide Gas_Detect Vent_slider 1 40"))
                    .startsWith(QStringLiteral("error")));
    // The cold plant's fans run: STOP goes up as "#SET_LNG#00001#FALSE#" and
    // student 2 shows the fan stopped; START as "#SET_LNG#00001#TRUE#" (the
    // supply stands at sea) and student 2 shows it running again.
    auto colour = [](int32_t c) { return QStringLiteral("colour %1").arg(c); };
    const QString start = QStringLiteral("colour Gas_Detect Vent_Fan_Start_cmd 1");
    const QString stop = QStringLiteral("colour Gas_Detect Vent_Fan_Stop_cmd 1");
    EXPECT_EQ(student1.Ask(QStringLiteral("click Gas_Detect Vent_Fan_Stop_cmd 1")),
              QStringLiteral("ok click Gas_Detect Vent_Fan_Stop_cmd 1"));
    EXPECT_EQ(
        host.Ask_Until_Answer(QStringLiteral("lng Vent_Fan_Running 1"), QStringLiteral("lng 0")),
        QStringLiteral("lng 0"));
    EXPECT_EQ(student2.Ask_Until_Answer(start, colour(Gas_Detect::Dark_Green)),
              colour(Gas_Detect::Dark_Green));
    EXPECT_EQ(student2.Ask(stop), colour(Gas_Detect::Red));

    EXPECT_EQ(student1.Ask(QStringLiteral("click Gas_Detect Vent_Fan_Start_cmd 1")),
              QStringLiteral("ok click Gas_Detect Vent_Fan_Start_cmd 1"));
    EXPECT_EQ(
        host.Ask_Until_Answer(QStringLiteral("lng Vent_Fan_Running 1"), QStringLiteral("lng -1")),
        QStringLiteral("lng -1"));
    EXPECT_EQ(student2.Ask_Until_Answer(start, colour(Gas_Detect::Green)),
              colour(Gas_Detect::Green));
    EXPECT_EQ(student2.Ask(stop), colour(Gas_Detect::Dark_Red));
    EXPECT_EQ(student2.Ask(QStringLiteral("lng Vent_Fan_Running 1")), QStringLiteral("lng -1"));

    // The host's slider: 50 % LEL on the STBD vent duct reaches student 2's
    // reading, pointer (half way along its scale) and both lamps.
    EXPECT_EQ(host.Ask(QStringLiteral("slide Gas_Detect Vent_slider 1 50")),
              QStringLiteral("ok slide Gas_Detect Vent_slider 1 50"));
    EXPECT_EQ(
        student2.Ask_Until_Answer(QStringLiteral("lng Gas_Vent_LEL 1"), QStringLiteral("lng 50")),
        QStringLiteral("lng 50"));
    EXPECT_EQ(student2.Ask_Until_Answer(QStringLiteral("colour Gas_Detect Gas_Vent_Trip 1"),
                                        QStringLiteral("colour %1").arg(Gas_Detect::Red)),
              QStringLiteral("colour %1").arg(Gas_Detect::Red));
    EXPECT_EQ(student2.Ask(QStringLiteral("colour Gas_Detect Gas_Vent_Alarm 1")),
              QStringLiteral("colour %1").arg(Gas_Detect::Red));
    EXPECT_EQ(student2.Ask(QStringLiteral("colour Gas_Detect Gas_Vent_Alarm 2")),
              QStringLiteral("colour %1").arg(Gas_Detect::Dark_Red));
    auto x1 = [&student2](const char *line) {
        const QStringList w = student2.Ask(QStringLiteral("ends Gas_Detect %1 0").arg(line))
                                  .split(QLatin1Char(' '));
        return w.size() == 5 ? w[1].toDouble() : -1e9;
    };
    const double zero = x1("Zero_Line"), hundred = x1("One_Hundred_Line");
    ASSERT_GT(hundred, zero);
    EXPECT_TRUE(Running_Program::Wait_Until([&] {
        return std::abs(x1("Pointer_Line") - (zero + hundred) / 2) < 1.0;
    })) << x1("Pointer_Line");

    EXPECT_TRUE(student2.Quit());
    EXPECT_TRUE(student1.Quit());
    EXPECT_TRUE(host.Quit());
}
