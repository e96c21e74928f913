/*
 * Shows one code-page window as a tool window next to its owner. It is shown only while both its
 * control and its owner are visible, and it accepts input only when interactive and enabled. The
 * pages are built on the first show, right after aboutToShowFirst is emitted, from the
 * CodePageContent found among the owner's children. Closing the window hides it through the
 * control rather than directly.
 */
#include "ui/CodePageWindow.h"

#include "controls/Label.h"
#include "ui/CodePageContent.h"
#include "ui/WindowPlacement.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace Tavrik::Ui {

namespace {

constexpr int OffsetRightTwips = 3860;
constexpr int OffsetDownTwips = 1000;

} // namespace

// For example 3860 twips give 257 pixels and 1000 give 67, after rounding.
int CodePageWindow::twipsToPixels(int twips)
{
    // 15 twips to a pixel at 96 dots per inch.
    return int(std::lround(twips / 15.0));
}

QPoint CodePageWindow::ownerOffset()
{
    return {twipsToPixels(OffsetRightTwips), twipsToPixels(OffsetDownTwips)};
}

CodePageWindow::CodePageWindow(Controls::Label& window, const QString& caption, QWidget* owner, bool interactive,
                               Placement placement)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_window(window), m_owner(owner), m_interactive(interactive), m_placement(placement)
{
    setObjectName(window.name());
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Syncs at once and on each control change; the destructor removes this observer.
    m_observer = window.addObserver([this] { sync(); });
    sync();
}

CodePageWindow::~CodePageWindow()
{
    m_window.removeObserver(m_observer);
}

void CodePageWindow::build()
{
    if (m_pages)
        return;
    // The owner's register pages know the pages of each window; an owner without them gets one empty page.
    const auto* content = m_owner ? m_owner->findChild<CodePageContent*>() : nullptr;
    m_pages = content ? content->createPages(m_window.name(), this) : nullptr;
    if (!m_pages) {
        m_pages = new QTabWidget(this);
        m_pages->addTab(new QWidget(m_pages), windowTitle());
    }
    layout()->addWidget(m_pages);
}

void CodePageWindow::place()
{
    if (!m_placement.beside) {
        // Without beside placement, the window sits at a fixed offset of 257 by 67 pixels from the
        // owner's position.
        move(m_owner->pos() + ownerOffset());
        return;
    }
    const QScreen* screen = m_owner->screen();
    // Without a screen, the owner's own frame bounds the cascade.
    const QRect available = screen ? screen->availableGeometry() : QRect(m_owner->frameGeometry());
    move(cascadeBeside(m_owner->frameGeometry(), framedSize(this, m_owner), available, m_placement.index,
                       m_placement.count, CascadeStep));
}

void CodePageWindow::sync()
{
    setEnabled(m_interactive && m_window.isEnabled());
    const bool shown = m_window.isVisible() && m_owner->isVisible();
    // The enabled state is updated on every sync, but placing happens only when the shown state
    // actually changes.
    if (shown == isVisible())
        return;
    if (shown) {
        if (!m_pages) {
            // Emitted before build, so receivers can prepare before the pages are made.
            emit aboutToShowFirst();
            build();
        }
        place();
        show();
    } else {
        hide();
    }
}

void CodePageWindow::closeEvent(QCloseEvent* event)
{
    // The control's observer then calls sync, which hides the window, so the model and the view
    // stay in agreement.
    event->accept();
    // The control's observer hides the window.
    m_window.setVisible(false);
}

} // namespace Tavrik::Ui
