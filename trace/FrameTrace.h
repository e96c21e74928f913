#pragma once
// Keeps the last exchanges of the serial link in a bounded ring, the oldest dropped first.
#include "link/ExchangeResult.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace Tavrik::Link {
class SerialLink;
}

namespace Tavrik::Trace {

// One exchange as the trace keeps it: the bytes are shared with the link's buffers, the texts are
// made only when an entry is shown or written.
struct TraceEntry
{
    qint64 endedMs = 0;   // UTC milliseconds since the epoch, when the wait for the reply ended
    qint64 elapsedUs = 0; // from the write of the frame to the end of the wait
    Link::Outcome outcome = Link::Outcome::NoReply;
    QByteArray frame;
    QByteArray reply;
};

// The entry of an exchange that just ended.
TraceEntry entryOf(const Link::FrameRecord& exchange);

class FrameTrace
{
public:
    static constexpr int DefaultCapacity = 100000;

    explicit FrameTrace(int capacity = DefaultCapacity);
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    // Records every exchange of the link until detach() or the end of the trace; one link at a time.
    void attach(Link::SerialLink& link);
    void detach();

    void record(const Link::FrameRecord& record);
    void clear();

    int capacity() const { return m_capacity; }
    // Entries held now, at most the capacity.
    int size() const { return int(m_ring.size()); }
    // Entry i of those held, 0 the oldest.
    const TraceEntry& at(int i) const { return m_ring[size_t((m_head + i) % m_capacity)]; }
    // Exchanges recorded since the start or the last clear(), the dropped ones included: entry i is
    // exchange number recorded() - size() + i.
    qint64 recorded() const { return m_recorded; }
    // Counts the clear() calls: a reader that saw another one starts over.
    int clearings() const { return m_clearings; }

    // Told after each record and after clear(); the listener decides when to look.
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    int m_capacity;
    std::vector<TraceEntry> m_ring;
    int m_head = 0; // index of the oldest entry once the ring is full
    qint64 m_recorded = 0;
    int m_clearings = 0;
    Link::SerialLink* m_link = nullptr;
    int m_listenerId = 0;
    std::function<void()> m_changed;
};

} // namespace Tavrik::Trace
