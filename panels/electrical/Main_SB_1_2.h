#pragma once
// The main distribution board's 48 consumer feeders ("Main Distribution",
// plate "MAIN S/B CONSUMERS"), rows 1..48 of Breaker_DI_Table, characters
// 434..481, Breaker_state 0..47; layout slot 270. The nameplates of feeders
// 8, 10 and 16 follow the plant's edition (LNG or not), those of 28 and 29
// its condenser option (vacuum pumps or air ejectors).
#include "Feeder_Panel.h"

class Main_SB_1_2 : public Feeder_Panel
{
    Q_OBJECT
public:
    Main_SB_1_2();

    // The nameplate texts of the 48 feeders for an edition and option.
    static QStringList Plates(bool noLNG, bool airEjectors);

protected:
    Main_SB_1_2(const QString &name);
    void Form_Load() override;
    void Add_Extras() override;
};

// The older copy of the panel, which nothing opens: the same feeders with
// inert LIVE and OFF images over every handle. It shares slot 270.
class Main_SB_1_2_OLD : public Main_SB_1_2
{
    Q_OBJECT
public:
    Main_SB_1_2_OLD();

protected:
    void Add_To_Cell(int i, double x, double y) override;
};
