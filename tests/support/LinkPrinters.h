#pragma once
// Readable GoogleTest output for exchange outcomes.
#include "link/ExchangeResult.h"

#include <ostream>

namespace Tavrik::Link {

inline void PrintTo(Outcome outcome, std::ostream* os)
{
    *os << outcomeName(outcome).toStdString();
}

} // namespace Tavrik::Link
