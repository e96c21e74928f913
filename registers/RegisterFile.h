#pragma once
// The program's image of the chip's 64 control registers, their hex shadows and the page banks.
#include "registers/ListenerList.h"
#include "registers/RegisterImage.h"
#include "registers/RegisterTable.h"

#include <QString>

#include <array>
#include <functional>

namespace Tavrik::Registers {

class RegisterFile
{
public:
    // Renews the map's line of a register (RefreshRegisterListEntry).
    using ListRefresher = std::function<void(int address)>;
    // Told when a direct store changed the value of a register that shows its value; the shadow
    // has been renewed already.
    using ValueListener = ListenerList<int>::Listener;

    // Names from the board's table, every value 0, every shadow empty.
    explicit RegisterFile(App::Board board);
    RegisterFile(const RegisterFile&) = delete;
    RegisterFile& operator=(const RegisterFile&) = delete;

    App::Board board() const { return m_board; }
    const RegisterAttributes& attributes(int address) const { return registerTable(m_board).at(size_t(address)); }

    // Value, shadow, list line, changed flag, in this order. Never checks the value's width;
    // an address outside 0..63 changes nothing. The image's listeners hear the value; the value
    // listeners do not, since the list refresher renews the line itself.
    void StoreRegisterValue(int address, int value);

    void setListRefresher(ListRefresher refresher) { m_listRefresher = std::move(refresher); }
    // The id removes the listener again.
    int addValueListener(ValueListener listener) { return m_valueListeners.add(std::move(listener)); }
    void removeValueListener(int id) { m_valueListeners.remove(id); }

    // The values and banks. Direct stores (default sets, presets, configuration files, page
    // selections and copies) write them entry by entry: a changed value of a register that shows
    // its value renews its shadow and tells the value listeners, so the map always shows the image.
    // They neither select a line nor set F_ConfigChanged.
    RegisterImage image;
    // The parts of the image by their own names.
    RegisterValues& Value = image.Value;
    decltype(RegisterImage::CodePageBank)& CodePageBank = image.CodePageBank;
    decltype(RegisterImage::Dsss9Bank)& Dsss9Bank = image.Dsss9Bank;
    decltype(RegisterImage::DaspPageBank)& DaspPageBank = image.DaspPageBank;
    decltype(RegisterImage::RompPageBank)& RompPageBank = image.RompPageBank;
    std::array<QString, RegisterCount> Hex;
    std::array<QString, RegisterCount> Name;
    bool F_ConfigChanged = false;

private:
    void imageChanged(const ImageChange& change);

    App::Board m_board;
    ListRefresher m_listRefresher;
    ListenerList<int> m_valueListeners;
    // The register StoreRegisterValue is storing, -1 outside it.
    int m_storing = -1;
};

} // namespace Tavrik::Registers
