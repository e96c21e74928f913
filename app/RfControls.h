#pragma once
// The controls of the radio bring-up: the Init RF buttons, the calibration log on the page of
// register 0x02 and the frame "Setting" of the quick configuration page.
#include "app/ControlTable.h"

namespace Tavrik::App::WindowControls {

ControlTable rfBringUp();

} // namespace Tavrik::App::WindowControls
