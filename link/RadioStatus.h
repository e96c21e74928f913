#pragma once
// What the tool last did to the radio: the state it commanded, whether Init RF completed since the
// last scan and the deep-sleep variant. The strobe commands own it; the others read it.
#include <QString>

namespace Tavrik::Link {

struct RadioStatus
{
    QString RadioState = QStringLiteral("SLEEP"); // "SLEEP", "STB", "PLL" or "RX"
    bool F_InitCompleted = false;                 // the radio-state buttons require it
    bool f_DSleepTextButtom = false;              // deep sleep "High" (true) or "Tri"
};

} // namespace Tavrik::Link
