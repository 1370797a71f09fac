/*
 * Loads the telegraph lever's ten thresholds from a text file into EOT_Settings and passes them on
 * to the point texts. The array is cleared first and filled item by item, so a file that ends
 * early keeps the items read before the end and leaves the rest 0.
 */
#include "EOTSettings.h"

#include "MessageBox.h"
#include "Paths.h"
#include "PointTexts.h"
#include "VB.h"

#include <algorithm>
#include <iterator>

namespace {

void Report_Read_Error() {
    MsgBox(QStringLiteral("There was an error reading MECD_EOT.txt\n"
                          "You must ensure this file is correct before proceeding"),
           MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Initialization Error"));
}

// Reads the ten items; false when the file is missing or ends early.
bool Read_Items() {
    const std::optional<QString> text =
        Read_Latin1_File(Paths::Install_File(QStringLiteral("text\\MECD_EOT.txt")));
    if (!text)
        return false;
    Field_Reader fields(*text);
    for (int k = 1; k <= 10; ++k) {
        const std::optional<QString> item = fields.Next();
        if (!item)
            return false;
        EOT_Settings[k] = CInt(Val(*item));
    }
    return true;
}

} // namespace

bool Read_EOT_Settings() {
    std::fill(std::begin(EOT_Settings), std::end(EOT_Settings), int16_t(0));
    const bool whole = Read_Items();
    if (!whole)
        Report_Read_Error();
    // Done after a failed read too, so that the point texts hold the same thresholds as
    // EOT_Settings.
    Set_Telegraph_Thresholds(EOT_Settings);
    return whole;
}
