#include "app/Timers.h"

namespace Tavrik::App {

Timer::Timer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_onTick)
            m_onTick();
    });
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

Timers::Timers()
{
    Timer1.setInterval(10);
    Timer2.setInterval(100);
    Timer3.setInterval(250);
    Timer4.setInterval(10);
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
