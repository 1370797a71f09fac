#pragma once
// The fixture of a test of the plant in the program a user runs: lngsim as a
// subprocess on the shipped installation and the stand-in, started,
// accepted and running the exercise (the instructor bar's "Run"), driven
// through its test driver (Lngsim_Process.h).
#include "Lngsim_Process.h"

#include "Menus_Instructor.h"

#include <gtest/gtest.h>

#include <functional>

class Lngsim_Station_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.Start()) << program.Standard_Error().toStdString();
        const QString run = QStringLiteral("click Menus_Instructor Menu_label %1")
                                .arg(int(Menus_Instructor::Run));
        ASSERT_EQ(program.Ask(run), QStringLiteral("ok ") + run);
        ASSERT_TRUE(program.Plant_Until(
            [](const Shared_Plant_Block &b) { return b.sequence >= 3; }));
    }

    // A command the driver answers "ok ...".
    void Do(const QString &command)
    {
        ASSERT_TRUE(program.Ask(command).startsWith(QStringLiteral("ok"))) << command.toStdString();
    }
    // The first-screen menu's entry, clicked.
    void Menu(int entry) { Do(QStringLiteral("click Menus_form Menu_label %1").arg(entry)); }
    // The plant's answer within its next steps model steps (a step is
    // 250 ms of the plant; a busy machine stretches it in real time).
    bool Plant_Within(const std::function<bool(const Shared_Plant_Block &)> &done,
                      uint32_t steps = 60)
    {
        return program.Plant_Within_Steps(done, steps);
    }
    // An item of the instructor bar clicked: its window shown.
    void Open_From_Bar(Menus_Instructor::Item item, const QString &window)
    {
        Do(QStringLiteral("click Menus_Instructor Menu_label %1").arg(int(item)));
        ASSERT_EQ(program.Ask_Until_Answer(QStringLiteral("shown ") + window,
                                           QStringLiteral("shown 1")),
                  QStringLiteral("shown 1"));
    }
    // The instructor bar's "Alarms": the alarm window shown.
    void Open_Alarm_Window()
    {
        Open_From_Bar(Menus_Instructor::Alarms, QStringLiteral("Alarm_form"));
    }
    // The alarm window shows an alarm's line in its list of other alarms.
    bool Alarm_Window_Lists(const QString &text)
    {
        return !program.Ask_Until(QStringLiteral("item Alarm_form List2 %1").arg(text),
                                  [](const QString &a) { return a != QStringLiteral("item -1"); })
                    .endsWith(QStringLiteral(" -1"));
    }

    TempInstall install;
    Lngsim_Process program{install, QStringLiteral("station")};
};
