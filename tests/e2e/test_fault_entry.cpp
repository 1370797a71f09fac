// The instructor's fault window in the real program on a stand-alone station:
// a fault entered from the instructor bar reaches the stand-in model, comes
// back in the active list and raises its boiler-panel alarm at the next step
// (a failed drum level transmitter reads low at once).
#include "Program_Fixture.h"

#include "FaultTables.h"
#include "Menus_Instructor.h"
#include "PlantArrays.h"
#include "frm_faults.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

constexpr int16_t Water_Wall_Leak = 107;
constexpr int16_t Level_Transmitter = 103;
constexpr int16_t Stbd_Drum_Level_Low = 13;

void Click_Item(Running_Program &program, int16_t item)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QWidget *label = bar->Item_Label(item);
    ASSERT_TRUE(label && label->isVisible()) << item;
    QTest::mouseClick(label, Qt::LeftButton);
}

void Click_Row(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    ASSERT_NE(item, nullptr) << row;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

int Row_Of(QListWidget *list, int fault)
{
    for (int i = 0; i < list->count(); ++i) {
        if (Leading_Number(list->item(i)->text()) == fault)
            return i;
    }
    return -1;
}

bool Model_Reports(int16_t fault)
{
    return std::find(Active_Faults + 1, Active_Faults + 33, fault) != Active_Faults + 33;
}

} // namespace

class FaultEntry : public Program_Test
{
};

TEST_F(FaultEntry, AFaultEnteredFromTheMenuReachesTheModelAndItsAlarmStands)
{
    ASSERT_EQ(alarm_INTEGER[Stbd_Drum_Level_Low] & 1, 0);

    Click_Item(program, Menus_Instructor::Faults);
    auto *w = program.Window<frm_faults>("frm_faults");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Running_Program::Wait_Until([w] { return w->isVisible(); }));
    Click_Row(w->FaultTypes, 0); // "Boilers"
    Click_Row(w->Description, Row_Of(w->Description, Water_Wall_Leak));
    EXPECT_TRUE(w->Severity_frame->isVisible()) << "the leak has a severity";
    Click_Row(w->Description, Row_Of(w->Description, Level_Transmitter));
    EXPECT_FALSE(w->Severity_frame->isVisible()) << "the transmitter has none";
    QTest::mouseClick(w->FaultEnterCommand, Qt::LeftButton);

    ASSERT_TRUE(Running_Program::Wait_Until([] { return Model_Reports(Level_Transmitter); }));
    ASSERT_TRUE(Running_Program::Wait_Until([w] { return w->ActiveFaultList->count() == 1; }));
    EXPECT_TRUE(w->ActiveFaultList->item(0)->text().startsWith(Fault_Line(Level_Transmitter)));
    EXPECT_EQ(Fault_Active[Level_Transmitter], 255);
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    EXPECT_NE(alarm_INTEGER[Stbd_Drum_Level_Low] & 1, 0);

    // Cleared again: the fault leaves the model and the list empties.
    Click_Row(w->ActiveFaultList, 0);
    QTest::mouseClick(w->FaultClearCommand, Qt::LeftButton);
    ASSERT_TRUE(Running_Program::Wait_Until([] { return !Model_Reports(Level_Transmitter); }));
    ASSERT_TRUE(Running_Program::Wait_Until([w] { return w->ActiveFaultList->count() == 0; }));
}
