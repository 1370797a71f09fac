#pragma once
// The plain window that fills the second monitor behind everything, so that
// what no panel covers shows the background colour as it stood at load.
#include <QWidget>

class Second_Screen_Background : public QWidget
{
    Q_OBJECT
public:
    explicit Second_Screen_Background(QWidget *parent = nullptr);
    Q_INVOKABLE void Load();
};
