#pragma once
// The emergency switchboard's 18 consumer feeders ("Emergency Distribution"),
// rows 49..66 of Breaker_DI_Table, characters 482..499, Breaker_state
// 49..66; layout slot 271. Over each handle lie two paddles, LIVE (closes)
// and OFF (opens), that act with instructor or part-task-trainer rights;
// the host shows its "T" buttons in their place. A pressed paddle keeps its
// pressed drawing; a pressed TRIP lamp shows its pressed form until the next
// refresh.
#include "Feeder_Panel.h"

class Emergency_swbd_Paddles : public Feeder_Panel
{
    Q_OBJECT
public:
    Emergency_swbd_Paddles();

    void LIVE_Click(int i);
    void OFF_Click(int i);
    // The pressed look of a paddle or lamp (mouse down).
    void LIVE_MouseDown(int i);
    void OFF_MouseDown(int i);
    void TRIP_MouseDown(int i);

protected:
    void Form_Load() override;
    void Add_Extras() override;
    void Add_To_Cell(int i, double x, double y) override;

private:
    void Press(const QString &name, int i, const QString &bright, const QString &ifBright,
               const QString &otherwise);
    bool Operator_Allowed();
};
