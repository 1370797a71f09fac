// The controller status page: the mode letter and gauge scales of the ten
// boiler controllers and the plant master in the display units, rewritten
// on every tick.
#include "Panel_Fixture.h"

#include "BackColour.h"
#include "controllers/Controller_Status.h"
#include "Controls.h"
#include "FormLayouts.h"
#include "Screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Building the sign from its code point 0xB0 keeps the expected texts independent of the encoding
// this source is read in.
const QString Deg = QString(QChar(0xB0));

// The tests set STEAM_integers and the display units, call Refresh for one tick, then read the
// labels. Nothing may change between those steps by itself, which is why Page stops the timer of
// the page it loads.
class Status : public Panel_Fixture
{
protected:
    // A function that returns a value cannot use ASSERT, so a failed load is reported with EXPECT
    // and comes back as null.
    Controller_Status *Page()
    {
        auto *p = qobject_cast<Controller_Status *>(Load_Panel("Controller_Status"));
        EXPECT_NE(p, nullptr);
        if (p) {
            p->show();
            Enable_Timer1(p, false); // the test gives the ticks
        }
        return p;
    }
    struct Row {
        QString mode, lh, rh;
    };
    // Takes rows 0 to 9. The plant master, row 10, has its letter in Auto_lbl and not in
    // Man_Auto_lbl.
    static Row Cells(Controller_Status *p, int i)
    {
        return {p->Man_Auto_lbl[i]->text(), p->LH_scale[i]->text(), p->RH_scale[i]->text()};
    }
};

// Modes 2 and 3 must give A, while 0, 1, 4 and the undefined 99 give M. Under A both scales show
// the controller's own range; under M the left one turns into 0 to 100% and the right one keeps
// the range.
TEST_F(Status, EachRowShowsItsModeLetterAndScalesInTheUnits)
{
    auto *p = Page();
    const struct {
        int i;          // element: 0..4 starboard, 5..9 port
        int16_t entry;  // its mode entry
        int16_t mode;
        bool si;
        const char *letter;
        QString lh, rh;
    } cases[] = {
        {1, 35, 2, true, "A", " 93 to 815" + Deg + "C", " 93 to 815" + Deg + "C"},
        {7, 38, 1, false, "M", " 0 to 100% ", " 0 to 4.45 lb/s "},
        {3, 39, 4, true, "M", " 0 to 100% ", " 0 to 25 kg/s "},
        {0, 33, 3, false, "A", " -9 to +9 inches ", " -9 to +9 inches "},
        {5, 34, 2, true, "A", " -230 to +230 mm ", " -230 to +230 mm "},
        {6, 36, 0, false, "M", " 0 to 100% ", " 200 to 1500" + Deg + "F"},
        {2, 37, 2, true, "A", " 0 to 2.02 kg/s ", " 0 to 2.02 kg/s "},
        {8, 40, 3, false, "A", " 0 to 55 lb/s ", " 0 to 55 lb/s "},
        {4, 41, 2, false, "A", " 0 to 1885 psi ", " 0 to 1885 psi "},
        {9, 42, 99, true, "M", " 0 to 100% ", " 0 to 130 Bar "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.i);
        // The hidden label carries the row's index into STEAM_integers, for example 38 for row 7,
        // and the case writes its mode to that same entry.
        EXPECT_EQ(p->I_lbl[c.i]->text().toInt(), c.entry);
        EXPECT_TRUE(p->I_lbl[c.i]->isHidden());
        STEAM_integers[c.entry] = c.mode;
        Set_SI_Units(c.si);
        Refresh(p);
        const Row r = Cells(p, c.i);
        EXPECT_EQ(r.mode, c.letter);
        EXPECT_EQ(r.lh, c.lh);
        EXPECT_EQ(r.rh, c.rh);
    }
}

// Going back to SI at the end shows that the row is rewritten on a tick, not just set once when
// the page loads.
TEST_F(Status, AUnitChangeSwitchesThePlantMasterRowOnTheNextTick)
{
    auto *p = Page();
    EXPECT_EQ(p->windowTitle(), "Controller Status / Controller Gauge Scales");
    for (auto [si, text] : {std::pair{true, " 0 to 104 Bar "}, {false, " 0 to 1500 psi "},
                            {true, " 0 to 104 Bar "}}) {
        Set_SI_Units(si);
        Refresh(p);
        EXPECT_EQ(p->LH_scale[10]->text(), text);
        EXPECT_EQ(p->RH_scale[10]->text(), text);
        EXPECT_EQ(p->Auto_lbl->text(), "A");
    }
}

TEST_F(Status, ACompanionPageInSlot44ThatExitUnloads)
{
    Instructor_Menu_Shown = true;
    Instructor_Menu_Height = 975;
    // Loaded directly and not through Page, which would stop the timer that is checked here.
    auto *p = qobject_cast<Controller_Status *>(Load_Panel("Controller_Status"));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Timer1_Enabled(p)) << "from its load";
    EXPECT_NEAR(Top_Of(p), Top_Of(Panel("Menus_form")) + 975, 15);
    p->show();
    EXPECT_TRUE(Form_Layouts[44].Recorded);
    Hide_All_Panels();
    EXPECT_TRUE(p->isVisible()) << "navigation leaves it open";
    QTest::mouseClick(p->Exit, Qt::LeftButton);
    // Deferred deletions wait for the event loop, which does not run here, so they are forced
    // through before the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("Controller_Status"), nullptr);
}

// The page's pictures in both units: the page's size, in the panels'
// background colour, every cell of the table drawn with its text, and the
// scales in the units of each (the cells of a scale differ between the two
// pictures, the mode letters do not).
TEST_F(Status, ThePicturesShowEveryCellInTheUnits)
{
    QImage pictures[2];
    for (bool si : {true, false}) {
        SCOPED_TRACE(si ? "SI" : "imperial");
        auto *p = Page();
        // These entries put rows 0, 1 and 9 under A and rows 7 and 3 under M, so both letters
        // appear in each picture.
        STEAM_integers[33] = 2;
        STEAM_integers[35] = 2;
        STEAM_integers[38] = 1;
        STEAM_integers[39] = 4;
        STEAM_integers[42] = 3;
        Set_SI_Units(si);
        Refresh(p);
        QImage &picture = pictures[si ? 0 : 1];
        picture = Screenshot(p, si ? "controller_status_si" : "controller_status_imperial");
        EXPECT_EQ(Logical_Size(picture), p->size());
        EXPECT_EQ(Shown_Colour(picture, p, p), Resolve_VB_Colour(Background_Colour));
        for (int i = 0; i <= 10; ++i) {
            for (QLabel *cell : {i < 10 ? p->Man_Auto_lbl[i] : p->Auto_lbl, p->LH_scale[i],
                                 p->RH_scale[i]}) {
                ASSERT_NE(cell, nullptr) << i;
                EXPECT_GT(Drawn_On(picture, p, cell, Shown_Colour(picture, p, cell)), 0)
                    << "row " << i << ": " << cell->text().toStdString();
            }
        }
    }
    auto *p = Page();
    // Cuts the same rectangle, in page coordinates, out of both pictures and compares the pixels.
    const auto same = [&](QWidget *cell) {
        const QRect at(cell->mapTo(p, QPoint(0, 0)), cell->size());
        return pictures[0].copy(at) == pictures[1].copy(at);
    };
    // Row 7 is in mode 1, so its left scale reads 0 to 100% in both units and only the right one
    // can differ.
    EXPECT_FALSE(same(p->RH_scale[7])) << "kg/s and lb/s";
    EXPECT_FALSE(same(p->LH_scale[10])) << "Bar and psi";
    EXPECT_TRUE(same(p->Man_Auto_lbl[7]));
}

} // namespace
