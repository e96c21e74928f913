#pragma once
// "SAVE Registers": writes the annotated register list of the current image and fields.
#include "app/ProgramIdentity.h"
#include "app/Shell.h"
#include "controls/ControlSet.h"
#include "controls/TextField.h"
#include "files/RegisterListFormat.h"
#include "files/SharedFileDialog.h"

#include <array>

namespace Tavrik::Registers {
class RegisterFile;
}

namespace Tavrik::Files {

class RegisterListExport
{
public:
    // Lets the button Cmd_GenerateConfig ("SAVE Registers") export; takes the fields the list shows.
    RegisterListExport(Controls::ControlSet& controls, Registers::RegisterFile& registers,
                       const App::ProgramIdentity& identity,
                       App::Shell& shell, SharedFileDialog& dialog);
    RegisterListExport(const RegisterListExport&) = delete;
    RegisterListExport& operator=(const RegisterListExport&) = delete;

    static inline const QString Filter = QStringLiteral("txt Files(*.txt)|*.txt|All Files(*.*)|*.*");

    void Cmd_GenerateConfig_Click() { ExportRegisterListAs(); }
    // The "Save As" dialog, then write_file. False when the user cancelled or writing failed.
    bool ExportRegisterListAs();
    // Writes the list at once or not at all; a failure is shown with the file's name and reason and
    // leaves the old file as it was. F_ConfigChanged stays as it is: the list cannot be opened again.
    bool write_file(const QString& path);

    RegisterListInput current() const;

private:
    template<size_t N>
    using TextFields = std::array<Controls::TextField*, N>;

    Registers::RegisterFile& m_registers;
    const App::ProgramIdentity& m_identity;
    App::Shell& m_shell;
    SharedFileDialog& m_dialog;
    TextFields<8> m_idCode{};
    Controls::TextField& m_channel;
    TextFields<16> m_keyData{};
    TextFields<4> m_fcb{};
};

} // namespace Tavrik::Files
