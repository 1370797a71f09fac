// The drawings of every built panel as it first shows: nothing that paints a
// background stands over a valve or pump symbol, no value box covers one, and
// no push button covers a label's text.
#include "Panel_Fixture.h"

#include "DeviVuzPump.h"
#include "Drawing_Checks.h"
#include "Pump.h"
#include "Tamsk3WayValve.h"
#include "TamskValveV1_2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// qobject_cast also matches subclasses, so a symbol derived from one of these four counts; a
// symbol class outside them is not checked until it is added here.
bool Symbol(const QWidget *w)
{
    return qobject_cast<const TamskValveV1_2 *>(w) || qobject_cast<const Tamsk3WayValve *>(w)
           || qobject_cast<const DeviVuzPump *>(w) || qobject_cast<const Pump *>(w);
}

// Its name and place in design twips.
std::string Name(const QWidget *w)
{
    // Get_Twips is passed a non-const pointer, hence the cast; nothing is changed through it here.
    const TwipsRect r = Get_Twips(const_cast<QWidget *>(w));
    return QStringLiteral("%1(%2) at %3,%4 %5x%6")
        .arg(w->objectName()).arg(Control_Index(w))
        .arg(r.Left, 0, 'f', 0).arg(r.Top, 0, 'f', 0).arg(r.Width, 0, 'f', 0).arg(r.Height, 0, 'f', 0)
        .toStdString();
}

} // namespace

class Drawings : public Panel_Fixture
{
};

TEST_F(Drawings, NothingCoversASymbolOrALabelsText)
{
    const QStringList panels = {"Turbines_and_Aux_Steam", "Main_Bearings_2", "Main_Condenser",
                                "Salt_Water_NEW", "Condensate_with_VAC_Pumps", "Condensate_4",
                                "Feed_Water", "Main_Turbines"};
    for (const QString &name : panels) {
        SCOPED_TRACE(name.toStdString());
        QPointer<QWidget> window = Load_Panel(name);
        ASSERT_FALSE(window.isNull());
        Show_And_Start(window);
        Refresh(window);
        // Collected after the refresh, which may show or hide controls. Top-level children are
        // left out because their geometry is in screen coordinates, not their parent's.
        QList<QWidget *> shown;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (w->isVisibleTo(window) && !w->isWindow())
                shown << w;
        for (QWidget *s : shown) {
            if (!Symbol(s))
                continue;
            // geometry() is relative to the parent, so the rectangles below can be compared only
            // between siblings.
            const QRect body = s->geometry();
            for (QWidget *o : shown) {
                if (o == s || o->parentWidget() != s->parentWidget()
                    || !body.intersects(o->geometry()))
                    continue;
                // A value box fails whether it lies above or below the symbol. A label fails only
                // if it fills its background and is stacked higher, so a transparent caption may
                // overlap.
                if (qobject_cast<QLineEdit *>(o))
                    ADD_FAILURE() << "value box " << Name(o) << " over " << Name(s);
                else if (qobject_cast<QLabel *>(o) && o->autoFillBackground() && Above(o, s))
                    ADD_FAILURE() << "opaque label " << Name(o) << " \""
                                  << static_cast<QLabel *>(o)->text().toStdString() << "\" over "
                                  << Name(s);
            }
        }
        for (QWidget *o : shown) {
            auto *l = qobject_cast<QLabel *>(o);
            if (!l)
                continue;
            // Only the area of the text counts, not the whole label: a button may stand on the
            // empty part of a wide label.
            const QRect text = Text_Rect(l);
            for (QWidget *b : shown) {
                if (qobject_cast<QPushButton *>(b) && b->parentWidget() == l->parentWidget()
                    && text.intersects(b->geometry()))
                    ADD_FAILURE() << "button " << Name(b) << " over the text \""
                                  << l->text().toStdString() << "\" of " << Name(l);
            }
        }
        // Hidden before the next panel loads, so no two panels of the list are on show together.
        Hide_Panel(window.data());
    }
}
