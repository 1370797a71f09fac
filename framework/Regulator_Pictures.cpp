/*
 * Stacks a regulator's four pictures at one place, 300 left of and 525 above the pipe point, with
 * only step 0 visible.
 */
#include "Regulator_Pictures.h"

#include "Controls.h"
#include "Picture_Set.h"

void Drawing_Regulator(QWidget *parent, const QString &name, double x, double y)
{
    for (int k = 0; k <= 3; ++k) {
        auto *p = Make_Control<Mimic_Picture>(parent, name, k);
        p->setKind(Mimic_Picture::Regulator);
        p->setStep(k);
        Place_Twips(p, x - 300, y - 525, 600, 700);
        p->setVisible(k == 0);
    }
}
