// The combustion control diagrams and their key: ordinary titled windows
// reached by name, with the key's rows verbatim, the notice, the starboard
// diagram's tick (air switch, volts, relay contacts, low-fire lamp), buttons
// that bring windows to the front without showing a hidden one, and the
// rescale of the drawing with its layout slot.
#include "Panel_Fixture.h"

#include "AlarmSetPoint.h"
#include "FormLayouts.h"
#include "Screenshots.h"
#include "controllers/Combustion_Diagram.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The helpers work from object names, because the tests reach the windows through the panel
// registry rather than through typed pointers.
class CombustionDiagrams : public Panel_Fixture
{
protected:
    // Returns null when the load fails, so the calling test can stop at its own assertion with the
    // window's name instead of crashing in show().
    QWidget *Show(const char *name)
    {
        QWidget *w = Load_Panel(QString::fromLatin1(name));
        if (w)
            w->show();
        return w;
    }
    // The search is recursive and takes hidden labels too, so a text found here proves that the
    // label exists, not that a user sees it.
    static QStringList Texts(QWidget *w)
    {
        QStringList out;
        for (auto *l : w->findChildren<QLabel *>())
            out << l->text();
        return out;
    }
    // isVisibleTo asks whether the control would be seen if the window were shown, so it gives a
    // useful answer on a window that is still hidden. A missing control counts as not shown.
    static bool Shown(const char *name, QWidget *w)
    {
        auto *c = Control<QWidget>(w, QString::fromLatin1(name));
        return c && c->isVisibleTo(w);
    }
    static bool Shown(const char *name, int index, QWidget *w)
    {
        auto *c = Control<QWidget>(w, QString::fromLatin1(name), index);
        return c && c->isVisibleTo(w);
    }
};

} // namespace

TEST_F(CombustionDiagrams, TheKeyListsItsRowsVerbatimAndTheDiagramsCarryTheNotice)
{
    QWidget *key = Show("Key_form");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->windowTitle(), QStringLiteral("Key"));
    const QStringList texts = Texts(key);
    // The match is on the whole label text. The spelling "Converotor" and the double space in
    // "P.I.D.  Controller" are therefore part of what is expected, and tidying either one in the
    // window fails here.
    for (const char *row : {
             "KEY",
             "Pressure Transmitter (psi) to ( 4 to 20 mA )",
             "Flow Transmitter (lb/s) to ( 4 to 20 mA )",
             "Current (4 to 20 mA) to Voltage (0 to 10V) Convertor",
             "P.I.D.  Controller",
             "Output = Highest of the two input signals",
             "Output = Lowest of the two input signals",
             "Not less than (a minimum value)",
             "Time Lag",
             "Output = Function of the input signal",
             "Voltage (0 to 10V) to Current (4 to 20 mA) Convertor",
             "Current ( 4 to 20 mA ) to Pressure (psi) Converotor",
             "Controller is in Automatic mode",
             "Controller is in Manual mode",
             "Measured Value (Purple colour)",
             "Set Point (Blue Colour)",
             "PT", "FT", "I/E", "f(t)", "f(x)", "E/I", "I/P", "Auto", "Man",
         })
        EXPECT_TRUE(texts.contains(QString::fromLatin1(row))) << row;
    // The two "875 psi" samples: purple, then blue.
    QList<int32_t> samples;
    for (auto *l : key->findChildren<QLabel *>()) {
        if (l->text() == QLatin1String("875 psi"))
            samples << Get_ForeColor(l);
    }
    // Comparing the lists checks three things at once: that there are exactly two such labels,
    // that they have these colours, and that they come in this order in the window's child tree.
    EXPECT_EQ(samples, (QList<int32_t>{Combustion_Diagram::Measured, Combustion_Diagram::Set_Point}));
    EXPECT_EQ(key->findChildren<Diagram_Glyph *>().size(), 4);
    EXPECT_TRUE(key->windowFlags() & Qt::WindowTitleHint);
    Save_Screenshot(key, "Key_form");

    for (const char *name : {"Controllers_combustion", "Controller_Stbd"}) {
        QWidget *w = Show(name);
        ASSERT_NE(w, nullptr) << name;
        auto *notice = Control<QLabel>(w, QStringLiteral("Notice_label"));
        ASSERT_NE(notice, nullptr) << name;
        // The six leading spaces belong to the expected text.
        EXPECT_EQ(notice->text(), QStringLiteral("      Under Development"));
        EXPECT_EQ(Get_BackColor(notice), RGB(255, 0, 0));
        EXPECT_EQ(Get_ForeColor(notice), RGB(255, 255, 255));
    }
    // Panel looks a window up without loading it, so these two lines rely on the loop above having
    // opened both windows.
    EXPECT_EQ(Panel("Controllers_combustion")->windowTitle(), QStringLiteral("Combustion Control"));
    EXPECT_EQ(Panel("Controller_Stbd")->windowTitle(), QStringLiteral("Stbd Control"));
}

TEST_F(CombustionDiagrams, TheStarboardTickDrawsTheSwitchValuesContactsAndLamp)
{
    // The window is loaded but not shown, and the whole test up to the screenshot runs on it in
    // that state.
    QWidget *w = Load_Panel(QStringLiteral("Controller_Stbd"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Timer1_Enabled(w)) << "from its load, shown or not";
    EXPECT_FALSE(w->isVisible());

    // Modes 2 and 4 put the switch on automatic, while 1, 3 and 0 put it on manual. The rows
    // alternate, so every refresh has to move the switch except the first one, which depends on
    // how the window was drawn.
    const struct {
        int16_t mode;
        bool automatic;
    } modes[] = {{1, false}, {2, true}, {3, false}, {4, true}, {0, false}};
    for (const auto &m : modes) {
        STEAM_integers[39] = m.mode;
        Refresh(w);
        EXPECT_EQ(Shown("Air_Auto_line", w), m.automatic) << m.mode;
        EXPECT_EQ(Shown("Air_Man_line", w), !m.automatic) << m.mode;
    }

    // Three scales end up as volts. The alarm limit is divided by 10, so 30 reads 3.00. Values
    // from 0 to 255 are spread over 0 to 10, so 127.5 reads 5.00. Fractions are multiplied by 10,
    // so 0.62 reads 6.20 and -0.05 reads -0.50, which shows that a negative value is not cut off
    // at zero.
    alarm_HILO(2, 250) = 30;
    STEAM_reals[523] = 255;
    STEAM_reals[527] = 127.5f;
    STEAM_reals[529] = 0;
    STEAM_reals[834] = 0.62f;
    STEAM_reals[835] = 0.6f;
    STEAM_reals[832] = 1;
    STEAM_reals[833] = -0.05f;
    Refresh(w);
    const struct {
        const char *box, *text;
    } boxes[] = {
        {"SP_AIR_low_fire", "3.00 V"}, {"SP_auto_fuel", "10.00 V"}, {"SP_auto_air", "5.00 V"},
        {"SP_man_air", "0.00 V"},      {"PID_out_air", "6.20 V"},   {"PID_out_fuel", "6.00 V"},
        {"mv_fuel", "10.00 V"},        {"mv_air", "-0.50 V"},
    };
    for (const auto &b : boxes)
        EXPECT_EQ(Control<QLineEdit>(w, QString::fromLatin1(b.box))->text(),
                  QString::fromLatin1(b.text))
            << b.box;
    EXPECT_EQ(Get_ForeColor(Control<QWidget>(w, "mv_air")), Combustion_Diagram::Measured);
    EXPECT_EQ(Get_ForeColor(Control<QWidget>(w, "SP_auto_air")), Combustion_Diagram::Set_Point);

    // The lambda looks the lamp up and reads its colour at each call, so it can be used after
    // every refresh. Colours keep red in the low byte: 0xFF is bright red, 0x80 dark red.
    auto lamp = [w] { return Control<Shape>(w, QStringLiteral("Logic_alarm"), 1)->FillColor(); };
    // The air contact closes and the lamp brightens in the one row where logicals 130 and 62 are
    // both set. Row one has 62 alone and row three has 130 alone, which rules out either acting by
    // itself. The fuel contact is closed in the two rows with 109 set, whatever 130 is.
    const struct {
        uint8_t l130, l62, l109;
        int32_t lamp;
        bool airClosed, fuelClosed;
    } relays[] = {
        {0, 255, 0, 0x80, false, false},   {255, 255, 0, 0xFF, true, false},
        {255, 0, 255, 0x80, false, true},  {0, 0, 255, 0x80, false, true},
    };
    for (const auto &r : relays) {
        STEAM_logicals[130] = r.l130;
        STEAM_logicals[62] = r.l62;
        STEAM_logicals[109] = r.l109;
        Refresh(w);
        // The casts to int matter in the message: a uint8_t would be streamed as a character.
        EXPECT_EQ(lamp(), r.lamp) << int(r.l130) << int(r.l62);
        // Each contact is a pair of shapes, index 1 for closed and index 0 for open, with one of
        // the two visible. Checking both catches a refresh that shows the new shape and forgets to
        // hide the old one.
        EXPECT_EQ(Shown("Air_Contact_shape", 1, w), r.airClosed);
        EXPECT_EQ(Shown("Air_Contact_shape", 0, w), !r.airClosed);
        EXPECT_EQ(Shown("Fuel_Contact_shape", 1, w), r.fuelClosed);
        EXPECT_EQ(Shown("Fuel_Contact_shape", 0, w), !r.fuelClosed);
    }
    // The position labels are drawn, never updated.
    EXPECT_EQ(Control<QLabel>(w, "FD_position_label", 1)->text(), QStringLiteral("100 %"));
    EXPECT_EQ(Control<QLabel>(w, "Fuel_pos_stbd", 2)->text(), QStringLiteral("100 %"));
    w->show();
    Save_Screenshot(w, "Controller_Stbd");
}

TEST_F(CombustionDiagrams, ButtonsBringWindowsToTheFrontAndShowOnlyTheKeyAndTheStarboardDiagram)
{
    QWidget *plant = Show("Controllers_combustion");
    ASSERT_NE(plant, nullptr);
    Save_Screenshot(plant, "Controllers_combustion");
    auto click = [](QWidget *w, const char *name) {
        QTest::mouseClick(Control<QPushButton>(w, QString::fromLatin1(name)), Qt::LeftButton);
    };

    // The plant master stays hidden when it is; Command4 does nothing.
    QWidget *master = Load_Panel(QStringLiteral("Controller_PLANT_MASTER"));
    ASSERT_NE(master, nullptr);
    EXPECT_FALSE(master->isVisible());
    click(plant, "Command1");
    click(plant, "Command2");
    click(plant, "Command4");
    EXPECT_FALSE(master->isVisible());
    // Still not loaded, so none of the three clicks above opened the starboard diagram by mistake.
    EXPECT_EQ(Panel("Controller_Stbd"), nullptr);

    click(plant, "Command3");
    QWidget *stbd = Panel("Controller_Stbd");
    ASSERT_NE(stbd, nullptr);
    EXPECT_TRUE(stbd->isVisible());
    click(plant, "Command5");
    ASSERT_NE(Panel("Key_form"), nullptr);
    EXPECT_TRUE(Panel("Key_form")->isVisible());
    // Unloading the key forces the starboard window's own button to load it again; otherwise the
    // next check would pass on the window the plant diagram had opened.
    Unload_Panel(QStringLiteral("Key_form"));
    click(stbd, "Command5");
    EXPECT_TRUE(Panel("Key_form")->isVisible());

    // The starboard faceplates and the plant diagram: to the front only.
    for (const char *face : {"Controller_MASTER_STBD", "Controller_AIR_STBD", "Controller_FUEL_STBD"})
        Load_Panel(QString::fromLatin1(face));
    click(stbd, "Command1");
    click(stbd, "Command2");
    click(stbd, "Command4");
    for (const char *face : {"Controller_MASTER_STBD", "Controller_AIR_STBD", "Controller_FUEL_STBD"})
        EXPECT_FALSE(Panel(QString::fromLatin1(face))->isVisible()) << face;
    // Hidden first, so that a button which showed the window instead of just raising it would be
    // caught.
    plant->hide();
    click(stbd, "Command3");
    EXPECT_FALSE(plant->isVisible());

    // Navigation leaves them as they are; the close box unloads them.
    Hide_All_Panels();
    EXPECT_TRUE(stbd->isVisible());
    stbd->close();
    // Closing schedules the window for deletion, and no event loop runs here to carry it out.
    // Sending the deferred deletes by hand does so at once, after which stbd is a dangling
    // pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Panel("Controller_Stbd"), nullptr);
}

TEST_F(CombustionDiagrams, AResizeRescalesTheDrawingWithItsSlot)
{
    const struct {
        const char *name;
        int slot;
        double width, height; // design size
    } windows[] = {{"Controllers_combustion", 45, 8355, 7515},
                   {"Controller_Stbd", 46, 14355, 10095},
                   {"Key_form", 47, 6015, 7935}};
    for (const auto &c : windows) {
        QWidget *w = Show(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(Layout_Slot_Of(QString::fromLatin1(c.name)), c.slot);
        // Opening the window must already have filled its layout slot; nothing in this test
        // records it.
        EXPECT_TRUE(Form_Layouts[c.slot].Recorded) << c.name;
        auto *stretch = Control<QWidget>(w, "TamskStretch1");
        auto *first = Control<QLabel>(w, "Label", 1);
        ASSERT_NE(first, nullptr);
        const QRect before = first->geometry();
        const QSize area = stretch->size();
        Resize_Window_Twips(w, c.width * 1.5, c.height * 1.5);
        // The factors are measured on the stretch area rather than taken as 1.5, since the client
        // area need not grow by exactly the same ratio as the window.
        const double sx = double(stretch->width()) / area.width();
        const double sy = double(stretch->height()) / area.height();
        // Guards the checks below: if the resize had no effect, sx would be 1 and an unchanged
        // label would pass them.
        EXPECT_GT(sx, 1.3) << c.name;
        const QRect after = first->geometry();
        // Three pixels of slack absorb the rounding of positions and sizes to whole pixels.
        EXPECT_NEAR(after.width(), before.width() * sx, 3) << c.name;
        EXPECT_NEAR(after.top(), before.top() * sy, 3) << c.name;
    }
}
