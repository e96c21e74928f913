/*
 * Every store path ends in store, which writes the value and tells the listener only when the
 * value really changed.
 */
#include "registers/RegisterValues.h"

namespace Tavrik::Registers {

RegisterValues& RegisterValues::operator=(const Array& values)
{
    for (std::size_t index = 0; index < Count; ++index)
        store(index, values[index]);
    return *this;
}

void RegisterValues::fill(int value)
{
    for (std::size_t index = 0; index < Count; ++index)
        store(index, value);
}

void RegisterValues::store(std::size_t index, int value)
{
    // Equal values return early, so re-storing the current values tells no one.
    if (m_values[index] == value)
        return;
    m_values[index] = value;
    if (m_listener)
        m_listener(int(index));
}

} // namespace Tavrik::Registers
