/*
 * Draws the symbol key as a two-column table in one pass over a constant array, symbol on the left
 * and meaning on the right. The symbols come from the same Block, Text and Glyph calls as the
 * diagrams.
 */
#include "Key_form.h"

#include <QLabel>

namespace {

// What stands in the symbol column of a row.
enum Symbol_Kind { Boxed, Plain, Glyph_Symbol };
// The kind decides which fields count: glyph is read for Glyph_Symbol alone, where symbol is null,
// and colour for Plain alone. The other rows carry fillers there.
struct Key_Row {
    Symbol_Kind kind;
    const char *symbol;
    Diagram_Glyph::Kind glyph;
    int32_t colour;
    const char *text;
};

constexpr Key_Row Rows[] = {
    {Boxed, "PT", Diagram_Glyph::PID, 0, "Pressure Transmitter (psi) to ( 4 to 20 mA )"},
    {Boxed, "FT", Diagram_Glyph::PID, 0, "Flow Transmitter (lb/s) to ( 4 to 20 mA )"},
    {Boxed, "I/E", Diagram_Glyph::PID, 0,
     "Current (4 to 20 mA) to Voltage (0 to 10V) Convertor"},
    {Glyph_Symbol, nullptr, Diagram_Glyph::PID, 0, "P.I.D.  Controller"},
    {Glyph_Symbol, nullptr, Diagram_Glyph::High_Select, 0,
     "Output = Highest of the two input signals"},
    {Glyph_Symbol, nullptr, Diagram_Glyph::Low_Select, 0,
     "Output = Lowest of the two input signals"},
    {Glyph_Symbol, nullptr, Diagram_Glyph::Minimum, 0, "Not less than (a minimum value)"},
    {Boxed, "f(t)", Diagram_Glyph::PID, 0, "Time Lag"},
    {Boxed, "f(x)", Diagram_Glyph::PID, 0, "Output = Function of the input signal"},
    {Boxed, "E/I", Diagram_Glyph::PID, 0,
     "Voltage (0 to 10V) to Current (4 to 20 mA) Convertor"},
    {Boxed, "I/P", Diagram_Glyph::PID, 0,
     "Current ( 4 to 20 mA ) to Pressure (psi) Converotor"},
    {Plain, "Auto", Diagram_Glyph::PID, 0, "Controller is in Automatic mode"},
    {Plain, "Man", Diagram_Glyph::PID, 0, "Controller is in Manual mode"},
    {Plain, "875 psi", Diagram_Glyph::PID, Combustion_Diagram::Measured,
     "Measured Value (Purple colour)"},
    {Plain, "875 psi", Diagram_Glyph::PID, Combustion_Diagram::Set_Point,
     "Set Point (Blue Colour)"},
};

} // namespace

Key_form::Key_form()
    : Combustion_Diagram(QStringLiteral("Key_form"), QStringLiteral("Key"), Form_Width,
                         Form_Height)
{}

void Key_form::Form_Load()
{
    Text(QStringLiteral("KEY"), 0, 150, Form_Width, 420, 0, 14, true);
    // Fifteen rows of 465 put the last one at 800 + 14 * 465 = 7310, ending at 7640 within the
    // form height of 7935. A sixteenth would end at 8105, so a new row needs a taller form or a
    // smaller step.
    double y = 800;
    for (const Key_Row &r : Rows) {
        switch (r.kind) {
        case Boxed:
            Block(QString::fromLatin1(r.symbol), 400, y, 800, 330);
            break;
        case Plain:
            Text(QString::fromLatin1(r.symbol), 300, y, 1000, 330, r.colour, 8, true);
            break;
        case Glyph_Symbol:
            Glyph(r.glyph, 400, y, 800, 330);
            break;
        }
        Text(QString::fromLatin1(r.text), 1450, y, 4450, 330, 0, 8, false, Left_Aligned);
        y += 465;
    }
}
