#pragma once
// The packet error rate of a counted receive series: the series count on the receiving side is
// the number of packets the other board sends; what did not arrive valid counts as an error.
#include <QString>

#include <optional>

namespace Tavrik::Packet {

class ReceiveSeries
{
public:
    // A series of `expected` packets starts (nothing when expected < 1).
    void start(int expected);
    // A packet arrived, valid (VPOAK) or not.
    void packetReceived(bool valid);
    bool isRunning() const { return m_expected > 0; }
    // Ends the series: its status line, or nothing when none ran.
    std::optional<QString> finish();

    // "Packet error rate = 1/3 (33.3%)"
    static QString rateLine(int errors, int expected);

private:
    int m_expected = 0;
    int m_valid = 0;
};

} // namespace Tavrik::Packet
