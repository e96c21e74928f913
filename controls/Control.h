#pragma once
// Base of every named control: name, kind, enabled and visible state, change observers, and the
// raising of events to the set's listeners and the control's handler.
#include "controls/ControlEvents.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>

namespace Tavrik::Controls {

enum class Kind {
    Text,
    ComboBox,
    CheckBox,
    OptionButton,
    Label,
    Button,
    ListBox,
    TabStrip,
    StatusBar,
    ProgressBar,
    Frame,
    Window,
};

// The face colour value that stands for the platform's normal button colour.
inline constexpr quint32 NormalFace = 0xFFFFFFFFu;
// Colours as 0xRRGGBB.
inline constexpr quint32 LightGreen = 0x80FF80u;
inline constexpr quint32 Orange = 0xFFC080u;

class Control
{
public:
    using Observer = std::function<void(const Notice&)>;

    Control(QString name, Kind kind);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // Asks the view to give the control the input focus, as a handler does before the user types.
    void requestFocus();

    // Observers hear about every change of the model with its notice (the UI binders use them);
    // an observer may also take no notice.
    template<class F>
    int addObserver(F&& observer)
    {
        if constexpr (std::is_invocable_v<F&, const Notice&>)
            return addNoticeObserver(Observer(std::forward<F>(observer)));
        else
            return addNoticeObserver([plain = std::function<void()>(std::forward<F>(observer))](const Notice&) { plain(); });
    }
    void removeObserver(int id);

    // The value as a script prints it.
    virtual QString printValue() const = 0;

protected:
    // Tells the observers of a change.
    void notify(const Notice& notice);
    // Tells the set's listeners of an event, then runs its handler to completion.
    void raise(EventKind kind, Origin origin, const std::optional<Notice>& change, const Handler& handler);

private:
    friend class ControlSet;
    int addNoticeObserver(Observer observer);

    QString m_name;
    Kind m_kind;
    bool m_enabled = true;
    bool m_visible = true;
    int m_nextObserverId = 1;
    std::map<int, Observer> m_observers;
    // The listeners of the set that owns the control, once the set has any.
    std::shared_ptr<const Listeners> m_listeners;
};

// "Combo_TX1" and 7 give "Combo_TX1(7)".
QString indexedName(const QString& array, int index);

} // namespace Tavrik::Controls
