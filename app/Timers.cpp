#include "app/Timers.h"

namespace Tavrik::App {

Timer::Timer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
}

void Timer::onTick(std::function<void()> handler, TalksToBoard talks)
{
    m_onTick = std::move(handler);
    m_talks = talks;
}

void Timer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    updateClock();
}

void Timer::setManual(bool manual)
{
    m_manual = manual;
    updateClock();
}

void Timer::updateClock()
{
    const bool run = m_enabled && !m_manual;
    if (run == m_timer.isActive())
        return;
    if (run)
        m_timer.start();
    else
        m_timer.stop();
}

bool Timer::tick()
{
    if (!m_enabled || !m_onTick)
        return false;
    // A tick inside another exchange's wait must not start a frame of its own: skip it before the
    // handler touches any shared state (the log, the status bar, the link buffers).
    if (m_talks == TalksToBoard::Yes && m_isBusy && m_isBusy()) {
        ++m_skipped;
        return false;
    }
    m_onTick();
    return true;
}

Timers::Timers()
{
    Timer1.setInterval(10);
    Timer2.setInterval(100);
    Timer3.setInterval(250);
    Timer4.setInterval(10);
}

Timer* Timers::byNumber(int number)
{
    switch (number) {
    case 1:
        return &Timer1;
    case 2:
        return &Timer2;
    case 3:
        return &Timer3;
    case 4:
        return &Timer4;
    default:
        return nullptr;
    }
}

void Timers::setBusyCheck(const std::function<bool()>& isBusy)
{
    for (Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer4})
        timer->setBusyCheck(isBusy);
}

void Timers::Init_Timer1()
{
    Timer1_Off();
    Timer1.setInterval(10);
}

void Timers::Init_Timer2()
{
    Timer2_Off();
    Timer2.setInterval(100);
}

void Timers::Init_Timer3()
{
    Timer3_Off();
    Timer3.setInterval(250);
}

} // namespace Tavrik::App
