#pragma once
// The four timers of the main window: an interval, an enabled flag and a tick handler; a tick whose
// handler talks to the board is skipped while the link is busy.
#include <QObject>
#include <QTimer>

#include <functional>

namespace Tavrik::App {

// Whether a tick handler sends frames to the board.
enum class TalksToBoard { No, Yes };

class Timer
{
public:
    Timer();
    int interval() const { return m_timer.interval(); }
    void setInterval(int ms) { m_timer.setInterval(ms); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void onTick(std::function<void()> handler, TalksToBoard talks = TalksToBoard::No);

    // Manual: the clock never runs; only tick() dispatches (tests). The enabled flag still counts.
    void setManual(bool manual);
    bool isManual() const { return m_manual; }
    // One dispatch now, as a tick of the clock would: nothing while disabled, and for a handler that
    // talks to the board nothing while the link is busy (counted). True when the handler ran.
    bool tick();
    // Ticks skipped because the link was busy.
    int skippedTicks() const { return m_skipped; }
    // Tells whether an exchange is in progress; without one nothing is skipped.
    void setBusyCheck(std::function<bool()> isBusy) { m_isBusy = std::move(isBusy); }

private:
    void updateClock();

    QTimer m_timer;
    std::function<void()> m_onTick;
    std::function<bool()> m_isBusy;
    TalksToBoard m_talks = TalksToBoard::No;
    bool m_enabled = false;
    bool m_manual = false;
    int m_skipped = 0;
};

class Timers
{
public:
    Timers();

    Timer Timer1;  // receive poll, 10 ms
    Timer Timer2;  // FIFO series, 100 ms
    Timer Timer3;  // environment RSSI, 250 ms
    Timer Timer4;  // burst transmission, 10 ms

    // Timer1..Timer4 by number; nullptr for any other.
    Timer* byNumber(int number);
    // The link's busy state, passed down by the composition root to all four timers.
    void setBusyCheck(const std::function<bool()>& isBusy);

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
