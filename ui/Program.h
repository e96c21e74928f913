#pragma once
// Runs one desktop program: application, tool, main window.
#include "app/Variant.h"

namespace Tavrik::Ui {

int runProgram(int argc, char** argv, const App::Variant& variant);

} // namespace Tavrik::Ui
