#pragma once
// A code-page window (Form4, Form5, Form6): a tool window owned by the main window, with a title
// bar to move and close it, shown and hidden with its window control; its pages are built the
// first time it is shown.
#include <QWidget>

class QTabWidget;

namespace Tavrik::Controls {
class Label;
}

namespace Tavrik::Ui {

// Where a code-page window appears: at a fixed offset from the owner's corner (one window at a
// time), or cascaded beside the owner as window `index` of `count` shown together.
struct CodePagePlacement
{
    bool beside = false;
    int index = 0;
    int count = 1;
};

class CodePageWindow : public QWidget
{
    Q_OBJECT
public:
    using Placement = CodePagePlacement;
    // Offset of one cascaded window from the one before it.
    static constexpr int CascadeStep = 28;

    // 3860 twips right of and 1000 twips below the main window's top-left corner.
    static QPoint ownerOffset();
    static int twipsToPixels(int twips);

    // `interactive` false shows the pages without taking input (the newer board).
    CodePageWindow(Controls::Label& window, const QString& caption, QWidget* owner, bool interactive,
                   Placement placement = {});
    ~CodePageWindow() override;

    // Shows or hides the window as its control says, once the owner is on screen.
    void sync();
    // Moves the window to its place by the owner.
    void place();
    // Builds the window's pages now, unless they are there.
    void build();
    bool isBuilt() const { return m_pages != nullptr; }
    // The window's tab strip, one tab per page of its register; nullptr until built.
    QTabWidget* pages() const { return m_pages; }

signals:
    // The window is about to be shown for the first time: its owner may build and size it first.
    void aboutToShowFirst();

protected:
    // The title bar's close hides the window: the control hears of it, so the core knows it is hidden.
    void closeEvent(QCloseEvent* event) override;

private:
    Controls::Label& m_window;
    QWidget* m_owner;
    QTabWidget* m_pages = nullptr;
    bool m_interactive;
    Placement m_placement;
    int m_observer = 0;
};

} // namespace Tavrik::Ui
