#include "fields/FieldControls.h"

#include "link/HexText.h"

namespace Tavrik::Fields {

FieldControls::FieldControls(const FieldCatalogue& catalogue, Controls::ControlSet& controls)
    : m_catalogue(catalogue), m_controls(controls)
{
    const auto& rows = catalogue.rows();
    m_byRow.reserve(rows.size());
    for (const FieldRow& row : rows) {
        const QString name = FieldCatalogue::controlName(row);
        switch (row.kind) {
        case FieldKind::List:
            m_byRow.push_back(&controls.obtain<Controls::ComboBox>(name));
            break;
        case FieldKind::Check:
            m_byRow.push_back(&controls.obtain<Controls::CheckBox>(name));
            break;
        case FieldKind::Number:
        case FieldKind::Hex: {
            auto& text = controls.obtain<Controls::TextField>(name);
            text.setMaxLength(FieldCatalogue::textLength(*catalogue.partsOf(row).front()));
            if (row.kind == FieldKind::Hex)
                text.setKeyFilter([](int key) { return Link::hexKeyFilter(key); });
            m_byRow.push_back(&text);
            break;
        }
        }
    }
}

} // namespace Tavrik::Fields
