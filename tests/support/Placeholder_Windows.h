#pragma once
// Stand-in windows for the framework's tests: a registered name, caption and
// Timer1 with one label and nothing else, of each of the kit's kinds, for
// tests of the registry, the menus and the hide order that need windows of
// those kinds without a real panel.
#include "Companion_Window.h"
#include "Controller_Faceplate.h"
#include "Mimic_Panel.h"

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

class Placeholder_Faceplate : public Controller_Faceplate
{
    Q_OBJECT
public:
    using Controller_Faceplate::Controller_Faceplate;

protected:
    void Form_Load() override;
};

constexpr double Placeholder_Companion_Width = 6000;
constexpr double Placeholder_Companion_Height = 4000;

class Placeholder_Companion : public Companion_Window
{
    Q_OBJECT
public:
    using Companion_Window::Companion_Window;

protected:
    void Form_Load() override;
};

// Puts the label naming the window into its stretch container.
void Add_Placeholder_Label(Panel_Window *panel);

enum class Panel_Kind {
    Mimic,
    Mimic_Above_Strip, // sizes itself above menus_Bottom
    Faceplate,
    Companion,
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
