#pragma once
// The raw tables behind the field catalogue; FieldCatalogue puts them together for one program.
#include "fields/FieldRow.h"

#include <span>

namespace Tavrik::Fields {

// The fields shared by both programs, in register and bit order.
std::span<const FieldRow> fieldRows01To1F();
std::span<const FieldRow> fieldRows23To3F();
// The frames of the registers with fields, in address order.
std::span<const RegisterFrame> registerFrames();

// What the older board's program does differently.
std::span<const FieldOverride> g1FieldOverrides();
std::span<const FieldRow> g1ExtraRows();
std::span<const ListRefill> g1ListRefills();

} // namespace Tavrik::Fields
