#include "controls/ControlSet.h"

namespace Tavrik::Controls {

Control* ControlSet::resolve(const QString& name) const
{
    if (Control* exact = find(name))
        return exact;
    const QString suffix = QLatin1Char('.') + name;
    Control* match = nullptr;
    for (const auto& control : m_controls) {
        if (control->name().endsWith(suffix)) {
            if (match)
                return nullptr;
            match = control.get();
        }
    }
    return match;
}

std::vector<Control*> ControlSet::all() const
{
    std::vector<Control*> result;
    result.reserve(m_controls.size());
    for (const auto& control : m_controls)
        result.push_back(control.get());
    return result;
}

int ControlSet::addListener(Listener listener)
{
    for (const auto& control : m_controls)
        control->m_listeners = m_listeners;
    return m_listeners->add(std::move(listener));
}

} // namespace Tavrik::Controls
