#include "registers/RegisterFile.h"

#include "link/HexText.h"

namespace Tavrik::Registers {

RegisterFile::RegisterFile(App::Board board) : m_board(board)
{
    const auto& table = registerTable(board);
    for (size_t address = 0; address < table.size(); ++address)
        Name[address] = QString::fromLatin1(table[address].name);
}

void RegisterFile::StoreRegisterValue(int address, int value)
{
    if (!isRegisterAddress(address))
        return;
    Value[size_t(address)] = value;
    Hex[size_t(address)] = Link::RegisterHexText(address, qint64(quint32(value)));  // 32-bit, like the image
    if (m_listRefresher)
        m_listRefresher(address);
    F_ConfigChanged = true;
}

} // namespace Tavrik::Registers
