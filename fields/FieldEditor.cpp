/*
 * Builds the catalogue for the register file's board, then the controls, composer and refresh of
 * the direct registers, then those of the paged registers. The initialisers run in member
 * declaration order, and each member takes ones built before it. Start-up walks every register
 * address once: an address with a frame gets its shown controls initialised and its value stored,
 * and any other address gets its paged rows initialised.
 */
#include "fields/FieldEditor.h"

#include "fields/PageLayout.h"

namespace Tavrik::Fields {

FieldEditor::FieldEditor(Controls::ControlSet& controls, Registers::RegisterFile& registers)
    : m_catalogue(registers.board()), m_controls(m_catalogue, controls), m_composer(m_controls, registers),
      m_refresh(m_controls, registers), m_pageControls(m_catalogue, controls),
      m_pageComposer(m_pageControls, registers), m_pageRefresh(m_pageControls, registers)
{
    // The page refresh is hooked onto the register refresh, so UpdateReg also refreshes the page
    // controls.
    m_pageRefresh.attachTo(m_refresh);
}

template<class ControlsOfRow>
void FieldEditor::initialiseControl(const FieldRow& row, ControlsOfRow& controls)
{
    switch (row.kind) {
    case FieldKind::List: {
        auto& list = controls.list(row);
        list.setEntries(FieldCatalogue::entries(row));
        // A list marked StartsUnselected keeps no selection, and controlField counts that as its
        // first entry.
        if (!row.has(FieldFlag::StartsUnselected))
            list.setIndex(0);
        break;
    }
    case FieldKind::Check:
        controls.check(row).setValue(0);
        break;
    case FieldKind::Number:
        controls.text(row).setText(QStringLiteral("0"));
        break;
    case FieldKind::Hex:
        controls.text(row).setText(QStringLiteral("00"));
        break;
    }
}

void FieldEditor::initialiseControls()
{
    const auto& frames = m_catalogue.frames();
    // A single forward iterator works only because frames() is in address order; it moves on each
    // time its register is reached.
    auto frame = frames.begin();
    for (int reg = 0; reg < Registers::RegisterCount; ++reg) {
        if (frame != frames.end() && frame->reg == reg)
            initialiseRegister(*frame++);
        else
            initialisePages(reg);
    }
}

void FieldEditor::initialiseRegister(const RegisterFrame& frame)
{
    const int storesBefore = m_composer.storesOf(frame.reg);
    for (const FieldRow* row : m_catalogue.pageRows(frame.reg))
        initialiseControl(*row, m_controls);
    // When the initial choices matched what the controls already held, no handler fired and the
    // store count is unchanged, so the handler is run here to store the register.
    if (m_composer.storesOf(frame.reg) == storesBefore)
        m_composer.runRegisterHandler(frame.reg);
}

void FieldEditor::initialisePages(int reg)
{
    // Each choice that changes a control runs its page's handler; the pages start at 0 with "0x00" shown.
    for (const FieldRow& row : m_catalogue.pagedRows())
        if (row.reg == reg && !row.has(FieldFlag::SharedPart))
            initialiseControl(row, m_pageControls);
}

} // namespace Tavrik::Fields
