#include "Mimic_Panel.h"

#include "BackColour.h"
#include "FormLayouts.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "StationState.h"
#include "VB.h"

#include "Controller_Faceplate.h"

#include <QLabel>
#include <algorithm>

Panel_Window::Panel_Window(const QString &name, const QString &caption, int interval,
                           double designWidth, double designHeight, QWidget *parent)
    : QWidget(parent)
    , m_designW(designWidth)
    , m_designH(designHeight)
{
    setObjectName(name);
    setWindowTitle(caption);

    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    Place_Twips(TamskStretch1, 0, 0, designWidth, designHeight);

    Timer1 = new Timer(this);
    Register_Control(Timer1, "Timer1");
    Timer1->setInterval(interval);
    Timer1->setEnabled(false);
    connect(Timer1, &Timer::fired, this, [this] { Timer1_Timer(); });
}

void Panel_Window::Load()
{
    if (m_loaded)
        return;
    // A failing step is skipped and the next one runs: nothing here throws.
    Form_Load();
    resize(TamskStretch1->size());
    m_slot = Layout_Slot_Of(objectName());
    if (m_slot >= 0)
        Record_Form_Layout(this, m_slot);
    m_loaded = true;
    Place_Window();
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);
    QString caption = Caption();
    Panel_Load_Hook(caption);
}

void Panel_Window::Place_Window() {}

void Panel_Window::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (!m_loaded)
        return;
    if (m_slot >= 0) {
        Standard_Rescale(this, m_slot);
        return;
    }
    // No layout slot: the container fills the window and scales its controls.
    TamskStretch1->setGeometry(rect());
}

// ---------------------------------------------------------------------------

Mimic_Panel::Mimic_Panel(const QString &name, const QString &caption, int interval,
                         double designWidth, double designHeight, QWidget *parent)
    : Panel_Window(name, caption, interval, designWidth, designHeight, parent)
{}

double Mimic_Panel::Panel_Top()
{
    QWidget *menu = Panel("Menus_form");
    const double top = menu ? Top_Of(menu) : 0;
    return top + (Instructor_Menu_Shown ? Instructor_Menu_Height : 0);
}

double Mimic_Panel::Panel_Left()
{
    QWidget *menu = Panel("Menus_form");
    return menu ? Left_Of(menu) + Width_Of(menu) : 0;
}

void Mimic_Panel::Place_Window()
{
    // The first screen is the left half of a spanned two-screen desktop.
    const double screenW = Screen_Width_Twips() / (Is_Set(Dual_Screen) ? 2 : 1);
    const double left = Panel_Left(), top = Panel_Top();
    const double freeW = std::max(screenW - left, Design_Width() / 4);
    const double freeH = std::max(Screen_Height_Twips() - top, Design_Height() / 4);
    double w = freeW, h = freeW * Design_Height() / Design_Width();
    if (h > freeH) {
        h = freeH;
        w = h * Design_Width() / Design_Height();
    }
    Place_Twips(this, left, top, w, h);
}

void Mimic_Panel::Fit_Above_Bottom_Strip()
{
    if (Instructor_Menu_Width <= 0)
        return;
    QWidget *menu = Panel("Menus_form");
    QWidget *strip = Panel("menus_Bottom");
    double h = Height_Of(menu) - Height_Of(strip);
    if (Instructor_Menu_Shown)
        h -= Instructor_Menu_Height;
    if (h <= 0)
        return;
    Place_Twips(this, Left_Of(this), Panel_Top(), Instructor_Menu_Width, h);
}

void Mimic_Panel::showEvent(QShowEvent *e)
{
    Set_Top(this, Panel_Top());
    Panel_Window::showEvent(e);
}

// ---------------------------------------------------------------------------

void Add_Placeholder_Label(Panel_Window *panel)
{
    auto *label = Make_Control<QLabel>(panel->TamskStretch1, "Label1");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setText(QStringLiteral("<b>%1</b><br><br>This panel is not built yet.")
                       .arg(panel->Caption().trimmed().toHtmlEscaped()));
    const double w = panel->Design_Width(), h = panel->Design_Height();
    Place_Twips(label, w * 0.1, h * 0.35, w * 0.8, h * 0.3);
    Set_Font_Size(label, panel->Design_Width() > 6000 ? 14 : 10);
}

void Placeholder_Mimic::Form_Load()
{
    Add_Placeholder_Label(this);
}

void Placeholder_Mimic::Place_Window()
{
    Mimic_Panel::Place_Window();
    if (Above_Bottom_Strip)
        Fit_Above_Bottom_Strip();
}

void Placeholder_Mimic::showEvent(QShowEvent *e)
{
    if (Above_Bottom_Strip)
        Fit_Above_Bottom_Strip();
    Mimic_Panel::showEvent(e);
}

void Register_Placeholders(const Placeholder_Entry *rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const Placeholder_Entry row = rows[i];
        Register_Panel(QString::fromLatin1(row.name), [row]() -> QWidget * {
            const QString name = QString::fromLatin1(row.name);
            const QString caption = QString::fromLatin1(row.caption);
            if (row.kind == Panel_Kind::Faceplate)
                return new Placeholder_Faceplate(name, caption, row.interval);
            auto *p = new Placeholder_Mimic(name, caption, row.interval);
            p->Above_Bottom_Strip = row.kind == Panel_Kind::Mimic_Above_Strip;
            return p;
        });
    }
}
