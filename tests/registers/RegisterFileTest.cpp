// The register image: names of both programs, hex shadows, the store order and the column table.
#include "registers/RegisterFile.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Tavrik;
using Registers::ReadBackKind;
using Registers::RegisterFile;

namespace {

// A set keeps the matching addresses sorted and unique, so each comparison checks only which
// addresses match, not the order they were found in.
std::set<int> addressesWhere(App::Board board, const std::function<bool(const Registers::RegisterAttributes&)>& test)
{
    std::set<int> found;
    const auto& table = Registers::registerTable(board);
    for (int address = 0; address < Registers::RegisterCount; ++address)
        if (test(table[size_t(address)]))
            found.insert(address);
    return found;
}

} // namespace

// A fresh file has a name for every register, all values 0, no hex shadows, and the changed flag
// cleared.
TEST(RegisterFile, StartsWithNamesZeroValuesAndNoShadows)
{
    RegisterFile file(App::Board::G2);
    for (int address = 0; address < Registers::RegisterCount; ++address) {
        // Every name opens with its address in two upper-case hex digits.
        EXPECT_TRUE(file.Name[size_t(address)].startsWith(QStringLiteral("[%1] ").arg(address, 2, 16, QLatin1Char('0')).toUpper()))
            << file.Name[size_t(address)].toStdString();
        EXPECT_EQ(file.Value[size_t(address)], 0);
        EXPECT_TRUE(file.Hex[size_t(address)].isEmpty());
    }
    EXPECT_FALSE(file.F_ConfigChanged);
}

TEST(RegisterFile, RegisterShadowIsTwoDigitsAndFourForTheFifoPointer)
{
    // The register selects the width: 0x03 always takes four digits (63 gives "003F"), and the
    // others take two (2 gives "02").
    EXPECT_EQ(Registers::RegisterHexText(0x0A, 2), QStringLiteral("02"));
    EXPECT_EQ(Registers::RegisterHexText(0x01, 0), QStringLiteral("00"));
    EXPECT_EQ(Registers::RegisterHexText(0x01, 255), QStringLiteral("FF"));
    EXPECT_EQ(Registers::RegisterHexText(0x03, 63), QStringLiteral("003F"));
    EXPECT_EQ(Registers::RegisterHexText(0x03, 4095), QStringLiteral("0FFF"));
}

TEST(RegisterFile, NamesOfBothPrograms)
{
    struct Case { int address; const char* g2; const char* g1; };
    const Case cases[] = {
        {0x00, "[00] Mode", "[00] Mode"},
        {0x03, "[03] FIFO I", "[03] FIFO I"},
        {0x20, "[20] Code I", "[20] CodeI & DSSS1-12"},
        {0x21, "[21] Code II", "[21] CodeII & DSSS13-17 & EXT1"},
        {0x22, "[22] Code III", "[22] CodeIII"},
        {0x28, "[28] VCO Dev. Cal. I", "[28] VCO Dev. Cal. I"},
        {0x2A, "[2A] DASP0 - 12", "[2A] DASP0 - 10"},
        {0x38, "[38] ROMP0 - 11", "[38] ROMP0 - 4"},
        {0x39, "[39] Data Rate Clock", "[39] Data Rate Clock"},
        {0x3F, "[3F] USID", "[3F] USID"},
    };
    RegisterFile g2(App::Board::G2);
    RegisterFile g1(App::Board::G1);
    for (const Case& c : cases) {
        EXPECT_EQ(g2.Name[size_t(c.address)], QLatin1String(c.g2));
        EXPECT_EQ(g1.Name[size_t(c.address)], QLatin1String(c.g1));
    }
}

// Storing sets both the value and its shadow, and each shadow follows the width rule above, for
// example 0x10 with 10 gives "0A".
TEST(RegisterFile, ShadowRule)
{
    struct Case { int address; int value; const char* hex; };
    const Case cases[] = {
        {0x00, 0, "00"},    {0x0A, 2, "02"},   {0x01, 0x60, "60"}, {0x10, 10, "0A"},
        {0x3F, 255, "FF"},  {0x03, 0, "0000"}, {0x03, 63, "003F"}, {0x03, 4095, "0FFF"},
    };
    RegisterFile file(App::Board::G2);
    for (const Case& c : cases) {
        file.StoreRegisterValue(c.address, c.value);
        EXPECT_EQ(file.Value[size_t(c.address)], c.value);
        EXPECT_EQ(file.Hex[size_t(c.address)], QLatin1String(c.hex)) << c.address << " " << c.value;
    }
}

// The refresher checks that Value and Hex already hold the new entry when the list line is
// renewed, and the changed flag is checked after the store returns.
TEST(RegisterFile, StoreSetsValueAndShadowBeforeTheListLineAndTheFlag)
{
    RegisterFile file(App::Board::G2);
    int refreshed = -1;
    file.setListRefresher([&](int address) {
        refreshed = address;
        EXPECT_EQ(file.Value[0x15], 0x2B);
        EXPECT_EQ(file.Hex[0x15], QStringLiteral("2B"));
    });
    file.StoreRegisterValue(0x15, 0x2B);
    EXPECT_EQ(refreshed, 0x15);
    EXPECT_TRUE(file.F_ConfigChanged);
}

// Assigning to Value directly tells the value listeners, each with the address, after Hex is
// updated: the first listener reads "2B". Nothing tells them about 0x20, which has no shadow, or
// about a bank entry.
TEST(RegisterFile, DirectStoresTellTheValueListenersAfterTheShadowAndTheStoreTellsOnlyTheImage)
{
    RegisterFile file(App::Board::G2);
    std::vector<QString> first;
    std::vector<int> second;
    std::vector<int> imageNotices;
    file.addValueListener([&](int address) { first.push_back(file.Hex[size_t(address)]); });
    const int id = file.addValueListener([&](int address) { second.push_back(address); });
    file.image.addListener([&](const Registers::ImageChange& change) { imageNotices.push_back(change.index); });

    file.Value[0x15] = 0x2B;
    file.Value[0x20] = 0x42;        // no shadow: the line shows the name alone
    file.DaspPageBank[0x03] = 0x80; // a bank entry is no register value
    EXPECT_EQ(first, std::vector<QString>{QStringLiteral("2B")});
    EXPECT_EQ(second, std::vector<int>{0x15});
    EXPECT_TRUE(file.Hex[0x20].isEmpty());
    // Direct assignments never set the changed flag; only the store does.
    EXPECT_FALSE(file.F_ConfigChanged);

    // The store renews the line itself: the value listeners hear nothing, the image's listeners do.
    file.StoreRegisterValue(0x16, 0x40);
    EXPECT_EQ(second, std::vector<int>{0x15});
    // The image's listeners hear every changed entry in order, bank entry index 0x03 included, and
    // the store's 0x16 last.
    EXPECT_EQ(imageNotices, (std::vector<int>{0x15, 0x20, 0x03, 0x16}));

    // After removal only the first listener hears 0x17, which raises its count to 2 while the
    // second stays at 1.
    file.removeValueListener(id);
    file.Value[0x17] = 1;
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 1u);
}

// Addresses 64 and -1 lie outside the 64 registers, so neither refreshes a line nor sets the flag.
TEST(RegisterFile, StoreOutsideTheImageChangesNothing)
{
    RegisterFile file(App::Board::G2);
    bool refreshed = false;
    file.setListRefresher([&](int) { refreshed = true; });
    file.StoreRegisterValue(64, 1);
    file.StoreRegisterValue(-1, 1);
    EXPECT_FALSE(refreshed);
    EXPECT_FALSE(file.F_ConfigChanged);
}

// Pins the table's columns: which addresses the Read click ignores, which show "----" in the Load
// or Read column, which have no hex shadow, and the routes of the multi-byte registers.
TEST(RegisterTable, ColumnsAndRoutesOfBothPrograms)
{
    const std::set<int> readIgnored{0x05, 0x08, 0x0A, 0x0B, 0x0C, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1D, 0x2A, 0x2B,
                                    0x2D, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x37, 0x38, 0x39, 0x3B, 0x3E};
    std::set<int> readColumnDashes = readIgnored;
    readColumnDashes.erase(0x38);  // shows "Read", but the click does nothing
    // These registers show their names without a value in the map.
    const std::set<int> noShadow{0x05, 0x06, 0x20, 0x21, 0x22, 0x2A, 0x36, 0x38, 0x3D};

    const auto ignored = [](const auto& r) { return r.readBack == ReadBackKind::None; };
    const auto noLoad = [](const auto& r) { return !r.load; };
    const auto noRead = [](const auto& r) { return !r.read; };
    EXPECT_EQ(addressesWhere(App::Board::G2, ignored), readIgnored);
    EXPECT_EQ(addressesWhere(App::Board::G2, noLoad), (std::set<int>{0x05, 0x2A, 0x38}));
    EXPECT_EQ(addressesWhere(App::Board::G2, noRead), readColumnDashes);
    EXPECT_EQ(addressesWhere(App::Board::G2, [](const auto& r) { return !r.shadow; }), noShadow);

    // G1 adds 0x20 to 0x22 to the ignored reads, and to the dashes of both the Read and the Load
    // column.
    std::set<int> g1Ignored = readIgnored;
    std::set<int> g1ReadDashes = readColumnDashes;
    g1Ignored.insert({0x20, 0x21, 0x22});
    g1ReadDashes.insert({0x20, 0x21, 0x22});
    EXPECT_EQ(addressesWhere(App::Board::G1, ignored), g1Ignored);
    EXPECT_EQ(addressesWhere(App::Board::G1, noLoad), (std::set<int>{0x05, 0x20, 0x21, 0x22, 0x2A, 0x38}));
    EXPECT_EQ(addressesWhere(App::Board::G1, noRead), g1ReadDashes);

    const auto& table = Registers::registerTable(App::Board::G2);
    EXPECT_EQ(table[0x03].readBack, ReadBackKind::ReadFEP);
    EXPECT_EQ(table[0x06].readBack, ReadBackKind::ReadIDData);
    EXPECT_EQ(table[0x36].readBack, ReadBackKind::ReadKeyData);
    EXPECT_EQ(table[0x3D].readBack, ReadBackKind::ReadFCB);
    EXPECT_EQ(table[0x3F].readBack, ReadBackKind::ReadProductID);
}
