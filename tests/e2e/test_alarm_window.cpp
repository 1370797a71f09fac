// The alarm window in the real program on a stand-alone station: an alarm the
// stand-in raises shows in "Active Alarms" opened from the instructor bar,
// and its ACCEPT reaches the model.
#include "Program_Fixture.h"

#include "AlarmTable.h"
#include "Alarm_form.h"
#include "CommandPath.h"
#include "Menus_Instructor.h"
#include "ModelCycle.h"
#include "PlantArrays.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

void Click_Item(Running_Program &program, int16_t item)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QWidget *label = bar->Item_Label(item);
    ASSERT_TRUE(label && label->isVisible()) << item;
    QTest::mouseClick(label, Qt::LeftButton);
}

// The row of alarm n in a list of the window (after marker and time).
QString Row_Of(const QListWidget *list, int n)
{
    const QString id = QStringLiteral("  %1   ").arg(n, 3, 10, QLatin1Char('0'));
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().mid(11, 8) == id)
            return list->item(i)->text();
    }
    return QString();
}

} // namespace

class AlarmWindow : public Program_Test
{
};

TEST_F(AlarmWindow, AnAlarmRaisedInTheStandInShowsInActiveAlarms)
{
    // Fault 3 raises alarm 3, the starboard burner oil temperature high.
    Send_Fault(1, 3);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_IN_LIST[3] != 0; }));

    Click_Item(program, Menus_Instructor::Alarms);
    auto *w = program.Window<Alarm_form>("Alarm_form");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    ASSERT_TRUE(Running_Program::Wait_Until([w] { return !Row_Of(w->List2, 3).isEmpty(); }));
    const QString row = Row_Of(w->List2, 3);
    EXPECT_TRUE(row.contains(QStringLiteral("Stbd Burner FO Temperature High")))
        << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral(">275 degF"))) << row.toStdString();

    // ACCEPT: the model accepts it, and the marker stops blinking.
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return alarm_STEADY[3] != 0; }));
    ASSERT_TRUE(program.Wait_Model_Ticks(1));
    for (int i = 0; i < 2; ++i) {
        w->Rebuild();
        EXPECT_EQ(Row_Of(w->List2, 3).left(3), QStringLiteral("   "));
    }
}
