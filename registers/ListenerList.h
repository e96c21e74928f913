#pragma once
// Listeners of one kind of notice, told in the order they were added. A listener may add or remove
// listeners (itself included) while it is told: one added then hears the next notice, one removed
// hears no further notice.
#include <functional>
#include <list>

namespace Tavrik::Registers {

template<class Notice>
class ListenerList
{
public:
    using Listener = std::function<void(const Notice&)>;

    ListenerList() = default;
    // A copy of a value that has listeners has none of its own.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    // The id that removes the listener again.
    int add(Listener listener)
    {
        m_entries.push_back({m_nextId, std::move(listener), false});
        return m_nextId++;
    }

    void remove(int id)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->id != id)
                continue;
            if (m_telling > 0)
                it->removed = true; // it may be the listener that runs right now
            else
                m_entries.erase(it);
            return;
        }
    }

    void tell(const Notice& notice)
    {
        if (m_entries.empty())
            return;
        ++m_telling;
        // The entries stay where they are while the list grows; new ones wait for the next notice.
        auto it = m_entries.begin();
        for (auto count = m_entries.size(); count > 0; --count, ++it)
            if (!it->removed)
                it->listener(notice);
        if (--m_telling == 0)
            m_entries.remove_if([](const Entry& entry) { return entry.removed; });
    }

    bool empty() const { return m_entries.empty(); }

private:
    struct Entry
    {
        int id;
        Listener listener;
        bool removed;
    };

    std::list<Entry> m_entries;
    int m_nextId = 1;
    int m_telling = 0;
};

} // namespace Tavrik::Registers
