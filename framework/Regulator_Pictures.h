#pragma once
// The drawing of an analogue regulator on a panel: the four pictures
// name(0..3) of the control array (stage 0 closed .. 3 fully open) that
// update_regulator (Regulator_Displays.h) switches between in the refresh.
#include <QString>

class QWidget;

// The four pictures of one regulator on a horizontal pipe, in design twips
// under parent: the body on the pipe at (x, y), the actuator above, each
// picture 600 x 700 twips; stage 0 shows until the first refresh.
void Drawing_Regulator(QWidget *parent, const QString &name, double x, double y);
