/*
 * Turns a point's kind and number into readable text. Get_DI_Text splits digital inputs by number
 * range: the lowest go to Get_IO_Text, the screen-only ones come from PC_DI_Text, three bridge
 * requests have literal texts, and the rest are read from the virtual-valve text file. Get_IO_Text
 * opens the kind's record file on each call, and fixed texts or the telegraph lever position can
 * take precedence over the record. Build_PC_DI_Texts must run before screen-only inputs are looked
 * up, as their table starts out with empty strings.
 */
#include "PointTexts.h"
#include "VB.h"

#include "Paths.h"
#include "PlantArrays.h"
#include "PlantTables.h"

#include <QFile>

namespace {

// Borrowed pointer, neither copied nor freed here: the installed array must outlive its use, and
// later changes to its values show in the next lookup.
const int16_t *Telegraph_Thresholds = nullptr;

// The index counts differently in the two tables: in PC_DI_Fixed it is the offset from input 3000,
// so 30 means input 3030, while in DI_Fixed it is the input number itself.
struct Fixed_Text {
    int index;
    const char *text;
};

// The screen-only push buttons that carry a name; every other one keeps the
// "not assignied" text. Trailing blanks are part of the texts.
constexpr Fixed_Text PC_DI_Fixed[] = {
    {0, "FO Transfer Pump # 1 STOP "},     {1, "FO Transfer Pump # 1 START"},
    {2, "FO Transfer Pump # 1 STBY "},     {9, "Emergency Feed Pump STOP "},
    {10, "Emergency Feed Pump START"},     {11, "Emergency Feed Pump STBY "},
    {12, "DO Service Pump STOP "},         {13, "DO Service Pump START "},
    {15, "FW Cooler Pump # 1 STOP "},      {16, "FW Cooler Pump # 1 START "},
    {17, "FW Cooler Pump # 1 STBY "},      {21, "FO Transfer Pump # 2 STOP "},
    {22, "FO Transfer Pump # 2 START"},    {23, "FO Transfer Pump # 2 STBY "},
    // The ballast pump No 2 pop-up's own STOP and START inputs.
    {30, "Ballast pump # 2 STOP "},        {31, "Ballast pump # 2 START"},
    {33, "LO Purifier STOP "},             {34, "LO Purifier START"},
    {35, "LO Purifier AUTO "},             {36, "Ballast pump # 1 STOP "},
    {37, "Ballast pump # 1 START"},        {38, "Ballast pump # 1 STBY "},
    {42, "Control Air Compressor STOP "},  {43, "Control Air Compressor START"},
    {44, "Control Air Compressor STBY "},  {45, "ADT pump # 1 STOP "},
    {46, "ADT pump # 1 START"},            {47, "ADT pump # 1 STBY "},
    {48, "ADT pump # 2 STOP "},            {49, "ADT pump # 2 START"},
    {50, "ADT pump # 2 STBY "},            {51, "GS pump STOP "},
    {52, "GS pump START"},                 {53, "GS pump STBY "},
    {78, "FWG SW pump STOP "},             {79, "FWG SW pump START"},
    {80, "FWG SW pump STBY "},             {81, "FWG distillate pump STOP "},
    {82, "FWG distillate pump START"},     {83, "FWG distillate pump STBY "},
    {87, "Ballast pump # 2 STOP "},        {88, "Ballast pump # 2 START"},
    {89, "Ballast pump # 2 STBY "},        {114, "FW Cooler Pump # 2 STOP "},
    {115, "FW Cooler Pump # 2 START "},    {116, "FW Cooler Pump # 2 STBY "},
    {126, "Service Air Compressor STOP "}, {127, "Service Air Compressor START"},
    {128, "Service Air Compressor STBY "},
};

// Console switches whose text is fixed, whatever their record holds.
constexpr Fixed_Text DI_Fixed[] = {
    {93, "Alarm Accept MECD"},
    {677, "D/A Air Receiver Outlet Valve Close"},
    {678, "D/A Air Receiver Outlet Valve Open"},
    {948, "Frd Power Panel MCCB Open"},
    {949, "Cargo Panel # 1 MCCB Close"},
    {950, "Frd Power Panel MCCB Reset"},
    {951, "Cargo Panel # 1 MCCB Open"},
    {952, "Cargo Panel # 1 MCCB Reset"},
    {953, "Cargo Panel # 2 MCCB Close"},
    {954, "Cargo Panel # 2 MCCB Open"},
    {955, "Cargo Panel # 2 MCCB Reset"},
};

// Telegraph lever positions from the highest threshold down.
constexpr const char *Telegraph_Texts[10] = {
    "MECD Telegraph Full Ahead ",      "MECD Telegraph Half Ahead ",
    "MECD Telegraph Slow Ahead ",      "MECD Telegraph Dead Slow Ahead ",
    "MECD Telegraph Stand-by ",        "MECD Telegraph Stop ",
    "MECD Telegraph FWE ",             "MECD Telegraph Dead Slow Astern ",
    "MECD Telegraph Slow Astern ",     "MECD Telegraph Half Astern ",
};

QString Point_File(const QString &kind)
{
    const QString k = kind.toUpper();
    if (k == "AI")
        return "Text\\AIText.dat";
    if (k == "AO")
        return "Text\\AOText.dat";
    if (k == "DI")
        return "Text\\DIText_2005.dat";
    if (k == "DO")
        return "Text\\DOText.dat";
    // An empty name marks an unknown kind; Get_IO_Text tests for it before building a path.
    return QString();
}

// Record n (1-based) of a file of 100-character records. A record cut short
// by the end of the file is padded with blanks; one wholly past the end is a
// read failure.
bool Read_Record(QFile &file, int16_t n, QString &record)
{
    if (n <= 0)
        return false;
    // Record 3 starts at byte (3 - 1) * 100 = 200. The product is formed in 64 bits, and an offset
    // equal to the file size already counts as past the end.
    const qint64 offset = qint64(n - 1) * Point_Text_Record_Size;
    if (offset >= file.size() || !file.seek(offset))
        return false;
    const QByteArray bytes = file.read(Point_Text_Record_Size);
    if (bytes.isEmpty())
        return false;
    record = QString::fromLatin1(bytes).leftJustified(Point_Text_Record_Size, ' ');
    return true;
}

QString Telegraph_Text()
{
    const int16_t p = STEAM_words[1];
    // The first threshold below the lever position wins, so the thresholds must descend from
    // element 1 to 10; a position equal to a threshold falls through to the next text. With no
    // thresholds installed, position 5 gives Full Ahead and position 0 gives Full Astern.
    for (int k = 1; k <= 10; ++k) {
        const int16_t threshold = Telegraph_Thresholds ? Telegraph_Thresholds[k] : 0;
        if (p > threshold)
            return Telegraph_Texts[k - 1];
    }
    return "MECD Telegraph Full Astern ";
}


const char *DI_Fixed_Text(int16_t n)
{
    for (const Fixed_Text &f : DI_Fixed) {
        if (f.index == n)
            return f.text;
    }
    return nullptr;
}

// Dropping the '#' leaves the blanks on both sides of it, so "Cargo Panel # 1" keeps two blanks
// before the 1. Trimming then removes the record's padding, and one blank is put back at the end.
QString DI_Text_Form(QString text)
{
    text.remove('#');
    return Trim(text) + ' ';
}

} // namespace

void Set_Telegraph_Thresholds(const int16_t *eot_settings)
{
    Telegraph_Thresholds = eot_settings;
}

void Build_PC_DI_Texts()
{
    // The default goes into every element first and the named buttons overwrite it; in the
    // opposite order the names would be lost.
    for (int i = 0; i < int(PC_DI_Text.size()); ++i)
        PC_DI_Text[i] = "DI(" + QString::number(i) + ") is not assignied";
    for (const Fixed_Text &f : PC_DI_Fixed)
        PC_DI_Text[f.index] = f.text;
}

void Get_IO_Text(const QString &kind, int16_t n, QString &text)
{
    // Prepared up front because several exits share it; it shows the kind as the caller spelled
    // it, not in upper case.
    const QString error = "Error Reading Text for " + kind + "(" + QString::number(n) + ")";
    const QString name = Point_File(kind);
    if (name.isEmpty()) {
        text = error;
        return;
    }
    // The file is opened first, so AI 0 and AI 1 also fail without it.
    QFile file(Paths::Install_File(name));
    if (!file.open(QIODevice::ReadOnly)) {
        text = error;
        return;
    }
    const QString k = kind.toUpper();
    // AI 0 and AI 1 must leave before the record is read: record numbers start at 1, so 0 would
    // end as an error, and the text for 1 depends on the current lever position.
    if (k == "AI" && n == 0) {
        text = "MECD throttle ";
        return;
    }
    if (k == "AI" && n == 1) {
        text = Telegraph_Text();
        return;
    }
    QString record;
    const bool read = Read_Record(file, n, record);
    // A fixed switch text stands whatever its record holds, even none at all.
    const char *fixed = (k == "DI") ? DI_Fixed_Text(n) : nullptr;
    if (fixed) {
        text = DI_Text_Form(fixed);
        return;
    }
    if (!read) {
        text = error;
        return;
    }
    // AI, AO and DO texts keep the full 100-character width with trailing blanks; only DI texts
    // are trimmed.
    text = (k == "DI") ? DI_Text_Form(record) : record;
}

void Get_DI_Text(int n, QString &text)
{
    // The tests run in ascending order, so each needs only its upper limit. Input 3128 fails this
    // one, passes the next and reads element 128.
    if (n <= 2999) {
        Get_IO_Text("DI", int16_t(n), text);
        return;
    }
    if (n <= 3199) {
        text = PC_DI_Text[n - 3000];
        return;
    }
    // The bridge request inputs are never given to a virtual valve.
    if (n == 4401) {
        text = "Transfer Request (Bridge)";
        return;
    }
    if (n == 4402) {
        text = "Bridge Request (Bridge)";
        return;
    }
    if (n == 4403) {
        text = "ER Request (Bridge)";
        return;
    }
    // With n above 3199 here, failure means the file could not be opened. A record that does not
    // exist counts as success and leaves the text empty.
    if (!Read_Virtual_Valve_Text(n, text))
        text = "Error Reading Text for DI(" + QString::number(n) + ")";
}
