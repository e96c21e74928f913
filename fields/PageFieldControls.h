#pragma once
// Creates the controls of the paged fields and the value label of each page, and finds them by row.
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Declaration.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "fields/FieldCatalogue.h"

#include <array>
#include <vector>

namespace Tavrik::Fields {

class PageFieldControls
{
public:
    // The control of every paged row, one per control name, and the value label of each page that
    // has one ("0x00"); a box that carries its description shows it as its caption.
    static void appendDeclarations(std::vector<Controls::Declaration>& declarations, const FieldCatalogue& catalogue);
    // Finds the declared controls; the hidden Code I box is made invisible.
    PageFieldControls(const FieldCatalogue& catalogue, Controls::ControlSet& controls);
    PageFieldControls(const PageFieldControls&) = delete;
    PageFieldControls& operator=(const PageFieldControls&) = delete;

    const FieldCatalogue& catalogue() const { return m_catalogue; }
    Controls::ControlSet& set() const { return m_controls; }

    // The control of a paged row (the control of its own row for a further part).
    Controls::Control& control(const FieldRow& row) const { return *m_byRow[size_t(m_catalogue.pagedRowIndex(row))]; }
    Controls::ComboBox& list(const FieldRow& row) const { return static_cast<Controls::ComboBox&>(control(row)); }
    Controls::CheckBox& check(const FieldRow& row) const { return static_cast<Controls::CheckBox&>(control(row)); }
    Controls::TextField& text(const FieldRow& row) const { return static_cast<Controls::TextField&>(control(row)); }

    // The value label of a page, nullptr for a page without one.
    Controls::Label* label(FieldBank bank, int page) const;

private:
    static constexpr int BankCount = 5;

    const FieldCatalogue& m_catalogue;
    Controls::ControlSet& m_controls;
    std::vector<Controls::Control*> m_byRow;
    std::array<std::vector<Controls::Label*>, BankCount> m_labels;
};

} // namespace Tavrik::Fields
