/*
 * Turns user events of one attached control set into script lines. The listener set by attach
 * feeds eventRaised, which ignores program and paused events and asks lineFor for the verb. Dialog
 * answers come in through messageAnswered and fileChosen and are inserted at m_answerAt, before
 * the line of the action that raised them. Nothing is kept until start has run.
 */
#include "app/ActionRecorder.h"

#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/ListBox.h"
#include "controls/OptionButton.h"
#include "controls/TabStrip.h"
#include "controls/TextField.h"

namespace Tavrik::App {

using namespace Controls;

void ActionRecorder::attach(ControlSet& controls)
{
    detach();
    m_controls = &controls;
    // The lambda holds this; the destructor's detach removes it before the recorder goes away.
    m_listener = controls.addListener([this](const Event& event) { eventRaised(event); });
}

void ActionRecorder::detach()
{
    if (m_controls)
        m_controls->removeListener(m_listener);
    m_controls = nullptr;
}

void ActionRecorder::start()
{
    // All three reset together, so no answer or typed text can attach to a line of an earlier
    // recording.
    m_lines.clear();
    m_answerAt = 0;
    m_typing = nullptr;
    m_recording = true;
}

QString ActionRecorder::script() const
{
    QString text;
    for (const QString& line : m_lines)
        text += line + QLatin1Char('\n');
    return text;
}

std::optional<QString> ActionRecorder::lineFor(const Event& event)
{
    Control& control = event.control;
    const QString& name = control.name();
    // Buttons replay as clicks; the others carry their current value, e.g. a combo box on item 2
    // gives "select <name> 2".
    if (dynamic_cast<Button*>(&control) || dynamic_cast<OptionButton*>(&control))
        return QStringLiteral("click ") + name;
    if (auto* check = dynamic_cast<CheckBox*>(&control))
        return QStringLiteral("set %1 %2").arg(name).arg(check->value());
    if (auto* combo = dynamic_cast<ComboBox*>(&control))
        return QStringLiteral("select %1 %2").arg(name).arg(combo->index());
    if (auto* list = dynamic_cast<ListBox*>(&control))
        return QStringLiteral("select %1 %2").arg(name).arg(list->listIndex());
    if (auto* strip = dynamic_cast<TabStrip*>(&control))
        return QStringLiteral("select %1 %2").arg(name).arg(strip->current());
    if (auto* text = dynamic_cast<TextField*>(&control)) {
        // A script line holds no line break: such a text cannot be replayed.
        if (text->text().contains(QLatin1Char('\n')) || text->text().contains(QLatin1Char('\r')))
            return std::nullopt;
        return QStringLiteral("set %1 %2").arg(name, text->text());
    }
    return std::nullopt;
}

void ActionRecorder::eventRaised(const Event& event)
{
    // The program's own changes follow from the user's actions and replay with them.
    if (!m_recording || m_paused || event.origin != Origin::User)
        return;
    const std::optional<QString> line = lineFor(event);
    // A comment line takes the action's place; later answers go after it, and typing ends.
    if (!line) {
        m_lines << QStringLiteral("# not recorded: a change of %1").arg(event.control.name());
        m_answerAt = m_lines.size();
        m_typing = nullptr;
        return;
    }
    // Typing into one field: only the text it ends with counts.
    const bool typing = dynamic_cast<const TextField*>(&event.control) != nullptr;
    // Typing "ab" raises two events; the second replaces "set <name> a" with "set <name> ab".
    if (typing && m_typing == &event.control && !m_lines.isEmpty()) {
        m_lines.last() = *line;
        return;
    }
    // Answers raised while this action runs are inserted before its line.
    m_answerAt = m_lines.size();
    m_lines << *line;
    m_typing = typing ? &event.control : nullptr;
}

void ActionRecorder::insertAnswer(const QString& line)
{
    if (!m_recording || m_paused)
        return;
    m_lines.insert(m_answerAt, line);
    // Keeps several answers of one action in the order they were given.
    ++m_answerAt;
    // The field's line no longer stands last.
    m_typing = nullptr;
}

void ActionRecorder::messageAnswered(MessageAnswer answer)
{
    // Indexed by the answer's numeric value, so this order must match MessageAnswer's enumerators.
    static const char* const words[] = {"ok", "yes", "no", "cancel"};
    insertAnswer(QStringLiteral("answer ") + QLatin1String(words[int(answer)]));
}

void ActionRecorder::fileChosen(const std::optional<QString>& path)
{
    // A cancelled dialog records "file cancel".
    insertAnswer(QStringLiteral("file ") + path.value_or(QStringLiteral("cancel")));
}

} // namespace Tavrik::App
