#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

const ControlRow TestModeRows[] = {
    // The frame "Test Mode" of the "Quick Config" page.
    {"Option_TestMode", Kind::OptionButton,
     "Direct Mode (without modulation)|Direct Mode(with modulation)|FIFO Mode(Normal Mode)", Programs::G2, 3},
    {"Combo_TRXSelect", Kind::ComboBox, "", Programs::G2},
    {"Text_FIFOLoopCnt", Kind::Text, "0", Programs::G2},
    {"Cmd_ClearLoopCnt", Kind::Button, "Clear", Programs::G2},
    {"Cmd_ClearStatus", Kind::Button, "Status clear", Programs::G2},
    // "Env. RSSI =" and "Sync. RSSI ="; indices 0 to 3 belong to the frame "Setting".
    {"Label_Status(4)", Kind::Label, "0", Programs::G2},
    {"Label_Status(5)", Kind::Label, "0", Programs::G2},
    // The frame "Command" of the register map (the main window of the older board).
    {"Command_BurstTX", Kind::Button, "Burst Off"},
};

} // namespace

ControlTable testMode()
{
    return {MainWindow, TestModeRows};
}

} // namespace Tavrik::App::WindowControls
