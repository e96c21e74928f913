#pragma once
// Gathers the binders' widget updates and runs them once per event-loop turn; while the link
// waits for a reply (a sequence of frames), at most once every HeldIntervalMs.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

namespace Tavrik::Ui {

class UpdateCoalescer : public QObject
{
public:
    static constexpr int HeldIntervalMs = 50;

    // The one coalescer of the program.
    static UpdateCoalescer& instance();

    // Runs flush at the next flush, unless owner is gone by then. Each binding posts once until
    // its flush has run.
    void post(QObject* owner, std::function<void()> flush);
    // Runs every posted update now (tests, and before a window is grabbed).
    void flushNow();
    // A frame just went out: while held, the updates due within the next few milliseconds run now,
    // so the repaint overlaps the reply's wire time instead of delaying the next frame.
    void frameSent();
    // While hold() is true (an exchange waits for its reply), flushes are spaced HeldIntervalMs
    // apart; once it is false, the next event-loop turn flushes.
    void setHoldWhile(std::function<bool()> hold) { m_hold = std::move(hold); }
    bool hasPending() const { return !m_pending.empty(); }

protected:
    // While updates wait, a key press or mouse press first brings the widgets up to date, so the
    // user always acts on what the model holds.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UpdateCoalescer();
    void schedule();
    void onTimer();
    int heldDelay() const;

    struct Pending
    {
        QPointer<QObject> owner;
        std::function<void()> flush;
    };
    std::vector<Pending> m_pending;
    QTimer m_timer;
    QElapsedTimer m_sinceFlush;
    std::function<bool()> m_hold;
    bool m_filtering = false;
};

} // namespace Tavrik::Ui
