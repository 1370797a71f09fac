/*
 * Builds the plant master window out of the base class's gauges and stepping keys, then adds two
 * buttons that open companion windows. The five indices in Plant_Master tie the controls to the
 * model through the base class. After loading, a resize also puts the window back at the menu's
 * top.
 */
#include "Controller_PLANT_MASTER.h"

#include "Controls.h"
#include "Hold_To_Repeat_Key.h"
#include "Mimic_Panel.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr double Font = 8.25;

// The balance (62, STEAM_reals 292), the set point (61, 290), the right gauge.
const Balance_Constants Plant_Master{62, 292, 61, 290, 291};

} // namespace

Controller_PLANT_MASTER::Controller_PLANT_MASTER(QWidget *parent)
    : Balance_Faceplate(QStringLiteral("Controller_PLANT_MASTER"),
                        QStringLiteral("PLANT MASTER Controller"), Plant_Master, Form_Width,
                        Form_Height, parent)
{}

void Controller_PLANT_MASTER::Form_Load()
{
    QWidget *c = TamskStretch1;
    Add_Frame(QStringLiteral("Plant Master"), 180, 0, 0, 3615, 4095, false);
    Add_Edge_Gauge(0, 1740, 240, 855, 2145);
    Add_Edge_Gauge(1, 2580, 240, 855, 2145);
    // Unlike on the fuel/air faceplates, the set-point pair stays visible, so the operator can
    // step the set point here.
    Add_Balance_Key(Set_Point_Up, Hold_To_Repeat_Key::Up, 600, 1020);
    Add_Balance_Key(Set_Point_Down, Hold_To_Repeat_Key::Down, 600, 1500);
    Drawing_Label(c, QStringLiteral("Label2"), -1, QStringLiteral("Set Point"), 480, 1980, 735,
                  375, Font, false, Qt::AlignCenter);

    Add_Balance_Key(Output_Down, Hold_To_Repeat_Key::Left, 240, 2700);
    Add_Balance_Key(Output_Up, Hold_To_Repeat_Key::Right, 795, 2700);
    Add_Balance_Gauge(1440, 2640, 2055, 555, "Stbd", "Both", "Port");
    Add_Balance_Percent(QStringLiteral("Balance"), 1260, 3300, 1095);

    // Both buttons share Top and size, so just the Left differs: 300 + 1455 ends at 1755, clear of
    // the second at 1980, which ends at 3435 inside the 3615 wide frame.
    auto button = [c](const char *name, const char *caption, double left) {
        auto *b = Make_Control<QPushButton>(c, QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setFont(QFont(QStringLiteral("Arial")));
        Place_Twips(b, left, 3720, 1455, 315);
        Set_Font_Size(b, Font);
        return b;
    };
    // Command3 is a member inherited from the base; this class declares Command4 alone.
    Command3 = button("Command3", "PID Settings", 300);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Command4 = button("Command4", "Status", 1980);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void Controller_PLANT_MASTER::resizeEvent(QResizeEvent *e)
{
    Balance_Faceplate::resizeEvent(e);
    // A resize that comes before the window is loaded leaves its Top alone.
    if (Is_Loaded())
        Set_Top(this, Mimic_Panel::Panel_Top());
}

void Controller_PLANT_MASTER::Command3_Click()
{
    Open_PID_Constants(PID_Controller);
}

void Controller_PLANT_MASTER::Command4_Click()
{
    Open_Beside_Menu_Of_Screen(this, QStringLiteral("Controller_Status"));
}
