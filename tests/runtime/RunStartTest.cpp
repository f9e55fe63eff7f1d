// A run's seed and pace come from its parameters alone, the same way on every
// device: SEED fixes the game's draws, and only the solver steps a fixed tick.
#include "runtime/RunStart.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"

namespace {

class WallClock : public runtime::iClock {
public:
    double epochSeconds() const override { return 1.7e9; }
    double milliseconds() const override { return 123456; }
};

std::vector<int> draws() {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(base::Random::shared().range(0, 1000000));
    return out;
}

}  // namespace

TEST(RunStart, SeedsTheDrawsFromSeedAndStepsOnlyTheSolverOnAFixedTick) {
    const WallClock wall;
    EXPECT_EQ(runtime::startRun({{"SEED", "3"}}, wall), nullptr);
    const std::vector<int> first = draws();
    const auto solver = runtime::startRun({{"SEED", "3"}, {"IS_SOLVER", "1"}}, wall);
    EXPECT_EQ(draws(), first);
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->milliseconds(), 0);
    EXPECT_EQ(solver->step(), runtime::FixedStepClock::TICK_MS);
    EXPECT_EQ(solver->epochSeconds(), wall.epochSeconds());

    runtime::startRun({{"SEED", "4"}}, wall);
    EXPECT_NE(draws(), first);
    // Without SEED the wall clock's milliseconds since the epoch seed it.
    runtime::startRun({}, wall);
    const std::vector<int> fromClock = draws();
    runtime::startRun({{"SEED", "1700000000000"}}, wall);
    EXPECT_EQ(draws(), fromClock);
    EXPECT_EQ(runtime::startRun({{"IS_SOLVER", "0"}}, wall), nullptr);
}
