#pragma once
// Owns every named control of one program run: declared at start-up, then sealed, then found by
// name; an unknown name is an error, never a new control.
#include "controls/Control.h"
#include "controls/Declaration.h"

#include <QHash>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tavrik::Controls {

class OptionButton;

class ControlSet
{
public:
    // An open set: controls join with declare or add until seal.
    ControlSet() = default;
    // Declares every control of the list in its order, then seals the set.
    explicit ControlSet(const std::vector<Declaration>& declarations);
    ~ControlSet();
    ControlSet(const ControlSet&) = delete;
    ControlSet& operator=(const ControlSet&) = delete;

    // Creates the declared control; throws on a duplicate name or a sealed set.
    Control& declare(const Declaration& declaration);

    // Creates a control of an open set; a name may exist only once.
    template<class T, class... Args>
    T& add(const QString& name, Args&&... args)
    {
        checkOpen(name);
        auto control = std::make_unique<T>(name, std::forward<Args>(args)...);
        T& ref = *control;
        insert(std::move(control), QString());
        return ref;
    }

    // No control joins after this.
    void seal() { m_sealed = true; }
    bool isSealed() const { return m_sealed; }

    // The control of that name; throws std::logic_error naming it when there is none.
    Control& control(const QString& name) const;

    // The control of that name and kind; throws std::logic_error naming it when there is none or
    // it is of another kind.
    template<class T>
    T& get(const QString& name) const
    {
        Control& found = control(name);
        if (T* typed = dynamic_cast<T*>(&found))
            return *typed;
        throw std::logic_error("control of another kind: " + name.toStdString());
    }

    // The window a control was declared on ("Form1", "Form4", ...); empty for one added without.
    QString windowOf(const Control& control) const { return m_windows.value(control.name()); }

    // For scripts, which report an unknown name themselves: a full name, or a name that exists
    // once behind a window prefix ("Form4.Lbl_DSSS(3)"). nullptr when unknown or ambiguous.
    Control* resolve(const QString& name) const;

    // Every control in the order of declaration.
    std::vector<Control*> all() const;

private:
    void checkOpen(const QString& name) const;
    void insert(std::unique_ptr<Control> control, const QString& window);

    std::vector<std::unique_ptr<Control>> m_controls;
    QHash<QString, Control*> m_byName;
    QHash<QString, QString> m_windows;
    std::map<QString, std::shared_ptr<std::vector<OptionButton*>>> m_optionGroups;
    bool m_sealed = false;

public:
    // Any number of listeners hear every event of every control: the control, Click or Change, the
    // origin and what changed (recording, traces, tests).
    int addListener(Listener listener);
    void removeListener(int id) { m_listeners->remove(id); }

private:
    std::shared_ptr<Listeners> m_listeners = std::make_shared<Listeners>();
};

} // namespace Tavrik::Controls
