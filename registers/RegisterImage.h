#pragma once
// The register image as a value: the 64 register values and the four page banks. Two images are
// equal when every entry is; every store that changes an entry is told to each listener with the
// register or bank entry it changed.
#include "registers/ListenerList.h"

#include <array>
#include <cstddef>

namespace Tavrik::Registers {

// The parts of the image, named like the register file's arrays.
enum class ImagePart {
    Value,        // the 64 registers, index = address
    CodePageBank, // pages 0..12 of 0x20, 0..12 of 0x21, 0..5 of 0x22
    Dsss9Bank,    // the 32 numbers behind page 9 of 0x20 (0 to 65535)
    DaspPageBank, // pages 0..12 of 0x2A
    RompPageBank, // pages 0..11 of 0x38
};

// What a store changed: a register (part Value, index = its address) or an entry of a bank.
struct ImageChange
{
    ImagePart part = ImagePart::Value;
    int index = 0;

    bool operator==(const ImageChange&) const = default;
};

class RegisterImage;

// One part of an image, read like a std::array. A store goes through the image, which tells its
// listeners when the entry changed; storing an equal value tells no one.
template<ImagePart Part, std::size_t N>
class ImageArray
{
public:
    static constexpr std::size_t Count = N;
    using Array = std::array<int, N>;
    // Read-only iteration, as a container.
    using value_type = int;
    using const_iterator = typename Array::const_iterator;
    using iterator = const_iterator;

    // One entry as the target of a store: reads as its int, and an assignment goes through the
    // change check. Keep it no longer than the statement that asked for it.
    class Entry
    {
    public:
        operator int() const { return m_array.m_values[m_index]; }
        Entry& operator=(int value)
        {
            m_array.store(m_index, value);
            return *this;
        }
        Entry& operator=(const Entry& other) { return *this = int(other); }

    private:
        friend class ImageArray;
        Entry(ImageArray& array, std::size_t index) : m_array(array), m_index(index) {}

        ImageArray& m_array;
        std::size_t m_index;
    };

    ImageArray(const ImageArray&) = delete;
    // Stores every entry in index order; each one that changes is told.
    ImageArray& operator=(const ImageArray& other) { return *this = other.m_values; }
    ImageArray& operator=(const Array& values)
    {
        for (std::size_t index = 0; index < N; ++index)
            store(index, values[index]);
        return *this;
    }
    void fill(int value)
    {
        for (std::size_t index = 0; index < N; ++index)
            store(index, value);
    }

    int operator[](std::size_t index) const { return m_values[index]; }
    Entry operator[](std::size_t index) { return Entry(*this, index); }

    const Array& array() const { return m_values; }
    operator const Array&() const { return m_values; }
    static constexpr std::size_t size() { return N; }
    const int* data() const { return m_values.data(); }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }
    bool operator==(const Array& other) const { return m_values == other; }
    bool operator==(const ImageArray& other) const { return m_values == other.m_values; }

private:
    friend class RegisterImage;
    explicit ImageArray(RegisterImage& image) : m_image(image) {}

    void store(std::size_t index, int value);

    RegisterImage& m_image;
    Array m_values{};
};

// The 64 register values.
using RegisterValues = ImageArray<ImagePart::Value, 64>;

class RegisterImage
{
public:
    using Listener = ListenerList<ImageChange>::Listener;

    // Every entry 0, no listener.
    RegisterImage();
    // The values alone: a copy starts without listeners.
    RegisterImage(const RegisterImage& other);
    // Stores the values of other part by part (Value, CodePageBank, Dsss9Bank, DaspPageBank,
    // RompPageBank), each in index order; every entry that changes is told. Keeps the listeners.
    RegisterImage& operator=(const RegisterImage& other);
    bool operator==(const RegisterImage& other) const;

    RegisterValues Value;
    ImageArray<ImagePart::CodePageBank, 32> CodePageBank;
    ImageArray<ImagePart::Dsss9Bank, 32> Dsss9Bank;
    ImageArray<ImagePart::DaspPageBank, 13> DaspPageBank;
    ImageArray<ImagePart::RompPageBank, 12> RompPageBank;

    // An entry chosen by part, for the code that picks the part at run time; an index outside the
    // part reads as 0 and stores nothing.
    static int size(ImagePart part);
    int at(ImagePart part, int index) const;
    void store(ImagePart part, int index, int value);

    // Listeners are told in the order they were added; the id removes one again.
    int addListener(Listener listener) { return m_listeners.add(std::move(listener)); }
    void removeListener(int id) { m_listeners.remove(id); }

private:
    template<ImagePart, std::size_t>
    friend class ImageArray;

    void tell(const ImageChange& change) { m_listeners.tell(change); }

    ListenerList<ImageChange> m_listeners;
};

template<ImagePart Part, std::size_t N>
void ImageArray<Part, N>::store(std::size_t index, int value)
{
    if (m_values[index] == value)
        return;
    m_values[index] = value;
    m_image.tell({Part, int(index)});
}

} // namespace Tavrik::Registers
