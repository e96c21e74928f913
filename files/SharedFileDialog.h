#pragma once
// The one open/save dialog of the program: it starts in the program's folder and offers the file
// name chosen last in any of its uses (configuration, register list, TX data file).
#include "app/ProgramState.h"
#include "app/Shell.h"

#include <optional>

namespace Tavrik::Files {

class SharedFileDialog
{
public:
    SharedFileDialog(App::ProgramState& state, App::Shell& shell) : m_state(state), m_shell(shell) {}

    // The chosen path, exactly as chosen, or nothing when the user cancelled. A choice becomes the
    // file name offered next time.
    std::optional<QString> askOpen(const QString& title, const QString& filter);
    std::optional<QString> askSave(const QString& title, const QString& filter);

    const QString& folder() const { return m_folder; }

private:
    App::FileDialogRequest request(const QString& title, const QString& filter);
    std::optional<QString> remember(std::optional<QString> chosen);

    App::ProgramState& m_state;
    App::Shell& m_shell;
    QString m_folder;
};

} // namespace Tavrik::Files
