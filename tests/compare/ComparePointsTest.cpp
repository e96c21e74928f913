// What "Read All" reads, in which order, and how a difference is named field by field.
#include "compare/ComparePoints.h"
#include "compare/FieldDifferences.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterTable.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tavrik;
using namespace Tavrik::Compare;

namespace {

std::vector<int> directRegisters(const std::vector<ComparePoint>& points)
{
    std::vector<int> addresses;
    for (const ComparePoint& point : points)
        if (point.kind == PointKind::Register)
            addresses.push_back(point.address);
    return addresses;
}

int positionOf(const std::vector<ComparePoint>& points, PointKind kind, int index)
{
    const auto found = std::find_if(points.begin(), points.end(), [&](const ComparePoint& point) {
        return point.kind == kind && point.index == index;
    });
    return found == points.end() ? -1 : int(found - points.begin());
}

} // namespace

TEST(ComparePoints, ReadsNoRegisterWithSideEffectsNorOneMarkedUnreadable)
{
    for (App::Board board : {App::Board::G2, App::Board::G1}) {
        const auto points = comparePoints(board);
        const auto addresses = directRegisters(points);
        const auto& table = Registers::registerTable(board);
        for (int address : addresses) {
            EXPECT_TRUE(table[size_t(address)].read) << address;
            // The FIFO data, the blocks the image does not hold and the paged registers themselves.
            for (int excluded : {0x05, 0x06, 0x20, 0x21, 0x22, 0x2A, 0x36, 0x38, 0x3D, 0x3F})
                EXPECT_NE(address, excluded);
        }
        for (int expected : {0x00, 0x01, 0x03, 0x0E, 0x1F, 0x23, 0x2C, 0x3A, 0x3C})
            EXPECT_NE(std::find(addresses.begin(), addresses.end(), expected), addresses.end()) << expected;
        for (int unreadable : {0x08, 0x15, 0x19, 0x2B, 0x35, 0x37, 0x3E})
            EXPECT_EQ(std::find(addresses.begin(), addresses.end(), unreadable), addresses.end()) << unreadable;
    }
}

TEST(ComparePoints, EveryPageOnceInTheOrderLoadAllWritesThem)
{
    const auto points = comparePoints(App::Board::G2);
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto& p) { return p.kind == PointKind::DaspPage; }), 13);
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto& p) { return p.kind == PointKind::RompPage; }), 12);
    // 31 code pages and the 32 bytes of the DSSS9 block in place of page 9 of 0x20.
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto& p) { return p.kind == PointKind::CodePage; }), 31);
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](auto& p) { return p.kind == PointKind::Dsss9; }), 32);
    EXPECT_EQ(positionOf(points, PointKind::CodePage, 9), -1);

    // 0x1F, the code pages, 0x23, DASP, 0x2C, ROMP, 0x3A.
    const int order[] = {positionOf(points, PointKind::Register, 0x1F), positionOf(points, PointKind::CodePage, 0),
                         positionOf(points, PointKind::Dsss9, 31),      positionOf(points, PointKind::CodePage, 31),
                         positionOf(points, PointKind::Register, 0x23), positionOf(points, PointKind::DaspPage, 12),
                         positionOf(points, PointKind::Register, 0x2C), positionOf(points, PointKind::RompPage, 11),
                         positionOf(points, PointKind::Register, 0x3A)};
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    EXPECT_GE(order[0], 0);
}

TEST(ComparePoints, LabelsNameTheRegisterAndThePage)
{
    std::array<QString, 64> names;
    for (int i = 0; i < 64; ++i)
        names[size_t(i)] = QStringLiteral("[%1]").arg(i, 2, 16, QLatin1Char('0')).toUpper();
    const auto points = comparePoints(App::Board::G2);
    EXPECT_EQ(points[size_t(positionOf(points, PointKind::Register, 0x0E))].label(names), "[0E]");
    EXPECT_EQ(points[size_t(positionOf(points, PointKind::DaspPage, 3))].label(names), "[2A] page 3");
    EXPECT_EQ(points[size_t(positionOf(points, PointKind::CodePage, 14))].label(names), "[21] page 1");
    EXPECT_EQ(points[size_t(positionOf(points, PointKind::Dsss9, 5))].label(names), "[20] page 9 byte 5");
}

TEST(FieldDifferences, NamesEachFieldWhoseBitsDifferWithBothValues)
{
    const Fields::FieldCatalogue catalogue(App::Board::G2);
    const auto points = comparePoints(App::Board::G2);
    const auto at = [&](PointKind kind, int index) { return points[size_t(positionOf(points, kind, index))]; };
    const struct
    {
        ComparePoint point;
        int image;
        int chip;
        QStringList expected;
    } cases[] = {
        {at(PointKind::Register, 0x01), 0x62, 0x60, {"FMS=1 (chip 0)"}},
        // Two fields of one register, each with its own value.
        {at(PointKind::Register, 0x04), 0xC5, 0x03, {"PSA[5:0]=5 (chip 3)", "FPM[1:0]=3 (chip 0)"}},
        {at(PointKind::Register, 0x0E), 65, 0, {"CHN[7:0]=65 (chip 0)"}},
        // Equal values name nothing; the FIFO end pointer compares twelve bits.
        {at(PointKind::Register, 0x01), 0x60, 0x60, {}},
        {at(PointKind::Register, 0x03), 0x13F, 0x03F, {"FEP[11:0]=319 (chip 63)"}},
        // A DSSS9 byte is the low byte of its number.
        {at(PointKind::Dsss9, 3), 0x34, 0x30, {"Form4.Text_DSSS9(3)=52 (chip 48)"}},
        // A description that ends in its dash gives the name without it.
        {at(PointKind::RompPage, 9), 0x00, 0x04, {"EFB[2:0]=0 (chip 4)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldDifferences(catalogue, c.point, c.image, c.chip), c.expected)
            << c.point.address << " " << c.image << " " << c.chip;
}
