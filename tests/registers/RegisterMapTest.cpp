// The register map: building both tabs, the line refresh after a store, and the column clicks.
#include "registers/RegisterMap.h"

#include "app/ScriptedShell.h"
#include "tool/ControlDeclarations.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using Controls::ListBox;
using Registers::RegisterMap;

namespace {

// The map and the state around it, built as at start-up.
struct MapFixture
{
    // The handlers are set before build(), so the first-line selections that build() makes already
    // reach pages. The write handler keeps the log text it saw, so tests can check that the log
    // was cleared before the write.
    explicit MapFixture(App::Board board)
        : controls(controlDeclarations(board)), file(board), map(controls, file, connection, reporting, shell)
    {
        map.setEditorPageHandler([this](int address) { pages.push_back(address); });
        map.setWriteHandler([this](int address) {
            writeSawLog = reporting.logText();
            writes.push_back(address);
        });
        map.setReadHandler([this](int address) { reads.push_back(address); });
        map.build();
    }

    Controls::ControlSet controls;
    App::Reporting reporting{controls, false};
    App::ScriptedShell shell;
    Link::Connection connection;
    Registers::RegisterFile file;
    RegisterMap map;
    std::vector<int> pages;
    std::vector<int> writes;
    std::vector<int> reads;
    QString writeSawLog;
};

// Separates a register's name from its "0x" value in a map line.
const QString Tab = QStringLiteral("\t");

} // namespace

// G2 puts registers 0 to 39 on the first tab and 0x28 to 0x3F, 24 of them, on the second.
TEST(RegisterMap, BuildsBothTabsWithNamesAndColumns)
{
    MapFixture g2(App::Board::G2);
    ASSERT_EQ(&g2.controls.get<Controls::TabStrip>(QStringLiteral("SSTab1(1)")), &g2.map.tabStrip());
    EXPECT_EQ(g2.map.tabStrip().captions(), (QStringList{QStringLiteral("0-39"), QStringLiteral("40-50")}));
    for (int k = 0; k < 2; ++k) {
        const int lines = k == 0 ? 40 : 24;
        for (const char* array : {"List1", "List3", "List4"})
            EXPECT_EQ(g2.controls.get<ListBox>(Controls::indexedName(QLatin1String(array), k)).count(), lines);
        EXPECT_EQ(g2.controls.get<Controls::Label>(Controls::indexedName(QStringLiteral("Label_MapRegister"), k)).caption(),
                  QStringLiteral("Register"));
        EXPECT_EQ(g2.controls.get<Controls::Label>(Controls::indexedName(QStringLiteral("Label_MapValue"), k)).caption(),
                  QStringLiteral("Value"));
        EXPECT_EQ(g2.controls.get<Controls::Label>(Controls::indexedName(QStringLiteral("Label_MapLoadRead"), k)).caption(),
                  QStringLiteral("Load /Read"));
        ListBox& names = g2.map.registerList(k);
        EXPECT_EQ(names.tabStops(), (QList<int>{80, 48, 200, 216}));
        EXPECT_EQ(names.textColor(), 0xC00000u);
        EXPECT_EQ(names.listIndex(), 0);
    }
    EXPECT_EQ(g2.map.registerList(0).line(5), QStringLiteral("[05] FIFO Data"));
    EXPECT_EQ(g2.map.registerList(1).line(0x3F - 40), QStringLiteral("[3F] USID"));
    EXPECT_EQ(g2.map.loadList(0).line(5), QStringLiteral("----"));
    EXPECT_EQ(g2.map.loadList(0).line(0x20), QStringLiteral("Load"));
    EXPECT_EQ(g2.map.readList(0).line(0x08), QStringLiteral("----"));
    EXPECT_EQ(g2.map.readList(0).line(0x20), QStringLiteral("Read"));
    // 0x38 shows "----" for Load but "Read" in the Read column, although a Read click does nothing
    // for it.
    EXPECT_EQ(g2.map.loadList(1).line(0x38 - 40), QStringLiteral("----"));
    EXPECT_EQ(g2.map.readList(1).line(0x38 - 40), QStringLiteral("Read"));
    // Selecting the first lines is a click: register 0x00's page, then 0x28's as the second tab fills.
    EXPECT_EQ(g2.pages, (std::vector<int>{0, 0, 0x28}));

    MapFixture g1(App::Board::G1);
    // G1 uses a tab strip named SSTab2, and asking for the G2 name throws std::logic_error.
    EXPECT_EQ(&g1.controls.get<Controls::TabStrip>(QStringLiteral("SSTab2")), &g1.map.tabStrip());
    EXPECT_THROW(g1.controls.control(QStringLiteral("SSTab1(1)")), std::logic_error);
    EXPECT_EQ(g1.map.registerList(0).line(0x21), QStringLiteral("[21] CodeII & DSSS13-17 & EXT1"));
    // On G1, 0x20 to 0x22 show "----" in both the Load and the Read column.
    for (int address = 0x20; address <= 0x22; ++address) {
        EXPECT_EQ(g1.map.loadList(0).line(address), QStringLiteral("----"));
        EXPECT_EQ(g1.map.readList(0).line(address), QStringLiteral("----"));
    }
}

// On G1 the first 16 lines take ConsoleColors by line number and the rest are black; G2 lines stay
// black. A store must keep the colour of the line it renews.
TEST(RegisterMap, G1ListItemColoursSurviveARefresh)
{
    MapFixture g1(App::Board::G1);
    ListBox& list = g1.map.registerList(0);
    for (int line = 0; line < 16; ++line)
        EXPECT_EQ(list.itemColor(line), RegisterMap::ConsoleColors[size_t(line)]);
    EXPECT_EQ(list.itemColor(1), 0x000080u);   // blue
    EXPECT_EQ(list.itemColor(12), 0xFF0000u);  // light red
    for (int line = 16; line < 40; ++line)
        EXPECT_EQ(list.itemColor(line), 0x000000u);

    g1.file.StoreRegisterValue(0x0C, 0x11);
    EXPECT_EQ(list.itemColor(0x0C), 0xFF0000u);

    MapFixture g2(App::Board::G2);
    EXPECT_EQ(g2.map.registerList(0).itemColor(1), 0x000000u);
}

// A store rewrites the register's line as name, tab and "0x" plus the shadow, selects that line
// and sets the changed flag, but never calls the editor page handler.
TEST(RegisterMap, StoreReplacesAndSelectsTheLineButKeepsTheEditorPage)
{
    MapFixture m(App::Board::G2);
    m.file.F_ConfigChanged = false;
    m.pages.clear();

    m.file.StoreRegisterValue(0x01, 0x60);
    EXPECT_EQ(m.map.registerList(0).line(1), QStringLiteral("[01] Mode Control") + Tab + QStringLiteral("0x60"));
    EXPECT_EQ(m.map.registerList(0).count(), 40);
    EXPECT_EQ(m.map.registerList(0).listIndex(), 1);
    EXPECT_TRUE(m.file.F_ConfigChanged);
    EXPECT_TRUE(m.pages.empty()) << "a store must not pull the editor away from the page being edited";

    m.file.StoreRegisterValue(0x03, 63);
    // For the FIFO pointer register the line shows four hex digits.
    EXPECT_EQ(m.map.registerList(0).line(3), QStringLiteral("[03] FIFO I") + Tab + QStringLiteral("0x003F"));
    // The line stays in place for a repeated store of the same register.
    m.file.StoreRegisterValue(0x03, 4095);
    EXPECT_EQ(m.map.registerList(0).line(3), QStringLiteral("[03] FIFO I") + Tab + QStringLiteral("0x0FFF"));
    // Only the stored register's line changes; its neighbours keep their bare names.
    EXPECT_EQ(m.map.registerList(0).line(2), QStringLiteral("[02] Calibration"));
    EXPECT_EQ(m.map.registerList(0).line(4), QStringLiteral("[04] FIFO II"));
    EXPECT_EQ(m.map.registerList(0).listIndex(), 3);
}

// A direct assignment to Value renews the changed line at once, keeps the selection and the line
// count, does not set the flag and does not move the editor page.
TEST(RegisterMap, DirectStoresRenewTheLineOfAChangedValueAndNothingElse)
{
    MapFixture m(App::Board::G1);
    ListBox& first = m.map.registerList(0);
    ListBox& second = m.map.registerList(1);
    first.userSelect(0x0C);
    second.userSelect(0x35 - 40);
    m.pages.clear();
    int notices = 0;
    // Counts every notice of the second list, so an equal store can be shown to cause none.
    second.addObserver([&notices] { ++notices; });

    // A page selection: the line of 0x35 follows at once, and stays the selected one.
    m.file.Value[0x35] = 0xB0;
    EXPECT_EQ(second.line(0x35 - 40), QStringLiteral("[35] RF Analog Test") + Tab + QStringLiteral("0xB0"));
    EXPECT_EQ(m.file.Hex[0x35], QStringLiteral("B0"));
    EXPECT_EQ(second.listIndex(), 0x35 - 40);
    EXPECT_EQ(second.count(), 24);
    EXPECT_FALSE(m.file.F_ConfigChanged) << "writing to the chip is no edit";
    EXPECT_TRUE(m.pages.empty()) << "the editor stays on its page";

    // The same value again changes nothing.
    notices = 0;
    m.file.Value[0x35] = 0xB0;
    // The value is unchanged, so the list receives no notice at all.
    EXPECT_EQ(notices, 0);

    // A wholesale replacement renews every changed line and keeps the selection and colours.
    Registers::RegisterValues::Array image = m.file.Value;
    image[0x0C] = 0x11;
    image[0x03] = 4095;
    image[0x20] = 0x42;  // a page copy: the register shows its name alone
    image[0x3D] = 0x42;
    m.file.Value = image;
    EXPECT_EQ(first.line(0x0C), QStringLiteral("[0C] GIO2 Pin") + Tab + QStringLiteral("0x11"));
    EXPECT_EQ(first.itemColor(0x0C), RegisterMap::ConsoleColors[0x0C]);
    EXPECT_EQ(first.listIndex(), 0x0C);
    EXPECT_EQ(first.line(0x03), QStringLiteral("[03] FIFO I") + Tab + QStringLiteral("0x0FFF"));
    // 0x20 has no shadow, so its line is the stored name alone, without a tab or value.
    EXPECT_EQ(first.line(0x20), m.file.Name[0x20]);
    EXPECT_EQ(second.line(0x3D - 40), QStringLiteral("[3D] FCB"));
    EXPECT_TRUE(m.file.Hex[0x20].isEmpty());
    EXPECT_EQ(first.line(0x0B), QStringLiteral("[0B] GIO1 Pin")) << "an unchanged value keeps its line";
    EXPECT_TRUE(m.pages.empty());
    EXPECT_FALSE(m.file.F_ConfigChanged);
}

TEST(RegisterMap, SecondListTakesRegistersFrom0x28)
{
    MapFixture m(App::Board::G2);
    m.file.StoreRegisterValue(0x01, 0x60);
    const QStringList firstBefore = m.map.registerList(0).lines();

    m.file.StoreRegisterValue(0x2C, 0x0A);
    EXPECT_EQ(m.map.registerList(1).line(4), QStringLiteral("[2C] Battery Detect") + Tab + QStringLiteral("0x0A"));
    EXPECT_EQ(m.map.registerList(1).listIndex(), 4);
    EXPECT_EQ(m.map.registerList(1).line(3), QStringLiteral("[2B] VCO Mod. Delay"));
    EXPECT_EQ(m.map.registerList(0).lines(), firstBefore);
    EXPECT_EQ(m.map.registerList(0).listIndex(), 1);
    // A user's selection, unlike a store, calls the page handler.
    m.map.registerList(1).userSelect(4);
    EXPECT_EQ(m.pages.back(), 0x2C) << "a user's click shows the page";

    m.file.StoreRegisterValue(0x28, 1);
    EXPECT_EQ(m.map.registerList(1).line(0), QStringLiteral("[28] VCO Dev. Cal. I") + Tab + QStringLiteral("0x01"));
    // 0x27 is the last line, 39, of the first list.
    m.file.StoreRegisterValue(0x27, 1);
    EXPECT_EQ(m.map.registerList(0).line(39), QStringLiteral("[27] VCO Band Cal II") + Tab + QStringLiteral("0x01"));
}

// Without an open port a Load click shows one error box, writes nothing and keeps the log. With a
// port, the log is already empty when the write handler runs.
TEST(RegisterMap, LoadRefusesWithoutABoardAndClearsTheLogBeforeWriting)
{
    MapFixture m(App::Board::G2);
    m.reporting.log(QStringLiteral("earlier"));

    m.map.loadList(0).userSelect(0x15);
    EXPECT_EQ(m.shell.boxes(), QStringList{QStringLiteral("COMPort Error | Invalid COMPort! Aborting...")});
    EXPECT_TRUE(m.writes.empty());
    EXPECT_EQ(m.reporting.logText(), QStringLiteral("earlier\r\n"));

    m.connection.F_OpenCommport = true;
    m.map.loadList(0).userSelect(0x15);
    EXPECT_EQ(m.writes, std::vector<int>{0x15});
    EXPECT_TRUE(m.writeSawLog.isEmpty());

    m.map.loadList(1).userSelect(0x3E - 40);
    EXPECT_EQ(m.writes.back(), 0x3E);
    EXPECT_EQ(m.shell.boxes().size(), 1);
}

// Clicking a "----" Load entry shows no box, makes no write and keeps the log, whether a port is
// open or not.
TEST(RegisterMap, DashEntriesIgnoreTheClick)
{
    struct Case { App::Board board; int address; bool connected; };
    const Case cases[] = {
        {App::Board::G2, 0x05, false}, {App::Board::G2, 0x2A, true}, {App::Board::G2, 0x38, false},
        {App::Board::G2, 0x38, true},  {App::Board::G1, 0x20, false}, {App::Board::G1, 0x22, true},
    };
    for (const Case& c : cases) {
        MapFixture m(c.board);
        m.connection.F_OpenCommport = c.connected;
        m.reporting.log(QStringLiteral("earlier"));
        // elementOf and lineOf turn an address into its list (0 or 1) and its line, as in the
        // address - 40 rule above.
        const int k = RegisterMap::elementOf(c.address);
        m.map.loadList(k).userSelect(RegisterMap::lineOf(c.address));
        EXPECT_TRUE(m.shell.boxes().isEmpty()) << c.address;
        EXPECT_TRUE(m.writes.empty()) << c.address;
        EXPECT_EQ(m.reporting.logText(), QStringLiteral("earlier\r\n")) << c.address;
    }
}

TEST(RegisterMap, ReadColumnPassesTheAddressOfEitherTab)
{
    MapFixture m(App::Board::G2);
    m.map.readList(0).userSelect(0x23);
    m.map.readList(1).userSelect(0x2C - 40);
    // Selecting the line that is already selected still calls the read handler.
    m.map.readList(1).userSelect(0x2C - 40);  // a second click on the same line reads again
    EXPECT_EQ(m.reads, (std::vector<int>{0x23, 0x2C, 0x2C}));
}

TEST(RegisterMap, StartLinesOfBothPrograms)
{
    MapFixture g2(App::Board::G2);
    g2.map.tabStrip().setCurrent(1);
    g2.file.StoreRegisterValue(0x01, 0x60);  // line 1 already selected
    g2.file.StoreRegisterValue(0x30, 0x01);  // the editor now shows 0x30
    g2.map.selectStartLines();
    EXPECT_EQ(g2.map.tabStrip().current(), 0);
    EXPECT_EQ(g2.map.registerList(0).listIndex(), 1);
    EXPECT_EQ(g2.pages.back(), 0x01);

    MapFixture g1(App::Board::G1);
    g1.map.selectStartLines();
    EXPECT_EQ(g1.map.registerList(0).listIndex(), 10);
    EXPECT_EQ(g1.map.registerList(1).listIndex(), 5);
    EXPECT_EQ(g1.pages.back(), 0x2D);
}
