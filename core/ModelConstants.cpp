#include "ModelConstants.h"

#include "MessageBox.h"
#include "ModelLibrary.h"
#include "Paths.h"
#include "VB.h"

namespace {

void Show_Constants_Error()
{
    MsgBox("There was an error reading CONSTANTS.txt\n"
           "You must ensure this file is correct before proceeding",
           MsgButtons::OK, MsgIcon::Critical, "Initialization Error");
}

} // namespace

bool Load_Model_Constants(Load_Occasion occasion)
{
    // All eleven are read before any goes to the model, so a short file leaves
    // the model with one consistent set: the one it had.
    std::array<float, Model_Constant_Count + 1> value{};
    bool complete = false;
    if (const auto text = Read_Latin1_File(Paths::Install_File("text\\CONSTANTS.txt"))) {
        Field_Reader reader(*text);
        int i = 1;
        for (; i <= Model_Constant_Count; ++i) {
            const auto item = reader.Next();
            if (!item)
                break;
            value[i] = float(Val(*item));
        }
        complete = i > Model_Constant_Count;
    }
    if (!complete) {
        Show_Constants_Error();
        return occasion != Load_Occasion::Start_Up;
    }
    Shaft_Inertia_Multiplier = value[1];
    Ship_Inertia_Multiplier = value[2];
    Propeller_Pitch = value[3];
    for (int i = 1; i <= Model_Constant_Count; ++i) {
        int32_t number = i; // by reference: the library gets its own copy
        float v = value[i];
        Model().set_CONSTANT(&number, &v);
    }
    return true;
}
