#pragma once
// The Shell of the desktop programs: Qt message boxes, file dialogs and windows.
#include "app/Shell.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace Tavrik::Ui {

class QtShell : public App::Shell
{
public:
    // Windows the core may show, hide, enable and focus by name.
    void registerWindow(const QString& name, QWidget* window) { m_windows.insert(name, window); }
    // Parent of the message boxes and dialogs.
    void setMainWindow(QWidget* window) { m_main = window; }

    App::MessageAnswer messageBox(const QString& text, const QString& title, App::MessageButtons buttons,
                                  App::MessageIcon icon) override;
    std::optional<QString> openFileDialog(const App::FileDialogRequest& request) override;
    std::optional<QString> saveFileDialog(const App::FileDialogRequest& request) override;
    void showWindow(const QString& window, bool modal) override;
    void hideWindow(const QString& window) override;
    void enableWindow(const QString& window, bool enabled) override;
    void focusWindow(const QString& window) override;
    void pumpEvents() override;

    // "Config (*.cfg)|*.cfg|All (*.*)|*.*" as Qt's "Config (*.cfg);;All (*)": the patterns of each
    // pair stand in the name's parentheses, and "*.*" is "*" (every file, with a dot or without).
    static QString qtFilter(const QString& filter);

private:
    QWidget* window(const QString& name) const;

    QPointer<QWidget> m_main;
    QHash<QString, QPointer<QWidget>> m_windows;
};

} // namespace Tavrik::Ui
