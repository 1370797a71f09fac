/*
 * Lays out sixty lamps in four columns on one box and recolours them on the timer. Form_Load
 * stores each lamp in m_lamp, and Timer1_Timer reaches it by the same index formula, so the two
 * must change together and the load must come first.
 */
#include "Start_Burner_Permissives.h"

#include "Controls.h"
#include "LNGLightOff.h"
#include "LNGState.h"
#include "Permissive_Lamps.h"

#include <QLabel>

namespace {
constexpr double Row = 560;
// Entry 0 is null so that the burner number 1 to 4 indexes directly.
const char *const Headings[5] = {
    nullptr, "Stbd Burner # 1 Start Permissives", "Stbd Burner # 2 Start Permissives",
    "Port Burner # 1 Start Permissives", "Port Burner # 2 Start Permissives"};
} // namespace

Start_Burner_Permissives::Start_Burner_Permissives()
    : Mimic_Panel("Start_Burner_Permissives", "Start Burner Permissives", Refresh_Interval,
                  Form_Width, Form_Height)
{}

void Start_Burner_Permissives::Form_Load()
{
    QWidget *c = TamskStretch1;
    Drawing_Label(c, "Heading", 0, "Burner Start Permissives", 300, 150, 15555, 500, 16, true,
                  Qt::AlignCenter);
    Permissive_Box(c, "Border_shape", 300, 800, 15550, 9400);
    for (int i = 1; i <= 4; ++i) {
        // The columns start at 400, 4280, 8160 and 12040; the last heading ends at 15690, inside
        // the box's edge at 15850.
        const double left = 400 + (i - 1) * 3880;
        // Narrower than the column: the last one stops short of the box's border.
        Permissive_Heading(c, "Heading", i, Headings[i], left, 950, 3650, 9);
        for (int cond = 1; cond <= 15; ++cond) {
            // Burner 1 has lamps 0 to 14, burner 2 starts at 15, and burner 4's last condition is
            // 59.
            const int lamp = 15 * (i - 1) + cond - 1;
            m_lamp[lamp] = Permissive_Lamp(c, "BNR_Start_Permissive", lamp, "BNR_Start_lbl",
                                           lamp, Burner_Start_Captions[i][cond], left + 50,
                                           1550 + (cond - 1) * Row, 3350);
        }
    }
    Make_dummybox();
}

void Start_Burner_Permissives::Timer1_Timer()
{
    for (int i = 1; i <= 4; ++i) {
        for (int cond = 1; cond <= 15; ++cond)
            m_lamp[15 * (i - 1) + cond - 1]->setFillColor(
                Permissive_Colour(Burner_Start_Permissive[i][cond]));
    }
}
