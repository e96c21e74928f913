#pragma once
// The places of the chip that "Read All" reads and compares: the readable registers and every page of
// the paged registers, in the order "Load All" writes them.
#include "app/Variant.h"
#include "fields/FieldRow.h"
#include "registers/RegisterImage.h"

#include <QString>

#include <vector>

namespace Tavrik::Compare {

// How a place is read back and what its read means: one register read, a page of 0x2A or 0x38, a
// code page of 0x20 to 0x22 (global entry) or one byte of the 32-byte block behind page 9 of 0x20;
// the banks of the field catalogue.
using PointKind = Fields::FieldBank;

struct ComparePoint
{
    PointKind kind = PointKind::Register;
    int address = 0; // the register it is read through
    int page = -1;   // the page selected first; -1 for a direct register
    int index = 0;   // register address, or the entry of the bank
    // The read gives the chip's state (status bits, counters, calibration results) rather than the
    // value written: shown, never counted as a difference and never written back.
    bool status = false;

    Registers::ImagePart part() const;
    // The bits the image holds for the place: 12 for the FIFO end pointer, 8 otherwise.
    int mask() const;
    // The entry of the image, masked to the bits the board keeps.
    int imageValue(const Registers::RegisterImage& image) const;
    // "[0E] PLL I", "[2A] DASP0 - 12 page 3", "[20] Code I page 9 byte 5".
    QString label(const std::array<QString, 64>& names) const;
};

// Every place of the board's chip, in the "Load All" order. The FIFO data (its read takes a byte
// out of the FIFO), the registers whose Read column is "----" and the multi-byte blocks (ID, key
// data, FCB, USID), which the image does not hold, are left out.
std::vector<ComparePoint> comparePoints(App::Board board);

} // namespace Tavrik::Compare
