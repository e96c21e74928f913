/*
 * Implements copying, comparison and access by part for the register image. Every write goes
 * through the part's own store, which tells the image's listeners only when an entry really
 * changes. Copy construction instead copies the raw values into a fresh image, so the copy starts
 * with no listeners and nobody is told.
 */
#include "registers/RegisterImage.h"

namespace Tavrik::Registers {

// Each part keeps a reference back to this image so that its stores can reach the image's listener
// list.
RegisterImage::RegisterImage()
    : Value(*this), CodePageBank(*this), Dsss9Bank(*this), DaspPageBank(*this), RompPageBank(*this)
{
}

RegisterImage::RegisterImage(const RegisterImage& other) : RegisterImage()
{
    Value.m_values = other.Value.m_values;
    CodePageBank.m_values = other.CodePageBank.m_values;
    Dsss9Bank.m_values = other.Dsss9Bank.m_values;
    DaspPageBank.m_values = other.DaspPageBank.m_values;
    RompPageBank.m_values = other.RompPageBank.m_values;
}

RegisterImage& RegisterImage::operator=(const RegisterImage& other)
{
    // Assigning an image to itself would compare each entry with itself and tell nothing; the
    // check just skips the loops.
    if (this == &other)
        return *this;
    Value = other.Value;
    CodePageBank = other.CodePageBank;
    Dsss9Bank = other.Dsss9Bank;
    DaspPageBank = other.DaspPageBank;
    RompPageBank = other.RompPageBank;
    return *this;
}

bool RegisterImage::operator==(const RegisterImage& other) const
{
    return Value == other.Value && CodePageBank == other.CodePageBank && Dsss9Bank == other.Dsss9Bank
           && DaspPageBank == other.DaspPageBank && RompPageBank == other.RompPageBank;
}

int RegisterImage::size(ImagePart part)
{
    switch (part) {
    case ImagePart::Value:
        return int(RegisterValues::Count);
    case ImagePart::CodePageBank:
        return int(decltype(CodePageBank)::Count);
    case ImagePart::Dsss9Bank:
        return int(decltype(Dsss9Bank)::Count);
    case ImagePart::DaspPageBank:
        return int(decltype(DaspPageBank)::Count);
    case ImagePart::RompPageBank:
        return int(decltype(RompPageBank)::Count);
    }
    // Reached only for a value outside the enumerators, which then counts as an empty part, so at
    // and store ignore it.
    return 0;
}

int RegisterImage::at(ImagePart part, int index) const
{
    // Negative or too large indexes read as 0; for example, at(RompPageBank, 12) is 0 because that
    // bank has 12 entries.
    if (index < 0 || index >= size(part))
        return 0;
    const auto i = std::size_t(index);
    switch (part) {
    case ImagePart::Value:
        return Value[i];
    case ImagePart::CodePageBank:
        return CodePageBank[i];
    case ImagePart::Dsss9Bank:
        return Dsss9Bank[i];
    case ImagePart::DaspPageBank:
        return DaspPageBank[i];
    case ImagePart::RompPageBank:
        return RompPageBank[i];
    }
    return 0;
}

void RegisterImage::store(ImagePart part, int index, int value)
{
    if (index < 0 || index >= size(part))
        return;
    const auto i = std::size_t(index);
    switch (part) {
    case ImagePart::Value:
        Value.store(i, value);
        break;
    case ImagePart::CodePageBank:
        CodePageBank.store(i, value);
        break;
    case ImagePart::Dsss9Bank:
        Dsss9Bank.store(i, value);
        break;
    case ImagePart::DaspPageBank:
        DaspPageBank.store(i, value);
        break;
    case ImagePart::RompPageBank:
        RompPageBank.store(i, value);
        break;
    }
}

} // namespace Tavrik::Registers
