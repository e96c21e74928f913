#pragma once
// What the controls tell: change notices (what changed, where, by whom), events with their origin,
// the single handler slot of an event and the listener list of a control set.
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Tavrik::Controls {

class Control;

// Who caused a change or an event: the user (a widget, a script verb) or the program.
enum class Origin {
    Program,
    User,
};

// What changed in a control's model; a notice's index says where when it matters.
enum class Changed {
    Text,          // the whole text of a text field or a status bar
    TextAppended,  // text added at the end of a text field; index: where the new text starts,
                   // dropped: how many of the oldest lines went to keep the field's bound
    Value,         // a check box's tick, an option's selection, a progress bar's value
    Selection,     // a list's or combo box's selected line, a strip's current tab; index: the new one
    LineInserted,  // index: the new line of a list box
    LineRemoved,   // index: where the removed line was (the selection may have moved with it)
    LinesCleared,  // every line of a list box went
    Entries,       // a combo box's entries were replaced or cleared (the selection may have gone)
    EntryAdded,    // index: the new entry at the end of a combo box
    Caption,       // the caption of a label, frame, window, button or check box; of a tab (index)
    TabVisible,    // index: the tab shown or hidden
    Color,         // a text, fore or face colour
    ItemColor,     // index: the list line whose colour changed
    TabStops,      // a list box's tab stops
    Enabled,
    Visible,
    Focus,         // the program gives the control the input focus
};

// A change of one control, told to its observers (the binders) as it happens.
struct Notice
{
    Changed what;
    int index = -1;
    Origin origin = Origin::Program;
    int dropped = 0;
};

// The events a handler can be attached to.
enum class EventKind {
    Click,
    Change,
};

// One event of a control, told to the listeners of its set before the handler runs. `change` is
// what the event changed, or nothing (a click on a button, a second click on the selected line).
struct Event
{
    Control& control;
    EventKind kind;
    Origin origin;
    std::optional<Notice> change;
};

using Listener = std::function<void(const Event&)>;

// The listeners of one control set; every control of the set tells them its events.
class Listeners
{
public:
    int add(Listener listener)
    {
        const int id = m_nextId++;
        m_listeners.emplace(id, std::move(listener));
        return id;
    }
    void remove(int id) { m_listeners.erase(id); }
    bool isEmpty() const { return m_listeners.empty(); }
    void tell(const Event& event) const;

private:
    int m_nextId = 1;
    std::map<int, Listener> m_listeners;
};

// The one handler of an event. A handler may take the event's Origin or nothing; attaching a
// second one is a programming error and throws, so no handler is ever silently replaced.
class Handler
{
public:
    template<class F>
    void attach(const QString& control, const char* event, F&& handler)
    {
        if (m_handler)
            throw std::logic_error(std::string("a second ") + event + " handler on " + control.toStdString());
        if constexpr (std::is_invocable_v<F&, Origin>) {
            m_handler = std::function<void(Origin)>(std::forward<F>(handler));
        } else {
            std::function<void()> plain(std::forward<F>(handler));
            if (plain)
                m_handler = [plain = std::move(plain)](Origin) { plain(); };
        }
    }

    explicit operator bool() const { return bool(m_handler); }
    void operator()(Origin origin) const
    {
        if (m_handler)
            m_handler(origin);
    }

private:
    std::function<void(Origin)> m_handler;
};

} // namespace Tavrik::Controls
