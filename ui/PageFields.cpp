/*
 * Lays out the rows of one paged-register page in a three-column grid: bit caption, control and
 * description. Each control is created from the control set under the catalogue's control name and
 * carries the cleaned-up description as its tooltip.
 */
#include "ui/PageFields.h"

#include "fields/FieldCatalogue.h"
#include "ui/ControlWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace Tavrik::Ui {

namespace {

// The descriptions keep the line ends of their texts; a label breaks at the line feed alone.
QString shown(QString text)
{
    // "\r\n" becomes "\n" and the ends are trimmed, so "Bit 3\r\nEnable\r\n" shows as "Bit
    // 3\nEnable".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed();
}

} // namespace

QWidget* createPageFields(const Controls::ControlSet& controls, const std::vector<const Fields::FieldRow*>& rows,
                          QWidget* parent)
{
    using Fields::FieldCatalogue;
    namespace FieldFlag = Fields::FieldFlag;
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int line = 0;
    for (const Fields::FieldRow* row : rows) {
        const QString description = shown(FieldCatalogue::description(*row));
        QWidget* control = createControlWidget(controls, FieldCatalogue::controlName(*row), page);
        control->setToolTip(description);
        // A hidden row puts only its control in column 1, with no labels, though it still takes up
        // a grid line.
        if (row->has(FieldFlag::Hidden)) {
            grid->addWidget(control, line++, 1);
            continue;
        }
        grid->addWidget(new QLabel(FieldCatalogue::bitCaption(*row), page), line, 0);
        // With CaptionOnBox the control spans columns 1 and 2, and no description label is added.
        if (row->has(FieldFlag::CaptionOnBox)) {
            grid->addWidget(control, line++, 1, 1, 2);
            continue;
        }
        grid->addWidget(control, line, 1);
        auto* caption = new QLabel(description, page);
        caption->setToolTip(description);
        grid->addWidget(caption, line++, 2);
    }
    grid->setColumnStretch(2, 1);
    // The stretch on the row after the last one pushes every row to the top.
    grid->setRowStretch(line, 1);
    return page;
}

} // namespace Tavrik::Ui
