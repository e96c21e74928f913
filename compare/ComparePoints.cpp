/*
 * Builds, per board, the ordered list of places that are read back and compared with the register
 * image. Direct registers are picked from the board's register table; the code, DASP and ROMP
 * registers give one place per page instead, and code entry 9 is split into one place per byte.
 * Each place works out its image part, the mask of bits it holds, its image value and its label
 * from its kind, address, page and index alone.
 */
#include "compare/ComparePoints.h"

#include "fields/PageLayout.h"
#include "registers/RegisterAddresses.h"
#include "registers/RegisterTable.h"

#include <algorithm>

namespace Tavrik::Compare {

using namespace Registers;

namespace {

// Code entries 0 to 31; PageLayout maps each to its code register and page.
constexpr int CodeEntries = 32;
// Entry 9 is not one place but 32 byte places, indexed 0 to 31 within its page.
constexpr int Dsss9Entry = 9;
constexpr int Dsss9Bytes = 32;
// DASP pages 0 to 12 and ROMP pages 0 to 11, each its own place.
constexpr int DaspPages = 13;
constexpr int RompPages = 12;

// Registers whose read gives the chip's state: the mode status, the calibration enables that clear
// when done, the calibration results, RSSI, counters, the battery flag and the FIFO control flags.
constexpr int StatusRegisters[] = {0x00, 0x02, 0x07, 0x09, 0x1B, 0x1C, 0x1E, 0x1F, 0x23, 0x24, 0x25,
                                   0x26, 0x27, 0x28, 0x29, 0x2C, 0x2E, 0x3A, 0x3C};
// Page 0 of each code register reads the receive counters; DASP pages 0 and 1 the ADC result and
// 8 to 10 the RC oscillator calibration.
constexpr int StatusCodeEntries[] = {0, 13, 26};
constexpr int StatusDaspPages[] = {0, 1, 8, 9, 10};

// Linear search over a short fixed list; the list's size comes from the array type, so no count is
// passed.
template<size_t N>
bool contains(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// A register becomes a direct place only when the table marks it readable and its read-back is
// Decoded or ReadFEP; every other read-back kind is left out.
bool readable(const RegisterAttributes& attributes, int address)
{
    // The paged registers are read through their pages.
    if (address == CodeIRegister || address == CodeIIRegister || address == CodeIIIRegister
        || address == DaspRegister || address == RompRegister)
        return false;
    return attributes.read
           && (attributes.readBack == ReadBackKind::Decoded || attributes.readBack == ReadBackKind::ReadFEP);
}

// Appends one Register place per readable address in the inclusive range first..last, with page -1
// and index equal to the address, so imageValue reads the image entry at that address.
void addRegisters(std::vector<ComparePoint>& points, App::Board board, int first, int last)
{
    const auto& table = registerTable(board);
    for (int address = first; address <= last; ++address) {
        // The table is indexed by address, so first and last must lie within the board's table.
        if (readable(table[size_t(address)], address))
            points.push_back({PointKind::Register, address, -1, address, contains(StatusRegisters, address)});
    }
}

} // namespace

ImagePart ComparePoint::part() const
{
    return Fields::PageLayout::imagePart(kind);
}

int ComparePoint::mask() const
{
    // Only the direct FIFO end pointer keeps 12 bits; a page or byte place is masked to 8 even
    // when read through that address.
    return kind == PointKind::Register && address == FifoEndPointerRegister ? 0x0FFF : 0xFF;
}

int ComparePoint::imageValue(const RegisterImage& image) const
{
    // Example: the FIFO end pointer with image entry 0x1234 gives 0x0234; any other place with
    // 0x1FF gives 0xFF.
    return image.at(part(), index) & mask();
}

QString ComparePoint::label(const std::array<QString, 64>& names) const
{
    // names is indexed by the register read through, so a page or byte place shows its carrier
    // register's name.
    const QString name = names[size_t(address)];
    switch (kind) {
    case PointKind::Register:
        return name;
    case PointKind::Dsss9:
        // A byte place shows both its page and its byte, which is held in index.
        return QStringLiteral("%1 page %2 byte %3").arg(name).arg(page).arg(index);
    default:
        return QStringLiteral("%1 page %2").arg(name).arg(page);
    }
}

std::vector<ComparePoint> comparePoints(App::Board board)
{
    // Places are appended in ascending address order, with the paged banks in between at their
    // registers' positions; the skipped addresses never become direct places.
    std::vector<ComparePoint> points;
    addRegisters(points, board, 0, 4);
    addRegisters(points, board, 6, 31);
    for (int entry = 0; entry < CodeEntries; ++entry) {
        const int address = Fields::PageLayout::codeRegister(entry);
        const int page = Fields::PageLayout::codePage(entry);
        // Every code entry but 9 is one place whose index is the entry number; status comes from
        // StatusCodeEntries.
        if (entry != Dsss9Entry) {
            points.push_back({PointKind::CodePage, address, page, entry, contains(StatusCodeEntries, entry)});
            continue;
        }
        // Entry 9 yields 32 places that share one address and page, none of them a status place.
        for (int byte = 0; byte < Dsss9Bytes; ++byte)
            points.push_back({PointKind::Dsss9, address, page, byte, false});
    }
    addRegisters(points, board, 35, 41);
    for (int page = 0; page < DaspPages; ++page)
        points.push_back({PointKind::DaspPage, DaspRegister, page, page, contains(StatusDaspPages, page)});
    addRegisters(points, board, 43, 55);
    for (int page = 0; page < RompPages; ++page)
        points.push_back({PointKind::RompPage, RompRegister, page, page, false});
    addRegisters(points, board, 57, 63);
    return points;
}

} // namespace Tavrik::Compare
