#pragma once
// The steps of UpdateReg for the paged fields: the code pages with the DSSS9 block, the DASP pages and
// the ROMP pages, each set from its bank as the step finds it.
#include "fields/ControlRefresh.h"
#include "fields/PageFieldControls.h"
#include "registers/RegisterFile.h"

#include <span>
#include <vector>

namespace Tavrik::Fields {

class PageRefresh
{
public:
    PageRefresh(PageFieldControls& controls, Registers::RegisterFile& registers);
    PageRefresh(const PageRefresh&) = delete;
    PageRefresh& operator=(const PageRefresh&) = delete;

    // Adds the three steps to the refresh at the places of their banks.
    void attachTo(ControlRefresh& refresh);

    // Code pages 0 to 31 with the 32 DSSS9 numbers after entry 8.
    void refreshCodePages();
    void refreshDaspPages();
    void refreshRompPages();

private:
    struct Target
    {
        const FieldRow* row;
        int value;
    };

    // The values of one page's controls, taken from the bank as it was when the step began.
    void collect(FieldBank bank, int page, std::span<const int> pages, std::vector<Target>& targets) const;
    int fieldValue(const FieldRow& row, std::span<const int> pages) const;
    void apply(const std::vector<Target>& targets);

    PageFieldControls& m_controls;
    Registers::RegisterFile& m_registers;
};

} // namespace Tavrik::Fields
