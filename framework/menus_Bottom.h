#pragma once
// The framed strip along the bottom of the first screen, from the main menu's
// right edge. It reserves the lowest band of the screen (the switchboard and
// ballast panels end above it) and carries nothing but its frame.
#include "Controls.h"
#include "TamskStretch.h"

#include <QWidget>

class menus_Bottom : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Design_Width = 17415;
    static constexpr double Design_Height = 1035;

    explicit menus_Bottom(QWidget *parent = nullptr);
    // The load step: size from Shape2, placed level with the main menu's
    // bottom edge, overlapping it by 2 % of its width; recorded, never rescaled.
    Q_INVOKABLE void Load();

    TamskStretch *TamskStretch1 = nullptr;
    Shape *Shape2 = nullptr;
};
