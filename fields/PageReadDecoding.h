#pragma once
// What a page read logs after the byte line: the page's title and its fields, per program.
#include "app/Variant.h"

#include <QString>

namespace Tavrik::Fields {

// The decoded text of a page of 0x20 to 0x22, 0x2A or 0x38 read as `value`: titles and field lines,
// each ending in CR LF except the title of ROMP page 0; empty for a page that is not decoded.
QString pageReadText(int address, int page, int value, App::Board board);

// The older board's result of DASP pages 8, 9 and 10, read one after the other: RCT[9:0], MVS[1:0]
// and NUMLH[11:0] with their titles.
QString daspCalibrationText(int page8, int page9, int page10);

// "FBGR[4:0]=5 [00101]" and CR LF.
QString pageFieldLine(const char* label, int value, int width);

} // namespace Tavrik::Fields
