/*
 * Collects the field rows of the registers and of the paged banks into two lists, plus the
 * register frames, and indexes by control name each row that is not a shared part. On the G1
 * board, extra rows are merged in order of register and low bit, list refills are loaded, the
 * StartsUnselected flag is cleared on every row, and overrides patch entries, descriptions and
 * flags once the index exists. The static helpers derive a row's control name, kind, captions,
 * entries and text length from the row alone.
 */
#include "fields/FieldCatalogue.h"

#include "controls/Control.h"
#include "fields/FieldTables.h"
#include "fields/PageLayout.h"

#include <algorithm>

namespace Tavrik::Fields {

FieldCatalogue::FieldCatalogue(App::Board board) : m_board(board)
{
    for (const auto& table : {fieldRows01To1F(), fieldRows23To3F()})
        m_rows.insert(m_rows.end(), table.begin(), table.end());
    for (const auto& table : {codePageRows(), dsss9BlockRows(), daspRompRows()})
        m_pagedRows.insert(m_pagedRows.end(), table.begin(), table.end());
    const auto frames = registerFrames();
    m_frames.assign(frames.begin(), frames.end());

    if (board == App::Board::G1) {
        const auto extra = g1ExtraRows();
        m_rows.insert(m_rows.end(), extra.begin(), extra.end());
        // The sort is stable, so rows with the same register and low bit keep their table order,
        // with the extra rows after the base ones.
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const FieldRow& a, const FieldRow& b) {
            return a.reg != b.reg ? a.reg < b.reg : a.lowBit < b.lowBit;
        });
        const auto refills = g1ListRefills();
        m_refills.assign(refills.begin(), refills.end());
        // The older board loads no default set at start-up, so no list may wait for the refresh of one
        // for its first selection: every list starts on its first entry.
        for (auto* rows : {&m_rows, &m_pagedRows})
            for (FieldRow& row : *rows)
                row.flags &= ~FieldFlag::StartsUnselected;
    }

    // Shared parts are left out of the index, so a name finds the row that owns the control, not a
    // part of a number spread across registers.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (!m_rows[size_t(i)].has(FieldFlag::SharedPart))
            m_byControl.insert(controlName(m_rows[size_t(i)]), i);
    for (int i = 0; i < int(m_pagedRows.size()); ++i)
        if (!m_pagedRows[size_t(i)].has(FieldFlag::SharedPart))
            m_pagedByControl.insert(controlName(m_pagedRows[size_t(i)]), i);

    // Overrides run after the index is built because they find their rows by control name; an
    // unknown name is skipped.
    if (board == App::Board::G1)
        applyOverrides();
}

void FieldCatalogue::applyOverrides()
{
    for (const FieldOverride& change : g1FieldOverrides()) {
        FieldRow* row = findRow(QString::fromLatin1(change.control));
        if (!row)
            continue;
        if (change.entries)
            row->entries = change.entries;
        if (change.description)
            row->description = change.description;
    }
    for (const FlagOverride& change : g1FlagOverrides()) {
        for (auto* rows : {&m_rows, &m_pagedRows}) {
            for (FieldRow& row : *rows) {
                // Flag overrides match by array name, so they reach every index of that array in
                // both lists. Set bits are added before clear bits are removed, so a bit named in
                // both ends up cleared.
                if (qstrcmp(row.array, change.array) == 0)
                    row.flags = (row.flags | change.set) & ~change.clear;
            }
        }
    }
}

FieldRow* FieldCatalogue::findRow(const QString& controlName)
{
    if (const auto found = m_byControl.constFind(controlName); found != m_byControl.cend())
        return &m_rows[size_t(*found)];
    if (const auto found = m_pagedByControl.constFind(controlName); found != m_pagedByControl.cend())
        return &m_pagedRows[size_t(*found)];
    return nullptr;
}

const RegisterFrame* FieldCatalogue::frame(int reg) const
{
    const auto found =
        std::find_if(m_frames.begin(), m_frames.end(), [reg](const RegisterFrame& frame) { return frame.reg == reg; });
    return found == m_frames.end() ? nullptr : &*found;
}

std::vector<const FieldRow*> FieldCatalogue::rowsOf(int reg) const
{
    std::vector<const FieldRow*> rows;
    for (const FieldRow& row : m_rows)
        if (row.bank == FieldBank::Register && row.reg == reg)
            rows.push_back(&row);
    return rows;
}

std::vector<const FieldRow*> FieldCatalogue::pageRows(int reg) const
{
    std::vector<const FieldRow*> rows = rowsOf(reg);
    // Shared parts are dropped, leaving only the rows that own controls.
    std::erase_if(rows, [](const FieldRow* row) { return row->has(FieldFlag::SharedPart); });
    return rows;
}

std::vector<const FieldRow*> FieldCatalogue::partsOf(const FieldRow& row) const
{
    const FieldRow* own = find(controlName(row));
    // The first part is the indexed row with the same control name, or row itself when none is
    // found. Only numbers look for further parts, matched by array and index within the same list,
    // paged or not.
    std::vector<const FieldRow*> parts{own ? own : &row};
    if (row.kind != FieldKind::Number)
        return parts;
    for (const FieldRow& other : row.paged() ? m_pagedRows : m_rows)
        if (other.has(FieldFlag::SharedPart) && qstrcmp(other.array, row.array) == 0 && other.index == row.index)
            parts.push_back(&other);
    return parts;
}

std::vector<const FieldRow*> FieldCatalogue::rowsOfPage(FieldBank bank, int page) const
{
    std::vector<const FieldRow*> rows;
    for (const FieldRow& row : m_pagedRows)
        if (row.bank == bank && row.page == page)
            rows.push_back(&row);
    return rows;
}

std::vector<const FieldRow*> FieldCatalogue::shownRowsOfPage(FieldBank bank, int page) const
{
    std::vector<const FieldRow*> rows = rowsOfPage(bank, page);
    std::erase_if(rows, [](const FieldRow* row) { return row->has(FieldFlag::SharedPart); });
    return rows;
}

const FieldRow* FieldCatalogue::find(const QString& controlName) const
{
    return const_cast<FieldCatalogue*>(this)->findRow(controlName);
}

QString FieldCatalogue::controlName(const FieldRow& row)
{
    const QString name = Controls::indexedName(QString::fromLatin1(row.array), row.index);
    // Code-page and DSSS9 rows sit on per-register windows, so their names are qualified with the
    // window; all other names stay bare.
    if (row.bank == FieldBank::CodePage || row.bank == FieldBank::Dsss9)
        return PageLayout::onWindow(row.reg, name);
    return name;
}

Controls::Kind FieldCatalogue::controlKind(const FieldRow& row)
{
    switch (row.kind) {
    case FieldKind::List:
        return Controls::Kind::ComboBox;
    case FieldKind::Check:
        return Controls::Kind::CheckBox;
    case FieldKind::Number:
    case FieldKind::Hex:
        break;
    }
    return Controls::Kind::Text;
}

QString FieldCatalogue::bitCaption(const FieldRow& row)
{
    // DSSS9 rows are captioned by index, not by bit: index 2 gives b[2].
    if (row.bank == FieldBank::Dsss9)
        return QStringLiteral("b[%1]").arg(row.index);
    if (row.bitCaption)
        return QString::fromLatin1(row.bitCaption);
    if (row.width == 1)
        return QStringLiteral("b[%1]").arg(row.lowBit);
    // A multi-bit field without its own caption shows its bit range: high bit 5 and low bit 2 give
    // b[5:2].
    return QStringLiteral("b[%1:%2]").arg(row.highBit()).arg(row.lowBit);
}

QString FieldCatalogue::description(const FieldRow& row)
{
    // Each DSSS9 row covers sixteen positions: index 1 gives [31:16].
    if (row.bank == FieldBank::Dsss9)
        return QStringLiteral("[%1:%2]").arg(16 * row.index + 15).arg(16 * row.index);
    return QString::fromUtf8(row.description);
}

QStringList FieldCatalogue::entries(const FieldRow& row)
{
    if (row.kind != FieldKind::List)
        return {};
    if (row.entries)
        return splitEntries(row.entries);
    QStringList numbers;
    // A list without its own entries offers every value of its width: width 2 gives 0 to 3.
    for (int value = 0; value < (1 << row.width); ++value)
        numbers << QString::number(value);
    return numbers;
}

QStringList FieldCatalogue::splitEntries(const char* entries)
{
    return QString::fromUtf8(entries).split(QLatin1Char('|'));
}

int FieldCatalogue::textLength(const FieldRow& row)
{
    // An explicit length wins; otherwise numbers take 3 characters, hex fields 2 and all other
    // kinds 0.
    if (row.textLength > 0)
        return row.textLength;
    switch (row.kind) {
    case FieldKind::Number:
        return 3;
    case FieldKind::Hex:
        return 2;
    default:
        return 0;
    }
}

} // namespace Tavrik::Fields
