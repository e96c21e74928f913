#pragma once
// The register pages 42 (DASP) and 56 (ROMP): an inner tab strip of pages, the value labels and the page
// buttons below it.
namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterPageStrip;

// Fills the page `address` when it is one of the two (the inner tabs each the first time they are shown).
void fillPagedRegisterPage(RegisterPageStrip& pages, Tavrik::Tool& tool, int address);

} // namespace Tavrik::Ui
