#pragma once
// The register page strip: one tab per register, each page holding that register's frames, built the
// first time the page is shown.
#include <QTabWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace Tavrik {
class Tool;
}

namespace Tavrik::Ui {

class ControlFrame;
class LazyTabs;

class RegisterPageStrip : public QTabWidget
{
    Q_OBJECT
public:
    // Binds the strip "SSTab1(0)" (or "SSTab1" on the older board) with its 64 empty pages.
    RegisterPageStrip(Tavrik::Tool& tool, QWidget* parent);

    int pageCount() const { return int(m_pages.size()); }
    // The page of a register (0 to 63); its frames stack from the top.
    QWidget* page(int address) const { return m_pages.at(size_t(address)); }
    // Adds a titled frame below the page's other frames.
    ControlFrame* addFrame(int address, const QString& title);
    // Adds any widget below the page's other frames.
    void addToPage(int address, QWidget* widget);
    // What fills a page (with addFrame and addToPage); the current page is filled at once, each other
    // one when it first becomes current.
    void setPageBuilder(std::function<void(int address)> build);
    bool isPageBuilt(int address) const;
    void buildPage(int address);

private:
    Tavrik::Tool& m_tool;
    std::vector<QWidget*> m_pages;
    std::vector<QVBoxLayout*> m_layouts;
    LazyTabs* m_lazy = nullptr;
};

} // namespace Tavrik::Ui
