#pragma once
// The fixture of the controller faceplate tests: a faceplate opened as a
// menu opens it but ticked by the test, its keys pressed and released as a
// mouse does, and the "#SET_CV#" text a student station sends.
#include "Panel_Fixture.h"

#include "Controller_Faceplate.h"
#include "Hold_To_Repeat_Key.h"

#include <QTest>

class Faceplate_Fixture : public Panel_Fixture
{
protected:
    using Key = Controller_Faceplate::Key;

    template <class T = Controller_Faceplate>
    T *Face(const char *name)
    {
        auto *f = Open<T>(name);
        EXPECT_NE(f, nullptr) << name;
        if (f)
            Enable_Timer1(f, false); // the test gives the ticks
        return f;
    }
    static void Press(Controller_Faceplate *f, Key k)
    {
        QTest::mousePress(f->Keys[k], Qt::LeftButton);
    }
    static void Release(Controller_Faceplate *f, Key k)
    {
        QTest::mouseRelease(f->Keys[k], Qt::LeftButton);
    }
    static QString Cv(int n, int v)
    {
        return QString("#SET_CV#%1#%2#").arg(n, 5, 10, QChar('0')).arg(v, 5, 10, QChar('0'));
    }
    static int32_t Back(QWidget *w) { return Get_BackColor(w); }
};
