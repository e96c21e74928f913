/*
 * Keeps one plan per code, DASP and ROMP page, laid out in one vector bank after bank, and one
 * handler per control array of paged fields. The constructor fills the plans from the catalogue's
 * paged rows, merges each array's flags and only then attaches every field's event to its array's
 * handler. A handler may first fill empty texts with 0. It then runs the limit step, composes the
 * page's parts into a byte and stores it in the image. After that it marks the configuration
 * changed, recomposes follower pages, refreshes the label and may run the frequency-plan hook.
 * DSSS9 numbers skip the plans and go into Dsss9Bank.
 */
#include "fields/PageComposer.h"

#include "fields/NumberText.h"
#include "fields/PageLayout.h"

#include <QHash>

namespace Tavrik::Fields {

namespace {

constexpr int PageMask = 0xFF;

// Where the plans of a bank start in the list of plans (the DSSS9 numbers have a handler of their own).
int firstPlan(FieldBank bank)
{
    switch (bank) {
    case FieldBank::CodePage:
        return 0;
    case FieldBank::DaspPage:
        return PageLayout::pageCount(FieldBank::CodePage);
    case FieldBank::RompPage:
        return firstPlan(FieldBank::DaspPage) + PageLayout::pageCount(FieldBank::DaspPage);
    case FieldBank::Dsss9:
    case FieldBank::Register:
        break;
    }
    return -1;
}

} // namespace

PageComposer::PageComposer(PageFieldControls& controls, Registers::RegisterFile& registers)
    : m_controls(controls), m_registers(registers)
{
    const FieldCatalogue& catalogue = controls.catalogue();
    // Sized to the sum of the three banks' page counts.
    m_plans.resize(size_t(firstPlan(FieldBank::RompPage) + PageLayout::pageCount(FieldBank::RompPage)));
    for (const FieldBank bank : {FieldBank::CodePage, FieldBank::DaspPage, FieldBank::RompPage}) {
        for (int page = 0; page < PageLayout::pageCount(bank); ++page) {
            PagePlan& pagePlan = plan(bank, page);
            pagePlan.bank = bank;
            pagePlan.page = page;
        }
    }

    QHash<QString, int> arrayIndex;
    for (const FieldRow& row : catalogue.pagedRows()) {
        if (row.bank == FieldBank::Dsss9) {
            auto& text = controls.text(row);
            // The row's page is its number. runDsss9 indexes m_dsss9 by that number, so the DSSS9
            // rows must come in number order from 0.
            text.onChange([this, number = row.page] { runDsss9(number); });
            m_dsss9.push_back(&text);
            continue;
        }
        PagePlan& pagePlan = plan(row.bank, row.page);
        const auto parts = catalogue.partsOf(row);
        // Every part of a number is held to the maximum of the number's first part.
        pagePlan.parts.push_back({&row, &controls.control(row), parts.front()->maximum});
        // A shared part only adds its bits to this page. It gets no handler, and its page is
        // recomposed as a follower of the first part's page.
        if (row.has(FieldFlag::SharedPart))
            continue;
        for (size_t i = 1; i < parts.size(); ++i)
            pagePlan.followers.push_back(parts[i]->page);

        const QString array = QString::fromLatin1(row.array);
        // The first row of an array decides which plan that array's handler runs.
        if (!arrayIndex.contains(array)) {
            arrayIndex.insert(array, int(m_arrays.size()));
            m_arrays.push_back({&pagePlan});
        }
        ArrayHandler& handler = m_arrays[size_t(arrayIndex.value(array))];
        // The limit step stays on only if no row of the array has NoLimitStep. Empty-to-zero and
        // the frequency-plan hook are on if any row asks for them.
        handler.limitStep = handler.limitStep && !row.has(FieldFlag::NoLimitStep);
        handler.emptyToZero = handler.emptyToZero || row.has(FieldFlag::EmptyToZero);
        handler.frequencyPlan = handler.frequencyPlan || row.has(FieldFlag::FeedsFrequencyPlan);
    }

    // Attached once the handler list no longer grows, so the references stay valid.
    for (const FieldRow& row : catalogue.pagedRows()) {
        if (row.bank == FieldBank::Dsss9 || row.has(FieldFlag::SharedPart))
            continue;
        const ArrayHandler* handler = &m_arrays[size_t(arrayIndex.value(QString::fromLatin1(row.array)))];
        // onFieldEvent chooses the event of the control's kind, Click or Change.
        onFieldEvent(controls.control(row), row, [this, handler] { runArray(*handler); });
    }
}

PageComposer::PagePlan& PageComposer::plan(FieldBank bank, int page)
{
    // No range check; an index outside the vector is undefined.
    return m_plans[size_t(firstPlan(bank) + page)];
}

void PageComposer::runArray(const ArrayHandler& handler)
{
    // Counted on every run, including runs that the limit step stops.
    ++m_handlerRuns;
    if (handler.emptyToZero) {
        // Setting the text runs the number's own handler first.
        for (const Part& part : handler.plan->parts) {
            // Lists and check boxes are not text fields and are left alone.
            auto* text = dynamic_cast<Controls::TextField*>(part.control);
            if (text && !part.row->has(FieldFlag::SharedPart) && text->text().isEmpty())
                text->setText(QStringLiteral("0"));
        }
    }
    // The hook runs only when the page was actually stored.
    if (runPage(*handler.plan, handler.limitStep) && handler.frequencyPlan && m_updateFrequencyPlan)
        m_updateFrequencyPlan();
}

bool PageComposer::runPage(PagePlan& pagePlan, bool limitStep)
{
    // A stop here stores nothing and leaves the follower pages as they were.
    if (limitStep && !applyLimits(pagePlan))
        return false;
    m_registers.image.store(PageLayout::imagePart(pagePlan.bank), pagePlan.page, compose(pagePlan));
    // A page is saved with the configuration like any register.
    m_registers.F_ConfigChanged = true;
    // Followers always run with the limit step, whatever the handler's flag, and in turn run their
    // own followers.
    for (const int follower : pagePlan.followers)
        runPage(plan(pagePlan.bank, follower), true);
    showLabel(pagePlan);
    return true;
}

bool PageComposer::applyLimits(const PagePlan& pagePlan)
{
    return applyNumberLimits(pagePlan.parts);
}

int PageComposer::compose(const PagePlan& pagePlan) const
{
    // A number without limit adds in full; the page keeps the low eight bits of the sum.
    return composeParts(pagePlan.parts, PageMask) & PageMask;
}

void PageComposer::showLabel(const PagePlan& pagePlan)
{
    // Pages without a value label are stored but show nothing.
    if (Controls::Label* label = m_controls.label(pagePlan.bank, pagePlan.page))
        label->setCaption(
            PageLayout::labelText(m_registers.image.at(PageLayout::imagePart(pagePlan.bank), pagePlan.page)));
}

void PageComposer::runDsss9(int number)
{
    ++m_handlerRuns;
    constexpr int Maximum = 65535;
    // An empty field anywhere among the 32 ends the handler, even if it is not the one that
    // changed.
    for (Controls::TextField* field : m_dsss9)
        if (!applyNumberLimit(*field, Maximum))
            return;
    // Read after the limit step: text "70000" is above 65535, so limitNumber gives 65535 and that
    // value is stored.
    m_registers.Dsss9Bank[size_t(number)] = limitNumber(m_dsss9[size_t(number)]->text(), Maximum).value;
    m_registers.F_ConfigChanged = true;
}

} // namespace Tavrik::Fields
