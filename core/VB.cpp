/*
 * Reads numbers out of loose text, rounds and scales them, writes numbers and dates through masks,
 * and reads and writes Latin-1 text by line or by field. The mask path works on decimal text, not
 * on binary values: a float or double first becomes plain digits, those are rounded as text, and
 * the integer and fraction halves of the mask are then filled separately. CInt and CLng share one
 * rounding helper, which holds out-of-range results at the limits. The functions keep no state
 * between calls; only the field reader remembers a position.
 */
#include "VB.h"

#include <QFile>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

// ---------------------------------------------------------------------------
// Val

namespace {

bool isSkippedBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that Val looks at: the text with its blanks removed.
QString withoutBlanks(const QString &text)
{
    // The scan comes first so that text without blanks is handed back as it is, with no new string
    // built.
    bool blank = false;
    for (QChar c : text)
        blank = blank || isSkippedBlank(c);
    if (!blank)
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!isSkippedBlank(c))
            out += c;
    return out;
}

// Expects the two-character prefix still in place, so reading starts at index 2. The number of
// digits counts as well as the value: &HFFFF has four digits and gives -1, while &H0FFFF has five
// and gives 65535. With no valid digit the result is 0.
double radixValue(const QString &s, int radix)
{
    qsizetype i = 2;
    uint64_t v = 0;
    int digits = 0;
    // Sixteen hexadecimal digits fill 64 bits exactly, so v cannot overflow; further digits are
    // not read.
    for (; i < s.size() && digits < 16; ++i, ++digits) {
        const char c = s.at(i).toLower().toLatin1();
        const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
        // The 99 given to a character that is no digit ends the loop here too, as does an 8 in an
        // octal literal.
        if (d >= radix)
            break;
        v = v * radix + d;
    }
    // Short literals are typed values: up to 16 bits an Integer, up to 32 a Long.
    if (v <= 0xFFFF && (radix == 16 ? digits <= 4 : digits <= 6))
        return static_cast<int16_t>(static_cast<uint16_t>(v));
    // The cast through the unsigned type keeps the bit pattern, so &HFFFFFFFF becomes -1.
    if (v <= 0xFFFFFFFFull)
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    return static_cast<double>(v);
}

} // namespace

double Val(const QString &text)
{
    const QString s = withoutBlanks(text);
    if (s.size() >= 2 && s.at(0) == '&') {
        const QChar r = s.at(1).toUpper();
        if (r == 'H')
            return radixValue(s, 16);
        if (r == 'O')
            return radixValue(s, 8);
        // An ampersand followed by any other letter is no number.
        return 0.0;
    }
    // The number's characters, all of them ASCII, gathered as the C library
    // reads them.
    qsizetype i = 0;
    std::string num;
    num.reserve(24);
    if (i < s.size() && (s.at(i) == '+' || s.at(i) == '-'))
        num += char(s.at(i++).unicode());
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // isDigit also accepts the digits of other scripts, which strtod cannot read, hence the
        // ASCII test.
        if (c.isDigit() && c.unicode() < 128) {
            num += char(c.unicode());
            digits = true;
        } else if (c == '.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point ends here, so strtod below is given at least one digit.
    if (!digits)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < s.size() && (s.at(i).toUpper() == 'E' || s.at(i).toUpper() == 'D')) {
        // The exponent is gathered apart from num and joined only once a digit is found: "1E+"
        // reads 1, and "1D2" becomes "1e2", since strtod does not know D as an exponent letter.
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s.at(j) == '+' || s.at(j) == '-'))
            exp += char(s.at(j++).unicode());
        const qsizetype firstDigit = j;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128)
            exp += char(s.at(j++).unicode());
        if (j > firstDigit)
            num += exp;
    }
    return std::strtod(num.c_str(), nullptr);
}

// ---------------------------------------------------------------------------
// Rounding

double Round_Half_Even(double value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; make that explicit.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    // The rounding mode belongs to the whole thread, so the caller's mode is put back.
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r;
}

namespace {
// Rounding comes before the range test, so the rounded value decides: for 16 bits 32767.4 fits as
// 32767, but 32767.5 goes to the even 32768 and is held at 32767 with *ok false. NaN gives 0, also
// with *ok false.
template <typename T>
T heldRound(double value, bool *ok)
{
    const double r = Round_Half_Even(value);
    bool inRange = !std::isnan(r) && r >= std::numeric_limits<T>::min()
                   && r <= std::numeric_limits<T>::max();
    if (ok)
        *ok = inRange;
    // The cast is made only after the test, because converting an out-of-range double to an
    // integer is undefined.
    if (inRange)
        return static_cast<T>(r);
    if (std::isnan(r))
        return 0;
    return r < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
} // namespace

int16_t CInt(double value, bool *ok) { return heldRound<int16_t>(value, ok); }
int32_t CLng(double value, bool *ok) { return heldRound<int32_t>(value, ok); }

double Round(double value, int decimals)
{
    if (decimals <= 0)
        return Round_Half_Even(value);
    // With 2.125 and two decimals the scaled value is 212.5, which goes to the even 212 and gives
    // 2.12.
    const double scale = std::pow(10.0, decimals);
    return Round_Half_Even(value * scale) / scale;
}

int32_t Times_2_55(double value)
{
    const long double product = static_cast<long double>(value) * static_cast<long double>(2.55);
    const long double r = std::nearbyint(product); // to nearest, halves to even
    // The limits are applied while the value is still floating point, before the cast could
    // overflow.
    if (r > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// ---------------------------------------------------------------------------
// Format

namespace {

// The value as a plain decimal text ("-123.456") to the given significant digits.
QString plainDecimal(double value, int significant)
{
    if (!std::isfinite(value))
        return QString::number(value);
    char buf[64];
    // One digit stands before the point in this notation, so significant - 1 decimals give the
    // requested total. The value 123.456 to 7 digits becomes 1.234560e+02.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, value);
    const QString e = QString::fromLatin1(buf);
    const qsizetype ePos = e.indexOf('e');
    QString mant = e.left(ePos);
    const int exponent = e.mid(ePos + 1).toInt();
    const bool negative = mant.startsWith('-');
    if (negative)
        mant.remove(0, 1);
    mant.remove('.');
    // mant holds the digits d0 d1 ... with the point after d0, shifted by exponent.
    QString out;
    // For 123.456 the exponent 2 puts the point after three digits, giving 123.4560. For 0.05
    // pointAt is -1, so one zero goes in after "0." ahead of the digits.
    const int pointAt = 1 + exponent; // digits before the point
    if (pointAt <= 0)
        out = "0." + QString(-pointAt, '0') + mant;
    else if (pointAt >= mant.size())
        out = mant + QString(pointAt - mant.size(), '0');
    else
        out = mant.left(pointAt) + "." + mant.mid(pointAt);
    return negative ? "-" + out : out;
}

bool isPlace(QChar c) { return c == '0' || c == '#'; }

// Carries the result of roundDecimal to the two fill functions. A zero integer part is left empty
// so that '#' places stay blank; a '0' place supplies its own zero.
struct Rounded {
    bool negative = false;
    QString intDigits;  // no leading zeros; empty for a zero integer part
    QString fracDigits; // exactly the mask's decimals
};

// Rounds a plain decimal text to a number of decimals, halves away from zero.
Rounded roundDecimal(const QString &text, int decimals)
{
    Rounded r;
    QString t = text.trimmed();
    if (t.startsWith('-') || t.startsWith('+')) {
        r.negative = t.startsWith('-');
        t.remove(0, 1);
    }
    const qsizetype point = t.indexOf('.');
    QString ip = point < 0 ? t : t.left(point);
    QString fp = point < 0 ? QString() : t.mid(point + 1);
    // The first dropped digit alone decides, since anything after a 5 still rounds up. The sign is
    // already off, so up means away from zero.
    bool up = fp.size() > decimals && fp.at(decimals) >= '5';
    // The fraction is padded to exactly the wanted length, so the joined digits can be split again
    // by counting from the right.
    fp = fp.left(decimals).leftJustified(decimals, '0');
    QString all = ip + fp;
    if (up) {
        // Carries through the nines. With one decimal, 9.96 becomes the digits 99, which turn to
        // 00; the carry then runs off the left end and a 1 is put in front, giving 10.0.
        qsizetype k = all.size() - 1;
        for (; k >= 0; --k) {
            if (all.at(k) == '9') {
                all[k] = '0';
            } else {
                all[k] = QChar(all.at(k).unicode() + 1);
                break;
            }
        }
        if (k < 0)
            all.prepend('1');
    }
    r.fracDigits = all.right(decimals);
    r.intDigits = all.left(all.size() - decimals);
    while (r.intDigits.startsWith('0'))
        r.intDigits.remove(0, 1);
    bool anyDigit = false;
    for (QChar c : r.fracDigits)
        anyDigit = anyDigit || c != '0';
    // Drops the sign of a value that rounded to nothing: -0.04 with one decimal shows as zero
    // without a minus.
    if (r.intDigits.isEmpty() && !anyDigit)
        r.negative = false;
    return r;
}

// Works from right to left, using up the digits from their right end. With "### ### ##0" and 1234
// the result is "1 234": the right blank still has a digit to its left, the left one has none and
// is dropped.
QString fillInteger(const QString &mask, const QString &digits, bool negative)
{
    int places = 0, firstZero = -1, firstPlace = -1, lastPlace = -1;
    for (int i = 0; i < mask.size(); ++i) {
        if (!isPlace(mask.at(i)))
            continue;
        if (firstPlace < 0)
            firstPlace = i;
        lastPlace = i;
        if (mask.at(i) == '0' && firstZero < 0)
            firstZero = i;
        ++places;
    }
    // Places from the leftmost '0' to the right always hold a digit.
    int forced = 0;
    if (firstZero >= 0)
        for (int i = firstZero; i < mask.size(); ++i)
            forced += isPlace(mask.at(i)) ? 1 : 0;

    QString out;
    qsizetype next = digits.size(); // digits still to place, taken from the right
    int placeFromRight = 0;
    for (int i = mask.size() - 1; i >= 0; --i) {
        const QChar c = mask.at(i);
        if (isPlace(c)) {
            if (i == firstPlace) {
                // The leftmost place takes every digit still left over.
                const int need = qMax<int>(int(next), placeFromRight < forced ? 1 : 0);
                QString d = digits.left(next);
                d = d.rightJustified(need, '0');
                out.prepend(d);
                next = 0;
            } else if (next > 0) {
                out.prepend(digits.at(--next));
            } else if (placeFromRight < forced) {
                out.prepend('0');
            }
            ++placeFromRight;
            continue;
        }
        const bool between = i > firstPlace && i < lastPlace;
        const bool digitToLeft = next > 0 || placeFromRight < forced;
        // The sign goes in before the literal that stands left of the first place, which puts it
        // directly against the digits.
        if (i < firstPlace && negative) {
            out.prepend('-');
            negative = false;
        }
        if (!between || digitToLeft)
            out.prepend(c);
    }
    if (negative)
        out.prepend('-');
    return out;
}

// Two passes: the first finds the last digit that must show, the second writes up to it. With
// "0##" and 500 only the 5 shows; with "###" and 050 the inner zero is kept, giving 05. The digits
// must number exactly the mask's places.
QString fillFraction(const QString &mask, const QString &digits)
{
    // Optional places ('#') drop trailing zeros; literals always show.
    qsizetype lastNeeded = -1; // index into digits of the last digit to show
    int k = 0;
    for (QChar c : mask) {
        if (!isPlace(c))
            continue;
        if (c == '0' || digits.at(k) != '0')
            lastNeeded = k;
        ++k;
    }
    QString out;
    k = 0;
    for (QChar c : mask) {
        if (isPlace(c)) {
            if (k <= lastNeeded || c == '0')
                out += digits.at(k);
            ++k;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

// Also the direct entry for whole numbers, whose text needs no trip through a double. Rounding
// precedes both fills because a carry can lengthen the integer part: 9.996 by "0.00" gives 10.00.
QString Format_Decimal_Text(const QString &plain, const QString &mask)
{
    const qsizetype point = mask.indexOf('.');
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    int decimals = 0;
    for (QChar c : fracMask)
        decimals += isPlace(c) ? 1 : 0;
    if (!intMask.contains('0') && !intMask.contains('#') && point < 0)
        return mask; // no digit place at all: the mask is all literal
    const Rounded r = roundDecimal(plain, decimals);
    QString out = fillInteger(intMask, r.intDigits, r.negative);
    // The point is written whenever the mask has one, even if no fraction digit follows.
    if (point >= 0)
        out += "." + fillFraction(fracMask, r.fracDigits);
    return out;
}

// Fifteen digits hide the binary error: 1.005 is stored slightly low, yet reads as
// 1.00500000000000 and gives 1.01 by "0.00".
QString Format(double value, const QString &mask)
{
    return Format_Decimal_Text(plainDecimal(value, 15), mask);
}

// A separate overload, because widening to double would expose the float's error: 0.35f is stored
// just below 0.35, but to seven digits it gives 0.4 by "0.0".
QString Format(float value, const QString &mask)
{
    return Format_Decimal_Text(plainDecimal(value, 7), mask);
}

// ---------------------------------------------------------------------------
// Format_Date

QString Format_Date(const QDateTime &when, const QString &mask)
{
    static const char *const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
    static const char *const months[] = {"January", "February", "March",     "April",
                                         "May",     "June",     "July",      "August",
                                         "September", "October", "November", "December"};
    const QDate d = when.date();
    const QTime t = when.time();
    auto two = [](int v) { return QString::number(v).rightJustified(2, '0'); };
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask.at(i).toLower();
        qsizetype n = 1;
        // A run is counted without regard to case, while run keeps the mask's own letters for
        // literal output.
        while (i + n < mask.size() && mask.at(i + n).toLower() == c)
            ++n;
        const QString run = mask.mid(i, n);
        if (c == 'd') {
            // Qt numbers the days from Monday as 1, so one is taken off for the table.
            const QString day = QString::fromLatin1(days[d.dayOfWeek() - 1]);
            out += n == 1 ? QString::number(d.day())
                   : n == 2 ? two(d.day())
                   : n == 3 ? day.left(3)
                            : day;
        } else if (c == 'm') {
            // Minutes after an hour or before a second; otherwise the month.
            qsizetype j = i + n;
            // Looks past separators to the next letter, so the mm in "mm:ss" means minutes and the
            // mm in "mm_yyyy" the month.
            while (j < mask.size() && !mask.at(j).isLetter())
                ++j;
            const bool beforeSecond = j < mask.size() && mask.at(j).toLower() == 's';
            if ((afterHour || beforeSecond) && n <= 2) {
                out += n == 1 ? QString::number(t.minute()) : two(t.minute());
            } else {
                const QString month = QString::fromLatin1(months[d.month() - 1]);
                out += n == 1 ? QString::number(d.month())
                       : n == 2 ? two(d.month())
                       : n == 3 ? month.left(3)
                                : month;
            }
        } else if (c == 'y') {
            out += n <= 2 ? two(d.year() % 100) : QString::number(d.year());
        } else if (c == 'h') {
            out += n == 1 ? QString::number(t.hour()) : two(t.hour());
        } else if (c == 'n') {
            out += n == 1 ? QString::number(t.minute()) : two(t.minute());
        } else if (c == 's') {
            out += n == 1 ? QString::number(t.second()) : two(t.second());
        } else {
            out += run;
        }
        // Separators leave the flag alone, so the m in "h:m" still counts as following the hour;
        // any other letter clears it.
        if (mask.at(i).isLetter())
            afterHour = (c == 'h');
        i += n;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Twips

int Twips_To_Pixels(double twips, double dpi)
{
    // Rounds to the nearest pixel, halves away from zero: at 96 dpi 15 twips are one pixel, 8
    // twips give 1 and 7 give 0.
    return static_cast<int>(std::lround(twips * dpi / Twips_Per_Inch));
}

double Pixels_To_Twips(double pixels, double dpi) { return pixels * Twips_Per_Inch / dpi; }

// ---------------------------------------------------------------------------
// Text files

std::optional<QString> Read_Latin1_File(const QString &path)
{
    QFile f(path);
    // An empty file that opens gives an empty string, which callers can tell apart from a failed
    // open.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromLatin1(f.readAll());
}

QStringList Split_Lines(const QString &text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines << line;
            line.clear();
            // Steps over the LF of a CRLF pair, which would otherwise count as a second, empty
            // line.
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no line end.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

std::optional<QStringList> Read_Latin1_Lines(const QString &path)
{
    const auto text = Read_Latin1_File(path);
    if (!text)
        return std::nullopt;
    return Split_Lines(*text);
}

bool Write_Latin1_Lines(const QString &path, const QStringList &lines, bool append)
{
    QFile f(path);
    const auto mode = QIODevice::WriteOnly | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!f.open(mode))
        return false;
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toLatin1() + "\r\n";
    // A short or failed write gives a different count and so returns false.
    return f.write(bytes) == bytes.size();
}

// ---------------------------------------------------------------------------
// Field_Reader

Field_Reader::Field_Reader(QString text)
    : m_text(std::move(text))
{}

// Takes at most one line end, CRLF counting as one, so that an empty line after it remains a field
// of its own. At the end of the text it does nothing.
void Field_Reader::Skip_Line_End()
{
    if (m_pos < m_text.size() && m_text.at(m_pos) == '\r')
        ++m_pos;
    if (m_pos < m_text.size() && m_text.at(m_pos) == '\n')
        ++m_pos;
}

// Each successful call moves the position forward, past the field and its comma or line end, so a
// loop over Next() comes to an end. A comma as the very last character ends the text, and no empty
// field follows it.
std::optional<QString> Field_Reader::Next()
{
    if (At_End())
        return std::nullopt;
    auto isLineEnd = [](QChar c) { return c == '\r' || c == '\n'; };
    while (m_pos < m_text.size() && (m_text.at(m_pos) == ' ' || m_text.at(m_pos) == '\t'))
        ++m_pos;
    QString field;
    if (m_pos < m_text.size() && m_text.at(m_pos) == '"') {
        ++m_pos;
        // A comma inside quotes belongs to the field, but a line end closes it even without a
        // second quote, so a missing quote cannot swallow the next line.
        while (m_pos < m_text.size() && m_text.at(m_pos) != '"' && !isLineEnd(m_text.at(m_pos)))
            field += m_text.at(m_pos++);
        if (m_pos < m_text.size() && m_text.at(m_pos) == '"')
            ++m_pos;
        // The rest up to the comma or line end does not belong to any field.
        while (m_pos < m_text.size() && m_text.at(m_pos) != ',' && !isLineEnd(m_text.at(m_pos)))
            ++m_pos;
    } else {
        while (m_pos < m_text.size() && m_text.at(m_pos) != ',' && !isLineEnd(m_text.at(m_pos)))
            field += m_text.at(m_pos++);
    }
    if (m_pos < m_text.size() && m_text.at(m_pos) == ',')
        ++m_pos;
    else
        Skip_Line_End();
    return field;
}

bool Contains_Yes(const QString &field) { return field.contains("yes", Qt::CaseInsensitive); }

QString Trim(const QString &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == ' ')
        ++b;
    // The test against b stops the two ends from crossing when the text is all spaces, which gives
    // an empty string.
    while (e > b && text.at(e - 1) == ' ')
        --e;
    return text.mid(b, e - b);
}
