#pragma once
// What the core needs from a user interface: message boxes, file dialogs, windows, event pumping.
#include <QString>

#include <optional>

namespace Tavrik::App {

enum class MessageButtons { Ok, YesNoCancel };
enum class MessageIcon { None, Information, Error };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest
{
    QString title;
    // Alternating names and patterns separated by "|", e.g. "Config (*.cfg)|*.cfg".
    QString filter;
    QString folder;
    QString fileName;
};

class Shell
{
public:
    virtual ~Shell() = default;

    virtual MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileDialog(const FileDialogRequest& request) = 0;

    // Secondary windows by name ("Form2", "Form4", ...).
    virtual void showWindow(const QString& window, bool modal) = 0;
    virtual void hideWindow(const QString& window) = 0;
    virtual void enableWindow(const QString& window, bool enabled) = 0;
    virtual void focusWindow(const QString& window) = 0;

    // Processes all pending events, then returns.
    virtual void pumpEvents() = 0;
};

} // namespace Tavrik::App
