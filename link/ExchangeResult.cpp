/*
 * Names each exchange outcome after its enumerator. A value outside the enumeration matches no
 * case of the switch and falls through to "?".
 */
#include "link/ExchangeResult.h"

namespace Tavrik::Link {

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Ok:
        return QStringLiteral("Ok");
    case Outcome::Busy:
        return QStringLiteral("Busy");
    case Outcome::PortClosed:
        return QStringLiteral("PortClosed");
    case Outcome::NoReply:
        return QStringLiteral("NoReply");
    case Outcome::Refused:
        return QStringLiteral("Refused");
    case Outcome::Malformed:
        return QStringLiteral("Malformed");
    }
    return QStringLiteral("?");
}

} // namespace Tavrik::Link
