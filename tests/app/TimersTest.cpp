// The timers' dispatch: the manual mode of the tests, and the skip of ticks that would talk to a busy
// board.
#include "app/Timers.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

using namespace Tavrik;
using App::TalksToBoard;

TEST(Timers, ManualTimerTicksOnlyByHandAndOnlyWhileEnabled)
{
    App::Timer timer;
    int ran = 0;
    timer.onTick([&] { ++ran; });
    timer.setInterval(1);
    timer.setManual(true);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    Testing::runEventLoop(30);
    EXPECT_EQ(ran, 0) << "the clock of a manual timer never runs";

    EXPECT_TRUE(timer.tick());
    EXPECT_EQ(ran, 1);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.tick()) << "a disabled timer does not tick";
    EXPECT_EQ(ran, 1);

    // Back to the clock: it runs again while enabled.
    timer.setEnabled(true);
    timer.setManual(false);
    Testing::runEventLoop(100);
    EXPECT_GT(ran, 1);
}

TEST(Timers, OnlyHandlersThatTalkToTheBoardAreSkippedWhileTheLinkIsBusy)
{
    const struct
    {
        TalksToBoard talks;
        bool busy;
        bool runs;
    } cases[] = {
        {TalksToBoard::Yes, true, false},
        {TalksToBoard::Yes, false, true},
        {TalksToBoard::No, true, true},
        {TalksToBoard::No, false, true},
    };
    for (const auto& c : cases) {
        App::Timers timers;
        bool busy = c.busy;
        timers.setBusyCheck([&busy] { return busy; });
        for (int number = 1; number <= 4; ++number) {
            App::Timer& timer = *timers.byNumber(number);
            int ran = 0;
            timer.onTick([&ran] { ++ran; }, c.talks);
            timer.setManual(true);
            timer.setEnabled(true);
            EXPECT_EQ(timer.tick(), c.runs) << number;
            EXPECT_EQ(ran, c.runs ? 1 : 0) << number;
            EXPECT_EQ(timer.skippedTicks(), c.runs ? 0 : 1) << number;
            EXPECT_TRUE(timer.isEnabled()) << "a skipped tick leaves the timer running";
        }
    }
    EXPECT_EQ(App::Timers().byNumber(5), nullptr);
}

TEST(Timers, ASeriesCountsItsSendsAndStopsItselfWhateverTheBusyTicksBetween)
{
    // A series like the FIFO series: each tick sends one frame; after `limit` sends it turns its
    // timer off. `pattern` gives one character a tick: '.' the link is free, 'B' it is busy.
    const struct
    {
        int limit;
        const char* pattern;
        int sent;
        int skipped;
        bool runningAfter;
    } cases[] = {
        {3, "..", 2, 0, true},
        {3, ".....", 3, 0, false},
        {3, "B.B.B.B", 3, 3, false},
        {2, "BBBB", 0, 4, true},
        {1, "B..", 1, 1, false},
    };
    for (const auto& c : cases) {
        App::Timers timers;
        bool busy = false;
        timers.setBusyCheck([&busy] { return busy; });
        int sent = 0;
        timers.Timer2.setManual(true);
        timers.Timer2.onTick(
            [&] {
                ++sent;
                if (sent >= c.limit)
                    timers.Timer2_Off();
            },
            TalksToBoard::Yes);
        timers.Timer2_On();
        for (const char* tick = c.pattern; *tick; ++tick) {
            busy = *tick == 'B';
            timers.Timer2.tick();
        }
        EXPECT_EQ(sent, c.sent) << c.pattern;
        EXPECT_EQ(timers.Timer2.skippedTicks(), c.skipped) << c.pattern;
        EXPECT_EQ(timers.Timer2.isEnabled(), c.runningAfter) << c.pattern;
    }
}
