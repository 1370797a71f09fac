// The snapshot dialog through the instructor menu on a stand-alone station
// with the stand-in model: saving a slot, restoring it with the progress box,
// group requests, the reserved slots, the default-information question and a
// row without a slot number.
#include "test_snap_support.h"

#include "LNGModel.h"
#include "Screenshots.h"

#include <QProgressBar>

namespace {

using SnapDialog = SnapStation;

// Follows one save from menu to file. List rows count from 0 while slots count from 1, so row 6 is
// slot 7, and its record is the 200 characters starting at byte 6 * 200 = 1200 of the information
// file.
TEST_F(SnapDialog, SaveSlotSevenWithADescription)
{
    Install_LNG_Cycle_Hooks();
    // Another instructor panel is loaded first, so that the check below can show that opening the
    // snapshot dialog closes it.
    Load_Panel("frm_faults");
    SnapForm *f = Open_Dialog(true);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Panel("frm_faults"), nullptr);
    EXPECT_EQ(f->windowTitle(), "Save Snapshot");
    EXPECT_EQ(f->TakeSnapOK->text(), "Save Snapshot");
    EXPECT_FALSE(f->TakeSnapOK->isEnabled());
    ASSERT_EQ(f->List1->count(), 25);
    EXPECT_TRUE(boxes.boxes.isEmpty()); // the shipped file holds 25 records
    for (auto [box, text] : {std::pair{f->SnapshotsAvailable, "Snapshots Available"},
                             std::pair{f->SnapDate, "Date"}, std::pair{f->SnapTime, "Time"},
                             std::pair{f->Text2, "Description of Selected Snapshot"},
                             std::pair{f->Text3, "Number"}, std::pair{f->Class, "Class"}})
        EXPECT_EQ(box->text(), text);
    Save_Screenshot(f, "SnapForm_Save");

    Click_Row(f, 6);
    EXPECT_EQ(f->SnapNumSelected->text(), " 7");
    EXPECT_EQ(f->Text1->text(), "Description");
    EXPECT_EQ(f->focusWidget(), f->Text1);
    EXPECT_EQ(f->Text1->selectedText(), "Description"); // ready to be typed over
    EXPECT_TRUE(f->TakeSnapOK->isEnabled());
    // Sixty characters are typed so that the limit really cuts something off. The limit of 50
    // equals the width of the description field in the record checked below.
    QTest::keyClicks(f->Text1, QString(60, 'x')); // 50 at most
    EXPECT_EQ(f->Text1->text().size(), 50);
    f->Text1->selectAll();
    // The typed text ends in two blanks. The check of the record trims its field, so these blanks
    // and the padding up to 50 characters make no difference there.
    QTest::keyClicks(f->Text1, "Both boilers on gas  ");

    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(Model_Spy::snaps, 1);
    EXPECT_TRUE(QFile::exists(Stand_In_Slot(7)));
    EXPECT_TRUE(QFile::exists(Stand_In_Slots() + "/LNG_SNAP_07.txt")); // the LNG plant beside it
    EXPECT_EQ(Snap_Number, 7);
    EXPECT_EQ(Run_Flag_A, 0); // a save leaves the run state alone
    // The fields stand at fixed columns without separators: the slot number takes 9 characters,
    // then come fields of 22, 22, 21 and 50. Their starts follow by adding up: 9, 31, 53 and 74,
    // with the description ending before column 124. A change to one width moves every field after
    // it.
    const QString record = QString::fromLatin1(Info_Bytes().mid(6 * 200, 200));
    EXPECT_EQ(record.left(9), "7        ");
    EXPECT_EQ(record.mid(9, 22).trimmed(), "Smith");
    EXPECT_EQ(record.mid(31, 22).trimmed(), "Class A");
    EXPECT_EQ(record.mid(53, 21).trimmed(), "Steam 1");
    EXPECT_EQ(record.mid(74, 50).trimmed(), "Both boilers on gas");
    // The index here counts from 0 and the position in the remark from 1, so index 134 is position
    // 135, the blank directly in front of the time.
    EXPECT_EQ(record.mid(134, 1), " "); // the time at 136
    EXPECT_EQ(Snap_Sequence_Running, 0);
    // One turn of the event loop lets the closing of the dialog finish; only then is the panel
    // looked up.
    QTest::qWait(0);
    EXPECT_EQ(Panel("SnapForm"), nullptr);
    EXPECT_TRUE(Log_Text().contains("   INSTRUCTOR SAVED SNAPSHOT Number 7\n"));

    // The next opening shows the new record in row 7.
    f = Open_Dialog(false);
    EXPECT_EQ(f->List1->item(6)->text(), record);
}

// Follows a full restore on a station without consoles. The click halts the plant, reloads the
// model and opens the progress box; the box's timer then walks through the steps, and the end of
// the sequence sets the run flags back to 255.
TEST_F(SnapDialog, RestoreSlotSevenHaltsShowsTheStepsAndRunsOn)
{
    Store_Slot(7, nullptr, nullptr);
    // An alarm is planted before the restore, both in the list and in its own flag, so that the
    // emptied entry at the end of the test proves something.
    Alarm_List[1] = 12;
    alarm_IN_LIST[12] = -1;
    BOG_Auto[1] = -1;
    Run_Flag_A = Run_Flag_B = 255;

    SnapForm *f = Open_Dialog(false);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Load Snapshot");
    EXPECT_EQ(f->TakeSnapOK->text(), "Load Snapshot");
    Save_Screenshot(f, "SnapForm_Load");
    Click_Row(f, 6);
    EXPECT_NE(f->focusWidget(), f->Text1);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);

    auto *box = Panel_As<SnapProgressForm>("SnapProgressForm");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Text1->text(), "Reloading Snapshot Number  7");
    EXPECT_EQ(box->Text2->text(), "Opening File");
    EXPECT_TRUE(box->ProgressBar1->isVisible());
    EXPECT_FALSE(box->Text3->isVisible());
    // The reload has already happened when the click returns, before the first timer tick. The
    // steps that follow must not cause a second one.
    EXPECT_EQ(Model_Spy::reloads, 1);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_EQ(LNG_Snap_Reload_Pending, -1);
    EXPECT_EQ(LNG_Snap_Reload_Number, 7);
    Save_Screenshot(box, "SnapProgressForm");

    // Each step: the phase texts in turn, the plant halted throughout.
    QStringList phases{box->Text2->text()};
    bool haltedThroughout = true;
    int lastValue = 0;
    // The box is the context object of this connection, so the handler and its references to local
    // variables go away with the box. Qt runs slots in the order they were connected, so the box's
    // own tick handling, connected earlier, comes first.
    QObject::connect(box->Timer1, &Timer::fired, box, [&] {
        if (phases.last() != box->Text2->text())
            phases << box->Text2->text();
        // (The last tick has ended the steps before this handler sees it.)
        if (box->Timer1->Enabled())
            haltedThroughout = haltedThroughout && Run_Flag_A == 0 && Run_Flag_B == 0;
        // The value is copied out on each tick because the box no longer exists when the final 100
        // is checked.
        lastValue = box->ProgressBar1->value();
    });
    // Two ticks put the sequence well under way, so that the second click falls between its start
    // and its end.
    ASSERT_TRUE(Wait_For_Timer(box, "Timer1", 2));
    // A second click while the steps run does nothing.
    EXPECT_FALSE(f->TakeSnapOK->isEnabled());
    // A disabled button swallows a mouse click, so the handler is also called directly. This tests
    // that the handler itself refuses to start again, not just the button's state.
    f->TakeSnapOK_Click();
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(Model_Spy::reloads, 1);
    // The counter is read after two ticks, so the 11 expected later covers only the calls made
    // from here to the end of the sequence.
    const int constantsBefore = Model_Spy::constants;

    ASSERT_TRUE(Wait_For_Sequence_End());
    EXPECT_TRUE(haltedThroughout);
    EXPECT_EQ(phases, (QStringList{"Opening File", "Loading Data", "Closing File"}));
    EXPECT_EQ(lastValue, 100);
    QTest::qWait(0);
    EXPECT_EQ(Panel("SnapProgressForm"), nullptr);
    EXPECT_EQ(Panel("SnapForm"), nullptr);
    EXPECT_EQ(Panel("SnapCompareForm"), nullptr); // no consoles: no comparison
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(Run_Flag_B, 255);
    EXPECT_EQ(Model_Spy::constants - constantsBefore, 11);
    EXPECT_EQ(Refresh_Instructor_Params, -1);
    // The end of the range is exclusive, so this covers elements 1 to 48. Element 0 is not
    // checked.
    EXPECT_TRUE(std::all_of(Pot_Changed + 1, Pot_Changed + 49, [](int16_t p) { return p == -1; }));
    // Element 1, set to -1 in BOG_Auto above, comes out as 0 here, while element 2, which this
    // test does not set, comes out as -1.
    EXPECT_EQ(BOG_Auto_Shown[1], 0);
    EXPECT_EQ(BOG_Auto_Shown[2], -1);
    // The restore leaves a request in Reset_Alarms. The list is looked at only after
    // Update_Active_Alarm_List has run, which the test calls itself.
    EXPECT_EQ(Reset_Alarms, -1);
    Update_Active_Alarm_List();
    EXPECT_EQ(Alarm_List[1], 0);
    EXPECT_TRUE(Log_Text().contains("   INSTRUCTOR LOADED SNAPSHOT Number 7\n"));
    EXPECT_EQ(Snap_Sequence_Running, 0);
}

// With a group number set, the dialog writes the slot number into a request array at the index of
// the group, here 3, and the local model neither saves nor reloads. The plant is still halted for
// a restore.
TEST_F(SnapDialog, InAGroupTheLeaderTakesAndRestores)
{
    QStringList lng;
    // Both hooks write into one list, which is never cleared. The later comparison with the single
    // entry "load 9" therefore also proves that the save called no hook.
    Cycle_Hooks().Load_LNG_Snap = [&](int16_t n) { lng << "load " + QString::number(n); };
    Cycle_Hooks().Take_LNG_Snap = [&](int16_t n) { lng << "take " + QString::number(n); };
    PC_Group_number[0] = 3;
    Run_Flag_A = Run_Flag_B = 255;

    SnapForm *f = Open_Dialog(true);
    Click_Row(f, 3);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(PC_Take_Snap[3], 4);
    EXPECT_EQ(Model_Spy::snaps, 0);
    EXPECT_TRUE(lng.isEmpty()); // the leader writes the LNG snapshot, not the host
    QTest::qWait(0);

    f = Open_Dialog(false);
    Click_Row(f, 8);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(PC_Load_Snap[3], 9);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_EQ(Model_Spy::reloads, 0);
    EXPECT_EQ(lng, QStringList{"load 9"});
    ASSERT_TRUE(Wait_For_Sequence_End());
    // Checked again after the sequence, since a reload could also come from one of its timed
    // steps.
    EXPECT_EQ(Model_Spy::reloads, 0);
    EXPECT_TRUE(Log_Text().contains("INSTRUCTOR LOADED SNAPSHOT Number 9\n"));
}

// Takes the three cases in order: slot 21 refused under an ordinary name, slot 25 saved under the
// reserved one, and slot 22 saved after the name has changed back. The order matters because the
// second save sets the flag that lets the third through.
TEST_F(SnapDialog, ReservedSlotsNeedTheReservedName)
{
    const QByteArray before = Info_Bytes();
    SnapForm *f = Open_Dialog(true);
    Click_Row(f, 20);
    EXPECT_EQ(f->SnapNumSelected->text(), " 21");
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(Info_Bytes(), before);
    EXPECT_EQ(Model_Spy::snaps, 0);
    // The refusal uses the same form as the restore progress, with only the message and its OK
    // button showing.
    auto *box = Panel_As<SnapProgressForm>("SnapProgressForm");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Text3->text(), "Cannot Overwrite this RESERVED Snapshot");
    EXPECT_TRUE(box->CmdOK->isVisible());
    EXPECT_FALSE(box->Text1->isVisible());
    EXPECT_FALSE(box->Text2->isVisible());
    EXPECT_FALSE(box->ProgressBar1->isVisible());
    Save_Screenshot(box, "SnapProgressForm_Reserved");
    QTest::mouseClick(box->CmdOK, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(Panel("SnapProgressForm"), nullptr);
    EXPECT_FALSE(Log_Text().contains("SAVED SNAPSHOT"));

    // Under the reserved name slot 25 is written as "RESERVED" and shows in
    // the last row.
    Instructor_Name = "ploverix";
    f = Open_Dialog(true);
    Click_Row(f, 24);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(Model_Spy::snaps, 1);
    EXPECT_EQ(Reserved_Snap_Allowed, -1);
    // Row 24 starts at byte 4800, so this is the last record of the 5000-byte file.
    const QString record = QString::fromLatin1(Info_Bytes().mid(24 * 200, 200));
    EXPECT_EQ(record.left(2), "25");
    EXPECT_EQ(record.mid(9, 8), "RESERVED");
    QTest::qWait(0);
    f = Open_Dialog(true);
    EXPECT_EQ(f->List1->item(24)->text(), record);

    // From then on the reserved slots stay open, whatever the name.
    Instructor_Name = "Smith";
    Click_Row(f, 21);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_EQ(Model_Spy::snaps, 2);
}

TEST_F(SnapDialog, NoSlotNumberInTheLastRecordAsksForDefaults)
{
    // Ten saved records and a part of the eleventh, as a cut copy leaves them.
    QByteArray cut;
    for (int n = 1; n <= 11; ++n)
        cut += Saved_Snap_Record({QString::number(n), "Jones", "Class B", "Steam 2",
                                  QStringLiteral("Kept %1").arg(n)},
                                 Snap_Now())
                   .toLatin1();
    // Eleven records of 200 bytes make 2200. Taking off 100 leaves 2100, which is ten whole
    // records and half of the eleventh, hence the 10 kept in the table below.
    cut.chop(100);
    const struct {
        const char *what;
        QByteArray content; // empty: no file at all
        MsgResult answer;
        int kept; // saved records the rebuild keeps
    } cases[] = {
        {"missing file, Yes", QByteArray(), MsgResult::Yes, 0},
        {"24 records, Yes", QByteArray(24 * 200, ' '), MsgResult::Yes, 0},
        {"cut within record 11, Yes", cut, MsgResult::Yes, 10},
        {"blank last record, No", QByteArray(5000, ' '), MsgResult::No, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        boxes.boxes.clear();
        QFile::remove(Snapshot_Info_File());
        if (!c.content.isEmpty()) {
            QFile file(Snapshot_Info_File());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        // The answer is set before the dialog opens because the question comes up during the
        // opening.
        boxes.answer(c.answer);
        SnapForm *f = Open_Dialog(true);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text,
                  "Could not find snapshot information in "
                      + QDir::toNativeSeparators(Snapshot_Info_File())
                      + "\r\nDo you wish create default information ?");
        EXPECT_EQ(boxes.boxes[0].title, "Snapshot Information");
        EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::YesNo);
        ASSERT_EQ(f->List1->count(), 25);
        if (c.answer == MsgResult::No) {
            // The rows stay as read, and the file as it was.
            EXPECT_EQ(f->List1->item(24)->text(), QString(200, ' '));
            EXPECT_EQ(Info_Bytes(), c.content);
            Unload_Window(f);
            QTest::qWait(0);
            continue;
        }
        // After Yes the rows show the rebuilt file: the whole records kept,
        // defaults for the rest.
        EXPECT_EQ(Info_Bytes().size(), 5000);
        // For the cut file this compares the first 2000 bytes. Where nothing is kept, both sides
        // are empty and the row checks below carry the test.
        EXPECT_EQ(Info_Bytes().left(200 * c.kept), c.content.left(200 * c.kept));
        for (int row = 0; row < 25; ++row)
            EXPECT_EQ(f->List1->item(row)->text(), QString::fromLatin1(Info_Bytes().mid(row * 200, 200)))
                << row;
        // A default record has its number set in from the left, as "  25", while a saved one
        // starts with the number itself, as the "12 " further down shows. The dialog must read
        // both forms.
        EXPECT_EQ(f->List1->item(24)->text().left(4), "  25");
        // Row c.kept is the first one filled with defaults. In the cut case that is row 10, slot
        // 11, so the half record is replaced and not patched up.
        EXPECT_EQ(f->List1->item(c.kept)->text().mid(9, 10), "Instructor");

        // A save straight after goes into the slot of the row chosen.
        Click_Row(f, 11);
        EXPECT_EQ(f->SnapNumSelected->text(), " 12");
        // The counter runs on through all the cases, so only the difference made by this save is
        // checked.
        const int snaps = Model_Spy::snaps;
        QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
        EXPECT_EQ(Model_Spy::snaps, snaps + 1);
        EXPECT_EQ(Info_Bytes().mid(11 * 200, 3), "12 ");
        EXPECT_EQ(boxes.boxes.size(), 1);
        QTest::qWait(0);

        // Opening again must raise no question, which shows that the last record of the rebuilt
        // file now carries a slot number.
        boxes.boxes.clear();
        f = Open_Dialog(false);
        EXPECT_TRUE(boxes.boxes.isEmpty());
        Unload_Window(f);
        QTest::qWait(0);
    }
}

// Answering No with no file present leaves rows without a number, and choosing one shows slot 0.
// Save and restore are both tried from that state; neither may touch the model, the file or the
// log.
TEST_F(SnapDialog, ARowWithoutASlotNumberClosesTheDialogWithNothingDone)
{
    QFile::remove(Snapshot_Info_File());
    Run_Flag_A = Run_Flag_B = 255;
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "restore");
        // Cleared in each round, so that a -1 found afterwards was set in that round.
        std::fill(std::begin(Pot_Changed), std::end(Pot_Changed), int16_t(0));
        boxes.answer(MsgResult::No);
        SnapForm *f = Open_Dialog(save);
        Click_Row(f, 2);
        EXPECT_EQ(f->SnapNumSelected->text(), " 0");
        EXPECT_TRUE(f->TakeSnapOK->isEnabled());
        QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
        QTest::qWait(0);
        EXPECT_EQ(Panel("SnapForm"), nullptr);
        EXPECT_EQ(Panel("SnapProgressForm"), nullptr);
        EXPECT_EQ(Model_Spy::snaps + Model_Spy::reloads, 0);
        EXPECT_FALSE(QFile::exists(Snapshot_Info_File()));
        EXPECT_EQ(Run_Flag_A, 255);
        // Only the restore marks the potentiometers as changed, even though nothing was loaded;
        // the save leaves them at 0. The first and last of the 48 stand for the rest.
        EXPECT_EQ(Pot_Changed[1] == -1 && Pot_Changed[48] == -1, !save);
        EXPECT_EQ(Snap_Sequence_Running, 0);
        // A save that does not happen says why.
        ASSERT_EQ(boxes.boxes.size(), save ? 2 : 1);
        if (save) {
            EXPECT_EQ(boxes.boxes[1].text, "No snapshot was saved: the row chosen carries no "
                                           "slot number from 1 to 25.");
            EXPECT_EQ(boxes.boxes[1].title, "Snapshot Information");
        }
        boxes.boxes.clear();
    }
    EXPECT_FALSE(Log_Text().contains("SNAPSHOT Number"));
}

TEST_F(SnapDialog, CancelAndTheOtherItemWhileOpen)
{
    SnapForm *f = Open_Dialog(false);
    // A QPointer turns null when its object is destroyed, so the test can tell that the first
    // dialog is really gone and was not reused for saving.
    QPointer<SnapForm> first = f;
    Click_Row(f, 3);
    // "Take Snap" while the load dialog is open gives a save dialog afresh.
    f = Open_Dialog(true);
    ASSERT_NE(f, nullptr);
    QTest::qWait(0);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(f->TakeSnapOK->text(), "Save Snapshot");
    // A row had been chosen in the first dialog, which enables the button. Finding it disabled
    // here shows that the choice is not carried over.
    EXPECT_FALSE(f->TakeSnapOK->isEnabled());
    QTest::mouseClick(f->Cancel, Qt::LeftButton);
    QTest::qWait(0);
    EXPECT_EQ(Panel("SnapForm"), nullptr);
    EXPECT_EQ(Model_Spy::snaps + Model_Spy::reloads, 0);
}

} // namespace
