/*
 * Refreshes the paged field controls from the register banks. attachTo registers three closures
 * that capture this, so the object must outlive the ControlRefresh it is attached to. Each step
 * copies its bank, gathers every (row, value) target from that copy, and only then sets the
 * controls. A change to the bank while the controls are being set therefore does not alter values
 * already computed. The code step also slots the DSSS9 numbers into its order.
 */
#include "fields/PageRefresh.h"

#include "fields/FieldPart.h"
#include "fields/PageLayout.h"

namespace Tavrik::Fields {

namespace {

// Entry 8 of the code pages, after which the refresh sets the DSSS9 block.
constexpr int EntryBeforeDsss9 = 8;

std::vector<int> copyOf(std::span<const int> bank)
{
    // A copy rather than a view, so later writes to the bank do not reach the values being
    // collected.
    return {bank.begin(), bank.end()};
}

} // namespace

PageRefresh::PageRefresh(PageFieldControls& controls, Registers::RegisterFile& registers)
    : m_controls(controls), m_registers(registers)
{
}

void PageRefresh::attachTo(ControlRefresh& refresh)
{
    // Each closure calls back into this object through the captured pointer.
    refresh.addPagedRefresh(PagedSource::CodePages, [this] { refreshCodePages(); });
    refresh.addPagedRefresh(PagedSource::DaspPages, [this] { refreshDaspPages(); });
    refresh.addPagedRefresh(PagedSource::RompPages, [this] { refreshRompPages(); });
}

void PageRefresh::refreshCodePages()
{
    const std::vector<int> codePages = copyOf(m_registers.CodePageBank);
    const std::vector<int> dsss9 = copyOf(m_registers.Dsss9Bank);
    std::vector<Target> targets;
    for (int entry = 0; entry < PageLayout::pageCount(FieldBank::CodePage); ++entry) {
        collect(FieldBank::CodePage, entry, codePages, targets);
        // The DSSS9 numbers are collected right after entry 8, so their controls are set before
        // those of entries 9 to 31.
        if (entry == EntryBeforeDsss9)
            for (int number = 0; number < PageLayout::pageCount(FieldBank::Dsss9); ++number)
                collect(FieldBank::Dsss9, number, dsss9, targets);
    }
    apply(targets);
}

void PageRefresh::refreshDaspPages()
{
    const std::vector<int> pages = copyOf(m_registers.DaspPageBank);
    std::vector<Target> targets;
    for (int page = 0; page < int(pages.size()); ++page)
        collect(FieldBank::DaspPage, page, pages, targets);
    apply(targets);
}

void PageRefresh::refreshRompPages()
{
    const std::vector<int> pages = copyOf(m_registers.RompPageBank);
    std::vector<Target> targets;
    for (int page = 0; page < int(pages.size()); ++page)
        collect(FieldBank::RompPage, page, pages, targets);
    apply(targets);
}

void PageRefresh::collect(FieldBank bank, int page, std::span<const int> pages, std::vector<Target>& targets) const
{
    for (const FieldRow* row : m_controls.catalogue().shownRowsOfPage(bank, page)) {
        // The invisible Code I box keeps what it holds.
        if (!row->has(FieldFlag::Hidden))
            targets.push_back({row, fieldValue(*row, pages)});
    }
}

int PageRefresh::fieldValue(const FieldRow& row, std::span<const int> pages) const
{
    // row.page indexes the copied bank, so it must lie within that bank's size.
    const int value = pages[size_t(row.page)];
    if (row.has(FieldFlag::WholeValue))
        return value;
    // A number across pages gathers all its parts.
    int number = 0;
    for (const FieldRow* part : m_controls.catalogue().partsOf(row))
        number |= fieldBits(*part, pages[size_t(part->page)]) << part->numberShift;
    return number;
}

void PageRefresh::apply(const std::vector<Target>& targets)
{
    for (const Target& target : targets)
        setFieldControl(m_controls.control(*target.row), *target.row, target.value);
}

} // namespace Tavrik::Fields
