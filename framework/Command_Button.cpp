/*
 * Paints a push button by gathering what its appearance depends on into a byte key, then laying
 * down the picture shared under that key, which the style draws when none is held yet.
 */
#include "Command_Button.h"

#include "Cached_Face.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

void Command_Button::paintEvent(QPaintEvent *e)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // An icon or a menu is drawn as Qt draws it (no panel button has one).
    if (!option.icon.isNull() || menu()) {
        QPushButton::paintEvent(e);
        return;
    }
    QByteArray look = Look_Of("Command_Button", int(option.state), int(option.features),
                              int(option.direction), option.rect.width(), option.rect.height());
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QRgb rgb = option.palette.color(group, QPalette::ColorRole(role)).rgba();
        look += Look_Of("", rgb);
    }
    look += font().key().toUtf8();
    // Ends the font key, so that its last characters and the caption's first cannot run together
    // into the bytes of another look.
    look += '\0';
    look += option.text.toUtf8();
    QPainter p(this);
    Draw_Shared_Picture(p, this, look, [this, &option](QPainter &q) {
        style()->drawControl(QStyle::CE_PushButton, &option, &q, this);
    });
}
