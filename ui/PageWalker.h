#pragma once
// Brings every page of a window on screen in turn: each tab of each tab strip, nested strips
// depth first, selected through the core's strip as a click would. Used by the page tour and the
// layout checks.
#include <QString>

#include <functional>

class QTabWidget;
class QWidget;

namespace Tavrik::Controls {
class ControlSet;
}

namespace Tavrik::Ui {

class PageWalker
{
public:
    // Called once a page is current and laid out; the path names the tabs that lead to it.
    using Visitor = std::function<void(const QString& path)>;

    explicit PageWalker(const Controls::ControlSet& controls) : m_controls(controls) {}

    // Visits every page of window (a window without strips is one page), then puts the strips back
    // on the tabs they showed.
    void walk(QWidget* window, const QString& name, const Visitor& visit);

private:
    void walkScope(QWidget* scope, QWidget* window, const QString& path, const Visitor& visit);
    void walkStrip(QTabWidget* strip, QWidget* window, const QString& path, const Visitor& visit);

    const Controls::ControlSet& m_controls;
};

// Lets pending layouts and paints run.
void settleEvents();

} // namespace Tavrik::Ui
