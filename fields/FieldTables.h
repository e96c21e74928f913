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
// The fields of the paged registers, page by page: DASP and ROMP, the code pages, the DSSS9 block.
std::span<const FieldRow> daspRompRows();
std::span<const FieldRow> codePageRows();
std::span<const FieldRow> dsss9BlockRows();

// What the older board's program does differently.
std::span<const FieldOverride> g1FieldOverrides();
std::span<const FieldRow> g1ExtraRows();
std::span<const ListRefill> g1ListRefills();
std::span<const FlagOverride> g1FlagOverrides();

} // namespace Tavrik::Fields
