#pragma once
// The controls of the firmware export: the menu item "Export C header" of the menu "File".
#include "app/ControlTable.h"

namespace Tavrik::App::WindowControls {

ControlTable exportControls();

} // namespace Tavrik::App::WindowControls
