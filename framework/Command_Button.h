#pragma once
// A panel's command button (VB type name "CommandButton"): a QPushButton that
// the style draws as it draws any push button, but through a picture of its
// look shared by every button showing that look at that size
// (Draw_Shared_Picture, Cached_Face.h). A panel's lamps and command buttons
// change colour with the plant, among a few colours; a refresh that recolours
// them lays down pictures drawn before instead of shaping their captions and
// drawing their bevels again. A look is everything the style reads: the
// button's state, features, caption, font and palette.
#include <QPushButton>

class Command_Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Command_Button(QWidget *parent = nullptr) : QPushButton(parent) {}

protected:
    void paintEvent(QPaintEvent *e) override;
};
