/*
 * Counts valid packets against an expected total and turns the shortfall into an error rate line:
 * start arms the series, packetReceived counts, and finish reports and disarms it.
 */
#include "packet/ReceiveSeries.h"

#include <algorithm>

namespace Tavrik::Packet {

void ReceiveSeries::start(int expected)
{
    m_expected = std::max(expected, 0);
    m_valid = 0;
}

void ReceiveSeries::packetReceived(bool valid)
{
    if (isRunning() && valid)
        m_valid = std::min(m_valid + 1, m_expected);
}

std::optional<QString> ReceiveSeries::finish()
{
    if (!isRunning())
        return std::nullopt;
    const QString line = rateLine(m_expected - m_valid, m_expected);
    m_expected = 0;
    m_valid = 0;
    return line;
}

QString ReceiveSeries::rateLine(int errors, int expected)
{
    // One error of three gives 33.333, shown as "33.3".
    const double rate = expected > 0 ? 100.0 * errors / expected : 0.0;
    return QStringLiteral("Packet error rate = %1/%2 (%3%)").arg(errors).arg(expected).arg(rate, 0, 'f', 1);
}

} // namespace Tavrik::Packet
