/*
 * Binds the Open and Save As menu items to the register image and to the frequency, ID, key, FCB
 * and address ID text fields. current() gathers all of these into a ConfigData. Saving serialises
 * that data, parses the bytes back as a check, writes them atomically and then clears
 * F_ConfigChanged. Opening reads the file and reports each problem by kind; on success it titles
 * the window with the path, applies the data, clears the flag and selects register 0x01 on the
 * first map tab.
 */
#include "files/ConfigFile.h"

#include "controls/Button.h"
#include "files/AtomicWrite.h"
#include "files/ConfigReader.h"
#include "registers/RegisterFile.h"
#include "registers/RegisterMap.h"

#include <QFile>
#include <QFileInfo>

namespace Tavrik::Files {

namespace {

template<size_t N>
void readTexts(std::array<QString, N>& target, const std::array<Controls::TextField*, N>& fields)
{
    for (size_t i = 0; i < N; ++i)
        target[i] = fields[i]->text();
}

// Highest element first, as the file lists them.
template<size_t N>
void setTextsDownward(const std::array<Controls::TextField*, N>& fields, const std::array<QString, N>& texts)
{
    for (size_t i = N; i-- > 0;)
        fields[i]->setText(texts[i]);
}

} // namespace

template<size_t N>
ConfigFile::TextFields<N> ConfigFile::fieldArray(Controls::ControlSet& controls, const char* array)
{
    TextFields<N> fields{};
    // Field i is the control that indexedName gives for the array name and index i, for i from 0
    // to N - 1.
    for (size_t i = 0; i < N; ++i)
        fields[i] = &controls.get<Controls::TextField>(Controls::indexedName(QString::fromLatin1(array), int(i)));
    return fields;
}

// m_frequencies holds Text_CrystalFreq, Text_CompFreq and Text_RFBaseFreq in that order, which is
// the index order that current() and apply() use for ConfigData::frequencies.
ConfigFile::ConfigFile(Controls::ControlSet& controls, Registers::RegisterFile& registers,
                       Registers::RegisterMap& map, const App::ProgramIdentity& identity, App::Shell& shell,
                       SharedFileDialog& dialog, Controls::Label& mainWindow, Refresh refresh)
    : m_registers(registers), m_map(map), m_identity(identity), m_shell(shell), m_dialog(dialog), m_mainWindow(mainWindow),
      m_refresh(std::move(refresh)),
      m_frequencies{&controls.get<Controls::TextField>(QStringLiteral("Text_CrystalFreq")),
                    &controls.get<Controls::TextField>(QStringLiteral("Text_CompFreq")),
                    &controls.get<Controls::TextField>(QStringLiteral("Text_RFBaseFreq"))},
      m_idCode(fieldArray<8>(controls, "Text_IDcode")), m_keyData(fieldArray<16>(controls, "Text_KeyData")),
      m_fcb(fieldArray<4>(controls, "Text_FCB")), m_addressId(fieldArray<16>(controls, "Text_AddressID"))
{
    controls.get<Controls::Button>(QStringLiteral("mOpen")).onClick([this] { mOpen_Click(); });
    controls.get<Controls::Button>(QStringLiteral("mSaveas")).onClick([this] { mSaveas_Click(); });
}

ConfigData ConfigFile::current() const
{
    // The boxes are read at call time, so text typed but not yet saved is included.
    ConfigData data;
    readTexts(data.frequencies, m_frequencies);
    readTexts(data.idCode, m_idCode);
    data.image = m_registers.image;
    readTexts(data.keyData, m_keyData);
    readTexts(data.fcb, m_fcb);
    readTexts(data.addressId, m_addressId);
    return data;
}

bool ConfigFile::SaveConfigFile(const QString& path)
{
    // The same bytes are both checked and written, so what passes the check is exactly what goes
    // to disk.
    const QByteArray bytes = writeConfig(current());
    // A file that could not be opened again is not written (a frequency box holding "abc", say).
    if (const ConfigParse check = parseConfig(bytes); !check.data) {
        showError(QStringLiteral("The configuration was not saved to %1:\nline %2: %3")
                      .arg(path)
                      .arg(check.error.line)
                      .arg(check.error.reason));
        return false;
    }
    if (const auto failed = writeFileAtomically(path, bytes)) {
        showError(QStringLiteral("The configuration was not saved to %1:\n%2").arg(path, *failed));
        return false;
    }
    // The changed flag drops only after the file is really written; a failed save keeps it set.
    m_registers.F_ConfigChanged = false;
    return true;
}

bool ConfigFile::SaveConfigAs()
{
    const auto path = m_dialog.askSave(FileUse::Configuration, QStringLiteral("Save As"), Filter);
    // A cancelled dialog returns false and shows no message.
    if (!path)
        return false;
    return SaveConfigFile(*path);
}

void ConfigFile::mOpen_Click()
{
    if (const auto path = m_dialog.askOpen(FileUse::Configuration, QStringLiteral("Open"), Filter))
        openConfigFile(*path);
}

bool ConfigFile::openConfigFile(const QString& path)
{
    using Problem = ConfigRead::Problem;
    const ConfigRead read = readConfigFile(path);
    switch (read.problem) {
    case Problem::None:
        break;
    case Problem::NotRegularFile:
        showError(QStringLiteral("%1 is not a register configuration:\nit is not a regular file.").arg(path));
        return false;
    case Problem::CannotOpen:
        showError(QStringLiteral("%1 cannot be opened:\n%2").arg(path, read.fileError));
        return false;
    case Problem::CannotRead:
        showError(QStringLiteral("%1 cannot be read:\n%2").arg(path, read.fileError));
        return false;
    case Problem::TooLarge:
        showError(QStringLiteral("%1 is not a register configuration:\nit is far larger than one.").arg(path));
        return false;
    case Problem::Malformed:
        showError(QStringLiteral("%1 is not a register configuration:\nline %2: %3")
                      .arg(path)
                      .arg(read.parseError.line)
                      .arg(read.parseError.reason));
        return false;
    }
    m_mainWindow.setCaption(m_identity.Label_Name + QStringLiteral("[ ") + path + QStringLiteral(" ]"));
    // read.data is present here, because every other problem has already returned.
    apply(*read.data);
    // The flag is cleared after apply, so the state just loaded counts as unchanged.
    m_registers.F_ConfigChanged = false;
    m_map.tabStrip().setCurrent(0);
    // Shows register 0x01 as a click on its line in the first map tab would.
    m_map.registerList(0).clickLine(0x01);
    return true;
}

// Fills the frequencies, ID code, register image, key, FCB and address ID in that order, then
// calls the refresh callback if one was given.
void ConfigFile::apply(const ConfigData& data)
{
    // Each frequency text reruns the frequency plan.
    for (size_t i = 0; i < m_frequencies.size(); ++i)
        m_frequencies[i]->setText(data.frequencies[i]);
    setTextsDownward(m_idCode, data.idCode);
    // Registers first, then the banks; each changed register shows its new value in the map at once.
    m_registers.image = data.image;
    setTextsDownward(m_keyData, data.keyData);
    setTextsDownward(m_fcb, data.fcb);
    // The address ID boxes are set from the lowest element up, unlike the ID, key and FCB boxes.
    for (size_t i = 0; i < m_addressId.size(); ++i)
        m_addressId[i]->setText(data.addressId[i]);
    if (m_refresh)
        m_refresh();
}

void ConfigFile::showError(const QString& text)
{
    // Every error uses the program's name as its title, a single OK button and the error icon.
    m_shell.messageBox(text, m_identity.Label_Name, App::MessageButtons::Ok, App::MessageIcon::Error);
}

} // namespace Tavrik::Files
