#pragma once
// The 64 register values of the image: read like an array, and every store that changes a value is
// told to one change listener, so that nothing that shows the image can miss a change.
#include <array>
#include <cstddef>
#include <functional>

namespace Tavrik::Registers {

class RegisterValues
{
public:
    static constexpr std::size_t Count = 64;
    using Array = std::array<int, Count>;
    // Told after the value of an address changed.
    using ChangeListener = std::function<void(int address)>;
    // Read-only iteration, as a container.
    using value_type = int;
    using const_iterator = Array::const_iterator;
    using iterator = const_iterator;

    // One value as the target of a store: reads as its int, and an assignment goes through the
    // change check. Keep it no longer than the statement that asked for it.
    class Entry
    {
    public:
        operator int() const { return m_values.m_values[m_index]; }
        Entry& operator=(int value)
        {
            m_values.store(m_index, value);
            return *this;
        }
        Entry& operator=(const Entry& other) { return *this = int(other); }

    private:
        friend class RegisterValues;
        Entry(RegisterValues& values, std::size_t index) : m_values(values), m_index(index) {}

        RegisterValues& m_values;
        std::size_t m_index;
    };

    RegisterValues() = default;
    RegisterValues(const RegisterValues&) = delete;
    RegisterValues& operator=(const RegisterValues&) = delete;

    int operator[](std::size_t index) const { return m_values[index]; }
    Entry operator[](std::size_t index) { return Entry(*this, index); }
    // Stores every entry in address order; each one that changes is told.
    RegisterValues& operator=(const Array& values);
    void fill(int value);

    const Array& array() const { return m_values; }
    operator const Array&() const { return m_values; }
    static constexpr std::size_t size() { return Count; }
    const_iterator begin() const { return m_values.begin(); }
    const_iterator end() const { return m_values.end(); }
    bool operator==(const Array& other) const { return m_values == other; }

    void setChangeListener(ChangeListener listener) { m_listener = std::move(listener); }
    // A store that tells no one, for the owner that renews what follows from the value itself.
    void storeUntold(std::size_t index, int value) { m_values[index] = value; }

private:
    void store(std::size_t index, int value);

    Array m_values{};
    ChangeListener m_listener;
};

} // namespace Tavrik::Registers
