/*
 * Checks a list of named startup stages that run() walks from top to bottom, running those that
 * are due and ready. A stage that runs can make another one due, and the position of that other
 * stage decides whether it runs in the same walk or the next.
 */
#include "core/StartupStages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using core::StartupStages;

// Each stage notes its name and the walk it ran in.
struct Chain {
    std::vector<std::string> ran;
    int walk = 0;
    bool ready = true;
    // Each entry holds a name, an action, the stage to make due next and a readiness test, where
    // an empty one does not hold the stage back. The lambdas capture this, so a Chain must stay
    // where it was built.
    StartupStages stages{{
        {"first", [this] { note("first"); }, "", [this] { return ready; }},
        {"second", [this] { note("second"); }, "first", {}},
        {"third",
         [this] {
             note("third");
             stages.schedule("last");
         },
         "second",
         {}},
        {"last", [this] { note("last"); }, "", {}},
    }};

    void note(const std::string& p_name) { ran.push_back(p_name + "@" + std::to_string(walk)); }
    void walks(int p_count) {
        for (int i = 0; i < p_count; ++i, ++walk) stages.run();
    }
};

TEST(StartupStages, AChainUpTheListRunsOneStageAWalkAndAStageDownTheListInTheSameWalk) {
    Chain chain;
    chain.stages.schedule("third");
    chain.walks(5);
    // In walk 0 "third" makes "second" and "last" due. "last" lies further down and is still
    // reached, but "second" has been passed and waits for walk 1, as "first" then waits for walk
    // 2.
    EXPECT_EQ(chain.ran, (std::vector<std::string>{"third@0", "last@0", "second@1", "first@2"}));
    EXPECT_FALSE(chain.stages.due("first"));
}

TEST(StartupStages, AStageThatIsNotReadyStaysDueAndRunsOnceWhenItIs) {
    Chain chain;
    chain.ready = false;
    chain.stages.schedule("second");
    chain.walks(3);
    // "first" is due from walk 0 on, but walks 1 and 2 find it not ready and leave it due.
    EXPECT_EQ(chain.ran, (std::vector<std::string>{"second@0"}));
    EXPECT_TRUE(chain.stages.due("first"));
    chain.ready = true;
    chain.walks(2);
    EXPECT_EQ(chain.ran, (std::vector<std::string>{"second@0", "first@3"}));
}

TEST(StartupStages, AStageMadeDueTwiceBeforeAWalkRunsOnceAndAnUnknownOneIsRefused) {
    Chain chain;
    chain.stages.schedule("last");
    chain.stages.schedule("last");
    chain.walks(2);
    EXPECT_EQ(chain.ran, (std::vector<std::string>{"last@0"}));
    EXPECT_THROW(chain.stages.schedule("fourth"), std::logic_error);
}

}  // namespace
