#pragma once
// The arithmetic and text rules that the whole system shares, written once:
// reading numbers out of text, number masks, rounding, flags, twips, colours
// and the station files' field-by-field reading. Qt Core only; the QColor and
// screen side lives in framework/VBColour.h.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <optional>

// ---------------------------------------------------------------------------
// Numbers out of text

// The leading number of a string. Blanks, tabs and line feeds are skipped
// anywhere ("1 2" reads 12); an optional sign, digits with one decimal point,
// an optional exponent (E or D, optional sign, digits). "&H" and "&O" read
// hexadecimal and octal (up to 4 digits a signed 16-bit value, up to 8 a
// signed 32-bit one). Reading stops at the first character that does not fit;
// no number at all reads 0.
double Val(const QString &text);

// ---------------------------------------------------------------------------
// Rounding

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double Round_Half_Even(double value);

// Integer (16-bit) and Long (32-bit) conversion: halves to even. A value out of
// range is held at the nearest limit and *ok (when given) becomes false.
int16_t CInt(double value, bool *ok = nullptr);
int32_t CLng(double value, bool *ok = nullptr);

// Round to a number of decimals, halves to even.
double Round(double value, int decimals = 0);

// Scales a percentage (or any 0..100 value) to a 0..255 colour part: the value
// times the double constant 2.55, the product taken in extended precision and
// rounded to the nearest whole number, halves to even. Extended precision
// matters: 10 x 2.55 is 25.4999... and gives 25, whereas a product rounded to
// double becomes 25.5 and would give 26. 50 gives 127, 99 gives 252, 1 gives 3.
// Callers apply their own limits (0 below 1, 255 above 99 and the like).
int32_t Times_2_55(double value);

// ---------------------------------------------------------------------------
// Number masks

// Formats a number by a digit mask, as the displays and network texts write
// them: "00000", "#####0.000", "##0.0", "###0", "#00", "0.00", and masks with
// literal blanks such as "##0.000 000" or "### ### ##0.0".
//   '0' a digit always shown, '#' a digit shown only when significant, '.' the
//   decimal point; anything else is a literal. The value is rounded to the
//   mask's decimals with halves away from zero (on the decimal value that a
//   double shows to 15 significant digits, a Single to 7). Integer digits
//   beyond the mask's places are all shown. A literal between two integer
//   places appears only when a digit stands to its left, so groups with no
//   digit leave no blank; literals before the first or after the last place
//   always appear. A value that rounds to zero has no minus sign.
QString Format(double value, const QString &mask);
QString Format(float value, const QString &mask);
template <std::integral T>
QString Format(T value, const QString &mask);

// Date and time by a mask of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy,
// h, hh, n, nn, s, ss (m and mm after h or before s mean minutes), with
// English day and month names; other characters are literals.
// "hhmm" -> "1407", "ddd_d_mm_yyyy" -> "Tue_3_06_2025", "h:m:s" -> "14:7:5".
QString Format_Date(const QDateTime &when, const QString &mask);

// ---------------------------------------------------------------------------
// Flags

// The program's own flags are 16-bit integers, -1 true and 0 false; flags
// handed to the model library are bytes, 255 true and 0 false.
constexpr int16_t VB_True = -1;
constexpr int16_t VB_False = 0;
constexpr uint8_t Byte_True = 255;
constexpr uint8_t Byte_False = 0;

constexpr int16_t VB_Flag(bool on) { return on ? VB_True : VB_False; }
constexpr uint8_t Byte_Flag(bool on) { return on ? Byte_True : Byte_False; }
// Any non-zero value counts as true, as in the system's If tests.
constexpr bool Is_Set(int32_t flag) { return flag != 0; }
// The low byte of a 16-bit flag: -1 -> 255, 0 -> 0.
constexpr uint8_t Low_Byte(int16_t value) { return static_cast<uint8_t>(value & 0xFF); }

// ---------------------------------------------------------------------------
// Twips (1440 a logical inch)

constexpr double Twips_Per_Inch = 1440.0;
// Pure arithmetic; the logical DPI of a screen comes from the panel kit (framework/VBScreen.h).
constexpr double Twips_Per_Pixel(double dpi) { return Twips_Per_Inch / dpi; }
int Twips_To_Pixels(double twips, double dpi);
double Pixels_To_Twips(double pixels, double dpi);

// ---------------------------------------------------------------------------
// Colours: 32-bit &HBBGGRR values

// Each part is held to 0..255 (a part above 255 counts as 255, below 0 as 0).
constexpr int32_t RGB(int red, int green, int blue)
{
    auto part = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return part(red) | (part(green) << 8) | (part(blue) << 16);
}
constexpr int Red_Of(int32_t colour) { return colour & 0xFF; }
constexpr int Green_Of(int32_t colour) { return (colour >> 8) & 0xFF; }
constexpr int Blue_Of(int32_t colour) { return (colour >> 16) & 0xFF; }

// ---------------------------------------------------------------------------
// Text files: Latin-1, one byte a character; CRLF, LF or a lone CR end a line.

// The whole file decoded as Latin-1; nothing when it cannot be opened.
std::optional<QString> Read_Latin1_File(const QString &path);
// The lines of a text (line ends removed; a final line end adds no empty line).
QStringList Split_Lines(const QString &text);
// The lines of a Latin-1 file; nothing when it cannot be opened.
std::optional<QStringList> Read_Latin1_Lines(const QString &path);
// Writes (or appends) lines in Latin-1, each ended by CR LF; false on failure.
bool Write_Latin1_Lines(const QString &path, const QStringList &lines, bool append = false);

// Reads a configuration text field by field, in file order:
//   leading blanks (spaces, tabs) of a field are skipped;
//   a field ends at a comma or at the end of its line;
//   a field that begins with a double quote ends at the next double quote and
//   loses its quotes (what follows up to the comma or line end is dropped).
// Blanks at the end of an unquoted field are kept. An empty line is one empty
// field. Next() fails once the text is used up: a file that ends before its
// last needed field is a read error for the caller.
class Field_Reader
{
public:
    explicit Field_Reader(QString text);
    std::optional<QString> Next();
    bool At_End() const { return m_pos >= m_text.size(); }
    // Characters read so far (the next field starts at or after it).
    qsizetype Position() const { return m_pos; }

private:
    void Skip_Line_End();
    QString m_text;
    qsizetype m_pos = 0;
};

// Blanks (spaces only) removed at both ends, as the system's Trim does.
QString Trim(const QString &text);

// The "yes" test of the station files: the letters yes anywhere in the field,
// without regard to case (Yes, YES, "yes please" and "eyes" all count).
bool Contains_Yes(const QString &field);

// ---------------------------------------------------------------------------

QString Format_Decimal_Text(const QString &plainDecimal, const QString &mask);

template <std::integral T>
QString Format(T value, const QString &mask)
{
    return Format_Decimal_Text(QString::number(static_cast<long long>(value)), mask);
}
