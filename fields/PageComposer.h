#pragma once
// The handlers of the paged fields: each composes its page from the page's controls, stores it in its
// bank of the register file (a change to save, like any register's) and shows it in the page's value label.
#include "fields/FieldPart.h"
#include "fields/PageFieldControls.h"
#include "registers/RegisterFile.h"

#include <functional>
#include <vector>

namespace Tavrik::Fields {

class PageComposer
{
public:
    // Attaches one handler per control array (Click for lists and check boxes, Change for numbers); the
    // 32 DSSS9 numbers share one handler that knows which of them changed.
    PageComposer(PageFieldControls& controls, Registers::RegisterFile& registers);
    PageComposer(const PageComposer&) = delete;
    PageComposer& operator=(const PageComposer&) = delete;

    // UpdateFrequencyPlan, run by the handler of the DVO field on ROMP page 7.
    void setUpdateFrequencyPlan(std::function<void()> hook) { m_updateFrequencyPlan = std::move(hook); }

    int handlerRuns() const { return m_handlerRuns; }

private:
    using Part = FieldPart;
    struct PagePlan
    {
        FieldBank bank = FieldBank::CodePage;
        int page = 0;
        std::vector<Part> parts;    // every field whose bits sit on the page, in bit order
        std::vector<int> followers; // pages holding further parts of this page's numbers
    };
    struct ArrayHandler
    {
        PagePlan* plan = nullptr;
        bool limitStep = true;
        bool emptyToZero = false;
        bool frequencyPlan = false;
    };

    PagePlan& plan(FieldBank bank, int page);
    void runArray(const ArrayHandler& handler);
    // Stores the page and then the pages of its numbers' further parts; false when the limit step ended it.
    bool runPage(PagePlan& plan, bool limitStep);
    // The limit step over the page's own number fields; false when one of them is empty.
    bool applyLimits(const PagePlan& plan);
    int compose(const PagePlan& plan) const;
    void showLabel(const PagePlan& plan);
    // The shared handler of the DSSS9 numbers: the limit step over all 32, then number i is stored.
    void runDsss9(int number);

    PageFieldControls& m_controls;
    Registers::RegisterFile& m_registers;
    std::vector<PagePlan> m_plans;
    std::vector<ArrayHandler> m_arrays;
    std::vector<Controls::TextField*> m_dsss9;
    std::function<void()> m_updateFrequencyPlan;
    int m_handlerRuns = 0;
};

} // namespace Tavrik::Fields
