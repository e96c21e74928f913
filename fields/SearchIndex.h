#pragma once
// Finds registers and bit fields by name: register names, field names, descriptions and control
// names, searched word by word; and shows a found register's page as a click on the map does.
#include "app/Variant.h"
#include "controls/ControlSet.h"
#include "fields/FieldCatalogue.h"

#include <QString>

#include <array>
#include <vector>

namespace Tavrik::Fields {

struct SearchHit
{
    int reg = 0;         // the register, for a paged field the paged register
    QString control;     // the field's control ("Combo_TX1(7)"); empty for a register
    FieldBank bank = FieldBank::Register;
    int page = -1;       // the bank entry of a paged field
    QString text;        // what the result list shows: "[15] TX I" or "[15] TX I  BT - ..."
};

class SearchIndex
{
public:
    SearchIndex(const std::array<QString, 64>& names, const FieldCatalogue& catalogue);

    // Every entry that holds each word of the query (any case), registers before fields, each in
    // address order; nothing for an empty query. At most limit entries.
    std::vector<SearchHit> find(const QString& query, int limit = 500) const;
    int size() const { return int(m_entries.size()); }

private:
    struct Entry
    {
        SearchHit hit;
        QString haystack; // lower case
    };
    void addRow(const std::array<QString, 64>& names, const FieldRow& row);

    std::vector<Entry> m_entries;
};

// Brings up the hit's page as the user's clicks do: the main strip's register map, the map tab and
// line of the register, then the page's tab in the DASP, ROMP or code-page strip.
void showSearchHit(Controls::ControlSet& controls, App::Board board, const SearchHit& hit);

} // namespace Tavrik::Fields
