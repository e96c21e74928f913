#include "fields/FieldPart.h"

#include "controls/TextField.h"
#include "fields/NumberText.h"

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

} // namespace Tavrik::Fields
