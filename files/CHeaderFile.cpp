/*
 * Connects the mExportC button to exportAs, which asks the shared dialog for a path and passes it
 * to write. write builds the header from the configuration's current data and writes it in one
 * step, reporting any failure in a message box.
 */
#include "files/CHeaderFile.h"

#include "controls/Button.h"
#include "files/AtomicWrite.h"
#include "files/CHeaderExport.h"

namespace Tavrik::Files {

CHeaderFile::CHeaderFile(Controls::ControlSet& controls, const ConfigFile& config, App::Board board, App::Shell& shell,
                         SharedFileDialog& dialog, const App::ProgramIdentity& identity)
    : m_config(config), m_board(board), m_shell(shell), m_dialog(dialog), m_identity(identity)
{
    controls.get<Controls::Button>(QStringLiteral("mExportC")).onClick([this] { exportAs(); });
}

bool CHeaderFile::exportAs()
{
    const auto path = m_dialog.askSave(FileUse::CHeader, Title, Filter);
    if (!path)
        return false;
    return write(*path);
}

bool CHeaderFile::write(const QString& path)
{
    // The program's name serves as the header's origin and, on failure, as the message box title.
    const QByteArray text = cHeaderText(m_config.current(), m_board, m_identity.Label_Name);
    if (const auto failed = writeFileAtomically(path, text)) {
        m_shell.messageBox(QStringLiteral("The C header was not saved to %1:\n%2").arg(path, *failed), m_identity.Label_Name,
                           App::MessageButtons::Ok, App::MessageIcon::Error);
        return false;
    }
    return true;
}

} // namespace Tavrik::Files
