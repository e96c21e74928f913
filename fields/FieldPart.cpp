/*
 * Holds the field rules shared by the register and page handlers: reading a control as a field
 * value, packing parts into a value, the limit step for number text, setting a control from a
 * field value and attaching handlers. Every cast is chosen by the row's kind, so a part's control
 * must be of the kind its row names.
 */
#include "fields/FieldPart.h"

#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/TextField.h"
#include "fields/NumberText.h"
#include "link/HexText.h"

#include <algorithm>

namespace Tavrik::Fields {

int controlField(const FieldPart& part)
{
    const FieldRow& row = *part.row;
    switch (row.kind) {
    case FieldKind::List:
        // A list with no selection reports index -1, which is counted as 0.
        return std::max(0, static_cast<Controls::ComboBox*>(part.control)->index());
    case FieldKind::Check:
        return static_cast<Controls::CheckBox*>(part.control)->value();
    case FieldKind::Number:
        // The number is shifted down by numberShift to give this part's bits. For example, with
        // numberShift 8 and text "300" under a maximum of 4095, the value is 300 >> 8 = 1, and
        // placeField keeps only the width bits.
        return fieldValue(static_cast<Controls::TextField*>(part.control)->text(), part.maximum) >> row.numberShift;
    case FieldKind::Hex:
        // Masking to width keeps only the last digits. For example, "1A3" in an 8-bit field gives
        // 0xA3.
        return int(Link::AHex(static_cast<Controls::TextField*>(part.control)->text()) & widthMask(row.width));
    }
    return 0;
}

int composeParts(const std::vector<FieldPart>& parts, int wholeValue)
{
    int value = 0;
    for (const FieldPart& part : parts) {
        const FieldRow& row = *part.row;
        if (row.kind == FieldKind::Number && row.has(FieldFlag::NoMaximum))
            value += fieldValue(static_cast<Controls::TextField*>(part.control)->text(), wholeValue) << row.lowBit;
        else
            value += placeField(row, controlField(part));
    }
    return value;
}

bool applyNumberLimit(Controls::TextField& text, int maximum)
{
    const NumberLimit limit = limitNumber(text.text(), maximum);
    // Stop is the empty-field case, and it ends the handler without storing.
    if (limit.action == NumberLimit::Action::Stop)
        return false;
    // The new text runs the handler again, which stores the maximum; this run then goes on with it.
    if (limit.action == NumberLimit::Action::ReplaceWithMaximum)
        text.setText(QString::number(maximum));
    return true;
}

bool applyNumberLimits(const std::vector<FieldPart>& parts)
{
    for (const FieldPart& part : parts) {
        const FieldRow& row = *part.row;
        // Each number is limited once, through its own row. Upper parts and numbers without a
        // maximum are left as they are.
        if (row.kind != FieldKind::Number || row.has(FieldFlag::SharedPart) || row.has(FieldFlag::NoMaximum))
            continue;
        if (!applyNumberLimit(static_cast<Controls::TextField&>(*part.control), row.maximum))
            return false;
    }
    return true;
}

void setFieldControl(Controls::Control& control, const FieldRow& row, int value)
{
    switch (row.kind) {
    case FieldKind::List:
        static_cast<Controls::ComboBox&>(control).setIndex(value);
        break;
    case FieldKind::Check:
        static_cast<Controls::CheckBox&>(control).setValue(value);
        break;
    case FieldKind::Number:
        static_cast<Controls::TextField&>(control).setText(QString::number(value));
        break;
    case FieldKind::Hex:
        // The value is shown as exactly two hex digits, such as "0A" for 10.
        static_cast<Controls::TextField&>(control).setText(Link::hexDigits(quint32(value), 2));
        break;
    }
}

void onFieldEvent(Controls::Control& control, const FieldRow& row, std::function<void()> handler)
{
    switch (row.kind) {
    case FieldKind::List:
        static_cast<Controls::ComboBox&>(control).onClick(std::move(handler));
        break;
    case FieldKind::Check:
        static_cast<Controls::CheckBox&>(control).onClick(std::move(handler));
        break;
    case FieldKind::Number:
    case FieldKind::Hex:
        static_cast<Controls::TextField&>(control).onChange(std::move(handler));
        break;
    }
}

} // namespace Tavrik::Fields
