/*
 * Builds a QTabWidget for a tab strip control. It adds blank tabs, one per tab of the control, and
 * binds them to it. Each tab is then filled with the shown rows of its page, either at once or
 * through LazyTabs the first time the tab is shown.
 */
#include "ui/PagedStrip.h"

#include "controls/TabStrip.h"
#include "ui/Binders.h"
#include "ui/LazyTabs.h"
#include "ui/PageFields.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace Tavrik::Ui {

QTabWidget* createPagedStrip(const Controls::ControlSet& controls, const Fields::FieldCatalogue& catalogue,
                             const QString& stripName, Fields::FieldBank bank, int firstPage, QWidget* parent,
                             const PageExtra& extra, TabBuild build)
{
    auto& strip = controls.get<Controls::TabStrip>(stripName);
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(stripName);
    tabs->setUsesScrollButtons(true);
    for (int i = 0; i < strip.count(); ++i) {
        auto* tab = new QWidget(tabs);
        auto* layout = new QVBoxLayout(tab);
        layout->setContentsMargins(0, 0, 0, 0);
        tabs->addTab(tab, QString());  // captioned by the binder, after the cheap blank insertions
    }
    bindTabWidget(strip, tabs);
    // The lambda copies extra and holds the tab widget by pointer, so it can still run after this
    // function returns, as LazyTabs needs. It holds controls and catalogue by reference, so both
    // must outlive the tabs.
    const auto fill = [&controls, &catalogue, bank, firstPage, extra, tabs](int i) {
        QWidget* tab = tabs->widget(i);
        const auto rows = catalogue.shownRowsOfPage(bank, firstPage + i);
        if (!rows.empty())
            static_cast<QVBoxLayout*>(tab->layout())->addWidget(createPageFields(controls, rows, tab), 1);
        if (extra)
            extra(tab, firstPage + i);
    };
    if (build == TabBuild::WhenShown) {
        new LazyTabs(tabs, fill);
        return tabs;
    }
    for (int i = 0; i < tabs->count(); ++i)
        fill(i);
    return tabs;
}

} // namespace Tavrik::Ui
