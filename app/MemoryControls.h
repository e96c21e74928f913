#pragma once
// The controls of the special memories: the block frames of the register pages ("ID Data",
// "Key Data", "FCB", "USID" with the EFUSE bytes), the older board's "Trimming function" frame on
// the page of register 0x00 and its OTP buttons in the frame "Command".
#include "app/ControlTable.h"

namespace Tavrik::App::WindowControls {

ControlTable memoryFrames();

} // namespace Tavrik::App::WindowControls
