#pragma once
// One field as a composition sees it, and the rules the register and page handlers share: the bits
// of a field, the value its control holds, the composition and the limit step.
#include "controls/Control.h"
#include "fields/FieldRow.h"

#include <functional>
#include <vector>

namespace Tavrik::Controls {
class TextField;
}

namespace Tavrik::Fields {

struct FieldPart
{
    const FieldRow* row;
    Controls::Control* control;
    int maximum; // of the whole number, for the parts of number fields
};

constexpr int widthMask(int width)
{
    return (1 << width) - 1;
}

// The field's bits in a register or page value.
constexpr int fieldBits(const FieldRow& row, int value)
{
    return (value >> row.lowBit) & widthMask(row.width);
}

// A field value at its place in the register or page: its low `width` bits moved up to lowBit.
constexpr int placeField(const FieldRow& row, int field)
{
    return (field & widthMask(row.width)) << row.lowBit;
}

// What a part's control holds for its field: the list entry (a list without a selection counts as
// its first entry), the tick, the bits of the number from the row's numberShift up (the number
// limited to its whole maximum), or the hex field's text read as hex (of a longer text set by the
// program the last digits count).
int controlField(const FieldPart& part);

// A register or page composed from its parts: each field at its place. A number without limit
// (FieldFlag::NoMaximum) enters in full, read up to wholeValue, and so carries into the fields above
// it; the caller keeps the bits it holds.
int composeParts(const std::vector<FieldPart>& parts, int wholeValue);

// The limit step of one number field: false when it is empty. A field above its maximum or holding no
// number gets the maximum as its text, which runs its handler again.
bool applyNumberLimit(Controls::TextField& text, int maximum);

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
