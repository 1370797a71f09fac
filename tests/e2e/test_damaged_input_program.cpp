// Damaged set-up files and a datagram flood on the real program, stand-alone
// with the stand-in model: a chooser caption file cut to three lines and a
// catalogue cut in its last group each give their "File Error" box, and the
// chooser keeps every caption and variable read whole; a snapshot
// information file cut in its eleventh record is rebuilt on "Take Snap" with
// its ten whole records kept, and the save straight after goes into the slot
// chosen; 20,000 datagrams from the UDP test window's peer in 0.35 s leave
// the model running, the window's text at the last hundred arrivals.
//
// With LNGSIM_SCREENSHOT_DIR set, the chooser, the snapshot dialog and the
// UDP window are saved.
#include "Program_Fixture.h"

#include "ClassroomPorts.h"
#include "List_Clicks.h"
#include "Plot_Chooser_Steps.h"
#include "Udp_Flood.h"

#include "Engineering_Tests.h"
#include "GraphFrm.h"
#include "GraphTypes.h"
#include "ModelCycle.h"
#include "Menus_Instructor.h"
#include "PanelRegistry.h"
#include "PlotVars.h"
#include "SnapForm.h"
#include "SnapInfoFile.h"
#include "StationNetwork.h"
#include "Winsock_udp.h"
#include "frm_PlotVars.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <iostream>

namespace {

QByteArray Read_File(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write_File(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(DamagedInputProgram, CutChooserFilesAreNamedAndWhatWasReadWholeIsKept)
{
    const auto cut = [](const TempInstall &install) {
        const QString text = install.installDir() + "/text/";
        // Three caption lines of nine; the catalogue cut inside "0375 Regulating
        // valve", in its last group.
        const QByteArray captions = Read_File(text + "E_PlotVars.txt");
        Write_File(text + "E_PlotVars.txt", captions.left(captions.indexOf("Variables to Plot")));
        const QByteArray catalogue = Read_File(text + "E_Steam_AO_text.txt");
        Write_File(text + "E_Steam_AO_text.txt", catalogue.left(catalogue.indexOf("0375") + 10));
    };
    Running_Program program(QStringLiteral("station"), {}, cut);
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run()); // the overview shown, the menus in place
    frm_PlotVars *chooser = Open_Plot_Chooser(program);
    ASSERT_NE(chooser, nullptr);

    QList<RecordingMessageBox::Box> boxes;
    for (const auto &box : program.Boxes().boxes)
        if (box.title == "File Error")
            boxes << box;
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].title, "File Error");
    EXPECT_TRUE(boxes[0].text.contains("E_PlotVars.txt")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.endsWith(
        "ends after line 3 of 9: the captions of lines 4 to 9 keep their own text."));
    EXPECT_EQ(boxes[1].title, "File Error");
    EXPECT_TRUE(boxes[1].text.contains("E_Steam_AO_text.txt")) << boxes[1].text.toStdString();
    EXPECT_TRUE(boxes[1].text.contains("has no end line \"*END OF TEXT*\""));

    // Lines 1..3 read, the design's captions for the rest: no button bare.
    EXPECT_EQ(chooser->windowTitle(), "Plot variables");
    EXPECT_EQ(chooser->Label2->text(), "Description");
    for (QPushButton *b : {chooser->EnterCommand, chooser->ClearCommand, chooser->ClearAll,
                           chooser->OK})
        EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(chooser->EnterCommand->text(), "Enter");
    EXPECT_EQ(List_Rows(chooser->VarTypes),
              (QStringList{" Boilers ", " Turbines ", " Condensate and Feed ", " Electrical ",
                           " Ship ", " Regulating Valves "}));
    // The last group lists its whole lines; the one cut short is left out.
    ASSERT_TRUE(Click_Row_Starting(chooser->VarTypes, " Regulating Valves "));
    const QStringList listed = List_Rows(chooser->Description);
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.last(), "373  By-pass set point, scroll 25 (%)");
    ASSERT_TRUE(Click_Row_Starting(chooser->Description, "373 ", true));
    EXPECT_EQ(Pen_Channels[0], 373);
    chooser->raise();
    Running_Program::Save_Screen(QStringLiteral("frm_PlotVars_cut_files"));
    Reset_Plot_Channels();
}

TEST(DamagedInputProgram, ACutSnapshotListIsRebuiltKeepingItsWholeRecords)
{
    for (const char *name : {"LNGMODEL_DATA_DIR", "LNGMODEL_SNAP_DIR", "LNGMODEL_SHARED_SNAP_DIR"})
        qunsetenv(name);
    QByteArray records;
    for (int n = 1; n <= 11; ++n)
        records += Saved_Snap_Record({QString::number(n), "Jones", "Class B", "Steam 2",
                                      QStringLiteral("Kept slot %1").arg(n)},
                                     QDateTime(QDate(2024, 11, 2), QTime(9, 30)))
                       .toLatin1();
    records.chop(120); // cut inside record 11
    const auto cut = [&records](const TempInstall &install) {
        Write_File(install.installDir() + "/Snapshots/Slow_Comb_Snap_Info.dat", records);
    };
    Running_Program program(QStringLiteral("station"), {}, cut);
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run()); // the overview shown, the menus in place
    auto &boxes = program.Boxes().boxes;
    boxes.clear();
    auto *bar = program.Window<Menus_Instructor>("Menus_Instructor");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar->Item_Label(Menus_Instructor::Take_Snap), Qt::LeftButton);
    auto *f = program.Window<SnapForm>("SnapForm");
    ASSERT_NE(f, nullptr);
    // The question, answered Yes; the dialog shows the rebuilt file.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, "Snapshot Information");
    const QByteArray rebuilt = Read_File(Snapshot_Info_File());
    ASSERT_EQ(rebuilt.size(), 5000);
    EXPECT_EQ(rebuilt.left(2000), records.left(2000));
    ASSERT_EQ(f->List1->count(), 25);
    EXPECT_EQ(f->List1->item(9)->text().mid(74, 13), "Kept slot 10 ");
    EXPECT_EQ(f->List1->item(10)->text().left(4), "  11");
    EXPECT_EQ(f->List1->item(10)->text().mid(74, 11), "Description");
    f->raise();
    Running_Program::Save_Screen(QStringLiteral("SnapForm_rebuilt"));

    // Take Snap straight after saves into the slot of the row chosen.
    QListWidgetItem *row = f->List1->item(11);
    f->List1->scrollToItem(row);
    QTest::mouseClick(f->List1->viewport(), Qt::LeftButton, {},
                      f->List1->visualItemRect(row).center());
    ASSERT_EQ(f->SnapNumSelected->text(), " 12");
    QTest::keyClicks(f->Text1, "After the rebuild");
    QTest::mouseClick(f->TakeSnapOK, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(program.Install().installDir() + "/Snapshots/SNAP_12.dat"));
    const QByteArray after = Read_File(Snapshot_Info_File());
    EXPECT_EQ(after.mid(11 * 200 + 74, 17), "After the rebuild");
    EXPECT_EQ(after.left(2000), records.left(2000));
    EXPECT_EQ(boxes.size(), 1);
}

TEST(DamagedInputProgram, AFloodOfDatagramsLeavesTheModelRunning)
{
    const Free_Ports ports{Udp_Test_Ports};
    ASSERT_TRUE(ports.Claimed());
    const int offset = ports.Offset();
    Running_Program program;
    ASSERT_TRUE(program.Started()) << "exit code " << program.Start().exitCode;
    ASSERT_TRUE(program.Accept_And_Run());
    // Ports of this test's own (the option --port-offset of a program
    // started in this process).
    Set_Port_Offset(offset);
    auto *w = qobject_cast<Winsock_udp *>(Load_Panel(QStringLiteral("Winsock_udp")));
    ASSERT_NE(w, nullptr);
    w->show();
    w->raise();
    ASSERT_EQ(w->Local_Port(), 2000 + offset);
    const QHostAddress peer = w->Remote_Host();
    ASSERT_FALSE(peer.isNull());

    // The model cycle's ticks while the flood comes in.
    QWidget *host = program.Window("frm_HOST_NOT_MDI");
    auto *cycle = host ? host->findChild<QTimer *>(QStringLiteral("Timer1")) : nullptr;
    ASSERT_NE(cycle, nullptr);
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    int ticks = 0;
    const auto c = QObject::connect(cycle, &QTimer::timeout, [&] {
        if (last >= 0)
            longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
        ++ticks;
    });
    clock.start();
    {
        Udp_Flood flood(peer, quint16(w->Peer_Port()), QHostAddress(QStringLiteral("127.0.0.1")),
                        quint16(w->Local_Port()), 20000, 350);
        ASSERT_TRUE(Running_Program::Wait_Until([&flood] { return flood.Done(); }));
        ASSERT_TRUE(flood.Bound());
    }
    ASSERT_TRUE(Running_Program::Wait_Until([w] { return !w->Winsock1->hasPendingDatagrams(); }));
    ASSERT_TRUE(program.Wait_Model_Ticks(2));
    QObject::disconnect(c);
    std::cout << "UDP flood on the program: longest gap of the model cycle " << longest
              << " ms over " << ticks << " ticks" << std::endl;

    EXPECT_LE(w->Largest_Pass(), Winsock_udp::Datagrams_Per_Pass);
    const QString shown = w->Text1->toPlainText();
    EXPECT_EQ(shown.size(), Winsock_udp::Shown_Arrivals * Datagram_Line_Length);
    EXPECT_TRUE(shown.startsWith('P'));
    EXPECT_EQ(Run_Flag_A, 255);
    Running_Program::Save_Screen(QStringLiteral("Winsock_udp_after_flood"));
    Set_Port_Offset(0);
}
