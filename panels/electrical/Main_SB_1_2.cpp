/*
 * Builds the main distribution board on top of Feeder_Panel and swaps the pictures of five
 * nameplates to suit the plant's options. Plates supplies the texts the base class is constructed
 * with, Add_Extras makes a hidden picture holder for each alternative plate, and Form_Load reads
 * No_LNG and Air_Ejector_Option and copies the matching holders onto the visible imgLabel plates.
 * The same tables drive the texts and the pictures, so a change of wording belongs in the table.
 * The holders have to exist before any picture is copied.
 */
#include "Main_SB_1_2.h"

#include "Breaker_Drawings.h"
#include "Controls.h"
#include "Image_Control.h"
#include "StationState.h"

namespace {

// The plates of the LNG edition with vacuum pumps; the variants below.
const char *const Plate_Texts[48] = {
    "SW SERVICE PUMP # 2", "SW MAINCIRC PUMP # 2", "FO SERVICE PUMP # 2",
    "FO TRANSFER PUMP # 2", "FD FAN # 2", "LO FEED PUMP # 2", "LO PUMP # 2",
    "T/G # 1 PRE-LUBE PUMP", "T/G # 1 WINDING HTR", "T/G # 2 PRE-LUBE PUMP",
    "T/G # 2 WINDING HTR", "LO PURIFIER", "PORT BURNER MANAGEMENT", "CONDENSATE PUMP # 2",
    "STEERING GEAR # 2", "THROTTLE BOOST PUMP", "BALLAST PUMP", "STBD BURNER MANAGEMENT",
    "TURNING GEAR", "SERVICE AIR COMPRESSOR", "SW MAINCIRC PUMP # 1", "ADT PUMP # 1",
    "ADT PUMP # 2", "GEN SERVICE PUMP", "ER SUPPLY FANS", "REFRIG PLANT", "CHILLER PANEL",
    "LIGHTING PANELS", "MAIN VAC PUMP #1", "MAIN VAC PUMP #2", "POTABLE WATER # 1",
    "POTABLE WATER # 2", "EVAPORATOR SW PUMP", "DISTILLATE PUMP", "ER EXHAUST FANS",
    "CONTAM FEED PUMP", "HVAC FANS", "ACCOM HVAC FANS", "GALLEY PANEL", "NON VITAL A",
    "NON VITAL B", "1000 A BOW THRUSTER", "ROTARY AIR HEATER # 1", "ROTARY AIR HEATER # 2",
    "FW COOLER PUMP #2", "FOR'D POWER", "CARGO PANEL # 1", "CARGO PANEL # 2",
};

// One alternative plate. The feeder number counts from 0 and indexes both the text list and the
// visible imgLabel plates, while holder and index together find the hidden control.
struct Variant {
    int feeder;
    const char *holder; // the hidden picture's name
    int index;          // its element, -1 for a single control
    const char *text;
};
// The edition's plates of feeders 8, 10 and 16.
constexpr Variant LNG_Plates[] = {
    {8, "imgLabel_a", 8, "T/G # 1 WINDING HTR"},
    {10, "imgLabel_a", 10, "T/G # 2 WINDING HTR"},
    {16, "imgLabel_a", 16, "BALLAST PUMP"},
};
// Feeder 10 changes its consumer here, from a winding heater to a second ballast pump, and its
// holder is a single control, hence index -1.
constexpr Variant No_LNG_Plates[] = {
    {8, "imgLabel_b", 8, "T/G WINDING HTR"},
    {10, "imgLabel_ballast2", -1, "BALLAST PUMP # 2"},
    {16, "imgLabel_b", 16, "BALLAST PUMP # 1"},
};
// The condenser option's plates of feeders 28 and 29.
constexpr Variant Vacuum_Plates[] = {
    {28, "imgLabel_vacuum", 28, "MAIN VAC PUMP #1"},
    {29, "imgLabel_vacuum", 29, "MAIN VAC PUMP #2"},
};
// It covers the same feeders as Vacuum_Plates, so showing either table replaces what the other
// left.
constexpr Variant Sanitary_Plates[] = {
    {28, "imgLabel_sanitary", 28, "SANITARY PUMP # 1"},
    {29, "imgLabel_sanitary", 29, "SANITARY PUMP # 2"},
};

// N is deduced from the table passed in. The list must already hold the feeders named, because the
// entries are overwritten in place and not appended.
template <int N>
void Apply_Plates(QStringList &plates, const Variant (&v)[N])
{
    for (const Variant &p : v)
        plates[p.feeder] = QString::fromLatin1(p.text);
}

template <int N>
void Make_Holders(QWidget *parent, const Variant (&v)[N])
{
    for (const Variant &p : v) {
        auto *h = Make_Control<Image_Control>(parent, QString::fromLatin1(p.holder), p.index);
        h->setPicture(Nameplate_Drawing(QString::fromLatin1(p.text)));
        h->hide();
    }
}

// Each visible plate stays where it is and takes only a new picture. Without LNG, imgLabel(10)
// receives the picture of imgLabel_ballast2.
template <int N>
void Show_Plates(QWidget *form, const Variant (&v)[N])
{
    for (const Variant &p : v) {
        auto *plate = Control<Image_Control>(form, QStringLiteral("imgLabel"), p.feeder);
        plate->Copy_Picture(Control<Image_Control>(form, QString::fromLatin1(p.holder), p.index));
    }
}

const Feeder_Panel::Feeder_Layout Main_Layout = {
    1, 0, 4, 6, 16155, 12015, 150, 1150, 1900, 1780, 255, 0.9, true,
};

} // namespace

// Plate_Texts already describes LNG with vacuum pumps, so only departures from it are patched.
// Plates(true, false) rewrites entries 8, 10 and 16 and leaves 28 and 29 as vacuum pumps. The two
// tables share no feeder, so their order does not matter.
QStringList Main_SB_1_2::Plates(bool noLNG, bool airEjectors)
{
    QStringList plates;
    for (const char *t : Plate_Texts)
        plates << QString::fromLatin1(t);
    if (noLNG)
        Apply_Plates(plates, No_LNG_Plates);
    if (airEjectors)
        Apply_Plates(plates, Sanitary_Plates);
    return plates;
}

Main_SB_1_2::Main_SB_1_2()
    : Main_SB_1_2(QStringLiteral("Main_SB_1_2"))
{}

// Takes the name so that the derived panel can pass its own. The plates start as LNG with vacuum
// pumps whatever the options are; Form_Load corrects the pictures.
Main_SB_1_2::Main_SB_1_2(const QString &name)
    : Feeder_Panel(name, QStringLiteral("Form1"), QStringLiteral("Main Distribution"),
                   Plates(false, false), Main_Layout)
{}

void Main_SB_1_2::Add_Extras()
{
    QWidget *c = TamskStretch1;
    // All four sets are made whatever the options, so Form_Load can pick any of them by name.
    Make_Holders(c, LNG_Plates);
    Make_Holders(c, No_LNG_Plates);
    Make_Holders(c, Vacuum_Plates);
    Make_Holders(c, Sanitary_Plates);
    auto *plate = Make_Control<Image_Control>(c, QStringLiteral("imgLabel_consumers"));
    plate->setPicture(Nameplate_Drawing(QStringLiteral("MAIN S/B CONSUMERS")));
    Place_Twips(plate, L.design_width / 2 - 2000, 580, 4000, 480);
}

void Main_SB_1_2::Form_Load()
{
    // The base goes first because Show_Plates looks up controls that must already exist.
    Feeder_Panel::Form_Load();
    if (Air_Ejector_Option != 0)
        Show_Plates(this, Sanitary_Plates);
    else
        Show_Plates(this, Vacuum_Plates);
    if (No_LNG != 0)
        Show_Plates(this, No_LNG_Plates);
    else
        Show_Plates(this, LNG_Plates);
}

Main_SB_1_2_OLD::Main_SB_1_2_OLD()
    : Main_SB_1_2(QStringLiteral("Main_SB_1_2_OLD"))
{}

void Main_SB_1_2_OLD::Add_To_Cell(int i, double x, double y)
{
    // Inert: no picture, no handler, left beneath the handle.
    const TwipsRect h = Handle_Rect(x, y);
    // LIVE takes the upper half of the handle and OFF the lower, told apart by the first letter. A
    // handle at 1000 with height 600 gives LIVE 1000 to 1300 and OFF 1300 to 1600.
    for (const char *name : {"LIVE", "OFF"}) {
        auto *img = Make_Control<Image_Control>(TamskStretch1, QString::fromLatin1(name), i);
        const bool live = name[0] == 'L';
        Place_Twips(img, h.Left, live ? h.Top : h.Top + h.Height / 2, h.Width, h.Height / 2);
        img->lower();
        img->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}
