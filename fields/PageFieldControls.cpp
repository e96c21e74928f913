#include "fields/PageFieldControls.h"

#include "fields/PageLayout.h"

namespace Tavrik::Fields {

PageFieldControls::PageFieldControls(const FieldCatalogue& catalogue, Controls::ControlSet& controls)
    : m_catalogue(catalogue), m_controls(controls)
{
    const auto& rows = catalogue.pagedRows();
    m_byRow.reserve(rows.size());
    for (const FieldRow& row : rows) {
        const QString name = FieldCatalogue::controlName(row);
        Controls::Control* control = nullptr;
        switch (row.kind) {
        case FieldKind::List:
            control = &controls.obtain<Controls::ComboBox>(name);
            break;
        case FieldKind::Check: {
            auto& check = controls.obtain<Controls::CheckBox>(name);
            if (row.has(FieldFlag::CaptionOnBox))
                check.setCaption(FieldCatalogue::description(row));
            control = &check;
            break;
        }
        case FieldKind::Number:
        case FieldKind::Hex: {
            auto& text = controls.obtain<Controls::TextField>(name);
            text.setMaxLength(FieldCatalogue::textLength(*catalogue.partsOf(row).front()));
            control = &text;
            break;
        }
        }
        if (row.has(FieldFlag::Hidden))
            control->setVisible(false);
        m_byRow.push_back(control);
    }

    for (const FieldBank bank : {FieldBank::CodePage, FieldBank::DaspPage, FieldBank::RompPage}) {
        auto& labels = m_labels[size_t(bank)];
        for (int page = 0; page < PageLayout::pageCount(bank); ++page) {
            const QString name = PageLayout::labelName(bank, page, catalogue.board());
            labels.push_back(name.isEmpty() ? nullptr
                                            : &controls.obtain<Controls::Label>(name, PageLayout::labelText(0)));
        }
    }
}

Controls::Label* PageFieldControls::label(FieldBank bank, int page) const
{
    const auto& labels = m_labels[size_t(bank)];
    return page >= 0 && page < int(labels.size()) ? labels[size_t(page)] : nullptr;
}

} // namespace Tavrik::Fields
