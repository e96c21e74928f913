#pragma once
// One bit field of the editor pages as plain data: where its bits sit, which control shows it, its captions.

namespace Tavrik::Fields {

enum class FieldKind {
    List,   // drop-down list, value = entry index
    Check,  // check box, 0 or 1
    Number, // decimal text with a maximum
    Hex,    // hexadecimal text (register 0x3F)
};

// Where the value composed from a field lives.
enum class FieldBank {
    Register, // Value of the register
    CodePage, // CodePageBank (registers 0x20 to 0x22)
    Dsss9,    // Dsss9Bank
    DaspPage, // DaspPageBank (register 0x2A)
    RompPage, // RompPageBank (register 0x38)
};

namespace FieldFlag {
// The refresh takes the register value without masking it to the field.
inline constexpr unsigned WholeValue = 1u << 0;
// A further part of a number field whose own row sits in another register: it has no row on the page,
// and the handler of this register reads it without the limit step.
inline constexpr unsigned SharedPart = 1u << 1;
// The handler of this control's array reads the register's number fields without the limit step.
inline constexpr unsigned NoLimitStep = 1u << 2;
// Shown and clickable, but outside the composition (and so outside the refresh).
inline constexpr unsigned NotComposed = 1u << 3;
// A list that gets its first selection from the refresh of the default set, not at start-up.
inline constexpr unsigned StartsUnselected = 1u << 4;
// Composed like the others, but its row is invisible and the refresh leaves it alone.
inline constexpr unsigned Hidden = 1u << 5;
// A number without upper limit: its whole value enters the sum (the page keeps the low eight bits).
inline constexpr unsigned NoMaximum = 1u << 6;
// The handler of this control's array first sets the empty number fields of its page to "0".
inline constexpr unsigned EmptyToZero = 1u << 7;
// The handler of this control's array runs UpdateFrequencyPlan after the page is stored.
inline constexpr unsigned FeedsFrequencyPlan = 1u << 8;
// A check box that carries its description as its own caption.
inline constexpr unsigned CaptionOnBox = 1u << 9;
} // namespace FieldFlag

// Entries of a list that are the numbers "0" to 2^width - 1.
inline constexpr const char* Numbered = nullptr;

struct FieldRow
{
    int reg = 0;    // register address; for a page field the paged register
    int lowBit = 0; // least significant bit of the field in its register or page
    int width = 1;
    const char* array = ""; // control array, "Combo_TX1"
    int index = 0;          // index in the array: the lowest bit, 0 for a field spanning registers
    FieldKind kind = FieldKind::Check;
    const char* entries = Numbered; // lists: entries separated by '|'
    int maximum = 1;                // numbers: the limit of the whole field value
    const char* description = "";
    unsigned flags = 0;
    int numberShift = 0;              // first bit of the number that this row holds (fields across registers)
    int textLength = 0;               // 0: 3 characters for numbers, 2 for the hex field
    const char* bitCaption = nullptr; // nullptr: "b[h:l]" or "b[n]" from the bits
    FieldBank bank = FieldBank::Register;
    int page = -1; // entry of the bank (the global entry g for CodePageBank), -1 for the direct registers

    constexpr bool has(unsigned flag) const { return (flags & flag) != 0; }
    constexpr int highBit() const { return lowBit + width - 1; }
    constexpr unsigned mask() const { return ((1u << width) - 1u) << lowBit; }

    constexpr FieldRow with(unsigned flag) const
    {
        FieldRow row = *this;
        row.flags |= flag;
        return row;
    }
    constexpr FieldRow length(int characters) const
    {
        FieldRow row = *this;
        row.textLength = characters;
        return row;
    }
    constexpr FieldRow captioned(const char* caption) const
    {
        FieldRow row = *this;
        row.bitCaption = caption;
        return row;
    }
    // This row holds the bits of the number from `shift` up (the upper part of a field across registers).
    constexpr FieldRow upperPart(int shift) const
    {
        FieldRow row = upperBits(shift);
        row.flags |= FieldFlag::SharedPart;
        return row;
    }
    // The own row of a number whose lowest bits sit in another page (ROMP 7 holds DVO[15:8]).
    constexpr FieldRow upperBits(int shift) const
    {
        FieldRow row = *this;
        row.numberShift = shift;
        return row;
    }
    // The row sits on a page of a bank; its register is then the paged register.
    constexpr FieldRow onPage(FieldBank pageBank, int pageNumber) const
    {
        FieldRow row = *this;
        row.bank = pageBank;
        row.page = pageNumber;
        return row;
    }
    constexpr bool paged() const { return bank != FieldBank::Register; }
};

constexpr FieldRow checkRow(int reg, int bit, const char* array, int index, const char* description)
{
    return FieldRow{reg, bit, 1, array, index, FieldKind::Check, Numbered, 1, description};
}

constexpr FieldRow listRow(int reg, int high, int low, const char* array, int index, const char* entries,
                           const char* description)
{
    const int width = high - low + 1;
    return FieldRow{reg, low, width, array, index, FieldKind::List, entries, (1 << width) - 1, description};
}

constexpr FieldRow numberRow(int reg, int high, int low, const char* array, int index, int maximum,
                             const char* description)
{
    return FieldRow{reg, low, high - low + 1, array, index, FieldKind::Number, Numbered, maximum, description};
}

constexpr FieldRow hexRow(int reg, int high, int low, const char* array, int index, const char* description)
{
    const int width = high - low + 1;
    return FieldRow{reg, low, width, array, index, FieldKind::Hex, Numbered, (1 << width) - 1, description};
}

// The frame of one register page: caption, side effects and the bits no field covers.
struct RegisterFrame
{
    int reg = 0;
    const char* caption = "";
    bool frequencyPlan = false;         // the handlers run UpdateFrequencyPlan after the value is set
    unsigned uncoveredBits = 0;         // always 0 in a composed value
    const char* fixedCaption = nullptr; // a caption of the frame that nothing updates
};

// Overrides of one program for a row of the shared catalogue (nullptr keeps the shared text).
struct FieldOverride
{
    const char* control; // "Combo_GPIO1(2)"
    const char* entries;
    const char* description;
};

// Flags one program sets and clears on every row of a control array.
struct FlagOverride
{
    const char* array; // "Check_ROMP5"
    unsigned set;
    unsigned clear;
};

// A list whose entries follow a check box: a click of the trigger array refills the target, keeping
// its selected index, before the register is composed.
struct ListRefill
{
    const char* triggerArray;
    const char* condition; // the check box that chooses the entries
    const char* target;
    const char* entriesWhenTicked;
    const char* entriesOtherwise;
};

} // namespace Tavrik::Fields
