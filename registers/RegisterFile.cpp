#include "registers/RegisterFile.h"

namespace Tavrik::Registers {

RegisterFile::RegisterFile(App::Board board) : m_board(board)
{
    const auto& table = registerTable(board);
    for (size_t address = 0; address < table.size(); ++address)
        Name[address] = QString::fromLatin1(table[address].name);
    // The first listener: the shadow is renewed before anyone else hears of a change.
    image.addListener([this](const ImageChange& change) { imageChanged(change); });
}

void RegisterFile::StoreRegisterValue(int address, int value)
{
    if (!isRegisterAddress(address))
        return;
    const int outer = m_storing;
    m_storing = address;
    Value[size_t(address)] = value;
    m_storing = outer;
    Hex[size_t(address)] = RegisterHexText(address, qint64(quint32(value)));  // 32-bit, like the image
    if (m_listRefresher)
        m_listRefresher(address);
    F_ConfigChanged = true;
}

void RegisterFile::imageChanged(const ImageChange& change)
{
    if (change.part != ImagePart::Value || change.index == m_storing)
        return;
    const int address = change.index;
    // The registers without shadow keep their content elsewhere; their lines show the name alone.
    if (!attributes(address).shadow)
        return;
    Hex[size_t(address)] = RegisterHexText(address, qint64(quint32(Value[size_t(address)])));
    m_valueListeners.tell(address);
}

} // namespace Tavrik::Registers
