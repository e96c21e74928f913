#pragma once
// Every control of one program, declared from the window tables and the field catalogue.
#include "app/Variant.h"
#include "controls/Declaration.h"

#include <vector>

namespace Tavrik {

// The declarations of the board's program, window by window; ControlSet seals them.
std::vector<Controls::Declaration> controlDeclarations(App::Board board);

} // namespace Tavrik
