#pragma once
// The register map: two tabs of register lines with their Load and Read columns, kept in step
// with the register file.
#include "app/Reporting.h"
#include "app/Shell.h"
#include "controls/ControlSet.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/TabStrip.h"
#include "link/Connection.h"
#include "registers/RegisterFile.h"

#include <functional>

namespace Tavrik::Registers {

class RegisterMap
{
public:
    using AddressHandler = std::function<void(int address)>;

    static constexpr int ListCount = 2;
    // Tab stops of the register lists, in dialog units.
    static inline const QList<int> TabStops{80, 48, 200, 216};
    // Text colour of the register lists (0xRRGGBB): dark red.
    static constexpr quint32 ListTextColor = 0xC00000;
    // Item colours of the first sixteen lines in the G1 program: the console palette.
    static const std::array<quint32, 16> ConsoleColors;

    // Takes the lists List1(k), List3(k), List4(k) (k = 0, 1) and the tab strip of the map
    // ("SSTab1(1)", or "SSTab2" on the G1 board), and attaches itself to the register file.
    RegisterMap(Controls::ControlSet& controls, RegisterFile& file, const Link::Connection& connection,
                App::Reporting& reporting, App::Shell& shell);
    ~RegisterMap();
    RegisterMap(const RegisterMap&) = delete;
    RegisterMap& operator=(const RegisterMap&) = delete;

    // Click of a register line: shows the register's editor page (and places the code-page forms).
    void setEditorPageHandler(AddressHandler handler) { m_showEditorPage = std::move(handler); }
    // Load: the write dispatcher (Cmd_Click), called after the checks and the log clearing.
    void setWriteHandler(AddressHandler handler) { m_write = std::move(handler); }
    // Read: the read-back of the register.
    void setReadHandler(AddressHandler handler) { m_read = std::move(handler); }

    // Start-up: fills both tabs with names, Load and Read columns, selects their first lines and
    // shows register 0x00's page.
    void build();
    // The end of start-up (and of opening a configuration): tab "0-39" current and line 1 of the
    // first list selected; the G1 program selects line 10 of the first list and line 5 of the second.
    void selectStartLines();

    // Replaces the register's line with name, tab, "0x" and shadow, sets F_ConfigChanged and
    // selects the line.
    void RefreshRegisterListEntry(int address);
    // The line of a register whose value a direct store changed: replaced in place, the selection
    // kept where it was, the flag untouched.
    void renewRegisterLine(int address);

    // The clicks of the three columns of list element k.
    void List1_Click(int element);
    void List3_Click(int element);
    void List4_Click(int element);

    Controls::ListBox& registerList(int element) { return *m_registerLists.at(size_t(element)); }
    Controls::ListBox& loadList(int element) { return *m_loadLists.at(size_t(element)); }
    Controls::ListBox& readList(int element) { return *m_readLists.at(size_t(element)); }
    Controls::TabStrip& tabStrip() { return m_tabs; }

    // The register of a line: line + 40 for element 1; -1 when nothing is selected.
    static int addressOf(int element, int line);
    static int elementOf(int address) { return address >= SecondListStart ? 1 : 0; }
    static int lineOf(int address) { return address >= SecondListStart ? address - SecondListStart : address; }

private:
    void buildTab(int element);
    // Replaces the line of the register; true when the line was replaced.
    bool replaceLine(int address);
    // Selects a line without showing its editor page.
    void selectQuietly(Controls::ListBox& list, int line);
    int selectedAddress(Controls::ListBox& list, int element) const;

    RegisterFile& m_file;
    const Link::Connection& m_connection;
    App::Reporting& m_reporting;
    App::Shell& m_shell;
    std::array<Controls::ListBox*, ListCount> m_registerLists{};
    std::array<Controls::ListBox*, ListCount> m_loadLists{};
    std::array<Controls::ListBox*, ListCount> m_readLists{};
    Controls::TabStrip& m_tabs;
    AddressHandler m_showEditorPage;
    AddressHandler m_write;
    AddressHandler m_read;
    int m_valueListener = 0;
    bool m_refreshing = false;
};

} // namespace Tavrik::Registers
