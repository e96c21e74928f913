/*
 * Wraps another Shell. Dialog calls are forwarded, and their result is handed to the recorder
 * before it is returned, while window and event calls pass straight through. The recorder decides
 * for itself whether to keep an answer, so this wrapper can stay in place whether or not a
 * recording runs.
 */
#pragma once
// A Shell in front of another that tells the action recorder every answer the user gave.
#include "app/ActionRecorder.h"
#include "app/Shell.h"

namespace Tavrik::App {

class RecordingShell : public Shell
{
public:
    RecordingShell(Shell& shell, ActionRecorder& recorder) : m_shell(shell), m_recorder(recorder) {}

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override
    {
        // The answer is passed on only after the inner box returns, so it lands before the line of
        // the action that raised it.
        const MessageAnswer answer = m_shell.messageBox(text, title, buttons, icon);
        m_recorder.messageAnswered(answer);
        return answer;
    }
    std::optional<QString> openFileDialog(const FileDialogRequest& request) override
    {
        // A cancelled dialog gives no path and is recorded as cancel.
        auto path = m_shell.openFileDialog(request);
        m_recorder.fileChosen(path);
        return path;
    }
    std::optional<QString> saveFileDialog(const FileDialogRequest& request) override
    {
        auto path = m_shell.saveFileDialog(request);
        m_recorder.fileChosen(path);
        return path;
    }
    void showWindow(const QString& window, bool modal) override { m_shell.showWindow(window, modal); }
    void hideWindow(const QString& window) override { m_shell.hideWindow(window); }
    void enableWindow(const QString& window, bool enabled) override { m_shell.enableWindow(window, enabled); }
    void focusWindow(const QString& window) override { m_shell.focusWindow(window); }
    void pumpEvents() override { m_shell.pumpEvents(); }

private:
    Shell& m_shell;
    ActionRecorder& m_recorder;
};

} // namespace Tavrik::App
