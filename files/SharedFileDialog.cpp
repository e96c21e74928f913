/*
 * Wraps the shell's open and save dialogs so that each starts in the folder of the last chosen
 * file and offers the name last chosen for the same use. request builds the dialog's inputs, and
 * remember records what the user chose.
 */
#include "files/SharedFileDialog.h"

#include <QDir>
#include <QFileInfo>

namespace Tavrik::Files {

std::optional<QString> SharedFileDialog::askOpen(FileUse use, const QString& title, const QString& filter)
{
    return remember(use, m_shell.openFileDialog(request(use, title, filter)));
}

std::optional<QString> SharedFileDialog::askSave(FileUse use, const QString& title, const QString& filter)
{
    return remember(use, m_shell.saveFileDialog(request(use, title, filter)));
}

App::FileDialogRequest SharedFileDialog::request(FileUse use, const QString& title, const QString& filter)
{
    // Not the program's own folder: an installed program's folder is not the user's to write.
    if (m_folder.isEmpty())
        m_folder = QDir::currentPath();
    return {title, filter, m_folder, m_names[size_t(use)]};
}

// A cancelled dialog gives no value and changes neither the folder nor the remembered name.
std::optional<QString> SharedFileDialog::remember(FileUse use, std::optional<QString> chosen)
{
    if (chosen) {
        const QFileInfo file(*chosen);
        m_folder = file.absolutePath();
        m_names[size_t(use)] = file.fileName();
    }
    return chosen;
}

} // namespace Tavrik::Files
