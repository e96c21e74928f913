#pragma once
// An inner tab strip of paged fields: one tab per page with the page's rows, bound to its strip control.
#include "controls/ControlSet.h"
#include "fields/FieldCatalogue.h"

#include <functional>

class QTabWidget;
class QWidget;

namespace Tavrik::Ui {

// The tab widget of the strip control `stripName`; tab i holds the fields of page `firstPage` + i of the
// bank (nothing for a page without fields), and `extra`, when given, adds further widgets to the tab's
// vertical layout below them (it receives the tab and the page).
// The tabs are filled at once, or each the first time it is shown (then `extra` is kept until then).
using PageExtra = std::function<void(QWidget* tab, int page)>;
enum class TabBuild { AllAtOnce, WhenShown };
QTabWidget* createPagedStrip(const Controls::ControlSet& controls, const Fields::FieldCatalogue& catalogue,
                             const QString& stripName, Fields::FieldBank bank, int firstPage, QWidget* parent,
                             const PageExtra& extra = {}, TabBuild build = TabBuild::AllAtOnce);

} // namespace Tavrik::Ui
