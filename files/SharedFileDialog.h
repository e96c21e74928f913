#pragma once
// The one open/save dialog of the program: it starts in the folder of the file used last (at first
// the current folder) and offers the name chosen last for the same use, so that one kind of file
// is never offered for another.
#include "app/Shell.h"

#include <QString>

#include <array>
#include <optional>

namespace Tavrik::Files {

// What a file of the dialog is for; each use remembers its own last name.
enum class FileUse { Configuration, RegisterList, TxData, CHeader };

class SharedFileDialog
{
public:
    explicit SharedFileDialog(App::Shell& shell) : m_shell(shell) {}

    // The chosen path, exactly as chosen, or nothing when the user cancelled. A choice sets the
    // folder of every later dialog and the name offered next time for the same use.
    std::optional<QString> askOpen(FileUse use, const QString& title, const QString& filter);
    std::optional<QString> askSave(FileUse use, const QString& title, const QString& filter);

    // Empty until the first dialog is shown.
    const QString& folder() const { return m_folder; }
    const QString& fileName(FileUse use) const { return m_names[size_t(use)]; }

private:
    App::FileDialogRequest request(FileUse use, const QString& title, const QString& filter);
    std::optional<QString> remember(FileUse use, std::optional<QString> chosen);

    App::Shell& m_shell;
    QString m_folder;
    std::array<QString, 4> m_names;
};

} // namespace Tavrik::Files
