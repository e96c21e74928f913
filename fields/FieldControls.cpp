/*
 * Declares the controls of the catalogue's directly addressed rows and then finds them again by
 * row. appendDeclarations adds one declaration per row that is not a shared part, placed in the
 * window PageLayout gives for its name. The constructor fetches every row's control from the set
 * by the row's kind, so the declarations must already be in the set.
 */
#include "fields/FieldControls.h"

#include "fields/PageLayout.h"
#include "link/HexText.h"

namespace Tavrik::Fields {

void FieldControls::appendDeclarations(std::vector<Controls::Declaration>& declarations,
                                       const FieldCatalogue& catalogue)
{
    for (const FieldRow& row : catalogue.rows())
        if (!row.has(FieldFlag::SharedPart))
            declarations.push_back({FieldCatalogue::controlName(row), FieldCatalogue::controlKind(row), QString(),
                                    PageLayout::windowOf(FieldCatalogue::controlName(row))});
}

FieldControls::FieldControls(const FieldCatalogue& catalogue, Controls::ControlSet& controls)
    : m_catalogue(catalogue), m_controls(controls)
{
    const auto& rows = catalogue.rows();
    // m_byRow gets one entry per row in rows() order, shared parts included, so rowIndex of a row
    // indexes it directly.
    m_byRow.reserve(rows.size());
    for (const FieldRow& row : rows) {
        const QString name = FieldCatalogue::controlName(row);
        switch (row.kind) {
        case FieldKind::List:
            m_byRow.push_back(&controls.get<Controls::ComboBox>(name));
            break;
        case FieldKind::Check:
            m_byRow.push_back(&controls.get<Controls::CheckBox>(name));
            break;
        case FieldKind::Number:
        case FieldKind::Hex: {
            auto& text = controls.get<Controls::TextField>(name);
            // The length comes from the number's own row, the first of its parts, so the control
            // allows the digits of the whole number.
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
