#include "app/MemoryControls.h"

#include "app/WindowControls.h"

namespace Tavrik::App::WindowControls {

namespace {

using Controls::Kind;

const ControlRow MemoryRows[] = {
    // Frame "ID Data" (0x06), frame "Key Data" (0x36), frame "FCB" (0x3D): one byte each as hex text.
    {"Text_IDcode", Kind::Text, "00", Programs::Both, 8},
    {"Text_KeyData", Kind::Text, "00", Programs::Both, 16},
    {"Text_FCB", Kind::Text, "00", Programs::Both, 4},
    {"Text_AddressID", Kind::Text, "00", Programs::Both, 16},
    // Frame "USID" (0x3F): the EFUSE bytes and their two buttons.
    {"Text_EFUSE", Kind::Text, "00", Programs::Both, 8},
    {"Cmd_EfuseWR", Kind::Button, "Write|Read", Programs::Both, 2},
    // Frame "Command": OTP programming and its mode.
    {"Cmd_OTP", Kind::Button, "OTP", Programs::G1},
    {"Command_OTPText", Kind::Button, "Auto", Programs::G1},
    // Frame "Trimming function" on the page of register 0x00.
    {"Text_TrimmingValue", Kind::Text, "0", Programs::G1, 8},
    {"Text_TrimmingValue1", Kind::Text, "0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00", Programs::G1},
    {"Cmd_Trimming", Kind::Button, "Read Trimming value|Replace to config|Write Trimming value", Programs::G1, 3},
};

} // namespace

ControlTable memoryFrames()
{
    return {MainWindow, MemoryRows};
}

} // namespace Tavrik::App::WindowControls
