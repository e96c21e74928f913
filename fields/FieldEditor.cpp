#include "fields/FieldEditor.h"

namespace Tavrik::Fields {

FieldEditor::FieldEditor(Controls::ControlSet& controls, Registers::RegisterFile& registers)
    : m_catalogue(registers.board()), m_controls(m_catalogue, controls), m_composer(m_controls, registers),
      m_refresh(m_controls, registers)
{
}

void FieldEditor::initialiseControls()
{
    for (const RegisterFrame& frame : m_catalogue.frames()) {
        const int storesBefore = m_composer.storesOf(frame.reg);
        for (const FieldRow* row : m_catalogue.pageRows(frame.reg)) {
            switch (row->kind) {
            case FieldKind::List: {
                auto& list = m_controls.list(*row);
                list.setEntries(FieldCatalogue::entries(*row));
                if (!row->has(FieldFlag::StartsUnselected))
                    list.setIndex(0);
                break;
            }
            case FieldKind::Check:
                m_controls.check(*row).setValue(0);
                break;
            case FieldKind::Number:
                m_controls.text(*row).setText(QStringLiteral("0"));
                break;
            case FieldKind::Hex:
                m_controls.text(*row).setText(QStringLiteral("00"));
                break;
            }
        }
        if (m_composer.storesOf(frame.reg) == storesBefore)
            m_composer.runRegisterHandler(frame.reg);
    }
}

} // namespace Tavrik::Fields
