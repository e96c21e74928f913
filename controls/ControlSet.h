#pragma once
// Owns every named control of one program run and finds them by name.
#include "controls/Control.h"

#include <QHash>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Tavrik::Controls {

class ControlSet
{
public:
    ControlSet() = default;
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // Creates a control; a name may exist only once.
    template<class T, class... Args>
    T& add(const QString& name, Args&&... args)
    {
        if (m_byName.contains(name))
            throw std::logic_error("duplicate control name: " + name.toStdString());
        auto control = std::make_unique<T>(name, std::forward<Args>(args)...);
        T& ref = *control;
        m_byName.insert(name, control.get());
        m_controls.push_back(std::move(control));
        return ref;
    }

    // The control of that name, created first when it does not exist yet. Subsystems that read
    // a control owned by a page built later use this; the page then finds it in place.
    template<class T, class... Args>
    T& obtain(const QString& name, Args&&... args)
    {
        if (Control* existing = find(name)) {
            if (T* typed = dynamic_cast<T*>(existing))
                return *typed;
            throw std::logic_error("control of another kind: " + name.toStdString());
        }
        return add<T>(name, std::forward<Args>(args)...);
    }

    Control* find(const QString& name) const { return m_byName.value(name, nullptr); }

    template<class T>
    T* findAs(const QString& name) const
    {
        return dynamic_cast<T*>(find(name));
    }

    // The control that must exist (a missing one is a programming error).
    template<class T>
    T& get(const QString& name) const
    {
        T* control = findAs<T>(name);
        if (!control)
            throw std::logic_error("no such control: " + name.toStdString());
        return *control;
    }

    // A full name, or a name that exists once behind a window prefix ("Form4.Lbl_DSSS(3)").
    // Returns nullptr when the name is unknown or ambiguous.
    Control* resolve(const QString& name) const;

    // Every control in creation order.
    std::vector<Control*> all() const;

private:
    std::vector<std::unique_ptr<Control>> m_controls;
    QHash<QString, Control*> m_byName;

public:
    // Any number of listeners hear every event of every control: the control, Click or Change, the
    // origin and what changed (recording, traces, tests). A listener hears the controls the set
    // has when it is added, so listeners attach once the set is complete.
    int addListener(Listener listener);
    void removeListener(int id) { m_listeners->remove(id); }

private:
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
};

} // namespace Tavrik::Controls
