// The alarm window: entries built from the alarms the stand-in plant raises,
// the blinking marker, and the push-button inputs of its buttons.
#include "Alarm_Station.h"
#include "Alarm_form.h"
#include "PanelManagement.h"
#include "RecordingSender.h"
#include "Screenshots.h"
#include "VB.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class AlarmForm : public Alarm_Station
{
protected:
    static Alarm_form *Open() { return Alarm_Station::Open<Alarm_form>("Alarm_form"); }

    // The row of alarm n (its number stands after the marker, time and two
    // blanks), or an empty text.
    static QString Row_Of(const QListWidget *list, int n)
    {
        const QString id = QStringLiteral("  ") + Format(n, QStringLiteral("000")) + "   ";
        for (const QString &row : Rows(list)) {
            if (row.mid(11, 8) == id)
                return row;
        }
        return QString();
    }
};

} // namespace

TEST_F(AlarmForm, EntriesShowTheLimitInTheUnitOfTheDisplay)
{
    // An alarm whose unit is degF although its description names psi; the
    // stand-in gives an alarm without a line of its own no high limit.
    QFile text(Paths::Install_File("Text\\E_Steam_LNG_AlarmText.txt"));
    ASSERT_TRUE(text.open(QIODevice::Append));
    text.write("\r\n00040degFSteam at 150 psi Temp High\r\n");
    text.close();
    Start_Plant();
    int16_t alarm40 = 40;
    float limit = 300;
    Model().set_HILO_VRX(&alarm40, &limit);
    for (int16_t f : {1, 2, 3, 40})
        Fault(f, true);
    Tick();
    Alarm_form *w = Open();
    ASSERT_NE(w, nullptr);

    struct Case {
        int16_t si;
        float pressFactor;
        const char *alarm1, *alarm3, *alarm40;
    } cases[] = {
        {-1, 0.1f, ">3.00 Mpa", ">135 degC", "<149 degC"},
        {-1, 1.0f, ">30.0 bar", ">135 degC", "<149 degC"},
        {0, 14.502f, ">435 psi", ">275 degF", "<300 degF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alarm1);
        SI_Units = c.si;
        Press_Factor = c.pressFactor;
        w->Rebuild();
        // Alarm 1 is critical: bold, in the upper list.
        EXPECT_TRUE(Row_Of(w->List1, 1).endsWith(QLatin1String("  ") + c.alarm1))
            << Row_Of(w->List1, 1).toStdString();
        EXPECT_TRUE(Row_Of(w->List2, 3).endsWith(QLatin1String("  ") + c.alarm3));
        EXPECT_TRUE(Row_Of(w->List2, 40).endsWith(QLatin1String("  ") + c.alarm40));
        // A blank unit: the description to its last column, no sign, no limit.
        EXPECT_TRUE(Row_Of(w->List2, 2).endsWith(Alarm_Description(2)));
        EXPECT_TRUE(Row_Of(w->List1, 3).isEmpty());
    }
    EXPECT_TRUE(w->List1->font().bold());
    EXPECT_FALSE(w->List2->font().bold());
    EXPECT_TRUE(w->List1->font().fixedPitch());
    const QString row = Row_Of(w->List2, 3);
    EXPECT_EQ(row.mid(3, 8), Alarm_List_Time[2]);
    EXPECT_EQ(row.mid(19, 37), Alarm_Description(3));

    // Neither unaccepted nor accepted: not shown.
    alarm_FLASH[3] = alarm_STEADY[3] = 0;
    w->Rebuild();
    EXPECT_TRUE(Row_Of(w->List2, 3).isEmpty());
    Save_Screenshot(w, "Alarm_form");
}

TEST_F(AlarmForm, TheMarkerBlinksUntilAcceptIsPressed)
{
    Start_Plant();
    Fault(1, true); // critical
    Fault(3, true);
    Tick();
    Alarm_form *w = Open();
    ASSERT_NE(w, nullptr);
    QStringList markers;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Wait_For_Timer(w));
        markers << Row_Of(w->List1, 1).left(3) + "|" + Row_Of(w->List2, 3).left(3);
    }
    markers.sort();
    EXPECT_EQ(markers, (QStringList{"   |   ", "** |*  "}));

    // The condition goes before anyone accepts: still listed, still blinking.
    Fault(3, false);
    Tick();
    EXPECT_EQ(alarm_[3], 0);
    w->Rebuild();
    w->Rebuild();
    EXPECT_FALSE(Row_Of(w->List2, 3).isEmpty());

    // ACCEPT reaches this station's model; the alarm that stood turns steady
    // and shows no marker, the one that had gone leaves the lists.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Alarm_Inputs_Pending(); }, Long_Wait_Ms));
    Tick();
    for (int i = 0; i < 2; ++i) {
        w->Rebuild();
        EXPECT_EQ(Row_Of(w->List1, 1).left(3), QStringLiteral("   "));
    }
    EXPECT_TRUE(Row_Of(w->List2, 3).isEmpty());
}

TEST_F(AlarmForm, AStudentStationSendsTheInputsOfAButton200msApart)
{
    // A student station without instructor rights that runs no model.
    Instructor_PC = 0;
    Part_Task_Trainer = 0;
    This_PC_number = 3;
    I_am_running_model = 0;
    gas_alarm_FLASH[1] = 255;
    RecordingSender sender;
    QList<qint64> sentAt;
    QElapsedTimer clock;
    clock.start();
    // Every text sent is stamped (the recorder puts the real sender back at
    // the end); a timer of another window counts on.
    Set_Command_Sender([&](const QString &t) {
        sender.sent << t;
        sentAt << clock.elapsed();
    });
    int otherTicks = 0;
    QTimer other;
    // Its ticks while inputs still wait their turn: the GUI runs between them.
    QObject::connect(&other, &QTimer::timeout, [&otherTicks] {
        otherTicks += Alarm_Inputs_Pending() ? 1 : 0;
    });
    other.start(20);

    Alarm_form *w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Alarm_Silence->isVisible());

    struct Case {
        QPushButton *button;
        QStringList inputs;
    } cases[] = {
        {w->Command6, {"#SET_PCDI#00093#", "#SET_PCDI#00708#"}},
        {w->Command3, {"#SET_PCDI#00092#", "#SET_PCDI#00177#", "#SET_PCDI#00328#",
                       "#SET_PCDI#00712#"}},
    };
    for (const Case &c : cases) {
        sender.sent.clear();
        sentAt.clear();
        otherTicks = 0;
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([] { return !Alarm_Inputs_Pending(); }, Long_Wait_Ms));
        QStringList inputs;
        QList<qint64> times;
        for (int i = 0; i < sender.sent.size(); ++i) {
            if (sender.sent[i].startsWith(QLatin1String("#SET_PCDI#"))) {
                inputs << sender.sent[i];
                times << sentAt[i];
            }
        }
        EXPECT_EQ(inputs, c.inputs);
        for (int i = 1; i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - 1], 200) << i;
        // The GUI went on meanwhile.
        EXPECT_GE(otherTicks, 1);
    }
    // ACCEPT accepted the station's own gas-trip latch.
    EXPECT_EQ(gas_alarm_FLASH[1], 0);
    EXPECT_EQ(gas_alarm_STEADY[1], 255);
}

TEST_F(AlarmForm, SilenceShowsWithRightsAndExitUnloads)
{
    Alarm_form *w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Alarm_Silence->isVisible());
    RecordingSender sender;
    I_am_running_model = 0;
    This_PC_number = 2;
    QTest::mouseClick(w->Alarm_Silence, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Alarm_Inputs_Pending(); }, Long_Wait_Ms));
    EXPECT_EQ(sender.sent.filter("#SET_PCDI#"),
              (QStringList{"#SET_PCDI#00326#", "#SET_PCDI#00714#"}));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(Panel(QStringLiteral("Alarm_form")), nullptr);
}
