#pragma once
// UpdateReg: sets every field control from the register image, in the fixed order of the refresh; the
// controls' own handlers then re-store the registers whose controls changed.
#include "fields/FieldControls.h"
#include "registers/RegisterFile.h"

#include <functional>
#include <vector>

namespace Tavrik::Fields {

// The page banks the refresh visits between the registers: at the place of their paged register.
enum class PagedSource {
    CodePages, // CodePageBank and Dsss9Bank, after 0x1F (register 0x20)
    DaspPages, // DaspPageBank, after 0x29 (register 0x2A)
    RompPages, // RompPageBank, after 0x37 (register 0x38)
};

class ControlRefresh
{
public:
    ControlRefresh(FieldControls& controls, Registers::RegisterFile& registers);
    ControlRefresh(const ControlRefresh&) = delete;
    ControlRefresh& operator=(const ControlRefresh&) = delete;

    void UpdateReg();

    // Adds the refresh of page fields at the place of their bank; several run in the order added.
    void addPagedRefresh(PagedSource source, std::function<void()> refresh);

private:
    struct Step
    {
        int reg = -1; // a register of the main window, or -1 for a page bank
        PagedSource source = PagedSource::CodePages;
        std::vector<const FieldRow*> rows; // the controls the step sets, in order
    };
    struct Target
    {
        const FieldRow* row;
        int value;
    };

    void refreshRegister(const Step& step);
    int fieldValue(const FieldRow& row, int registerValue) const;

    FieldControls& m_controls;
    Registers::RegisterFile& m_registers;
    std::vector<Step> m_steps;
    std::vector<std::function<void()>> m_paged[3];
};

} // namespace Tavrik::Fields
