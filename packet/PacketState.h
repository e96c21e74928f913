#pragma once
// The buffers, tables, counters and flags of the packet test: the payload, the received packet, the
// PN9 and sequence tables, the transmit and receive counts, the test mode and the burst and receive
// flags. The packet test owns them; the others read them.
#include <QStringList>

#include <array>

namespace Tavrik::Packet {

struct PacketState
{
    std::array<quint8, 1025> TxData{};
    std::array<quint8, 64> RxData{};
    QStringList Pn9Table;
    QStringList SeqTable;
    int TxCount = 0;
    int RxCount = 0;
    int SeqIndex = 0;
    int PollTicks = 0;
    int TestModeIndex = 0;       // packet test mode last chosen, 0..2
    bool f_BurstTXButtom = false; // burst transmission running
    bool sts_RX = false;          // the receive poll saw the receiver still active
};

} // namespace Tavrik::Packet
