/*
 * Implements Shell for runs without windows. Each message box is recorded as "title | text" and,
 * if a printer was given, printed. Its answer is taken from a queue of scripted answers. File
 * dialogs record their request and take the next queued path. Window calls only update the shown
 * and disabled sets read by isWindowShown and isWindowEnabled. Both queues are consumed in call
 * order, so a script must queue answers in the order the code asks its questions.
 */
#include "app/ScriptedShell.h"

#include <QCoreApplication>

namespace Tavrik::App {

MessageAnswer ScriptedShell::messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                        MessageIcon /*icon*/)
{
    m_boxes << title + QStringLiteral(" | ") + text;
    if (m_printer)
        m_printer(QStringLiteral("box: ") + m_boxes.last());
    // Default when nothing is queued: Ok for an OK box, Cancel for a Yes/No/Cancel question.
    MessageAnswer answer = buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    // A queued answer is used up even when the rule below overrides it.
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // An OK box can only be answered with OK.
    if (buttons == MessageButtons::Ok)
        answer = MessageAnswer::Ok;
    else if (answer == MessageAnswer::Ok)
        answer = MessageAnswer::Cancel;
    // A queued Ok on a Yes/No/Cancel box became Cancel above, so a question only ever returns Yes,
    // No or Cancel.
    return answer;
}

std::optional<QString> ScriptedShell::nextFile(const FileDialogRequest& request)
{
    // The request is recorded even when no file is queued and the dialog counts as cancelled.
    m_requests << request;
    if (m_files.empty())
        return std::nullopt;
    // A queued empty entry is a scripted cancel. It is popped like a path, so the next dialog gets
    // the next entry.
    const bool cancelled = !m_files.front().has_value();
    const QString path = m_files.front().value_or(QString());
    m_files.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

std::optional<QString> ScriptedShell::openFileDialog(const FileDialogRequest& request)
{
    // Open and save dialogs draw from the same queue.
    return nextFile(request);
}

std::optional<QString> ScriptedShell::saveFileDialog(const FileDialogRequest& request)
{
    return nextFile(request);
}

void ScriptedShell::showWindow(const QString& window, bool /*modal*/)
{
    // A set, so showing a window twice and hiding it once leaves it hidden.
    m_shown.insert(window);
}

void ScriptedShell::hideWindow(const QString& window)
{
    m_shown.remove(window);
}

void ScriptedShell::enableWindow(const QString& window, bool enabled)
{
    // Windows count as enabled until disabled.
    if (enabled)
        m_disabled.remove(window);
    else
        m_disabled.insert(window);
}

void ScriptedShell::pumpEvents()
{
    QCoreApplication::processEvents();
}

} // namespace Tavrik::App
