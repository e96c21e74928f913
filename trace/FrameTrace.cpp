/*
 * Records each exchange the serial link reports into a ring that grows up to the capacity and then
 * overwrites its oldest slot. The head moves on with each overwrite, so at() still reads the
 * oldest entry first. attach registers one listener, and detach and the destructor remove it. Each
 * record and clear tells the change listener.
 */
#include "trace/FrameTrace.h"

#include "link/SerialLink.h"

#include <QDateTime>

#include <algorithm>

namespace Tavrik::Trace {

// A capacity below 1 becomes 1, so the modulo in record() and at() never divides by zero.
FrameTrace::FrameTrace(int capacity) : m_capacity(std::max(capacity, 1)) {}

FrameTrace::~FrameTrace()
{
    detach();
}

void FrameTrace::attach(Link::SerialLink& link)
{
    detach();
    m_link = &link;
    m_listenerId = link.addFrameListener([this](const Link::FrameRecord& exchange) { record(exchange); });
}

void FrameTrace::detach()
{
    if (m_link)
        m_link->removeFrameListener(m_listenerId);
    m_link = nullptr;
    m_listenerId = 0;
}

TraceEntry entryOf(const Link::FrameRecord& exchange)
{
    // The listeners hear of an exchange as soon as its wait ended.
    return {QDateTime::currentMSecsSinceEpoch(), exchange.result.elapsedUs, exchange.result.outcome, exchange.frame,
            exchange.result.bytes};
}

void FrameTrace::record(const Link::FrameRecord& exchange)
{
    TraceEntry entry = entryOf(exchange);
    if (int(m_ring.size()) < m_capacity) {
        m_ring.push_back(std::move(entry));
    } else {
        // With capacity 3, after A, B and C the fourth entry overwrites slot 0 and the head moves
        // to 1, so at(0) then reads B.
        m_ring[size_t(m_head)] = std::move(entry);
        m_head = (m_head + 1) % m_capacity;
    }
    ++m_recorded;
    if (m_changed)
        m_changed();
}

void FrameTrace::clear()
{
    m_ring.clear();
    m_ring.shrink_to_fit();
    m_head = 0;
    m_recorded = 0;
    ++m_clearings;
    if (m_changed)
        m_changed();
}

} // namespace Tavrik::Trace
