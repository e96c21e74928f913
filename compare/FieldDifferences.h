#pragma once
// Names the bit fields in which two values of one register or page differ.
#include "compare/ComparePoints.h"
#include "fields/FieldCatalogue.h"

#include <QStringList>

namespace Tavrik::Compare {

// The short name of a field: its description up to " - " or ": " ("FMS" of "FMS - Direct / FIFO Mode"), or
// its control's name when the field has no description.
QString fieldName(const Fields::FieldRow& row);

// One entry per field whose bits differ, in bit order: "FMS=1 (chip 0)", with the field's value in
// this register or page. Bits that no field covers are named by position: "b[3]=1 (chip 0)".
QStringList fieldDifferences(const Fields::FieldCatalogue& catalogue, const ComparePoint& point, int image, int chip);

} // namespace Tavrik::Compare
