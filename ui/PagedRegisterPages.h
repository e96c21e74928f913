#pragma once
// The register pages 42 (DASP) and 56 (ROMP): an inner tab strip of pages, the value labels and the page
// buttons below it.
namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class RegisterPageStrip;

void fillPagedRegisterPages(RegisterPageStrip& pages, Tavrik::Tool& tool);

} // namespace Tavrik::Ui
