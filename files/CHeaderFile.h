#pragma once
// The menu item "Export C header": asks for a file and writes the image there as a C header.
#include "app/ProgramIdentity.h"
#include "app/Shell.h"
#include "app/Variant.h"
#include "controls/ControlSet.h"
#include "files/ConfigFile.h"
#include "files/SharedFileDialog.h"

namespace Tavrik::Files {

class CHeaderFile
{
public:
    // Lets the menu item mExportC export the configuration as the configuration file reads it.
    CHeaderFile(Controls::ControlSet& controls, const ConfigFile& config, App::Board board, App::Shell& shell,
                SharedFileDialog& dialog, const App::ProgramIdentity& identity);
    CHeaderFile(const CHeaderFile&) = delete;
    CHeaderFile& operator=(const CHeaderFile&) = delete;

    static inline const QString Title = QStringLiteral("Export C header");
    static inline const QString Filter = QStringLiteral("C header Files(*.h)|*.h|All Files(*.*)|*.*");

    // The dialog, then write(). False when the user cancelled or writing failed.
    bool exportAs();
    // Writes the header at once or not at all; a failure is shown with the file's name and reason.
    bool write(const QString& path);

private:
    const ConfigFile& m_config;
    App::Board m_board;
    App::Shell& m_shell;
    SharedFileDialog& m_dialog;
    const App::ProgramIdentity& m_identity;
};

} // namespace Tavrik::Files
