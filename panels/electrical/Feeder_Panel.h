#pragma once
// The consumer-feeder panels of the main distribution boards and of the
// emergency switchboard: a nameplate, a breaker handle, a TRIP lamp and the
// host's "T" for each feeder, the refresh from the breaker characters of
// State_String into the handles, lamps and Breaker_state, and the clicks.
//
// Feeder i of a panel uses Breaker_DI_Table row First_Row + i (word 0 CLOSE,
// word 1 OPEN, word 2 TRIP, as the model's table runs), State_String
// character 433 + First_Row + i ("1" closed, "2" tripped, else open),
// Breaker_state element First_State + i and model breaker First_Row + i.
#include "Mimic_Panel.h"

#include <QStringList>

class Image_Control;
class QLabel;

class Feeder_Panel : public Mimic_Panel
{
    Q_OBJECT
public:
    // The words of a feeder's Breaker_DI_Table row.
    enum Breaker_Word { Close_Word = 0, Open_Word = 1, Trip_Word = 2 };

    struct Feeder_Layout {
        int first_row;     // Breaker_DI_Table row and model breaker of feeder 0
        int first_state;   // Breaker_state element of feeder 0
        int columns;       // feeders a row of a block
        int block_rows;    // rows a block; blocks stand side by side
        double design_width, design_height;
        double grid_left, grid_top, cell_width, cell_height, block_gap;
        double height_factor; // of the resize's height (halved on a dual screen)
        bool fit_at_load;     // the load fits the window to the menus above the strip
    };

    Feeder_Panel(const QString &name, const QString &caption, const QString &title,
                 const QStringList &plates, const Feeder_Layout &layout);

    int Feeders() const { return int(m_plates.size()); }
    int16_t Input_Of(int feeder, Breaker_Word word) const;
    char State_Of(int feeder) const;

    // The clicks of feeder i.
    void Breaker_Click(int i);
    void TRIP_Click(int i);
    void Trip_IT_Click(int i);
    // "Busbars": Main_SB at this panel's Left.
    void Busbars_Click();

    QLabel *Title_Label = nullptr;

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Place_Window() override;
    void Form_Resize() override;

    // The cell of feeder i, design twips of its top left corner.
    QPointF Cell_Of(int i) const;
    // What a panel adds to a feeder's cell (paddles, inert images).
    virtual void Add_To_Cell(int i, double x, double y) { Q_UNUSED(i) Q_UNUSED(x) Q_UNUSED(y) }
    // What a panel adds after the feeders (holders, plates).
    virtual void Add_Extras() {}
    // Where the handle, the lamp and the plate of a cell lie.
    TwipsRect Handle_Rect(double x, double y) const;
    TwipsRect Plate_Rect(double x, double y) const;
    Image_Control *Holder(const QString &name) const;

    const Feeder_Layout L;

private:
    void Build_Feeder(int i);
    void Show_Feeder(int i);

    QString m_title;
    QStringList m_plates;
    QList<Image_Control *> m_breakers, m_lamps;
};
