#pragma once
// The field catalogue of one program: the shared rows with that program's overrides, looked up by
// register and by control, with the captions a register page shows.
#include "app/Variant.h"
#include "controls/Control.h"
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

    // Every row of the directly addressed registers, in register order and within a register by lowest bit.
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

    // The rows of the paged registers (DASP, ROMP, the code pages and the DSSS9 block), page by page.
    const std::vector<FieldRow>& pagedRows() const { return m_pagedRows; }
    int pagedRowIndex(const FieldRow& row) const { return int(&row - m_pagedRows.data()); }
    // Every row whose bits sit on the page (further parts of numbers shown elsewhere included), in bit order.
    std::vector<const FieldRow*> rowsOfPage(FieldBank bank, int page) const;
    // The rows the page shows, one per control, in bit order.
    std::vector<const FieldRow*> shownRowsOfPage(FieldBank bank, int page) const;
    // The row of a control ("Combo_TX1(7)"), nullptr when the catalogue has none.
    const FieldRow* find(const QString& controlName) const;

    // Lists whose entries follow a check box (older board only).
    const std::vector<ListRefill>& refills() const { return m_refills; }

    // "Combo_TX1(7)"; the controls of the code-page windows carry their window: "Form4.Combo_Code1(0)".
    static QString controlName(const FieldRow& row);
    // The control a row is shown with: a drop-down list, a check box or a text field.
    static Controls::Kind controlKind(const FieldRow& row);
    // "b[h:l]", "b[n]" for a single bit, or the row's own caption; "b[i]" for the DSSS9 number i.
    static QString bitCaption(const FieldRow& row);
    // The description; for the DSSS9 number i the bits of the block it stands for ("[31:16]" for 1).
    static QString description(const FieldRow& row);
    // A list's entries in order; "0" to 2^width - 1 for numbered lists.
    static QStringList entries(const FieldRow& row);
    static QStringList splitEntries(const char* entries);
    // Maximum characters of a text field (0 for lists and check boxes).
    static int textLength(const FieldRow& row);

private:
    void applyOverrides();
    FieldRow* findRow(const QString& controlName);

    App::Board m_board;
    std::vector<FieldRow> m_rows;
    std::vector<FieldRow> m_pagedRows;
    std::vector<RegisterFrame> m_frames;
    std::vector<ListRefill> m_refills;
    QHash<QString, int> m_byControl;
    QHash<QString, int> m_pagedByControl;
};

} // namespace Tavrik::Fields
