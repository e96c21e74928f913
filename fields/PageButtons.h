#pragma once
// The buttons of the register pages 42 (DASP) and 56 (ROMP) and their inner tab strips.
#include "controls/ControlSet.h"
#include "controls/Declaration.h"
#include "fields/FieldRow.h"
#include "fields/PageReader.h"
#include "fields/PageWriter.h"

#include <array>
#include <vector>

namespace Tavrik::Fields {

// "SSTab_DASP" ("DASP0" to "DASP12"), "SSTab_ROMP" ("ROMP0" to "ROMP11") and the write and read buttons
// Cmd_DASP_W, Cmd_DASP_R, Cmd_ROMP_W and Cmd_ROMP_R of the board's program; a button's index is its page.
void appendPageButtonDeclarations(std::vector<Controls::Declaration>& declarations, App::Board board);

// The value label, the write and the read button of a DASP or ROMP page; empty where the page has none.
std::array<QString, 3> pageControlNames(FieldBank bank, int page, App::Board board);

// Lets each page button write or read its page.
void addPageButtons(Controls::ControlSet& controls, PageWriter& writer, PageReader& reader, App::Board board);

} // namespace Tavrik::Fields
