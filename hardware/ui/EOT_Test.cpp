/*
 * Opens a companion window with one telegraph control, placed at the control's own design size.
 */
#include "EOT_Test.h"

#include "Controls.h"
#include "EOTctl_DQL.h"

EOT_Test::EOT_Test() : Companion_Window("EOT_Test", "EOT_Test", 500, 3900, 4800) {}

void EOT_Test::Form_Load()
{
    auto *eot = Make_Control<EOTctl_DQL>(TamskStretch1, "EOTctl_Transparent1");
    Place_Twips(eot, 480, 360, 2535, 3000);
}
