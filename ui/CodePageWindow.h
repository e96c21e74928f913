#pragma once
// A code-page window (Form4, Form5, Form6): a frameless tool window owned by the main window,
// shown and hidden with its window control and placed at a fixed offset from the main window.
#include <QWidget>

class QTabWidget;

namespace Tavrik::Controls {
class Label;
}

namespace Tavrik::Ui {

class CodePageWindow : public QWidget
{
    Q_OBJECT
public:
    // 3860 twips right of and 1000 twips below the main window's top-left corner.
    static QPoint ownerOffset();
    static int twipsToPixels(int twips);

    // `interactive` false shows the pages without taking input (the newer board). `shift` moves
    // the window further from its place, so windows shown together stay apart.
    CodePageWindow(Controls::Label& window, const QString& caption, QWidget* owner, bool interactive,
                   QSize size, QPoint shift = {});
    ~CodePageWindow() override;

    // Shows or hides the window as its control says, once the owner is on screen.
    void sync();
    // Moves the window to its place beside the owner.
    void place();
    // The window's tab strip, one tab per page of its register.
    QTabWidget* pages() const { return m_pages; }

private:
    Controls::Label& m_window;
    QWidget* m_owner;
    QTabWidget* m_pages = nullptr;
    bool m_interactive;
    QPoint m_shift;
    int m_observer = 0;
};

} // namespace Tavrik::Ui
