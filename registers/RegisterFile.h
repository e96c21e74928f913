#pragma once
// The program's image of the chip's 64 control registers, their hex shadows and the page banks.
#include "registers/RegisterTable.h"
#include "registers/RegisterValues.h"

#include <QString>

#include <array>
#include <functional>

namespace Tavrik::Registers {

class RegisterFile
{
public:
    // Renews the map's line of a register (RefreshRegisterListEntry).
    using ListRefresher = std::function<void(int address)>;
    // Told when any other store changed the value of a register that shows its value; the shadow
    // has been renewed already.
    using ValueListener = std::function<void(int address)>;

    // Names from the board's table, every value 0, every shadow empty.
    explicit RegisterFile(App::Board board);
    RegisterFile(const RegisterFile&) = delete;
    RegisterFile& operator=(const RegisterFile&) = delete;

    App::Board board() const { return m_board; }
    const RegisterAttributes& attributes(int address) const { return registerTable(m_board).at(size_t(address)); }

    // Value, shadow, list line, changed flag, in this order. Never checks the value's width;
    // an address outside 0..63 changes nothing.
    void StoreRegisterValue(int address, int value);

    void setListRefresher(ListRefresher refresher) { m_listRefresher = std::move(refresher); }
    void setValueListener(ValueListener listener) { m_valueListener = std::move(listener); }

    // Direct stores (default sets, presets, configuration files, page selections and copies) write
    // Value entry by entry: a changed value of a register that shows its value renews its shadow and
    // tells the value listener, so the map always shows the image. They neither select a line nor
    // set F_ConfigChanged. The banks are plain members.
    RegisterValues Value;
    std::array<QString, RegisterCount> Hex;
    std::array<QString, RegisterCount> Name;
    // Pages 0..12 of 0x20, then 0..12 of 0x21, then 0..5 of 0x22.
    std::array<int, 32> CodePageBank{};
    // The 32 numbers behind page 9 of 0x20, sent as low bytes in one burst.
    std::array<int, 32> Dsss9Bank{};
    std::array<int, 13> DaspPageBank{};
    std::array<int, 12> RompPageBank{};
    bool F_ConfigChanged = false;

private:
    void valueChanged(int address);

    App::Board m_board;
    ListRefresher m_listRefresher;
    ValueListener m_valueListener;
};

} // namespace Tavrik::Registers
