#pragma once
// The fixture of the controller faceplate tests: a faceplate opened as a
// menu opens it but ticked by the test, its keys pressed and released as a
// mouse does, and the "#SET_CV#" text a student station sends.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "Controller_Faceplate.h"
#include "Controls.h"
#include "EdgeGaugectl.h"
#include "Hold_To_Repeat_Key.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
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

    // The picture of faceplate f as the screen shows it (saved as name with
    // LNGSIM_SCREENSHOT_DIR), checked: the faceplate's size; its face in
    // the highlight yellow when the menu opened its controller, else in the
    // panels' background colour; of the mode lamps it shows (MAN, AUTO, SP,
    // VLV), that of litMode (0..3) lit and the others dark; both columns
    // filled in their bar colour, for a value above 0; an arrow on each key.
    static QImage Expect_Faceplate_Picture(Controller_Faceplate *f, const QString &name,
                                           bool highlighted, int litMode)
    {
        const QImage picture = Screenshot(f, name);
        EXPECT_EQ(Logical_Size(picture), f->size());
        if (f->Big_Label)
            EXPECT_EQ(Shown_Colour(picture, f, f->Big_Label),
                      Resolve_VB_Colour(highlighted ? Controller_Faceplate::Highlight
                                                    : Background_Colour))
                << "the face";
        for (int m = 0; m < 4; ++m) {
            QPushButton *lamp = f->Mode_cmd[m];
            if (!lamp || !lamp->isVisibleTo(f))
                continue;
            EXPECT_EQ(Shown_Colour(picture, f, lamp),
                      Resolve_VB_Colour(m == litMode ? Controller_Faceplate::Lamp_On
                                                     : Controller_Faceplate::Lamp_Off))
                << lamp->text().toStdString();
        }
        for (EdgeGaugectl *column : {f->EdgeGaugectl1, f->EdgeGaugectl2}) {
            if (!column || column->Value() <= 0)
                continue;
            const QColor bar = Resolve_VB_Colour(column->BarColor());
            EXPECT_LT(Drawn_On(picture, f, column, bar), column->width() * column->height())
                << "the column filled";
        }
        for (QWidget *key : f->Keys) {
            if (key && key->isVisibleTo(f))
                EXPECT_GT(Drawn_On(picture, f, key, Shown_Colour(picture, f, key)), 0)
                    << "an arrow on " << key->objectName().toStdString();
        }
        return picture;
    }
};
