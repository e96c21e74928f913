/*
 * Builds the tab pages of the code-page windows from the tool's controls and field catalogue.
 * createPages finds the code register whose window has the given name, then has createPagedStrip
 * build one tab per entry of that register's strip. A per-tab callback adds the DSSS9 block, only
 * on page 9 of the first code register, and then the page's row of control buttons.
 */
#include "ui/CodePageContent.h"

#include "tool/Tool.h"
#include "controls/TabStrip.h"
#include "fields/CodePageForms.h"
#include "fields/FieldEditor.h"
#include "fields/PageLayout.h"
#include "ui/Binders.h"
#include "ui/ControlWidgets.h"
#include "ui/PagedStrip.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tavrik::Ui {

namespace {

namespace Layout = Fields::PageLayout;
using Controls::indexedName;

// Page of the first code register that carries the DSSS9 block.
constexpr int Dsss9Page = 9;
// Each inner DSSS9 tab holds 16 numbers in two columns of 8 rows.
constexpr int NumbersPerTab = 16;
constexpr int RowsPerColumn = 8;

} // namespace

CodePageContent::CodePageContent(Tavrik::Tool& tool, QObject* parent) : QObject(parent), m_tool(tool)
{
    setObjectName(QStringLiteral("CodePageContent"));
}

QTabWidget* CodePageContent::createPages(const QString& window, QWidget* parent) const
{
    // When several registers map to the same window, the highest-numbered one wins; if none does,
    // the result is nullptr.
    int reg = -1;
    for (int candidate = Registers::CodeIRegister; candidate <= Registers::CodeIIIRegister; ++candidate)
        if (Layout::codeWindow(candidate) == window)
            reg = candidate;
    if (reg < 0)
        return nullptr;
    return createPagedStrip(m_tool.controls(), m_tool.fields().catalogue(), Layout::codeStrip(reg),
                            Fields::FieldBank::CodePage, Layout::codeEntry(reg, 0), parent,
                            [this, reg](QWidget* tab, int entry) {
                                // Relies on createPagedStrip giving each tab a vertical layout.
                                auto* layout = static_cast<QVBoxLayout*>(tab->layout());
                                const int page = Layout::codePage(entry);
                                if (reg == Registers::CodeIRegister && page == Dsss9Page)
                                    layout->addWidget(createDsss9Block(tab));
                                // The buttons stay at the foot of a page without fields.
                                if (layout->count() == 0)
                                    layout->addStretch(1);
                                layout->addWidget(createPageButtons(reg, page, tab));
                            });
}

QWidget* CodePageContent::createPageButtons(int reg, int page, QWidget* parent) const
{
    const auto& controls = m_tool.controls();
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 0, 6, 6);
    // The names depend on register, page and board variant; empty names leave no widget and no
    // gap.
    for (const QString& name : Fields::codePageControlNames(reg, page, m_tool.variant().board))
        if (!name.isEmpty())
            layout->addWidget(createControlWidget(controls, name, row));
    layout->addStretch(1);
    return row;
}

// The 32 numbers of the DSSS9 block on the inner tabs "0-15" and "16-31", two columns a tab.
QWidget* CodePageContent::createDsss9Block(QWidget* parent) const
{
    const auto& controls = m_tool.controls();
    const auto& catalogue = m_tool.fields().catalogue();
    auto& strip = controls.get<Controls::TabStrip>(Layout::dsss9Strip());
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(strip.name());
    for (int tabIndex = 0; tabIndex < strip.count(); ++tabIndex) {
        auto* tab = new QWidget(tabs);
        auto* grid = new QGridLayout(tab);
        grid->setContentsMargins(6, 6, 6, 6);
        grid->setVerticalSpacing(2);
        for (int i = 0; i < NumbersPerTab; ++i) {
            // For example, tab 1 and i 9 give number 25, placed in row 1 of the second column
            // group (grid columns 3 to 5).
            const int number = tabIndex * NumbersPerTab + i;
            // Takes the first shown row of that DSSS9 number, so each number needs at least one
            // shown row.
            const Fields::FieldRow* row = catalogue.shownRowsOfPage(Fields::FieldBank::Dsss9, number).front();
            const int line = i % RowsPerColumn;
            const int column = (i / RowsPerColumn) * 3;
            grid->addWidget(new QLabel(Fields::FieldCatalogue::bitCaption(*row), tab), line, column);
            grid->addWidget(createControlWidget(controls, Fields::FieldCatalogue::controlName(*row), tab), line,
                            column + 1);
            grid->addWidget(new QLabel(Fields::FieldCatalogue::description(*row), tab), line, column + 2);
        }
        // Captions and numbers keep their width; the bit ranges take the rest.
        for (int column = 2; column < 2 * 3; column += 3)
            grid->setColumnStretch(column, 1);
        tabs->addTab(tab, strip.caption(tabIndex));
    }
    // Keeps the inner tab selection in step with the DSSS9 strip.
    bindTabWidget(strip, tabs);
    return tabs;
}

} // namespace Tavrik::Ui
