#pragma once
// Runs the event loop for a while, so replies arrive and timers tick.
#include <QEventLoop>
#include <QTimer>

namespace Tavrik::Testing {

inline void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace Tavrik::Testing
