/*
 * Steps a frame timer by hand on a virtual clock and checks which gaps reach a listener. The
 * fixture registers its recorder before it starts the timer, and frame() moves the clock and then
 * calls update(), so a tick arrives inside that call. The tick count is static and outlives a
 * test, so the exact counts rest on init() zeroing it.
 */
#include "core/AppTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"

namespace {

struct Ticks : base::Object {
    std::vector<int> values;
    void onTick(int p_ms) { values.push_back(p_ms); }
};

class AppTimerTest : public ::testing::Test {
protected:
    AppTimerTest() : timer(device.clock()) {
        timer.init();
        timer.s_onTick().add(&ticks, &Ticks::onTick);
        timer.start();
    }
    void frame(double p_ms) {
        device.advance(p_ms);
        timer.update();
    }
    support::VirtualDevice device;
    core::AppTimer timer;
    Ticks ticks;
};

TEST_F(AppTimerTest, NeedsSeventeenWholeMillisecondsAndCarriesTheWholeGap) {
    frame(16);
    frame(16);
    frame(17);
    frame(16.9);  // 16 whole ms
    // The clock now reads 66.1 and the last tick came at 49: 66 - 49 = 17, although this frame
    // alone added only 0.2.
    frame(0.2);   // 17 whole ms since the last tick
    EXPECT_EQ(ticks.values, (std::vector<int>{32, 17, 17}));
    EXPECT_EQ(core::AppTimer::tick, 3u);
}

TEST_F(AppTimerTest, ALongStallGivesOneSecondAndStopDropsTheStoppedTime) {
    frame(5000);
    frame(17);
    timer.stop();
    frame(100);
    frame(5000);
    // Starting again takes a new reference time, so 16 + 1 gives 17 and not the 5100 ms spent
    // stopped.
    timer.start();
    frame(16);
    frame(1);
    EXPECT_EQ(ticks.values, (std::vector<int>{1000, 17, 17}));
}

TEST_F(AppTimerTest, InitResetsTheCountAndDestroyMidTickIsSafe) {
    for (int i = 0; i < 100; ++i) frame(17);
    EXPECT_EQ(core::AppTimer::tick, 100u);

    struct Killer : base::Object {
        core::AppTimer* timer = nullptr;
        void onTick(int) { timer->destroy(); }
    } killer;
    killer.timer = &timer;
    timer.s_onTick().add(&killer, &Killer::onTick);
    // The recorder was added first, so it gets this 101st tick before the timer is destroyed; the
    // next frame adds nothing.
    frame(17);
    frame(17);
    EXPECT_EQ(ticks.values.size(), 101u);
    EXPECT_THROW(timer.s_onTick(), base::DeadHandle);
}

}  // namespace
