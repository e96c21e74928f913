#include "ui/RegisterPageStrip.h"

#include "tool/Tool.h"
#include "fields/RegisterPages.h"
#include "ui/Binders.h"
#include "ui/ControlFrame.h"
#include "ui/LazyTabs.h"

#include <QVBoxLayout>

namespace Tavrik::Ui {

RegisterPageStrip::RegisterPageStrip(Tavrik::Tool& tool, QWidget* parent) : QTabWidget(parent), m_tool(tool)
{
    Controls::TabStrip& strip = tool.registerPages().strip();
    setObjectName(strip.name());
    for (int address = 0; address < strip.count(); ++address) {
        auto* page = new QWidget(this);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->addStretch(1);
        // A tab bar lays out its shown tabs on every insertion: each tab goes in hidden and blank, and
        // the binder captions the tabs and shows those the strip shows.
        setTabVisible(addTab(page, QString()), false);
        m_pages.push_back(page);
        m_layouts.push_back(layout);
    }
    bindTabWidget(strip, this);
}

ControlFrame* RegisterPageStrip::addFrame(int address, const QString& title)
{
    auto* frame = new ControlFrame(title, m_tool.controls(), page(address));
    addToPage(address, frame);
    return frame;
}

void RegisterPageStrip::addToPage(int address, QWidget* widget)
{
    QVBoxLayout* layout = m_layouts.at(size_t(address));
    layout->insertWidget(layout->count() - 1, widget);  // above the closing stretch
}

void RegisterPageStrip::setPageBuilder(std::function<void(int address)> build)
{
    m_lazy = new LazyTabs(this, std::move(build));
}

bool RegisterPageStrip::isPageBuilt(int address) const
{
    return m_lazy && m_lazy->isBuilt(address);
}

void RegisterPageStrip::buildPage(int address)
{
    if (m_lazy)
        m_lazy->build(address);
}

} // namespace Tavrik::Ui
