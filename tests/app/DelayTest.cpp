// The busy wait.
#include "app/Delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

TEST(DelaySeconds, WaitsAtLeastTheTimeAndLetsNoEventRun)
{
    bool ticked = false;
    // This zero-delay timer is queued before the wait and can only run when events are processed.
    QTimer::singleShot(0, [&] { ticked = true; });
    QElapsedTimer clock;
    clock.start();
    Tavrik::App::DelaySeconds(0.001);
    EXPECT_GE(clock.nsecsElapsed(), 1'000'000);
    EXPECT_FALSE(ticked) << "no event runs during the wait";
    // Running it only now shows that the wait held it back and did not lose it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ticked);
}
