#pragma once
// One field as a composition sees it, and the limit step the register and page handlers share.
#include "controls/Control.h"
#include "fields/FieldRow.h"

#include <vector>

namespace Tavrik::Fields {

struct FieldPart
{
    const FieldRow* row;
    Controls::Control* control;
    int maximum; // of the whole number, for the parts of number fields
};

// The limit step over the number fields among parts (shared parts and fields without a maximum
// skipped): false when a field is empty, which ends the handler. A field above its maximum or
// holding no number gets the maximum as its text; that runs the handler again.
bool applyNumberLimits(const std::vector<FieldPart>& parts);

} // namespace Tavrik::Fields
