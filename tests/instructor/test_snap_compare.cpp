// Snapshot comparison on a station with consoles: which switches and
// potentiometers are listed and how, the window's 3 s refresh, its buttons,
// and a restore that hands over to it.
#include "test_snap_support.h"

#include "List_Clicks.h"
#include "Screenshots.h"
#include "SnapCompareForm.h"

namespace {

class SnapCompare : public SnapStation
{
protected:
    void SetUp() override
    {
        SnapStation::SetUp();
        Part_Task_Trainer = 0;
    }
    // Slot n holds the images given and is restored straight in the model,
    // as the restore leaves it for the comparison.
    void Store_And_Reload(int16_t n)
    {
        Store_Slot(n, storedDI, storedAI);
        int16_t mode = 1, shared = 0;
        Model().VRX_RELSNAP(&n, &mode, &shared);
        Model_Spy::reloads = 0;
    }

    uint8_t storedDI[3072] = {};
    uint8_t storedAI[256] = {};
};

TEST_F(SnapCompare, PotentiometerLines)
{
    const struct {
        int16_t channel;
        int r, c;
        const char *advice;
    } cases[] = {
        {5, 200, 100, " Old = 78%  New = 39%  Adjust UP By 39%"},
        {5, 100, 200, " Old = 39%  New = 78%  Adjust DOWN By -39%"},
        {0, 255, 0, " Old = 100%  New = 0%  Adjust UP By 100%"},
    };
    for (const auto &c : cases) {
        const QString line = AI_Mismatch_Line(c.channel, c.r, c.c);
        EXPECT_EQ(line.size(), 100);
        EXPECT_EQ(line.mid(49), QString(c.advice).leftJustified(51));
    }
    QString text;
    Get_IO_Text("AI", 5, text);
    EXPECT_EQ(AI_Mismatch_Line(5, 200, 100).left(49), text.leftJustified(49).left(49));
    EXPECT_TRUE(AI_Mismatch_Line(0, 200, 100).startsWith("Throttle Local Pointer Position "));
}

TEST_F(SnapCompare, WhatIsListed)
{
    storedAI[4] = 100; // 4 counts off: within play
    AI[4] = 104;
    storedAI[5] = 100; // 5 counts off: listed
    AI[5] = 95;
    storedAI[20] = 200; // not a compared potentiometer
    storedAI[0] = 200;
    AI[0] = 100;
    storedDI[323] = 255; // closed in the snapshot, open on the console: listed
    storedDI[324] = 0;   // open in the snapshot, closed on the console: not listed
    DI[324] = 255;
    storedDI[500] = 255; // not a compared switch
    storedDI[956] = 255;
    Store_And_Reload(11);

    DI_Compare();
    AI_Compare();
    EXPECT_EQ(DI_Mismatch, -1);
    ASSERT_EQ(DI_Mismatch_Count, 2);
    QString text;
    Get_IO_Text("DI", 323, text);
    EXPECT_EQ(DI_Mismatch_Text[1], text.leftJustified(100, ' ', true));
    Get_IO_Text("DI", 956, text);
    EXPECT_EQ(DI_Mismatch_Text[2], text.leftJustified(100, ' ', true));
    EXPECT_EQ(AI_Mismatch, -1);
    ASSERT_EQ(AI_Mismatch_Count, 2);
    EXPECT_TRUE(AI_Mismatch_Text[1].startsWith("Throttle Local Pointer Position"));
    EXPECT_EQ(AI_Mismatch_Text[2], AI_Mismatch_Line(5, 100, 95));
    EXPECT_EQ(AI_List_Refresh, -1);

    DI[323] = DI[956] = 255;
    AI[0] = 200;
    AI[5] = 100;
    DI_Compare();
    AI_Compare();
    EXPECT_EQ(DI_Mismatch, 0);
    EXPECT_EQ(AI_Mismatch, 0);
    EXPECT_EQ(DI_Mismatch_Count + AI_Mismatch_Count, 0);
}

TEST_F(SnapCompare, RestoreHandsOverAndExitRestartsThePlant)
{
    storedDI[400] = 255;
    storedAI[10] = 180;
    Store_Slot(6, storedDI, storedAI);
    Run_Flag_A = Run_Flag_B = 255;

    SnapForm *f = Open_Dialog(false);
    Click_Row(f, 5);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    ASSERT_TRUE(Wait_For_Sequence_End());
    auto *w = Panel_As<SnapCompareForm>("SnapCompareForm");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Snapshot Reload");
    EXPECT_EQ(Run_Flag_A, 0); // halted until EXIT
    EXPECT_EQ(Run_Flag_B, 0);
    EXPECT_TRUE(Log_Text().contains("INSTRUCTOR LOADED SNAPSHOT Number 6\n"));
    EXPECT_EQ(w->Timer1->Interval(), 3000);
    EXPECT_EQ(w->DIList->count() + w->AIList->count(), 0); // until the first tick

    ASSERT_TRUE(Wait_For_Timer(w));
    QString text;
    Get_IO_Text("DI", 400, text);
    EXPECT_EQ(List_Rows(w->DIList), QStringList{text.leftJustified(100, ' ', true)});
    EXPECT_EQ(List_Rows(w->AIList), QStringList{AI_Mismatch_Line(10, 180, 0)});
    Save_Screenshot(w, "SnapCompareForm");

    QTest::mouseClick(w->Command3, Qt::LeftButton);
    EXPECT_EQ(DO[1137], 255);
    IO_Running = 0;
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    EXPECT_EQ(IO_Running, 255);

    // EXIT with inputs still listed asks; No keeps the plant halted.
    boxes.answer(MsgResult::No);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text,
              "You have not reset all all inputs to the state they were in \nwhen this "
              "snapshot was taken. Are you sure you want to continue ?");
    EXPECT_EQ(boxes.boxes[0].title, "Warning");
    EXPECT_EQ(boxes.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(Msg_Result, MsgResult::No);
    EXPECT_EQ(Run_Flag_A, 0);
    EXPECT_EQ(Panel("SnapCompareForm"), w);

    // Put right, the lists clear at the next tick and EXIT restarts at once.
    DI[400] = 255;
    AI[10] = 178;
    w->Timer1_Timer();
    EXPECT_EQ(w->DIList->count() + w->AIList->count(), 0);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(Run_Flag_B, 255);
    QTest::qWait(0);
    EXPECT_EQ(Panel("SnapCompareForm"), nullptr);
}

TEST_F(SnapCompare, RestoreWithMatchingConsolesRunsOnAtOnce)
{
    storedDI[352] = 255;
    DI[352] = 255;
    Store_Slot(2, storedDI, storedAI);
    SnapForm *f = Open_Dialog(false);
    Click_Row(f, 1);
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    ASSERT_TRUE(Wait_For_Sequence_End());
    EXPECT_EQ(Panel("SnapCompareForm"), nullptr);
    EXPECT_EQ(Run_Flag_A, 255);
    EXPECT_EQ(IO_Running, 255);
}

TEST_F(SnapCompare, SwitchListFollowsItsContentsNotOnlyItsCount)
{
    storedDI[323] = storedDI[325] = 255;
    DI[325] = 255;
    Store_And_Reload(12);
    auto *w = qobject_cast<SnapCompareForm *>(Load_Panel("SnapCompareForm"));
    w->Timer1_Timer();
    QString t323, t325;
    Get_IO_Text("DI", 323, t323);
    Get_IO_Text("DI", 325, t325);
    EXPECT_EQ(List_Rows(w->DIList), QStringList{t323.leftJustified(100, ' ', true)});

    // One put right while another goes wrong: the count stays 1.
    DI[323] = 255;
    DI[325] = 0;
    w->Timer1_Timer();
    EXPECT_EQ(List_Rows(w->DIList), QStringList{t325.leftJustified(100, ' ', true)});

    // A later window shows the switches again although the count is the one
    // shown last.
    Unload_Window(w);
    QTest::qWait(0);
    w = qobject_cast<SnapCompareForm *>(Load_Panel("SnapCompareForm"));
    w->Timer1_Timer();
    EXPECT_EQ(List_Rows(w->DIList), QStringList{t325.leftJustified(100, ' ', true)});
}

} // namespace
