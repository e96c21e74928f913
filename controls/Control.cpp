/*
 * Implements the state every control shares and its two channels. Observers, kept by id, hear
 * model notices through notify. The set's listeners, and then the control's own handler, hear
 * events through raise.
 */
#include "controls/Control.h"

#include <vector>

namespace Tavrik::Controls {

// Listeners run in ascending id order, which is the order they were added.
void Listeners::tell(const Event& event) const
{
    // Copy first: a listener may add or remove listeners while it runs.
    std::vector<Listener> listeners;
    listeners.reserve(m_listeners.size());
    for (const auto& entry : m_listeners)
        listeners.push_back(entry.second);
    for (const auto& listener : listeners)
        listener(event);
}

Control::Control(QString name, Kind kind) : m_name(std::move(name)), m_kind(kind) {}

Control::~Control() = default;

void Control::setEnabled(bool enabled)
{
    // An unchanged state sends no notice.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    notify({Changed::Enabled});
}

void Control::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    notify({Changed::Visible});
}

void Control::requestFocus()
{
    // Focus is notified on every call, because the control keeps no focus state to compare with.
    notify({Changed::Focus});
}

int Control::addNoticeObserver(Observer observer)
{
    // Ids start at 1 and are never reused, so removing one observer leaves every other id valid.
    const int id = m_nextObserverId++;
    m_observers.emplace(id, std::move(observer));
    return id;
}

void Control::removeObserver(int id)
{
    // Removing an unknown id does nothing.
    m_observers.erase(id);
}

void Control::notify(const Notice& notice)
{
    if (m_observers.empty())
        return;
    // Copy first: an observer may add or remove observers while it runs.
    std::vector<Observer> observers;
    observers.reserve(m_observers.size());
    for (const auto& entry : m_observers)
        observers.push_back(entry.second);
    for (const auto& observer : observers)
        observer(notice);
}

void Control::raise(EventKind kind, Origin origin, const std::optional<Notice>& change, const Handler& handler)
{
    // Listeners hear the event before the handler runs. m_listeners is null until the control is
    // inserted into a set, and then only the handler runs.
    if (m_listeners && !m_listeners->isEmpty())
        m_listeners->tell({*this, kind, origin, change});
    handler(origin);
}

QString indexedName(const QString& array, int index)
{
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace Tavrik::Controls
