/*
 * Adds a low-fire key and an optional jump key to the common controller faceplate, so that one
 * class serves the fuel, air and master windows. The base class takes the face part of the record,
 * while the whole record is copied into m_k. Form_Load reads that copy to place and show the keys,
 * and the click handlers read it again to decide what to open.
 */
#include "Combustion_Faceplate.h"

#include "Alarm_Set_Point_Opener.h"
#include "Controls.h"
#include "boilers/Forced_Draft.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int32_t Jump_Colour = 0xC0FFFF;

// A graphical button whose caption wraps onto as many lines as its width
// needs, as "Burner Valve" does on its narrow, tall key.
class Wrapping_Button : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the key with its caption emptied, and the caption is then painted over it,
    // wrapped and centred inside a margin of 2. Without the clear the caption would appear twice,
    // once unwrapped.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        o.text.clear();
        p.drawControl(QStyle::CE_PushButton, o);
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

} // namespace

Combustion_Faceplate::Combustion_Faceplate(const Combustion_Constants &constants, QWidget *parent)
    : Controller_Faceplate(constants.face, parent)
    , m_k(constants)
{}

void Combustion_Faceplate::Form_Load()
{
    Controller_Faceplate::Form_Load();
    QWidget *c = TamskStretch1;
    auto button = [c](QPushButton *b, const char *name, const char *caption) {
        Register_Control(b, QString::fromLatin1(name));
        b->setText(QString::fromLatin1(caption));
        b->setFont(QFont(QStringLiteral("Arial")));
        return b;
    };

    Command4 = button(new QPushButton(c), "Command4", "Low Fire Setting");
    Place_Twips(Command4, m_k.low_fire_left, m_k.low_fire_top, m_k.low_fire_width, 315);
    Set_Font_Size(Command4, 8.25);
    Command4->setVisible(m_k.low_fire_visible);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    // With No_Jump the block is skipped and Command5 stays null, so code that touches it must test
    // it first. Command4 is built in either case and merely hidden.
    if (m_k.jump != Combustion_Constants::No_Jump) {
        // Where the template has its set-point keys, which never show here.
        Command5 = button(new Wrapping_Button(c), "Command5",
                          m_k.jump == Combustion_Constants::Burner_Valve ? "Burner Valve"
                                                                         : "Damper");
        Place_Twips(Command5, 180, 1020, 795, 735);
        Set_Font_Size(Command5, 8.25);
        Set_BackColor(Command5, Jump_Colour);
        connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    }
}

void Combustion_Faceplate::Command5_Click()
{
    // The code tells the opened panel which controller to mark: Controller_FUEL_PORT, for
    // instance, opens the fuel-oil panel with code 2.
    const int16_t code = Constants().highlight_code;
    switch (m_k.jump) {
    case Combustion_Constants::Burner_Valve:
        Open_Panel_From_Faceplate(this, QStringLiteral("FO_Service_and_Burners"), code);
        break;
    case Combustion_Constants::Damper:
        Open_Combustion_Air_From_Faceplate(this, code);
        break;
    case Combustion_Constants::No_Jump:
        break;
    }
}

void Combustion_Faceplate::Command4_Click()
{
    Open_Alarm_Set_Point(0, 0, m_k.low_fire_alarm, 0);
}
