#pragma once
// The base classes of every window that the menus show and Hide_All_Panels
// hides. A panel is made hidden, once, by Load_Panel (PanelRegistry.h); its
// load handler builds its controls inside the stretch container
// TamskStretch1, places and colours the window; its Timer1 redraws it while
// it shows (the code that shows it enables Timer1, Hide_Panel disables it).
//
//   Panel_Window        caption, TamskStretch1, Timer1, the load sequence
//   Mimic_Panel         plant mimic: Timer1 500 ms, placed beside Menus_form
//   Controller_Faceplate (Controller_Faceplate.h) Timer1 100 ms, placed by
//                        whoever opens it
//
// A panel writes only Form_Load (its controls, from its control table) and
// Timer1_Timer (its redraw); see framework/README.md.
#include "Controls.h"
#include "TamskStretch.h"

#include <QString>
#include <QWidget>

class Panel_Window : public QWidget
{
    Q_OBJECT
public:
    // name: the window's system name (objectName); caption: its Caption, by
    // which the framework identifies it; interval: Timer1 in ms; design size
    // of TamskStretch1 in twips.
    Panel_Window(const QString &name, const QString &caption, int interval,
                 double designWidth, double designHeight, QWidget *parent = nullptr);

    QString Caption() const { return windowTitle(); }
    double Design_Width() const { return m_designW; }
    double Design_Height() const { return m_designH; }

    // The load sequence, run once by Load_Panel: controls (Form_Load), the
    // layout record where the window has a slot, size and place, colours,
    // Panel_Load_Hook.
    Q_INVOKABLE void Load();
    bool Is_Loaded() const { return m_loaded; }

    TamskStretch *TamskStretch1 = nullptr;
    Timer *Timer1 = nullptr;

protected:
    // The panel's own controls, created below TamskStretch1 in design twips.
    virtual void Form_Load() {}
    // The redraw, every Timer1 interval while the panel shows.
    virtual void Timer1_Timer() {}
    // Sizes and places the window; called by Load and on a desktop change.
    virtual void Place_Window();

    void resizeEvent(QResizeEvent *e) override;

private:
    double m_designW;
    double m_designH;
    int16_t m_slot = -1;
    bool m_loaded = false;
};

class Mimic_Panel : public Panel_Window
{
    Q_OBJECT
public:
    static constexpr int Refresh_Interval = 500;
    static constexpr double Default_Design_Width = 16155;
    static constexpr double Default_Design_Height = 12015;

    Mimic_Panel(const QString &name, const QString &caption,
                int interval = Refresh_Interval,
                double designWidth = Default_Design_Width,
                double designHeight = Default_Design_Height, QWidget *parent = nullptr);

    // The panel's top edge: Menus_form.Top, plus Instructor_Menu_Height while
    // the instructor menu bar shows.
    static double Panel_Top();
    // The panel's left edge: Menus_form's right edge.
    static double Panel_Left();

    // The switchboard and ballast panels end at the top of the bottom strip:
    // height Menus_form.Height - menus_Bottom.Height (less
    // Instructor_Menu_Height while the instructor bar shows), width
    // Instructor_Menu_Width.
    void Fit_Above_Bottom_Strip();

protected:
    // Beside the menu, as large as the free part of the first screen allows
    // in the design's aspect ratio.
    void Place_Window() override;
    // Each showing places the top edge again (the instructor bar may have
    // come or gone); the left edge is the opener's.
    void showEvent(QShowEvent *e) override;
};

// A panel that is not built yet: the real window's name, caption, Timer1 and
// place in the menus and hide order, with one label saying so. The panel's
// own issue replaces the factory, not the framework.
class Placeholder_Mimic : public Mimic_Panel
{
    Q_OBJECT
public:
    using Mimic_Panel::Mimic_Panel;
    bool Above_Bottom_Strip = false;

protected:
    void Form_Load() override;
    void Place_Window() override;
    void showEvent(QShowEvent *e) override;
};

// Puts the "not built yet" label into a panel's stretch container.
void Add_Placeholder_Label(Panel_Window *panel);

// One row of a folder's placeholder table.
enum class Panel_Kind {
    Mimic,
    Mimic_Above_Strip, // sizes itself above menus_Bottom
    Faceplate,
};
struct Placeholder_Entry {
    const char *name;
    const char *caption;
    int interval;
    Panel_Kind kind;
};

// Registers a factory for each row (Register_Panel).
void Register_Placeholders(const Placeholder_Entry *rows, int count);
template <int N>
void Register_Placeholders(const Placeholder_Entry (&rows)[N])
{
    Register_Placeholders(rows, N);
}
