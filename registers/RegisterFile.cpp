#include "registers/RegisterFile.h"

#include "link/HexText.h"

namespace Tavrik::Registers {

RegisterFile::RegisterFile(App::Board board) : m_board(board)
{
    const auto& table = registerTable(board);
    for (size_t address = 0; address < table.size(); ++address)
        Name[address] = QString::fromLatin1(table[address].name);
    Value.setChangeListener([this](int address) { valueChanged(address); });
}

void RegisterFile::StoreRegisterValue(int address, int value)
{
    if (!isRegisterAddress(address))
        return;
    Value.storeUntold(size_t(address), value);
    Hex[size_t(address)] = Link::RegisterHexText(address, qint64(quint32(value)));  // 32-bit, like the image
    if (m_listRefresher)
        m_listRefresher(address);
    F_ConfigChanged = true;
}

void RegisterFile::valueChanged(int address)
{
    // The registers without shadow keep their content elsewhere; their lines show the name alone.
    if (!attributes(address).shadow)
        return;
    Hex[size_t(address)] = Link::RegisterHexText(address, qint64(quint32(Value[size_t(address)])));
    if (m_valueListener)
        m_valueListener(address);
}

} // namespace Tavrik::Registers
