/*
 * Gathers the register image and the text fields the register list shows, and writes that list on
 * request. The constructor finds the fields by their indexed names and binds the button to the
 * export. current() reads the image and fields at the moment it is called. write_file turns that
 * snapshot and the board into list text and writes it in one piece.
 */
#include "files/RegisterListExport.h"

#include "controls/Button.h"
#include "files/AtomicWrite.h"
#include "registers/RegisterFile.h"

namespace Tavrik::Files {

namespace {

template<size_t N>
void fieldArray(std::array<Controls::TextField*, N>& fields, Controls::ControlSet& controls, const char* array)
{
    // Names are built from the array name and the indexes 0 to N-1. Only pointers are kept, so the
    // controls must live as long as this object.
    for (size_t i = 0; i < N; ++i)
        fields[i] = &controls.get<Controls::TextField>(Controls::indexedName(QString::fromLatin1(array), int(i)));
}

template<size_t N>
void readTexts(std::array<QString, N>& target, const std::array<Controls::TextField*, N>& fields)
{
    for (size_t i = 0; i < N; ++i)
        target[i] = fields[i]->text();
}

} // namespace

RegisterListExport::RegisterListExport(Controls::ControlSet& controls, Registers::RegisterFile& registers,
                                       const App::ProgramIdentity& identity, App::Shell& shell,
                                       SharedFileDialog& dialog)
    : m_registers(registers), m_identity(identity), m_shell(shell), m_dialog(dialog),
      m_channel(controls.get<Controls::TextField>(QStringLiteral("Text_QC_CHN")))
{
    fieldArray(m_idCode, controls, "Text_IDcode");
    fieldArray(m_keyData, controls, "Text_KeyData");
    fieldArray(m_fcb, controls, "Text_FCB");
    // The handler captures this; since the class cannot be copied or assigned, the captured
    // pointer always refers to this same object.
    controls.get<Controls::Button>(QStringLiteral("Cmd_GenerateConfig")).onClick([this] {
        Cmd_GenerateConfig_Click();
    });
}

RegisterListInput RegisterListExport::current() const
{
    RegisterListInput input;
    input.image = m_registers.image;
    readTexts(input.idCode, m_idCode);
    input.channel = m_channel.text();
    readTexts(input.keyData, m_keyData);
    readTexts(input.fcb, m_fcb);
    return input;
}

bool RegisterListExport::ExportRegisterListAs()
{
    const auto path = m_dialog.askSave(FileUse::RegisterList, QStringLiteral("Save As"), Filter);
    if (!path)
        return false;
    return write_file(*path);
}

bool RegisterListExport::write_file(const QString& path)
{
    // Any returned text is the failure reason, and the message shows it together with the path.
    if (const auto failed = writeFileAtomically(path, registerListText(current(), m_registers.board()))) {
        m_shell.messageBox(QStringLiteral("The register list was not saved to %1:\n%2").arg(path, *failed),
                           m_identity.Label_Name, App::MessageButtons::Ok, App::MessageIcon::Error);
        return false;
    }
    // The list is no configuration: what was not saved stays unsaved.
    return true;
}

} // namespace Tavrik::Files
