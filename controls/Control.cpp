#include "controls/Control.h"

#include <vector>

namespace Tavrik::Controls {

Control::Control(QString name, Kind kind) : m_name(std::move(name)), m_kind(kind) {}

Control::~Control() = default;

void Control::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    notifyChanged();
}

void Control::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    notifyChanged();
}

int Control::addObserver(Observer observer)
{
    const int id = m_nextObserverId++;
    m_observers.emplace(id, std::move(observer));
    return id;
}

void Control::removeObserver(int id)
{
    m_observers.erase(id);
}

void Control::notifyChanged()
{
    // Copy first: an observer may add or remove observers while it runs.
    std::vector<Observer> observers;
    observers.reserve(m_observers.size());
    for (const auto& entry : m_observers)
        observers.push_back(entry.second);
    for (const auto& observer : observers)
        observer();
}

QString indexedName(const QString& array, int index)
{
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace Tavrik::Controls
