/*
 * Declares the rows of the main window's command frame and its quick configuration page. Each row
 * says which board's program gets it, and commandFrame and quickConfig wrap the tables for
 * appendDeclarations.
 */
#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

// The G2 and G1 port rows are exclusive, so each program gets exactly one port combo box and one
// Auto Scan button here.
const ControlRow CommandFrameRows[] = {
    {"Cmd_loadall", Kind::Button, "Load All"},
    {"Cmd_Reset", Kind::Button, "Reset"},
    {"Cmd_Strobe", Kind::Button, "Sleep|Idle|Standby|PLL|RX|TX|FW Rst|FR Rst", Programs::Both, 8},
    {"Cmd_DSleep", Kind::Button, "DSlp"},
    {"Command_DSleepText", Kind::Button, "Tri"},
    // The frame "CommPort".
    {"Combo_comport(0)", Kind::ComboBox, "", Programs::G2},
    {"Cmd_AutoScan(0)", Kind::Button, "Auto Scan", Programs::G2},
    {"Combo_comport", Kind::ComboBox, "", Programs::G1},
    {"Cmd_AutoScan", Kind::Button, "Auto Scan", Programs::G1},
    // The older board has no quick configuration page: these sit here.
    {"Cmd_GenerateConfig", Kind::Button, "SAVE Registers", Programs::G1},
    {"Text_IDIndex", Kind::Text, "0", Programs::G1},
};

// Every row is G2 only. Text_IDIndex and Cmd_GenerateConfig also appear in the command frame, but
// only for G1, so each program declares them once.
const ControlRow QuickConfigRows[] = {
    // The frame "CommPort".
    {"Combo_comport(1)", Kind::ComboBox, "", Programs::G2},
    {"Cmd_AutoScan(1)", Kind::Button, "Auto Scan", Programs::G2},
    // The frame "Command".
    {"Cmd_InitRF(1)", Kind::Button, "Init. RF", Programs::G2},
    {"Cmd_StbyButton", Kind::Button, "Standby", Programs::G2},
    {"Cmd_PLLButton", Kind::Button, "PLL", Programs::G2},
    {"Cmd_Txbutton", Kind::Button, "TX", Programs::G2},
    {"Cmd_RxButton", Kind::Button, "RX", Programs::G2},
    {"Text_IDIndex", Kind::Text, "0", Programs::G2},
    {"Cmd_GenerateConfig", Kind::Button, "SAVE Registers", Programs::G2},
    // The status box.
    {"Text_PacketRx", Kind::Text, "", Programs::G2},
};

} // namespace

ControlTable commandFrame()
{
    return {MainWindow, CommandFrameRows};
}

ControlTable quickConfig()
{
    return {MainWindow, QuickConfigRows};
}

} // namespace Tavrik::App::WindowControls
