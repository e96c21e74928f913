#pragma once
// Builds the pages of a tab widget the first time each becomes the current page, or all at once on
// demand; the tab widget holds an empty page for each until then.
#include <QObject>

#include <functional>
#include <vector>

class QTabWidget;

namespace Tavrik::Ui {

class LazyTabs : public QObject
{
    Q_OBJECT
public:
    // Fills page `index` of the tab widget, which is already there and empty.
    using Builder = std::function<void(int index)>;

    // Watches `tabs` (whose pages are all added) and builds its current page now.
    LazyTabs(QTabWidget* tabs, Builder build);

    bool isBuilt(int index) const;
    void build(int index);
    void buildAll();

    // Builds every page waiting below `root`, the strips that building brings along included.
    static void buildAllBelow(QObject* root);

private:
    QTabWidget* m_tabs;
    Builder m_build;
    std::vector<bool> m_built;
};

} // namespace Tavrik::Ui
