#pragma once
// Creates the controls of every catalogue row in the control set and finds them again by row.
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ControlSet.h"
#include "controls/Declaration.h"
#include "controls/TextField.h"
#include "fields/FieldCatalogue.h"

#include <vector>

namespace Tavrik::Fields {

class FieldControls
{
public:
    // The control of every row of the directly addressed registers, one per control name.
    static void appendDeclarations(std::vector<Controls::Declaration>& declarations, const FieldCatalogue& catalogue);
    // Finds the declared controls of every row (Text_FIFO1(0) is the write dispatcher's too).
    FieldControls(const FieldCatalogue& catalogue, Controls::ControlSet& controls);
    FieldControls(const FieldControls&) = delete;
    FieldControls& operator=(const FieldControls&) = delete;

    const FieldCatalogue& catalogue() const { return m_catalogue; }

    // The control of a catalogue row (the control of its own row for an upper part).
    Controls::Control& control(const FieldRow& row) const { return *m_byRow[size_t(m_catalogue.rowIndex(row))]; }
    Controls::ComboBox& list(const FieldRow& row) const { return static_cast<Controls::ComboBox&>(control(row)); }
    Controls::CheckBox& check(const FieldRow& row) const { return static_cast<Controls::CheckBox&>(control(row)); }
    Controls::TextField& text(const FieldRow& row) const { return static_cast<Controls::TextField&>(control(row)); }

    Controls::ControlSet& set() const { return m_controls; }

private:
    const FieldCatalogue& m_catalogue;
    Controls::ControlSet& m_controls;
    std::vector<Controls::Control*> m_byRow;
};

} // namespace Tavrik::Fields
