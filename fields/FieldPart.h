#pragma once
// One field as a composition sees it, and the limit step the register and page handlers share.
#include "controls/Control.h"
#include "fields/FieldRow.h"

#include <functional>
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

// Sets a field's control to a field value as the refresh does: list entry, tick, decimal text, or
// two hex digits for the hex field. Its handler runs when the control changes.
void setFieldControl(Controls::Control& control, const FieldRow& row, int value);

// Attaches a field's handler to its control's event: Click of a list or check box, Change of a text.
void onFieldEvent(Controls::Control& control, const FieldRow& row, std::function<void()> handler);

} // namespace Tavrik::Fields
