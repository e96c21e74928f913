#pragma once
// The code-page windows Form4 (0x20), Form5 (0x21) and Form6 (0x22): one tab per page, the page buttons
// that translate their page into the global entry, and whether the windows take input.
#include "controls/ControlSet.h"
#include "controls/Declaration.h"
#include "fields/PageReader.h"
#include "fields/PageWriter.h"

#include <array>
#include <vector>

namespace Tavrik::Fields {

// Each window's strip "FormN.SSTab_Pages", the DSSS9 strip "Form4.SSTab_DSSS9" ("0-15", "16-31") and the
// buttons FormN.Cmd_DSSS_W and FormN.Cmd_CodeI_R.
void appendCodePageDeclarations(std::vector<Controls::Declaration>& declarations);

// The value label, the write and the read button of page `page` of code register reg (0x20 to 0x22);
// empty where the page has none.
std::array<QString, 3> codePageControlNames(int reg, int page, App::Board board);

// Lets the page buttons write and read their pages and hides the reserved page's label and button of
// Form5. The windows take no input on the newer board: they are disabled as a whole and their buttons
// do nothing; on the older board they are enabled.
void addCodePageForms(Controls::ControlSet& controls, PageWriter& writer, PageReader& reader, App::Board board);

} // namespace Tavrik::Fields
