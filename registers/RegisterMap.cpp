/*
 * Ties the two register tabs to the register file. Each tab has a name list, a Load list and a
 * Read list whose lines line up by register; addresses below SecondListStart are on tab 0 and the
 * rest on tab 1. Clicks on the three columns become addresses, which are passed to the editor,
 * write and read handlers set from outside. The file calls back through the list refresher after
 * StoreRegisterValue and through the value listener after direct image stores; both rebuild one
 * line from Name and Hex. The destructor detaches both callbacks, so the file must outlive the
 * map.
 */
#include "registers/RegisterMap.h"

#include "app/Prompts.h"

namespace Tavrik::Registers {

using Controls::indexedName;
using Controls::ListBox;

namespace {

QString tabStripName(App::Board board)
{
    // G1 uses a plain control name; the other boards use the indexed name of SSTab1 with index 1.
    return board == App::Board::G1 ? QStringLiteral("SSTab2") : indexedName(QStringLiteral("SSTab1"), 1);
}

} // namespace

// Black, blue, green, cyan, red, magenta, yellow, white, grey and the eight light variants.
const std::array<quint32, 16> RegisterMap::ConsoleColors{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

RegisterMap::RegisterMap(Controls::ControlSet& controls, RegisterFile& file, const Link::Connection& connection,
                         App::Reporting& reporting, App::Shell& shell)
    : m_file(file), m_connection(connection), m_reporting(reporting), m_shell(shell),
      m_tabs(controls.get<Controls::TabStrip>(tabStripName(file.board())))
{
    for (int k = 0; k < ListCount; ++k) {
        m_registerLists[size_t(k)] = &controls.get<ListBox>(indexedName(QStringLiteral("List1"), k));
        m_loadLists[size_t(k)] = &controls.get<ListBox>(indexedName(QStringLiteral("List3"), k));
        m_readLists[size_t(k)] = &controls.get<ListBox>(indexedName(QStringLiteral("List4"), k));
        // k is captured by value, so each list reports its own tab element.
        m_registerLists[size_t(k)]->onClick([this, k] { List1_Click(k); });
        m_loadLists[size_t(k)]->onClick([this, k] { List3_Click(k); });
        m_readLists[size_t(k)]->onClick([this, k] { List4_Click(k); });
    }
    m_file.setListRefresher([this](int address) { RefreshRegisterListEntry(address); });
    m_valueListener = m_file.addValueListener([this](int address) { renewRegisterLine(address); });
}

RegisterMap::~RegisterMap()
{
    m_file.setListRefresher({});
    m_file.removeValueListener(m_valueListener);
}

void RegisterMap::build()
{
    buildTab(0);
    // The register page follows the first line, whether or not the selection changed.
    registerList(0).clickLine(0);
    buildTab(1);
}

void RegisterMap::buildTab(int element)
{
    ListBox& names = registerList(element);
    const int first = element == 0 ? 0 : SecondListStart;
    const int last = element == 0 ? SecondListStart : RegisterCount;

    names.setTabStops(TabStops);
    for (int address = first; address < last; ++address)
        names.addItem(m_file.Name[size_t(address)]);
    if (element == 0 && m_file.board() == App::Board::G1) {
        // Lines beyond the sixteen palette entries are drawn in black.
        for (int line = 0; line < names.count(); ++line)
            names.setItemColor(line, line < int(ConsoleColors.size()) ? ConsoleColors[size_t(line)] : 0x000000);
    }
    names.setListIndex(0);
    names.setTextColor(ListTextColor);

    for (int address = first; address < last; ++address)
        loadList(element).addItem(m_file.attributes(address).load ? LoadText : NoActionText);
    for (int address = first; address < last; ++address)
        readList(element).addItem(m_file.attributes(address).read ? ReadText : NoActionText);
}

void RegisterMap::selectStartLines()
{
    if (m_file.board() == App::Board::G1) {
        registerList(0).clickLine(0x0A);
        registerList(1).clickLine(0x2D - SecondListStart);
        return;
    }
    m_tabs.setCurrent(0);
    registerList(0).clickLine(0x01);
}

void RegisterMap::RefreshRegisterListEntry(int address)
{
    if (!isRegisterAddress(address))
        return;
    replaceLine(address);
    m_file.F_ConfigChanged = true;
    // The line becomes the selected one, but the editor stays on the page the user works on:
    // a field that stores another register (the frequency plan does) must not switch pages.
    selectQuietly(registerList(elementOf(address)), lineOf(address));
}

void RegisterMap::renewRegisterLine(int address)
{
    if (!isRegisterAddress(address))
        return;
    ListBox& list = registerList(elementOf(address));
    const int line = lineOf(address);
    if (line >= list.count())
        return; // the map is not built yet
    // The selection is read before the line is replaced so it can be put back on the same line; a
    // line that was not selected stays unselected.
    const bool selected = list.listIndex() == line;
    if (replaceLine(address) && selected)
        selectQuietly(list, line);
}

bool RegisterMap::replaceLine(int address)
{
    ListBox& list = registerList(elementOf(address));
    const int line = lineOf(address);
    // The G1 program draws its lines in their own colours; the new line keeps the old one's.
    const quint32 color = list.itemColor(line);

    list.removeItem(line);
    // The new line goes in at the old index, so lines and addresses stay matched; if adding fails,
    // the line stays removed and false is returned.
    if (!list.addItem(m_file.Name[size_t(address)] + QLatin1Char('\t') + QStringLiteral("0x")
                          + m_file.Hex[size_t(address)],
                      line))
        return false;
    list.setItemColor(line, color);
    return true;
}

void RegisterMap::selectQuietly(ListBox& list, int line)
{
    // While m_refreshing is set, List1_Click returns at once, so a selection made by code does not
    // open the editor page.
    m_refreshing = true;
    list.setListIndex(line);
    m_refreshing = false;
}

int RegisterMap::addressOf(int element, int line)
{
    if (line < 0)
        return -1;
    return element == 1 ? line + SecondListStart : line;
}

int RegisterMap::selectedAddress(ListBox& list, int element) const
{
    return addressOf(element, list.listIndex());
}

void RegisterMap::List1_Click(int element)
{
    if (m_refreshing)
        return;
    const int address = selectedAddress(registerList(element), element);
    if (address >= 0 && m_showEditorPage)
        m_showEditorPage(address);
}

void RegisterMap::List3_Click(int element)
{
    const int address = selectedAddress(loadList(element), element);
    // An address out of range, or a line whose Load column shows no action, ignores the click
    // before the connection is checked.
    if (!isRegisterAddress(address) || !m_file.attributes(address).load)
        return;
    if (!m_connection.F_OpenCommport) {
        App::ErrPrompt_CommPort(m_shell);
        return;
    }
    m_reporting.clearLog();
    if (m_write)
        m_write(address);
}

void RegisterMap::List4_Click(int element)
{
    const int address = selectedAddress(readList(element), element);
    // Only the range is checked here; what a read does is left to m_read.
    if (isRegisterAddress(address) && m_read)
        m_read(address);
}

} // namespace Tavrik::Registers
