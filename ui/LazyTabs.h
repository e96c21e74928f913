#pragma once
// Builds the pages of a tab widget the first time each is the current page of the shown tab widget,
// or on demand; the tab widget holds an empty page for each until then.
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

    // Watches `tabs` (whose pages are all added); builds its current page now when it is on screen.
    LazyTabs(QTabWidget* tabs, Builder build);

    bool isBuilt(int index) const;
    void build(int index);
    void buildAll();

    // Builds every page waiting below `root`, the strips that building brings along included.
    static void buildAllBelow(QObject* root);

protected:
    // The tab widget coming on screen builds its current page.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabWidget* m_tabs;
    Builder m_build;
    std::vector<bool> m_built;
};

} // namespace Tavrik::Ui
