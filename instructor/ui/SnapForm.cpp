#include "SnapForm.h"

#include "BackColour.h"
#include "Controls.h"
#include "ExerciseReset.h"
#include "InstructorActions.h"
#include "PanelManagement.h"
#include "PanelRegistry.h"
#include "TamskStretch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SnapForm::SnapForm(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SnapForm"));
    TamskStretch1 = Make_Control<TamskStretch>(this, "TamskStretch1");
    TamskStretch1->setDesignSize(Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Design_Width, Design_Height);

    Label1 = Make_Control<QLabel>(TamskStretch1, "Label1");
    Label1->setText(QStringLiteral("Snapshot Number (1 - %1)").arg(Snap_Slots));
    Place_Twips(Label1, 240, 300, 2520, 315);
    Text1 = Make_Control<QLineEdit>(TamskStretch1, "Text1");
    Text1->setMaxLength(4);
    Text1->setAlignment(Qt::AlignCenter);
    Place_Twips(Text1, 2880, 255, 1080, 375);

    Command1 = Make_Control<QPushButton>(TamskStretch1, "Command1");
    Place_Twips(Command1, 240, 1020, 1920, 495);
    Command1->setDefault(true);
    Command2 = Make_Control<QPushButton>(TamskStretch1, "Command2");
    Command2->setText(QStringLiteral("Cancel"));
    Place_Twips(Command2, 2400, 1020, 1560, 495);
    connect(Command1, &QPushButton::clicked, this, &SnapForm::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SnapForm::Command2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &SnapForm::Command1_Click);
}

void SnapForm::Load()
{
    const QString caption = SnapForm_Caption();
    setWindowTitle(caption);
    Command1->setText(caption);
    TamskStretch1->setBackColour(Background_Colour);
    Apply_Back_Colour(this, Background_Colour);

    // Below the instructor menu, at its left edge.
    double left = Get_Twips(this).Left, top = Get_Twips(this).Top;
    if (QWidget *menu = Panel(QStringLiteral("Menus_Instructor"))) {
        left = Left_Of(menu);
        top = Top_Of(menu) + Height_Of(menu);
    }
    Place_Twips(this, left, top, Design_Width, Design_Height);
    Place_Twips(TamskStretch1, 0, 0, Inner_Width_Twips(this), Inner_Height_Twips(this));
    show();
    raise();
    Text1->setFocus();
    Text1->selectAll();
}

int16_t Snap_Slot_Of(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 1 && v <= Snap_Slots ? int16_t(v) : int16_t(0);
}

void SnapForm::Command1_Click()
{
    if (!SnapForm_OK(Snap_Slot_Of(Text1->text()))) {
        Text1->setFocus();
        Text1->selectAll();
        return;
    }
    Unload_Window(this);
}

void SnapForm::Command2_Click()
{
    Unload_Window(this);
}

void Register_SnapForm()
{
    Register_Panel(QStringLiteral("SnapForm"), [] { return new SnapForm; });
    // A dialog already open takes the new mode.
    Exercise_Reset_Hooks().Load_SnapForm = [] {
        if (auto *open = qobject_cast<SnapForm *>(Panel(QStringLiteral("SnapForm"))))
            open->Load();
        else
            Load_Panel(QStringLiteral("SnapForm"));
    };
}
