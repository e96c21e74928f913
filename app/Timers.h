#pragma once
// The four timers of the main window: an interval, an enabled flag and a tick handler.
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>

namespace Tavrik::App {

class Timer
{
public:
    Timer();
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }
    bool isEnabled() const { return m_timer.isActive(); }
    void setEnabled(bool enabled);
    void onTick(std::function<void()> handler) { m_onTick = std::move(handler); }

private:
    QTimer m_timer;
    std::function<void()> m_onTick;
};

class Timers
{
public:
    Timers();

    Timer Timer1;  // receive poll, 10 ms
    Timer Timer2;  // FIFO series, 100 ms
    Timer Timer3;  // environment RSSI, 250 ms
    Timer Timer4;  // burst transmission, 10 ms

    void Init_Timer1();
    void Init_Timer2();
    void Init_Timer3();
    void Timer1_On() { Timer1.setEnabled(true); }
    void Timer2_On() { Timer2.setEnabled(true); }
    void Timer3_On() { Timer3.setEnabled(true); }
    void Timer4_On() { Timer4.setEnabled(true); }
    void Timer1_Off() { Timer1.setEnabled(false); }
    void Timer2_Off() { Timer2.setEnabled(false); }
    void Timer3_Off() { Timer3.setEnabled(false); }
    void Timer4_Off() { Timer4.setEnabled(false); }
};

} // namespace Tavrik::App
