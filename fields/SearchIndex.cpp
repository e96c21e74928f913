/*
 * Builds a flat list of entries, each a result plus a lower-case text to match against. Registers
 * come first, one entry each, then every catalogue row and every paged row that is neither a
 * shared part nor hidden. find scans the list in that order and keeps the entries that contain
 * every query word as a substring. showSearchHit then reaches the hit's page by driving the tab
 * strips and the register list through their user-select calls.
 */
#include "fields/SearchIndex.h"

#include "controls/ListBox.h"
#include "controls/TabStrip.h"
#include "fields/PageLayout.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterMap.h"
#include "registers/RegisterTable.h"

#include <QRegularExpression>

namespace Tavrik::Fields {

namespace {

// DSSS9 numbers 0..15 sit on the first tab of the block's strip, 16..31 on the second.
constexpr int Dsss9PerTab = 16;
constexpr int Dsss9Page = 9;

// This is the page part of a hit's location. A DASP or ROMP row shows its bank entry, a code-page
// row shows its entry mapped to the strip page, every DSSS9 row shows page 9, and a register shows
// nothing.
QString pageText(const FieldRow& row)
{
    switch (row.bank) {
    case FieldBank::DaspPage:
    case FieldBank::RompPage:
        return QStringLiteral(" page %1").arg(row.page);
    case FieldBank::CodePage:
        return QStringLiteral(" page %1").arg(PageLayout::codePage(row.page));
    case FieldBank::Dsss9:
        return QStringLiteral(" page 9");
    case FieldBank::Register:
        break;
    }
    return {};
}

void selectTab(Controls::ControlSet& controls, const QString& name, int tab)
{
    // Nothing happens when the name resolves to no tab strip or the strip already shows the tab,
    // so no repeated selection is sent.
    if (auto* strip = dynamic_cast<Controls::TabStrip*>(controls.resolve(name)); strip && strip->current() != tab)
        strip->userSelect(tab);
}

} // namespace

SearchIndex::SearchIndex(const std::array<QString, 64>& names, const FieldCatalogue& catalogue)
{
    // A register entry matches on its name alone; its control is empty and its page is -1.
    for (int reg = 0; reg < Registers::RegisterCount; ++reg)
        m_entries.push_back({SearchHit{reg, {}, FieldBank::Register, -1, names[size_t(reg)]}, names[size_t(reg)].toLower()});
    for (const FieldRow& row : catalogue.rows())
        if (!row.has(FieldFlag::SharedPart) && !row.has(FieldFlag::Hidden))
            addRow(names, row);
    for (const FieldRow& row : catalogue.pagedRows())
        if (!row.has(FieldFlag::SharedPart) && !row.has(FieldFlag::Hidden))
            addRow(names, row);
}

void SearchIndex::addRow(const std::array<QString, 64>& names, const FieldRow& row)
{
    const QString control = FieldCatalogue::controlName(row);
    QString description = FieldCatalogue::description(row);
    if (description.isEmpty())
        description = FieldCatalogue::bitCaption(row);
    const QString where = names[size_t(row.reg)] + pageText(row);
    SearchHit hit{row.reg, control, row.bank, row.page, where + QStringLiteral("  ") + description};
    // The haystack also holds the control name, so a query such as "combo_tx1" finds a field even
    // though the shown text leaves the control out.
    m_entries.push_back({hit, (where + QLatin1Char(' ') + description + QLatin1Char(' ') + control).toLower()});
}

std::vector<SearchHit> SearchIndex::find(const QString& query, int limit) const
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Leading, trailing and repeated blanks produce no empty words: "  RX  gain " gives "rx" and
    // "gain".
    const QStringList words = query.toLower().split(blanks, Qt::SkipEmptyParts);
    std::vector<SearchHit> hits;
    if (words.isEmpty())
        return hits;
    for (const Entry& entry : m_entries) {
        // The limit is checked before each match, so at most limit hits come back, and a limit of
        // zero or less returns none.
        if (int(hits.size()) >= limit)
            break;
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&entry](const QString& word) { return entry.haystack.contains(word); });
        if (all)
            hits.push_back(entry.hit);
    }
    return hits;
}

void showSearchHit(Controls::ControlSet& controls, App::Board board, const SearchHit& hit)
{
    const bool g1 = board == App::Board::G1;
    if (!g1)
        selectTab(controls, QStringLiteral("SSTab1(2)"), 0);
    const int element = Registers::RegisterMap::elementOf(hit.reg);
    selectTab(controls, g1 ? QStringLiteral("SSTab2") : QStringLiteral("SSTab1(1)"), element);
    auto* list = dynamic_cast<Controls::ListBox*>(controls.resolve(Controls::indexedName(QStringLiteral("List1"), element)));
    if (list)
        list->userSelect(Registers::RegisterMap::lineOf(hit.reg));
    switch (hit.bank) {
    case FieldBank::DaspPage:
        selectTab(controls, PageLayout::DaspStrip, hit.page);
        break;
    case FieldBank::RompPage:
        selectTab(controls, PageLayout::RompStrip, hit.page);
        break;
    case FieldBank::CodePage:
        selectTab(controls, PageLayout::codeStrip(hit.reg), PageLayout::codePage(hit.page));
        break;
    case FieldBank::Dsss9:
        selectTab(controls, PageLayout::codeStrip(hit.reg), Dsss9Page);
        // The DSSS9 tab of the code-page strip is selected first, then the inner strip's tab:
        // number 20 gives 20 / 16, which is tab 1.
        selectTab(controls, PageLayout::dsss9Strip(), hit.page / Dsss9PerTab);
        break;
    case FieldBank::Register:
        break;
    }
}

} // namespace Tavrik::Fields
