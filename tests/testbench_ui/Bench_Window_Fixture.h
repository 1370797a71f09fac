#pragma once
// The fixture of the test bench window tests: the stand-in model library for
// the steam tables, the framework's and the bench's windows registered, the
// program's bench, the station state and the plant arrays cleared before and
// after each test.
#include "Bench_Model.h"
#include "Boil_test.h"
#include "Boilers.h"
#include "Controls.h"
#include "Menus_form.h"
#include "Test_Model_Library.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "PlantArrays.h"
#include "StationState.h"
#include "Test_Bench_Windows.h"
#include "VRXmodule.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

class Bench_Window_Fixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(Load_Test_Model_Library());
    }

    void SetUp() override { Reset(); }
    void TearDown() override
    {
        Reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void Reset()
    {
        Unload_Every_Window();
        Reset_Station_State();
        Clear_Plant_Arrays();
        static_cast<Bench_Data &>(Bench()) = Bench_Data{};
        Bench().Bench_Running = 0;
        Selected_Valve = No_Valve_Selected;
        Register_Framework_Windows();
        Register_Test_Bench_Windows();
    }

    // The bench window as a boiler panel's button shows it.
    static Boilers *Open_Boilers()
    {
        auto *w = qobject_cast<Boilers *>(Load_Panel(QStringLiteral("Boilers")));
        if (w)
            w->show();
        return w;
    }
    static Boil_test *Open_Boil_test()
    {
        auto *w = qobject_cast<Boil_test *>(Load_Panel(QStringLiteral("Boil_test")));
        if (w)
            w->show();
        return w;
    }
    static void Click(QWidget *window, const char *name)
    {
        auto *b = Control<QPushButton>(window, QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QStringList Lines(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; list && i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // One tick of a window's Timer1, as the timer fires it.
    static void Tick(Panel_Window *window) { emit window->Timer1->fired(); }
};
