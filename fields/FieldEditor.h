#pragma once
// The field editor of the register pages and of the paged registers: the controls of the catalogue, their
// handlers, the start-up choices and the refresh UpdateReg.
#include "controls/ControlSet.h"
#include "fields/ControlRefresh.h"
#include "fields/FieldCatalogue.h"
#include "fields/FieldComposer.h"
#include "fields/FieldControls.h"
#include "fields/PageComposer.h"
#include "fields/PageFieldControls.h"
#include "fields/PageRefresh.h"
#include "registers/RegisterFile.h"

#include <functional>

namespace Tavrik::Fields {

class FieldEditor
{
public:
    // Creates every field control of the register's program (the board of the register file) and
    // attaches the handlers; the lists stay empty until initialiseControls.
    FieldEditor(Controls::ControlSet& controls, Registers::RegisterFile& registers);
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;

    const FieldCatalogue& catalogue() const { return m_catalogue; }
    FieldControls& controls() { return m_controls; }
    PageFieldControls& pageControls() { return m_pageControls; }

    // UpdateFrequencyPlan, run by the handlers of 0x09, 0x0E, 0x0F, 0x15, 0x16, 0x35 and ROMP page 7.
    void setUpdateFrequencyPlan(const std::function<void()>& hook)
    {
        m_composer.setUpdateFrequencyPlan(hook);
        m_pageComposer.setUpdateFrequencyPlan(hook);
    }

    // Start-up: register by register in address order, the lists receive their entries and every
    // control its initial choice (first entry, unticked, "0", "00" for the hex field); each register is
    // composed and stored through StoreRegisterValue, by the handler its choices set off or, when they
    // change nothing, by running its handler. The fields of the paged registers take their turn at the
    // place of their register; their handlers store into the page banks.
    void initialiseControls();

    // Sets every control from the image (see ControlRefresh).
    void UpdateReg() { m_refresh.UpdateReg(); }
    void addPagedRefresh(PagedSource source, std::function<void()> refresh)
    {
        m_refresh.addPagedRefresh(source, std::move(refresh));
    }

    // Field handler runs so far, nested runs included.
    int handlerRuns() const { return m_composer.handlerRuns() + m_pageComposer.handlerRuns(); }

private:
    void initialiseRegister(const RegisterFrame& frame);
    void initialisePages(int reg);
    // The initial choice of one control: first entry, unticked, "0", "00" for the hex field.
    template<class ControlsOfRow>
    static void initialiseControl(const FieldRow& row, ControlsOfRow& controls);

    FieldCatalogue m_catalogue;
    FieldControls m_controls;
    FieldComposer m_composer;
    ControlRefresh m_refresh;
    PageFieldControls m_pageControls;
    PageComposer m_pageComposer;
    PageRefresh m_pageRefresh;
};

} // namespace Tavrik::Fields
