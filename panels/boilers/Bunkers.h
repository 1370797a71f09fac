#pragma once
// The bunkers panel ("Bunkers"): the port and starboard bunkering stations
// with the shore supply, the heavy-oil deep tanks and the diesel-oil double
// bottom tanks, the manifold with its eight valves, the two FO transfer pumps
// and the HO and DO settling tanks they fill. Each tank is a grey full-height
// shape with its fill in front, as high as the level and in the colour of
// what it holds (HO, DO or a mixture, from the legend "Tank Colours").
//
// A pre-loaded panel without a layout slot. Its shore-supply buttons set the
// kind of fuel the shore supplies (logical 7) through the command path.
// Element 1 of a tank pair is the starboard tank, element 2 the port tank.
#include "Mimic_Panel.h"

#include <QList>

#include <cstdint>

class QLabel;
class Shape;

class Bunkers : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 16155;
    static constexpr double Form_Height = 12015;
    // A Drawn_Tank_Level no level equals: the tank is drawn at the next
    // refresh.
    static constexpr int32_t Not_Drawn = -123;
    static constexpr int Tank_Count = 7;

    Bunkers();

    // The level each tank was drawn at last, in tenths of a percent (0..1000),
    // in the order HO settling 1, 2, HO deep 1, 2, DO double bottom 1, 2, DO
    // settling; Not_Drawn after a load or resize.
    int32_t Drawn_Tank_Level[Tank_Count] = {};
    // Marks every tank as not drawn.
    void Redraw_All_Tanks();

    void valve_Click(int index);
    void VV_label_over_shape_Click(int16_t n);
    void VV_label_Click(int16_t n);
    void TamskPump1_Click(int index);
    // The shore supplies heavy oil (true) or diesel oil.
    void Shore_Supply_Click(bool heavyOil);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;
    void Form_Resize() override;

private:
    void Build_Bunker_Main();
    void Build_Manifold();
    void Build_Tanks();
    void Build_Transfer();
    void Build_Legend();
    void Show_Manifold_Marks();
    void Show_Manifold_Level();
    void Show_Contents();
    void Show_Levels();
    void Show_Valves();

    int m_line = 0;
    int m_caption = 0;
};
