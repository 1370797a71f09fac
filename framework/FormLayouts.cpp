/*
 * Records the designed geometry of a window and later scales its controls from that record.
 * Recording fixes fonts, stores each control by its position in the control list and derives the
 * minimum size; rescaling first corrects the window to the designed proportions, then places the
 * controls. Each resize may raise the window's own handler, which can come back into the
 * rescaling, so the Recorded and Resized flags decide which call does the work. Recording has to
 * come first, and the control order must stay the same afterwards.
 */
#include "FormLayouts.h"

#include "Window_Frame.h"

#include "Controls.h"
#include "TamskStretch.h"
#include "VB.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

// The slots index Form_Layouts and must stay below Form_Layout_Slots. Windows that share a slot
// also share its record, so the one recorded last replaces the other's geometry.
const Layout_Slot Layout_Slot_Table[] = {
    {1, "FO_Service", true},
    {2, "Burner_FO_system", true},
    {4, "Lube_Oil", true},
    {5, "Gland_Steam", true},
    {8, "Main_Turbines", true},
    {9, "Feed_Water", true},
    {17, "Frm_EOT", true},
    {33, "Frm_EOT_MECD", true},
    {34, "PID_constants", true},
    {35, "Steam_Calculator", true},
    {39, "Throttle_Trips", true},
    {40, "SALINOMETER", true},
    {42, "Mollier", false},
    {43, "frm_synch", true},
    {44, "Controller_Status", true},
    {45, "Controllers_combustion", true},
    {46, "Controller_Stbd", true},
    {47, "Key_form", true},
    {49, "FEED_Pump_Control", true},
    {60, "Menus_form", true},
    {62, "Menus_form_Second_Screen", true},
    {63, "Menus_Instructor", true},
    {206, "Methane_SVP_Form", true},
    {215, "XEP_purifier", true},
    {248, "menus_Bottom", false},
    {249, "LNG_form", true},
    {262, "frm_Plot1", true},
    {270, "Main_SB_1_2", true},
    {270, "Main_SB_1_2_OLD", true}, // the older copy shares the slot
    {271, "Emergency_swbd_Paddles", true},
};
const int Layout_Slot_Table_Size = int(std::size(Layout_Slot_Table));

// The match is exact and case-sensitive. Valid_Slot rejects the -1 of an unlisted window, so
// passing it on to recording or rescaling does nothing.
int16_t Layout_Slot_Of(const QString &windowName)
{
    for (const Layout_Slot &s : Layout_Slot_Table) {
        if (windowName == QLatin1String(s.window))
            return s.slot;
    }
    return -1;
}

namespace {

int32_t Rounded(double v) { return int32_t(Round_Half_Even(v)); }

bool Valid_Slot(int16_t slot) { return slot >= 0 && slot < Form_Layout_Slots; }

double Screen_Width_Twips()
{
    // Without a primary screen the width is 0, which makes the minimum width in Record_Form_Layout
    // 0 as well.
    QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * Twips_Per_Pixel_X() : 0.0;
}

// Arial, never bold; a Symbol font keeps its face.
void Set_Window_Font(QWidget *w)
{
    QFont f = w->font();
    if (f.family() != QLatin1String("Symbol"))
        f.setFamily("Arial");
    f.setBold(false);
    f.setPointSizeF(f.pointSizeF()); // hold the size against inheritance
    w->setFont(f);
}

} // namespace

void Resize_Window_Twips(QWidget *window, double width, double height)
{
    // The wanted size includes the frame, but QWidget::resize sets the inside, so the borders are
    // taken off first and the result is held at 0 or more.
    const QMargins frame = Frame_Margins(window);
    const QSize now = window->size();
    const QSize want(std::max(0, Pixels_X(width) - frame.left() - frame.right()),
                     std::max(0, Pixels_Y(height) - frame.top() - frame.bottom()));
    if (want == now)
        return;
    window->resize(want);
    // A shown window has had its resize handler already; a hidden one hears
    // of it now, as a hidden form does.
    if (!window->isVisible() && window->size() != now) {
        QResizeEvent e(window->size(), now);
        QCoreApplication::sendEvent(window, &e);
    }
    Keep_On_Screen(window);
}

void Record_Form_Layout(QWidget *window, int16_t slot)
{
    if (!window || !Valid_Slot(slot))
        return;
    Form_Layout &L = Form_Layouts[slot];
    // The flag stays down until the record is complete: the resize at the end can raise a handler,
    // and Rescale_Form_Layout must then return at once.
    L.Recorded = false;
    L.Height = Rounded(Inner_Height_Twips(window));
    L.Width = Rounded(Inner_Width_Twips(window));
    // Element 0 is unused, so that control n sits at index n.
    L.Controls.assign(Max_Layout_Controls + 1, Control_Layout{});

    const QList<QObject *> controls = Form_Controls(window);
    int16_t n = 0;
    for (QObject *o : controls) {
        // Objects without geometry are counted too, because rescaling finds each record by this
        // number. Controls past the limit still get the window font but leave no record.
        ++n;
        auto *w = o->isWidgetType() ? static_cast<QWidget *>(o) : nullptr;
        const bool keep = n <= Max_Layout_Controls;
        Control_Layout rec;
        if (w && Has_Font(w)) {
            Set_Window_Font(w);
            rec.Font_Size = int16_t(Round_Half_Even(w->font().pointSizeF()));
        }
        const QString type = VB_Type_Name(o);
        if (w && type == "Line") {
            const auto *line = static_cast<Line *>(w);
            rec.Height = Rounded(line->Y2());
            rec.Width = Rounded(line->X2());
            rec.Left = Rounded(line->X1());
            rec.Top = Rounded(line->Y1());
        } else if (w && type != "SysInfo" && type != "Timer") {
            const TwipsRect r = Get_Twips(w);
            rec.Height = Rounded(r.Height);
            rec.Width = Rounded(r.Width);
            rec.Left = Rounded(r.Left);
            rec.Top = Rounded(r.Top);
            // The container sets the designed window size in place of the current one. A container
            // 9000 high in a window of 8500 outside and 8100 inside gives 9000 + 400 = 9400.
            if (type == "TamskStretch" && o->objectName() == "TamskStretch1") {
                // The container plus the window's borders and title bar.
                const TwipsRect outer = Get_Twips(window);
                L.Height = Rounded(r.Height + outer.Height - Inner_Height_Twips(window));
                L.Width = Rounded(r.Width + outer.Width - Inner_Width_Twips(window));
            }
        }
        rec.Name = o->objectName();
        if (keep)
            L.Controls[n] = rec;
    }
    L.Control_Count = n;

    const double half = Screen_Width_Twips() / 2;
    // The minimum width is half the screen or the designed width, whichever is smaller, and the
    // height follows in proportion. A 12000 by 9000 design with a half screen of 10000 gets 10000
    // by 7500.
    L.Min_Width = half > L.Width ? L.Width : Rounded(half);
    // A window of no width has no proportion to keep.
    L.Min_Height = L.Width != 0 ? Rounded(double(L.Height) * L.Min_Width / L.Width) : L.Height;

    Resize_Window_Twips(window, L.Width, L.Height); // its handler finds Recorded false
    L.Recorded = true;
}

void Rescale_Form_Layout(QWidget *window, int16_t slot)
{
    if (!window || !Valid_Slot(slot))
        return;
    Form_Layout &L = Form_Layouts[slot];
    if (!L.Recorded || L.Width <= 0 || L.Height <= 0)
        return;
    // Cleared before the resizes below. If one of them raises the handler and that nested call
    // scales the controls, it sets the flag again and this call has nothing left to do.
    L.Resized = false;

    TwipsRect now = Get_Twips(window);
    if (now.Width < L.Min_Width || now.Height < L.Min_Height) {
        // Correcting the height is enough, since the next resize derives the width from it.
        Resize_Window_Twips(window, now.Width, L.Min_Height);
        now = Get_Twips(window);
    }
    // Height leads: for a 12000 by 9000 design, a window 7500 high becomes 10000 wide, whatever
    // width it was given.
    Resize_Window_Twips(window, double(now.Height) * L.Width / L.Height, now.Height);
    if (L.Resized)
        return; // a handler raised above has scaled for the final size

    now = Get_Twips(window);
    const float sx = float(now.Width) / float(L.Width);
    const float sy = float(now.Height) / float(L.Height);
    const QList<QObject *> controls = Form_Controls(window);
    // Controls added since the recording have no record, and removed ones have no object, so the
    // loop stops at the smallest count.
    const int last = std::min<int>({int(controls.size()), int(L.Control_Count), Max_Layout_Controls});
    for (int n = 1; n <= last; ++n) {
        QObject *o = controls.at(n - 1);
        if (!o->isWidgetType())
            continue;
        auto *w = static_cast<QWidget *>(o);
        const Control_Layout &rec = L.Controls[n];
        const QString type = VB_Type_Name(o);
        if (type == "Line") {
            // For a line the record holds end points, not a size, so Width and Height are scaled
            // as X2 and Y2.
            static_cast<Line *>(w)->setEnds(sx * rec.Left, sy * rec.Top, sx * rec.Width,
                                            sy * rec.Height);
        } else if (type == "Timer" || type == "SysInfo") {
            // no geometry
        } else if (type == "Pump") {
            // The symbol keeps itself square; its height is its own.
            const TwipsRect r = Get_Twips(w);
            Set_Twips(w, {sx * rec.Left, sy * rec.Top, sx * rec.Width, r.Height});
        } else {
            Set_Twips(w, {sx * rec.Left, sy * rec.Top, sx * rec.Width, sy * rec.Height});
        }
        // A recorded size of 0 means no usable font size was stored. Text follows the height
        // alone: 10 points at a vertical scale of 0.8 become 8.
        if (Has_Font(w) && rec.Font_Size > 0)
            Set_Font_Size(w, rec.Font_Size * sy);
    }
    L.Resized = true;
}

void Standard_Rescale(QWidget *window, int16_t slot)
{
    if (!window)
        return;
    // A maximised window is left as it is while the host is minimised.
    if (window->isMaximized()) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "frm_HOST_NOT_MDI" && top->isMinimized())
                return;
        }
    }
    auto *stretch = window->findChild<TamskStretch *>("TamskStretch1");
    // The container is hidden while the controls move and is shown again even when the rescaling
    // returned early.
    if (stretch)
        stretch->hide();
    Rescale_Form_Layout(window, slot);
    if (stretch)
        stretch->show();
}
