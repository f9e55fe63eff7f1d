// The board's refills as the player input runs them: the first board and the
// later ones, the gem countdown, the check for a move left with its one
// shuffle (a swap, a regeneration, or a stuck board), and the hint trail.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridItemGraphics.h"
#include "game/grid/GridOperations.h"
#include "game/progress/ProgressRewards.h"

namespace inputtest {
namespace {

using Rows = std::vector<std::string>;
using Events = std::vector<std::string>;

const Rows GREEN = {"5555555", "5555555", "5555555", "5555555", "5555555", "5555555", "5555555"};
// No two cells of one colour touch, not even diagonally.
const Rows NO_MOVE = {"5656565", "7878787", "5656565", "7878787", "5656565", "7878787", "5656565"};

// Blocks over rows 0 to 5, and the listed cells of row 6 held in place.
std::string bottomRowOnly(const std::vector<int>& p_columns) {
    std::string xml = "<obstacles>";
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            xml += "<obstacle r=\"" + std::to_string(r) + "\" c=\"" + std::to_string(c) +
                   "\" id_obstacle=\"4\" level=\"1\"/>";
        }
    }
    xml += "</obstacles><static>";
    for (int c : p_columns) xml += "<tile r=\"6\" c=\"" + std::to_string(c) + "\"/>";
    return xml + "</static>";
}

class PlayerInputRefillTest : public InputFixture {
protected:
    bool hasMove() const { return game::GridOperations(input->grid()).existMatch(); }
    void nextTurnBoard() {
        input->setGenerateState();
        input->onTick(16);
    }
};

TEST_F(PlayerInputRefillTest, TheFirstBoardStartsAtOnceAndFastLaterRefillsWaitAndMoveSlower) {
    drawn();
    start(GREEN);
    EXPECT_EQ(input->refill().timeToGenerate(), game::PlayerInput::FIRST_BOARD_WAIT_MS);
    EXPECT_EQ(input->grid().tweenSpeed(), 2);
    for (int tick = 0; tick < 400 && events.empty(); ++tick) input->onUpdate(16);
    ASSERT_EQ(events, Events{"ready"});
    EXPECT_TRUE(input->waiting());
    ASSERT_TRUE(draw({{6, 0}, {6, 1}, {6, 2}}));
    nextTurnBoard();
    EXPECT_EQ(input->refill().timeToGenerate(), game::GridRefill::ARM_DELAY_MS);
    EXPECT_EQ(input->grid().tweenSpeed(), 3);
    EXPECT_EQ(host.resets.back(), true);
    for (int tick = 0; tick < 400 && events.size() < 2; ++tick) input->onUpdate(16);
    EXPECT_EQ(events, (Events{"ready", "ready"}));
}

// The first board drops every unit into place, the jailed ones too: they
// land asleep in their cages, not with the landing tap that wakes a unit.
TEST_F(PlayerInputRefillTest, AUnitDroppedUnderAJailLandsAsleep) {
    drawn();
    start(GREEN, "<obstacles><obstacle r=\"3\" c=\"2\" id_obstacle=\"5\" level=\"1\"/></obstacles>");
    for (int tick = 0; tick < 400 && events.empty(); ++tick) input->onUpdate(16);
    ASSERT_EQ(events, Events{"ready"});
    const auto stateAt = [this](int p_r, int p_c) {
        return input->grid().grid()[p_r][p_c]->item()->graphics()->state();
    };
    EXPECT_EQ(stateAt(3, 2), "blocked");
    EXPECT_EQ(stateAt(3, 3), "tap");
}

TEST_F(PlayerInputRefillTest, TheGemCountdownFallsWithEveryBoardButTheFirst) {
    startProgress().rewards().setMoves_to_gem(2);
    start(GREEN);
    EXPECT_EQ(progress->rewards().moves_to_gem(), 2);
    for (const int expected : {1, 0, 0}) {
        nextTurnBoard();
        EXPECT_EQ(progress->rewards().moves_to_gem(), expected);
    }
    EXPECT_EQ(turn.generateStep, 4);
}

TEST_F(PlayerInputRefillTest, ABoardWithoutAMoveSwapsAColourIntoAPathAndReportsOnce) {
    start(NO_MOVE);
    EXPECT_EQ(events, (Events{"ready", "shuffled"}));
    EXPECT_TRUE(hasMove());
    EXPECT_TRUE(input->waiting());
    EXPECT_FALSE(turn.shuffleMode);
    EXPECT_EQ(input->shuffleCount(), 0);
}

// The swap reports the board ready at once, while its tiles still glide to
// their new cells: the level counts as locked until they have landed.
TEST_F(PlayerInputRefillTest, ASwapsTilesGlideAfterTheBoardIsReportedReady) {
    drawn();
    start(NO_MOVE);
    for (int tick = 0; tick < 400 && events.size() < 2; ++tick) input->onUpdate(16);
    ASSERT_EQ(events, (Events{"ready", "shuffled"}));
    EXPECT_TRUE(input->grid().tilesMoving());
    for (int tick = 0; tick < game::Grid::SWAP_TICKS * 4 && input->grid().tilesMoving(); ++tick) input->onUpdate(16);
    EXPECT_FALSE(input->grid().tilesMoving());
}

TEST_F(PlayerInputRefillTest, ABoardNoColourCanFillRegeneratesWithThePathPainted) {
    start({"rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "5678567"},
          bottomRowOnly({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(events, (Events{"ready", "shuffled"}));
    EXPECT_TRUE(hasMove());
    int greens = 0;
    for (int c = 0; c < 7; ++c) greens += colourAt(6, c) == 5 ? 1 : 0;
    EXPECT_GE(greens, 3);
}

TEST_F(PlayerInputRefillTest, ABoardWithNoRoomForAChainIsStuck) {
    start({"rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "5656565"}, bottomRowOnly({0, 2, 4, 6}));
    EXPECT_EQ(events, (Events{"stuck", "ready"}));
}

TEST_F(PlayerInputRefillTest, ABoardStillWithoutAMoveAfterItsShuffleWhenInputWouldOpenIsStuck) {
    // The regeneration finds no colour to paint its path with.
    forcedArmy = 0;
    start({"rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "rrrrrrr", "5678567"},
          bottomRowOnly({0, 1, 2, 3, 4, 5, 6}));
    ASSERT_FALSE(hasMove());
    EXPECT_EQ(events.front(), "stuck");
    EXPECT_EQ(std::count(events.begin(), events.end(), "ready"), 1);
}

TEST_F(PlayerInputRefillTest, TheTrailShowsAChainOfTheColourAndGoesWhenHidden) {
    start({"5556666", "6666666", "6666666", "6666666", "6666666", "6666666", "6666666"});
    input->showTrail(7);
    EXPECT_TRUE(input->trail().empty());
    input->showTrail(5);
    ASSERT_EQ(input->trail().size(), 3u);
    for (const auto& tile : input->trail()) EXPECT_EQ(tile->connectID(), 5);
    EXPECT_TRUE(input->existTrail(6));
    EXPECT_FALSE(input->existTrail(7));
    EXPECT_EQ(input->findLongestTrail(6).size(), 46u);
    input->hideTrail();
    EXPECT_TRUE(input->trail().empty());
}

}  // namespace
}  // namespace inputtest
