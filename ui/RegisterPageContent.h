#pragma once
// What each register page holds: the place where the frames of the register pages are built.
namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterPageStrip;

// Builds the frames of every register page from the controls the core created.
void fillRegisterPages(RegisterPageStrip& pages, Tavrik::Tool& tool);

} // namespace Tavrik::Ui
