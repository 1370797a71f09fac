#pragma once
// The navigation menus: the column of entries at the left edge of the first
// screen (Menus_form) and its twin on the second screen
// (Menus_form_Second_Screen). A click hides the panels (sparing the one that
// shows on the other screen), shows the entry's panel or faceplate group
// beside the clicked menu with its Timer1 running, and records it.
#include "Controls.h"
#include "TamskStretch.h"

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>

// What an entry does.
enum class Menu_Action {
    Show,             // Show_a_Form of the target (a second target follows it)
    Condensate,       // the condensate panel of the plant variant
    Gland_Seal,       // the gland-steam panel of the plant variant
    Combustion_Group, // plant master and the eight combustion faceplates
    Boiler_Group,     // feed-pump, drum-level and steam-temperature faceplates
    BOG_Pair,         // the two boil-off-gas flow controllers
    Telegraph,        // Show the telegraph without hiding anything first
    Actions,          // Show, then Left := Menus_Instructor.Width / 3 + menu Left
    Alarm_Log,        // likewise, main menu only
    Instructor_Show,  // main menu: Menus_Instructor.Show_a_Form (the panel loads
                      // afresh); second screen: Show
};

enum class Menu_Edition { Both, LNG, Steam_Only };

struct Menu_Entry {
    int top;          // design twips
    int16_t index;    // Menu_label element
    const char *caption;
    Menu_Action action;
    const char *target;
    const char *second; // a second window shown after target, or nullptr
    Menu_Edition edition;
};

// The entries, top to bottom as they stand in the column.
extern const Menu_Entry Menu_Entries[];
extern const int Menu_Entry_Count;
constexpr int16_t Menu_Label_Max = 55;

class Navigation_Menu : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 1815;
    static constexpr double Design_Height = 15315;

    // The load step (Load_Panel runs it through Load()).
    Q_INVOKABLE void Load();

    // Shows a panel beside this menu, starts its Timer1 and records it for
    // this menu's screen.
    virtual void Show_a_Form(QWidget *panel) = 0;

    // Click on entry Index.
    void Menu_label_Click(int16_t Index);
    // Lights entry index alone (-1: none).
    void Highlight(int16_t index);

    TamskStretch *TamskStretch1 = nullptr;
    Shape *Shape2 = nullptr;
    // Menu_label(0..55); null where no entry has that index.
    QList<QLabel *> Menu_label;

    // The entry's label, or nullptr.
    QLabel *Entry(int16_t index) const;
    // Labels that show in this edition, top to bottom.
    QList<QLabel *> Visible_Entries() const;

protected:
    Navigation_Menu(const QString &name, int16_t slot, QWidget *parent);

    virtual bool Second_Screen() const = 0;
    virtual bool Entry_Offered(const Menu_Entry &e) const;
    // The middle of this menu's screen, W / D on the first (twips), for the
    // boiler group and the boil-off-gas pair.
    virtual double Group_Middle() const = 0;
    // The status box of the main menu (none on the second screen's).
    virtual void Build_Status_Box() {}
    virtual void Colour_Status_Box() {}

    // Records a panel the way Show_a_Form does, without showing it.
    void Record(QWidget *panel);

    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

    double Host_Width() const;

private:
    void Build_Entries();
    void Do_Action(const Menu_Entry &e);
    void Show_Combustion_Group();
    void Show_Boiler_Group();
    void Show_BOG_Pair();
    void Form_Resize();

    int16_t m_slot;
    bool m_loaded = false;
};

class Menus_form : public Navigation_Menu
{
    Q_OBJECT
public:
    explicit Menus_form(QWidget *parent = nullptr);

    void Show_a_Form(QWidget *panel) override;

    // The status box; Timer2 (200 ms) refreshes it.
    void Timer2_Timer();
    // The Group_label text for this station.
    static QString Group_Text();
    // What stays wrong on this station until the program ends, a line each
    // ("Consoles off:", "card 2 failed;", "restart station"), shown in place
    // of the group text and the run label, the run state in place of the
    // caption.
    static QStringList Station_Notes();

    Shape *Shape1 = nullptr;
    QLabel *Status_label = nullptr;
    QLabel *Run_Label = nullptr;
    QLabel *Group_label = nullptr;
    Timer *Timer2 = nullptr;

protected:
    bool Second_Screen() const override { return false; }
    double Group_Middle() const override;
    void Build_Status_Box() override;
    void Colour_Status_Box() override;

private:
    // What the links say ("Group 1 leader not responding") and the station's
    // notes may take three lines: while they show, Group_label takes the
    // empty Run_Label's place too.
    void Place_Group_Label(bool tall);
};

// The loaded menus (nullptr before their load).
Menus_form *Main_Menu();
class Menus_form_Second_Screen;
Menus_form_Second_Screen *Second_Menu();

// Registers the menus, the bottom strip and the second screen's background
// with the window registry.
void Register_Framework_Windows();
