#pragma once
// What each register page holds: the place where the frames of the register pages are built.
#include <vector>

class QFontMetrics;

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterPageStrip;

// Lets the register pages build their frames from the controls the core created, each page the
// first time it is shown.
void fillRegisterPages(RegisterPageStrip& pages, Tavrik::Tool& tool);

// The width the texts and fields of a register page's frames need, as the font measures them, without
// building the page.
int estimatedPageWidth(Tavrik::Tool& tool, int address, const QFontMetrics& metrics);

} // namespace Tavrik::Ui
