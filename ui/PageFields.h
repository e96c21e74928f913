#pragma once
// The rows of one page of a paged register, as the register frames show theirs: bit caption, control and
// description.
#include "controls/ControlSet.h"
#include "fields/FieldRow.h"

#include <vector>

class QWidget;

namespace Tavrik::Ui {

// One row per field. A box that carries its description as its caption takes the description's place;
// the hidden Code I box gets its (invisible) control and no captions.
QWidget* createPageFields(const Controls::ControlSet& controls, const std::vector<const Fields::FieldRow*>& rows,
                          QWidget* parent);

} // namespace Tavrik::Ui
