#pragma once
// The control tables of the windows: the main window Form1 frame by frame, the About dialog Form2 and
// the progress window Form3. The bit fields of the register pages and the paged registers, the page
// buttons and the code-page windows Form4 to Form6 are derived by fields/ from its catalogue.
#include "app/ControlTable.h"

namespace Tavrik::App::WindowControls {

inline constexpr const char* MainWindow = "Form1";

// Form1 itself, its main strip, status bar, activity log and the menu items.
ControlTable mainWindow();
// The register map: list strip, the three columns of both tabs and their captions.
ControlTable registerMap();
// The frames of the register pages that hold no bit fields: "Reset " and "Data rate setting".
ControlTable registerPageFrames();
// The boxes the older board has without their frames (the channel of "Setting", the packet ID): they have
// no widgets, the configuration file, the register list and the default sets use them.
ControlTable awaitingFrames();
// The frame "Frequency Setup": its three inputs and the plan's value labels.
ControlTable frequencySetup();
// The frame "Command" with its "CommPort" frame.
ControlTable commandFrame();
// The page "Quick Config" of the newer board.
ControlTable quickConfig();
// The frame "Test Mode" of the "Quick Config" page and the burst button.
ControlTable testMode();
// The strip "Packet Control" of the page "Quick Config" of the newer board.
ControlTable packetControl();
// The frame "FIFO DATA" of the page of register 0x05.
ControlTable fifoData();
// Form2, the About dialog.
ControlTable about();
// Form3, the progress window of the long sequences.
ControlTable progress();

} // namespace Tavrik::App::WindowControls
