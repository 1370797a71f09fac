#pragma once
// Snapshots as the instructor takes and loads them in the running program:
// "Take Snap" or "Load Snap" on the instructor bar, a slot chosen in the
// snapshot dialog's list, and its OK.
#include "Program_Fixture.h"

#include "InstructorActions.h"
#include "Menus_Instructor.h"
#include "SnapForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The snapshot dialog that the bar's item opens, nullptr when it did not.
inline SnapForm *Open_Snap_Dialog(Running_Program &program, int16_t item)
{
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    QWidget *label = bar ? bar->Item_Label(item) : nullptr;
    if (!label || !label->isVisible())
        return nullptr;
    QTest::mouseClick(label, Qt::LeftButton);
    return program.Window<SnapForm>("SnapForm");
}

// A row of the dialog's slot list, clicked.
inline void Choose_Row(SnapForm *f, int row)
{
    QListWidgetItem *item = f->List1->item(row);
    ASSERT_NE(item, nullptr);
    f->List1->scrollToItem(item);
    QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {},
                      f->List1->visualItemRect(item).center());
}

// The slot of the row saved and then loaded again; true once the load's
// steps are done.
inline bool Save_Then_Load_Snapshot(Running_Program &program, int row)
{
    for (int16_t item : {Menus_Instructor::Take_Snap, Menus_Instructor::Load_Snap}) {
        SnapForm *f = Open_Snap_Dialog(program, item);
        if (!f)
            return false;
        Choose_Row(f, row);
        QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    }
    return Running_Program::Wait_Until([] { return Snap_Sequence_Running == 0; });
}
