/*
 * Loads shipped levels into the real game and drives them with mouse events and fixed ticks,
 * checking the start board, a win, a fail, a chain preview and long random play. play() builds a
 * level and replaces the game before it; tickUntilSettled() then runs frames until the input opens
 * or the level finishes, and chains are drawn only after that. The tests share the fixture's level
 * and game objects and one random generator, so those that play whole levels seed it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "RealLevelFixture.h"
#include "base/Random.h"

namespace partstest {
namespace {

using RealLevelTest = RealLevelFixture;

TEST_F(RealLevelTest, TheLevelIsPlayedWithTheRealParts) {
    game::Game& game = play(contentLevel(2));
    ASSERT_TRUE(tickUntilSettled());
    // Settling also succeeds when the level has finished, so the open input is checked on its own.
    EXPECT_FALSE(game.locked());
    EXPECT_FALSE(game.enemyGroups().empty());
    // The first refill put the level file's start board down.
    EXPECT_EQ(input().grid().grid()[0][1]->connectID(), 5);
}

TEST_F(RealLevelTest, LongestChainsWinTheLevel) {
    // Seeded before play(), so that whatever the level draws while it is built repeats as well.
    base::Random::shared().seed(11);
    game::Game& game = play(contentLevel(2));
    const int moves = playLongestChains();
    ASSERT_TRUE(game.finished());
    EXPECT_EQ(game.result(), "win");
    EXPECT_GT(moves, 0);
    EXPECT_LE(moves, running->moves());
    EXPECT_FALSE(game.damages().empty());
}

TEST_F(RealLevelTest, RunningOutOfMovesFailsOnceTheOfferIsDeclined) {
    base::Random::shared().seed(5);
    game::Game& game = play(contentLevel(2));
    // Must follow play(), which sets the counter to the level's full allowance.
    running->setCurrent_moves(1);
    // One chain spends the only move; the next settling runs into the declined offer and the end
    // of the level, so the loop stops with a count of 1.
    EXPECT_EQ(playLongestChains(), 1);
    ASSERT_TRUE(game.finished());
    EXPECT_EQ(game.result(), "fail");
}

TEST_F(RealLevelTest, APreviewMarksTheWavesAndACancelTakesItBack) {
    game::Game& game = play(contentLevel(2));
    ASSERT_TRUE(tickUntilSettled());
    std::vector<int> shown;
    game.signalOnShowDamage.add(this, [&](int p_damage) { shown.push_back(p_damage); });
    const auto trail = input().findLongestTrail(0);
    ASSERT_GE(trail.size(), 3u);
    game.onMouseDown(trail[0]->icon_x(), trail[0]->icon_y());
    game.onMouseMove(trail[1]->icon_x(), trail[1]->icon_y());
    game.onMouseMove(trail[2]->icon_x(), trail[2]->icon_y());
    // Stops here on an empty list, since back() needs an element.
    ASSERT_FALSE(shown.empty());
    EXPECT_GT(shown.back(), 0);
    // Back to two tiles and released: nothing is sent and the input opens again.
    game.onMouseMove(trail[1]->icon_x(), trail[1]->icon_y());
    game.onMouseUp(trail[1]->icon_x(), trail[1]->icon_y());
    EXPECT_TRUE(game.damages().empty());
    EXPECT_FALSE(game.locked());
}

// Seeded random play with pauses, restarts and give-ups at random moments:
// every level either opens its input again or ends, within a bounded time.
TEST_F(RealLevelTest, RandomPlayNeverHangsNorLeavesTheInputLocked) {
    const std::vector<int> levelIds = {1, 2, 3};
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        base::Random::shared().seed(seed);
        base::Random& random = base::Random::shared();
        // Seed 1 starts level 2, seed 2 level 3 and seed 3 level 1, so six seeds start each level
        // twice.
        play(contentLevel(levelIds[seed % levelIds.size()]));
        played->signalOnMovesOffered.add(this, &RealLevelTest::declineMoves);
        for (int step = 0; step < 40 && !played->finished(); ++step) {
            const int action = random.range(0, 19);
            if (action == 0) {
                // A give-up: the level goes from inside its life, as from the pause popup.
                play(contentLevel(levelIds[static_cast<std::size_t>(step) % levelIds.size()]));
                // The handler belonged to the replaced game; without a new one the offer would go
                // unanswered.
                played->signalOnMovesOffered.add(this, &RealLevelTest::declineMoves);
                continue;
            }
            // A pause or a deactivation does not use up the step: both go on to draw a longest
            // chain below.
            if (action == 1) {
                played->pause();
                for (int k = 0; k < random.range(1, 30); ++k) played->onTick(FRAME);
                played->unPause();
            }
            if (action == 2) played->onDeactivate();
            ASSERT_TRUE(tickUntilSettled()) << "seed " << seed << " step " << step;
            if (played->finished()) break;
            // Random drags over random cells, a longest chain now and then.
            if (action < 12) {
                const auto trail = input().findLongestTrail(0);
                drawChain(trail);
            } else {
                std::vector<game::GridTilePtr> path;
                int r = random.range(0, 6);
                int c = random.range(0, 6);
                for (int k = 0; k < random.range(1, 6); ++k) {
                    // Empty cells are skipped, so the path can have gaps, repeat a tile or be
                    // empty, and drawChain() ignores an empty one.
                    if (game::GridTilePtr tile = input().grid().grid()[r][c]) path.push_back(tile);
                    r = std::clamp(r + random.range(-1, 1), 0, 6);
                    c = std::clamp(c + random.range(-1, 1), 0, 6);
                }
                drawChain(path);
            }
        }
        // The last step may have released a chain with no tick after it, so its turn is played out
        // before the final check.
        ASSERT_TRUE(tickUntilSettled()) << "seed " << seed;
        if (!played->finished()) {
            EXPECT_FALSE(played->locked()) << "seed " << seed;
        }
    }
}

}  // namespace
}  // namespace partstest
