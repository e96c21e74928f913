#include "ui/LazyTabs.h"

#include <QEvent>
#include <QTabWidget>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

// A widget added to a visible parent shows only on a later turn of the event loop; the new parts
// of a page on screen show at once, as if they had been there from the start.
void showNewChildren(QWidget* page)
{
    if (!page->isVisible())
        return;
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide) && !child->isWindow())
            child->show();
}

} // namespace

LazyTabs::LazyTabs(QTabWidget* tabs, Builder build)
    : QObject(tabs), m_tabs(tabs), m_build(std::move(build)), m_built(size_t(tabs->count()), false)
{
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->isVisible())
            this->build(index);
    });
    tabs->installEventFilter(this);
    if (tabs->isVisible())
        this->build(tabs->currentIndex());
}

bool LazyTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs && event->type() == QEvent::Show)
        build(m_tabs->currentIndex());
    return QObject::eventFilter(watched, event);
}

bool LazyTabs::isBuilt(int index) const
{
    return index >= 0 && size_t(index) < m_built.size() && m_built[size_t(index)];
}

void LazyTabs::build(int index)
{
    if (index < 0 || size_t(index) >= m_built.size() || m_built[size_t(index)])
        return;
    m_built[size_t(index)] = true;
    m_build(index);
    if (QWidget* page = m_tabs->widget(index))
        showNewChildren(page);
}

void LazyTabs::buildAll()
{
    for (int index = 0; index < int(m_built.size()); ++index)
        build(index);
}

void LazyTabs::buildAllBelow(QObject* root)
{
    // Building a page may bring strips of its own; go on until a round finds nothing left to build.
    for (bool more = true; more;) {
        more = false;
        for (LazyTabs* lazy : root->findChildren<LazyTabs*>()) {
            const auto waiting = std::find(lazy->m_built.begin(), lazy->m_built.end(), false);
            if (waiting == lazy->m_built.end())
                continue;
            lazy->buildAll();
            more = true;
        }
    }
}

} // namespace Tavrik::Ui
