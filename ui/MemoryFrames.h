#pragma once
// The frames of the special memories on the register pages: "ID Data" (0x06), "Key Data" (0x36),
// "FCB" (0x3D), the EFUSE bytes in the frame "USID" (0x3F) and the older board's "Trimming function"
// on the page of register 0x00.
namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterPageStrip;

// Adds the register's memory frames to its page (after its field frames, so the EFUSE rows join the
// frame "USID").
void fillMemoryFrames(RegisterPageStrip& pages, Tavrik::Tool& tool, int address);

} // namespace Tavrik::Ui
