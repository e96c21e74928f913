#include "files/SharedFileDialog.h"

namespace Tavrik::Files {

std::optional<QString> SharedFileDialog::askOpen(const QString& title, const QString& filter)
{
    return remember(m_shell.openFileDialog(request(title, filter)));
}

std::optional<QString> SharedFileDialog::askSave(const QString& title, const QString& filter)
{
    return remember(m_shell.saveFileDialog(request(title, filter)));
}

App::FileDialogRequest SharedFileDialog::request(const QString& title, const QString& filter)
{
    if (m_folder.isEmpty())
        m_folder = m_state.programPath;
    return {title, filter, m_folder, m_state.dialogFileName};
}

std::optional<QString> SharedFileDialog::remember(std::optional<QString> chosen)
{
    if (chosen)
        m_state.dialogFileName = *chosen;
    return chosen;
}

} // namespace Tavrik::Files
