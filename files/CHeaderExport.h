#pragma once
// "Export C header": the image as a C array of register writes, in the order "Load All" sends them,
// for firmware that sets the chip up without the tool.
#include "app/Variant.h"
#include "files/ConfigFormat.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Tavrik::Files {

// One write of the sequence: a register and its bytes (one for a register or a page, several for
// a block that goes out in one frame), with what it holds in words.
struct ImageWrite
{
    int address = 0;
    std::vector<quint8> bytes;
    QString comment;

    bool operator==(const ImageWrite&) const = default;
};

// Every write of "Load All" for the configuration: registers 1 to 4 and 6 to 31, the 32 code
// pages, 35 to 41, the DASP pages, 43 to 55, the ROMP pages (page 8 after page 7), 57 to 63. A page
// goes out as the page selection (register 0x35, the page in its high nibble, its low nibble kept)
// and the page byte; the selection stays in 0x35 for the writes that follow, as on the chip. The
// FIFO end pointer (low byte first), the ID, key and FCB blocks and the DSSS9 numbers are byte runs.
std::vector<ImageWrite> loadAllWrites(const ConfigData& data, App::Board board);

// The C99 header: a typedef of the address/value pair, the count and the array, one pair per byte
// with a comment per write naming its register and fields. `origin` (a file or program name, or
// empty) goes into the opening comment.
QByteArray cHeaderText(const ConfigData& data, App::Board board, const QString& origin);

} // namespace Tavrik::Files
