#include "Placeholder_Windows.h"

#include "Controls.h"
#include "PanelRegistry.h"
#include "VB.h"

#include <QLabel>

void Add_Placeholder_Label(Panel_Window *panel)
{
    auto *label = Make_Control<QLabel>(panel->TamskStretch1, "Label1");
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The text is rich text, so the caption is escaped to keep a < or & in it from being read as
    // markup.
    label->setText(QStringLiteral("<b>%1</b><br><br>A test's stand-in window.")
                       .arg(panel->Caption().trimmed().toHtmlEscaped()));
    const double w = panel->Design_Width(), h = panel->Design_Height();
    // For a 6000 by 4000 design the label stands at 600, 1400 and measures 4800 by 1200.
    Place_Twips(label, w * 0.1, h * 0.35, w * 0.8, h * 0.3);
    Set_Font_Size(label, panel->Design_Width() > 6000 ? 14 : 10);
}

void Placeholder_Mimic::Form_Load()
{
    Add_Placeholder_Label(this);
}

void Placeholder_Mimic::Place_Window()
{
    // The base places the window first; the fit then adjusts that result.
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
        // Copied into the factory, so the array may go; the name and caption strings it points to
        // must stay.
        const Placeholder_Entry row = rows[i];
        Register_Panel(QString::fromLatin1(row.name), [row]() -> QWidget * {
            const QString name = QString::fromLatin1(row.name);
            const QString caption = QString::fromLatin1(row.caption);
            if (row.kind == Panel_Kind::Faceplate)
                return new Placeholder_Faceplate(name, caption, row.interval);
            if (row.kind == Panel_Kind::Companion)
                return new Placeholder_Companion(name, caption, row.interval,
                                                 Placeholder_Companion_Width,
                                                 Placeholder_Companion_Height);
            auto *p = new Placeholder_Mimic(name, caption, row.interval);
            // Set after construction, so the constructor still sees false.
            p->Above_Bottom_Strip = row.kind == Panel_Kind::Mimic_Above_Strip;
            return p;
        });
    }
}

void Placeholder_Faceplate::Form_Load()
{
    Add_Placeholder_Label(this);
}

void Placeholder_Companion::Form_Load()
{
    Add_Placeholder_Label(this);
}
