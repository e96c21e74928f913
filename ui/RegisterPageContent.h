#pragma once
// What each register page holds: the place where the frames of the register pages are built.
namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterPageStrip;

// Lets the register pages build their frames from the controls the core created, each page the
// first time it is shown.
void fillRegisterPages(RegisterPageStrip& pages, Tavrik::Tool& tool);

} // namespace Tavrik::Ui
