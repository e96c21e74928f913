#pragma once
// The register configuration file: "Save as", "Open" and the save of the "Save changes ?" question.
#include "app/ProgramIdentity.h"
#include "app/Shell.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/TextField.h"
#include "files/ConfigFormat.h"
#include "files/SharedFileDialog.h"

#include <array>
#include <functional>

namespace Tavrik::Registers {
class RegisterFile;
class RegisterMap;
} // namespace Tavrik::Registers

namespace Tavrik::Files {

class ConfigFile
{
public:
    // Runs after a configuration was read: every field control from the image (UpdateReg).
    using Refresh = std::function<void()>;

    // Lets the menu items mOpen ("Open") and mSaveas ("Save as"), buttons of the model, open and save;
    // takes the text fields the file holds.
    ConfigFile(Controls::ControlSet& controls, Registers::RegisterFile& registers, Registers::RegisterMap& map,
               const App::ProgramIdentity& identity, App::Shell& shell, SharedFileDialog& dialog, Controls::Label& mainWindow,
               Refresh refresh);
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

    static inline const QString Filter = QStringLiteral("cfg Files(*.cfg)|*.cfg|All Files(*.*)|*.*");

    // Writes the file at once or not at all; clears F_ConfigChanged when written. A failure is
    // shown with the file's name and reason and leaves the old file and the flag as they were.
    bool SaveConfigFile(const QString& path);
    // The "Save As" dialog, then SaveConfigFile. False when the user cancelled or writing failed.
    bool SaveConfigAs();
    void mSaveas_Click() { SaveConfigAs(); }
    // The "Open" dialog, then openConfigFile.
    void mOpen_Click();
    // Reads the whole file first; what is not a regular file (a pipe would block the reading) and a
    // file that is not a well-formed configuration are refused with a message naming the file (and
    // its first bad line), and nothing changes. Otherwise: caption, fields, image,
    // refresh, flag cleared, map on line 1 of tab "0-39".
    bool openConfigFile(const QString& path);

    // The configuration as it stands in the image and the fields.
    ConfigData current() const;

private:
    template<size_t N>
    using TextFields = std::array<Controls::TextField*, N>;
    template<size_t N>
    static TextFields<N> fieldArray(Controls::ControlSet& controls, const char* array);

    void apply(const ConfigData& data);
    void showError(const QString& text);

    Registers::RegisterFile& m_registers;
    Registers::RegisterMap& m_map;
    const App::ProgramIdentity& m_identity;
    App::Shell& m_shell;
    SharedFileDialog& m_dialog;
    Controls::Label& m_mainWindow;
    Refresh m_refresh;
    TextFields<3> m_frequencies;
    TextFields<8> m_idCode;
    TextFields<16> m_keyData;
    TextFields<4> m_fcb;
    TextFields<16> m_addressId;
};

} // namespace Tavrik::Files
