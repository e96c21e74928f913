#pragma once
// The addresses of the registers the tool treats apart from the others, defined once for all.
// The tables of names, fields and read-back texts list every register by its address instead.

namespace Tavrik::Registers {

inline constexpr int ModeRegister = 0x00;
// FIFO I: a 12-bit FIFO end pointer, shown with four hex digits and sent as two bytes.
inline constexpr int FifoEndPointerRegister = 0x03;
// FIFO data: nothing to write from the image.
inline constexpr int FifoDataRegister = 0x05;
// The multi-byte blocks: ID, key data and FCB.
inline constexpr int IdDataRegister = 0x06;
inline constexpr int KeyDataRegister = 0x36;
inline constexpr int FcbRegister = 0x3D;
// USID: the product ID, and the EFUSE bytes behind its EFSW switch.
inline constexpr int UsidRegister = 0x3F;
// PLL I: the channel number.
inline constexpr int ChannelRegister = 0x0E;
// The paged registers: Code I to Code III, DASP and ROMP.
inline constexpr int CodeIRegister = 0x20;
inline constexpr int CodeIIRegister = 0x21;
inline constexpr int CodeIIIRegister = 0x22;
inline constexpr int DaspRegister = 0x2A;
inline constexpr int RompRegister = 0x38;
// RF Analog Test: its high nibble selects the page of the paged registers.
inline constexpr int PageSelectRegister = 0x35;
// FCR: the older board reads its bits back with other names.
inline constexpr int FcrRegister = 0x3A;

} // namespace Tavrik::Registers
