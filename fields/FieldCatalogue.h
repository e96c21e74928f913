#pragma once
// The field catalogue of one program: the shared rows with that program's overrides, looked up by
// register and by control, with the captions a register page shows.
#include "app/Variant.h"
#include "fields/FieldRow.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace Tavrik::Fields {

class FieldCatalogue
{
public:
    explicit FieldCatalogue(App::Board board);

    App::Board board() const { return m_board; }

    // Every row, in register order and within a register by lowest bit.
    const std::vector<FieldRow>& rows() const { return m_rows; }
    // Position of a row of rows().
    int rowIndex(const FieldRow& row) const { return int(&row - m_rows.data()); }
    // The frames of the registers with fields, in address order.
    const std::vector<RegisterFrame>& frames() const { return m_frames; }
    const RegisterFrame* frame(int reg) const;

    // Every row whose bits sit in the register (the upper parts of fields owned elsewhere included).
    std::vector<const FieldRow*> rowsOf(int reg) const;
    // The rows the register's frame shows, one per control, in bit order.
    std::vector<const FieldRow*> pageRows(int reg) const;
    // Every part of a number field, its own row first.
    std::vector<const FieldRow*> partsOf(const FieldRow& row) const;
    // The row of a control ("Combo_TX1(7)"), nullptr when the catalogue has none.
    const FieldRow* find(const QString& controlName) const;

    // Lists whose entries follow a check box (older board only).
    const std::vector<ListRefill>& refills() const { return m_refills; }

    static QString controlName(const FieldRow& row);
    // "b[h:l]", "b[n]" for a single bit, or the row's own caption.
    static QString bitCaption(const FieldRow& row);
    static QString description(const FieldRow& row);
    // A list's entries in order; "0" to 2^width - 1 for numbered lists.
    static QStringList entries(const FieldRow& row);
    static QStringList splitEntries(const char* entries);
    // Maximum characters of a text field (0 for lists and check boxes).
    static int textLength(const FieldRow& row);

private:
    App::Board m_board;
    std::vector<FieldRow> m_rows;
    std::vector<RegisterFrame> m_frames;
    std::vector<ListRefill> m_refills;
    QHash<QString, int> m_byControl;
};

} // namespace Tavrik::Fields
