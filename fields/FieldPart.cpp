#include "fields/FieldPart.h"

#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/TextField.h"
#include "fields/NumberText.h"
#include "link/HexText.h"

namespace Tavrik::Fields {

bool applyNumberLimits(const std::vector<FieldPart>& parts)
{
    for (const FieldPart& part : parts) {
        const FieldRow& row = *part.row;
        if (row.kind != FieldKind::Number || row.has(FieldFlag::SharedPart) || row.has(FieldFlag::NoMaximum))
            continue;
        auto& text = static_cast<Controls::TextField&>(*part.control);
        const NumberLimit limit = limitNumber(text.text(), row.maximum);
        if (limit.action == NumberLimit::Action::Stop)
            return false;
        // The new text runs this handler again, which stores the maximum; this run then goes on with it.
        if (limit.action == NumberLimit::Action::ReplaceWithMaximum)
            text.setText(QString::number(row.maximum));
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
