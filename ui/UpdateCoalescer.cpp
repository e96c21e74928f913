#include "ui/UpdateCoalescer.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace Tavrik::Ui {

namespace {

// How long before its time a held flush may run at a frame's start. Frames of a sequence follow
// each other every few milliseconds, so the flush nearly always finds a frame on the wire first.
constexpr int EarlyFlushMs = 10;

} // namespace

UpdateCoalescer& UpdateCoalescer::instance()
{
    // Kept for the life of the process: bindings may post until the very end.
    static auto* coalescer = new UpdateCoalescer;
    return *coalescer;
}

UpdateCoalescer::UpdateCoalescer()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { onTimer(); });
    m_sinceFlush.start();
}

void UpdateCoalescer::post(QObject* owner, std::function<void()> flush)
{
    m_pending.push_back({owner, std::move(flush)});
    if (!m_filtering && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        m_filtering = true;
    }
    schedule();
}

int UpdateCoalescer::heldDelay() const
{
    if (!m_hold || !m_hold())
        return 0;
    return int(std::max<qint64>(HeldIntervalMs - m_sinceFlush.elapsed(), 0));
}

void UpdateCoalescer::schedule()
{
    if (!m_timer.isActive() && !m_pending.empty())
        m_timer.start(heldDelay());
}

void UpdateCoalescer::onTimer()
{
    // The timer may fire inside a reply wait: then the widgets wait for the spacing to pass.
    if (const int delay = heldDelay(); delay > 0) {
        m_timer.start(delay);
        return;
    }
    flushNow();
}

void UpdateCoalescer::frameSent()
{
    if (!m_pending.empty() && heldDelay() <= EarlyFlushMs)
        flushNow();
}

bool UpdateCoalescer::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        if (!m_pending.empty())
            flushNow();
        break;
    default:
        break;
    }
    return false;
}

void UpdateCoalescer::flushNow()
{
    m_timer.stop();
    // An update may post again (a refresh that changes the model); that waits for the next turn.
    std::vector<Pending> due;
    due.swap(m_pending);
    if (m_filtering) {
        QCoreApplication::instance()->removeEventFilter(this);
        m_filtering = false;
    }
    for (const Pending& pending : due)
        if (pending.owner)
            pending.flush();
    m_sinceFlush.restart();
    schedule();
}

} // namespace Tavrik::Ui
