/*
 * Declares, and later binds, the controls of the paged field rows and the value label of each
 * labelled page. appendDeclarations and the constructor walk the same catalogue rows and the same
 * label banks in the same order. The constructor fetches each control by name from the ControlSet,
 * so the declarations must already be in that set when it runs. m_byRow holds one pointer per
 * paged row in catalogue order, and control(row) reaches it through pagedRowIndex. m_labels keeps
 * one slot per page of each labelled bank.
 */
#include "fields/PageFieldControls.h"

#include "fields/PageLayout.h"

namespace Tavrik::Fields {

namespace {

// Only these three banks get page labels. Dsss9 and Register are never walked for labels, and
// labelName returns empty for them in any case.
constexpr FieldBank LabelledBanks[] = {FieldBank::CodePage, FieldBank::DaspPage, FieldBank::RompPage};

} // namespace

void PageFieldControls::appendDeclarations(std::vector<Controls::Declaration>& declarations,
                                           const FieldCatalogue& catalogue)
{
    for (const FieldRow& row : catalogue.pagedRows()) {
        // A row flagged SharedPart adds no declaration of its own, while the constructor still
        // looks it up by name.
        if (row.has(FieldFlag::SharedPart))
            continue;
        const QString name = FieldCatalogue::controlName(row);
        // The caption is the row's description only for a check box flagged CaptionOnBox; every
        // other control is declared with an empty caption.
        const QString caption = row.kind == FieldKind::Check && row.has(FieldFlag::CaptionOnBox)
                                    ? FieldCatalogue::description(row)
                                    : QString();
        declarations.push_back({name, FieldCatalogue::controlKind(row), caption, PageLayout::windowOf(name)});
    }
    for (const FieldBank bank : LabelledBanks) {
        for (int page = 0; page < PageLayout::pageCount(bank); ++page) {
            const QString name = PageLayout::labelName(bank, page, catalogue.board());
            // An empty name means the page has no label, e.g. ROMP page 11 on a board other than
            // G1. Each declared label starts with labelText(0).
            if (!name.isEmpty())
                declarations.push_back(
                    {name, Controls::Kind::Label, PageLayout::labelText(0), PageLayout::windowOf(name)});
        }
    }
}

PageFieldControls::PageFieldControls(const FieldCatalogue& catalogue, Controls::ControlSet& controls)
    : m_catalogue(catalogue), m_controls(controls)
{
    const auto& rows = catalogue.pagedRows();
    // One entry is pushed for every paged row, so the index from pagedRowIndex lines up with this
    // vector.
    m_byRow.reserve(rows.size());
    for (const FieldRow& row : rows) {
        const QString name = FieldCatalogue::controlName(row);
        Controls::Control* control = nullptr;
        switch (row.kind) {
        case FieldKind::List:
            control = &controls.get<Controls::ComboBox>(name);
            break;
        case FieldKind::Check:
            control = &controls.get<Controls::CheckBox>(name);
            break;
        case FieldKind::Number:
        case FieldKind::Hex: {
            auto& text = controls.get<Controls::TextField>(name);
            // The text length comes from the first part returned by partsOf(row).
            text.setMaxLength(FieldCatalogue::textLength(*catalogue.partsOf(row).front()));
            control = &text;
            break;
        }
        }
        // A hidden row still gets its control, so m_byRow stays aligned; the control is just made
        // invisible.
        if (row.has(FieldFlag::Hidden))
            control->setVisible(false);
        m_byRow.push_back(control);
    }

    for (const FieldBank bank : LabelledBanks) {
        auto& labels = m_labels[size_t(bank)];
        for (int page = 0; page < PageLayout::pageCount(bank); ++page) {
            const QString name = PageLayout::labelName(bank, page, catalogue.board());
            // A page without a label stores nullptr, so label() can index by page number directly.
            labels.push_back(name.isEmpty() ? nullptr : &controls.get<Controls::Label>(name));
        }
    }
}

Controls::Label* PageFieldControls::label(FieldBank bank, int page) const
{
    const auto& labels = m_labels[size_t(bank)];
    // A page out of range gives nullptr, the same as a page with no label. Banks outside
    // LabelledBanks have empty vectors and always give nullptr.
    return page >= 0 && page < int(labels.size()) ? labels[size_t(page)] : nullptr;
}

} // namespace Tavrik::Fields
