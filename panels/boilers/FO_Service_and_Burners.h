#pragma once
// The fuel-oil service and burners panel (" Fuel Oil Service System", with
// its leading blank): the live mimic of the fuel-oil service system and of
// the burners of both boilers, and the way into the combustion faceplates.
//
// On the left the port HO, starboard HO and DO settling tanks with the HO/DO
// change-over valve, the two FO supply pumps with their relief valves, the FO
// heater with its steam regulator, the filters, the fuel control valve and
// the flowmeter; the DO tank also feeds the diesel alternator and the DO
// service pump, whose emergency line joins the service main at the boilers'
// three-way valves. On the right the port boiler (upper half) and the
// starboard boiler (lower half, its mirror image), each with its trip valve,
// fuel-oil control valve, two burners with their valves, atomising steam,
// tips, air registers, igniters and flame lamps.
//
// Valve symbol valve(n) stands for model valve n. Element 1 of an igniter or
// arrow array is the starboard boiler's, element 2 the port boiler's. A
// pre-loaded panel without a layout slot.
#include "Mimic_Panel.h"
#include "Picture_Set.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <utility>

class Value_Box;

class FO_Service_and_Burners : public Mimic_Panel
{
    Q_OBJECT
public:
    static constexpr double Form_Width = 17055;
    static constexpr double Form_Height = 11835;

    FO_Service_and_Burners();

    void valve_Click(int n);
    void Three_way_VV_Click(int index);
    // Pump1 (the supply pumps, with standby) and TamskPump1 (the DO service
    // pump, without).
    void Pump_Click(int index, bool tamsk);
    // "Fuel Oil Control": code 2 beside the port boiler (Command1), 1 beside
    // the starboard boiler (Command3).
    void Fuel_Oil_Control_Click(int16_t code);

protected:
    void Form_Load() override;
    void Timer1_Timer() override;

private:
    // The control of that name and element, found once and remembered.
    QWidget *Item(const char *name, int index = -1);
    template <class T>
    T *Item(const char *name, int index = -1)
    {
        return qobject_cast<T *>(Item(name, index));
    }
    void Set_Visible(const char *name, int index, bool on);
    int32_t Fill_Of(const char *source);

    void Build_Tanks();
    void Build_Supply_Pumps();
    void Build_Heater_And_Filters();
    void Build_DO_Service();
    void Build_Boiler(int side);
    void Build_Hidden();

    void Show_Flame_Lamps();
    void Show_Fuel_Valve_Highlight();
    void Show_Rows(int first, int last);
    void Show_Tanks();
    void Show_Valves(const int16_t *valves, int count);
    void Show_Reliefs();
    void Show_Change_Over();
    void Show_Igniter_Arrows();
    void Show_Burners();
    void Show_Igniters();
    void Show_Fuel_Valves();
    void Show_Registers();
    void Show_Three_Way_Valves();

    QList<Value_Box *> m_tankLamps;   // refresh step 6, in order
    QList<Value_Box *> m_burnerLamps; // refresh step 18, in order
    Picture_Set m_fuelValve[3];       // element 1 starboard, 2 port
    Picture_Set m_registerTop[5];     // burners 1..4: stbd 1, 2, port 1, 2
    Picture_Set m_registerBot[5];
    QHash<std::pair<const char *, int>, QWidget *> m_found;
    int m_line = 0;    // next element of Fuel_line
    int m_caption = 0; // next element of Label
};
