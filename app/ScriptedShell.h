#pragma once
// A Shell without windows: answers come from a queue, and everything shown is printed.
#include "app/Shell.h"

#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>

namespace Tavrik::App {

class ScriptedShell : public Shell
{
public:
    using Printer = std::function<void(const QString& line)>;

    explicit ScriptedShell(Printer printer = {}) : m_printer(std::move(printer)) {}

    // The answer to the next message box; without one, OK boxes answer Ok and questions Cancel.
    void queueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    // The result of the next file dialog: a path, or nothing for cancel. Without one: cancel.
    void queueFile(std::optional<QString> path) { m_files.push_back(std::move(path)); }

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override;
    void showWindow(const QString& window, bool modal) override;
    void hideWindow(const QString& window) override;
    void enableWindow(const QString& window, bool enabled) override;
    void focusWindow(const QString&) override {}
    void pumpEvents() override;

    bool isWindowShown(const QString& window) const { return m_shown.contains(window); }
    bool isWindowEnabled(const QString& window) const { return !m_disabled.contains(window); }
    // Every box as "TITLE | TEXT", in order.
    const QStringList& boxes() const { return m_boxes; }
    const QList<FileDialogRequest>& fileRequests() const { return m_requests; }

private:
    std::optional<QString> nextFile(const FileDialogRequest& request);

    Printer m_printer;
    std::deque<MessageAnswer> m_answers;
    std::deque<std::optional<QString>> m_files;
    QStringList m_boxes;
    QList<FileDialogRequest> m_requests;
    QSet<QString> m_shown;
    QSet<QString> m_disabled;
};

} // namespace Tavrik::App
