/*
 * Registers three callbacks from namespace-level constants and checks that one reset() runs each
 * of them once, sorted by name.
 */
#include "base/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_putBack;

const base::ProcessState::Part LATER{"test::later", [] { g_putBack.push_back("later"); }};
const base::ProcessState::Part EARLIER{"test::earlier", [] { g_putBack.push_back("earlier"); }};
// A second piece under a name already taken is put back too.
const base::ProcessState::Part EARLIER_TOO{"test::earlier", [] { g_putBack.push_back("earlier too"); }};

TEST(ProcessState, EveryRegisteredPieceIsPutBackOnceAResetInTheOrderOfTheirNames) {
    g_putBack.clear();
    base::ProcessState::reset();
    // LATER is constructed first, as constants in one file are built top to bottom, yet it runs
    // last. The two pieces with equal names run in the order they were registered.
    EXPECT_EQ(g_putBack, (std::vector<std::string>{"earlier", "earlier too", "later"}));

    const std::vector<std::string> names = base::ProcessState::names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "test::earlier"), 2);
}

}  // namespace
