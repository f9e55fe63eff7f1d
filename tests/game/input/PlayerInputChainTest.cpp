// The chain the player draws: which presses count, the candidate pick of
// diagonal drags, stepping back, the sounds and looks of a growing chain, and
// the release that sends three or more tiles and cancels fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "InputFixture.h"
#include "base/Tween.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridItemGraphics.h"

namespace inputtest {
namespace {

using Rows = std::vector<std::string>;

// Every unit green: any path is a chain.
const Rows GREEN = {"5555555", "5555555", "5555555", "5555555", "5555555", "5555555", "5555555"};

class PlayerInputChainTest : public InputFixture {
protected:
    bool played(const std::string& p_sound) const {
        return std::find(sounds.played.begin(), sounds.played.end(), p_sound) != sounds.played.end();
    }
};

TEST_F(PlayerInputChainTest, ThreeTilesAreSentAndFewerAreCancelled) {
    start(GREEN);
    ASSERT_TRUE(input->waiting());
    EXPECT_FALSE(draw({{0, 0}, {0, 1}}));
    EXPECT_EQ(chainLength(), 0);
    EXPECT_TRUE(played(game::PlayerInput::SOUND_CANCEL));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(host.cancels, 1);
    EXPECT_EQ(host.resets, std::vector<bool>{false});
    EXPECT_EQ(input->chainColour(), 0);

    EXPECT_TRUE(draw({{0, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(sent, std::vector<std::size_t>{3});
    EXPECT_TRUE(input->running());
    EXPECT_TRUE(game::iSimulationSystem::RUNNING);
    EXPECT_FALSE(stream->running);
}

TEST_F(PlayerInputChainTest, DraggingBackOntoTheTileBeforeTheHeadRemovesTheHead) {
    start(GREEN);
    press(0, 0);
    drag(0, 1);
    drag(0, 2);
    drag(0, 0);  // another tile of the chain: nothing
    EXPECT_EQ(chainLength(), 3);
    drag(0, 1);
    EXPECT_EQ(chainLength(), 2);
    EXPECT_EQ(stream->points, 1);
    EXPECT_EQ(input->snake().getLastTile()->c(), 1);
}

TEST_F(PlayerInputChainTest, ALongChainShakesShinesAndCapsItsConnectSound) {
    start(GREEN);
    std::vector<std::pair<int, int>> path;
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 7; ++k) path.emplace_back(r, r % 2 == 0 ? k : 6 - k);
    }
    press(path[0].first, path[0].second);
    for (std::size_t i = 1; i < 22; ++i) drag(path[i].first, path[i].second);
    EXPECT_EQ(chainLength(), 22);
    EXPECT_EQ(sounds.played.back(), "unitconnect20");
    EXPECT_TRUE(played("unitconnect12"));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), game::PlayerInput::SOUND_MULTIPLIER), 1);
    EXPECT_EQ(host.previews.back(), 22);
    input->onMouseUp(0, 0);
    EXPECT_EQ(sent, std::vector<std::size_t>{22});
}

TEST_F(PlayerInputChainTest, WhileAChainExistsOnlyPressesNearACellCentreCount) {
    start(GREEN);
    const int off = 20;  // about 0.6 of a tile from the centre, diagonally
    input->onMouseDown(cx(3) + off, cy(3) + off);
    ASSERT_EQ(chainLength(), 1);
    input->onMouseMove(cx(4) + off, cy(4) + off);
    EXPECT_EQ(chainLength(), 1);
    input->onMouseMove(cx(4), cy(4));
    EXPECT_EQ(chainLength(), 2);
}

TEST_F(PlayerInputChainTest, ADiagonalDragPicksTheOnlyAddableNeighbourOfTheQuadrant) {
    struct Case {
        Rows rows;
        int expected;
    };
    // The finger is in the upper left quarter of the red (1, 1); its block holds
    // the head (0, 0), (0, 1) and (1, 0).
    const Case cases[] = {
        {{"5577777", "6777777", "7777777", "7777777", "7777777", "7777777", "7777777"}, 2},
        {{"5577777", "5777777", "7777777", "7777777", "7777777", "7777777", "7777777"}, 1},
    };
    for (const Case& test : cases) {
        start(test.rows);
        press(0, 0);
        input->onMouseMove(cx(1) - 5, cy(1) - 5);
        EXPECT_EQ(chainLength(), test.expected);
        input->onMouseUp(0, 0);
    }
}

// A caged tile refuses the chain, and its cage rattles once each time the
// pointer reaches it while the chain could otherwise take it.
TEST_F(PlayerInputChainTest, ACageRefusesTheChainAndRattlesEachTimeThePointerReachesIt) {
    drawn();
    start(GREEN,
          "<obstacles><obstacle r=\"3\" c=\"3\" id_obstacle=\"5\" level=\"1\"/>"
          "<obstacle r=\"0\" c=\"6\" id_obstacle=\"5\" level=\"1\"/></obstacles>");
    for (int tick = 0; tick < 400 && events.empty(); ++tick) input->onUpdate(16);
    ASSERT_TRUE(input->waiting());
    // How far a clip is off its place a moment after the pointer came.
    const auto swing = [this](int p_r, int p_c) {
        const core::iPuppet* clip = input->grid().grid()[p_r][p_c]->item()->graphics()->puppet();
        if (clip == nullptr) {
            ADD_FAILURE() << "no clip at " << p_r << ", " << p_c;
            return 0.0;
        }
        base::TweenClock::shared().advance(game::GridItemGraphics::RATTLE_SECONDS / 4);
        const double x = clip->x();
        base::TweenClock::shared().advance(game::GridItemGraphics::RATTLE_SECONDS);
        EXPECT_DOUBLE_EQ(clip->x(), 0) << "a rattle ends where it began";
        return std::abs(x);
    };
    // A chain cannot start on a cage.
    press(0, 6);
    EXPECT_EQ(chainLength(), 0);
    EXPECT_GT(swing(0, 6), 1);
    input->onMouseUp(0, 0);

    press(3, 1);
    drag(3, 2);
    drag(3, 3);
    EXPECT_EQ(chainLength(), 2);
    EXPECT_GT(swing(3, 3), 1);
    drag(3, 3);  // still there: no second rattle
    EXPECT_EQ(swing(3, 3), 0);
    drag(2, 2);
    drag(3, 3);  // back again from the new head
    EXPECT_EQ(chainLength(), 3);
    EXPECT_GT(swing(3, 3), 1);
    drag(1, 3);
    drag(0, 4);
    drag(0, 6);  // out of the head's reach: not what held the chain back
    EXPECT_EQ(swing(0, 6), 0);
}

TEST_F(PlayerInputChainTest, RewardsAndBoxesBeginNoChain) {
    Rows rows = GREEN;
    rows[3][3] = '1';
    start(rows);
    press(3, 3);
    drag(3, 4);
    drag(3, 5);
    EXPECT_EQ(chainLength(), 0);
}

TEST_F(PlayerInputChainTest, TheTutorialBoardOfLevelSixTakesOnlyItsCellsButTheSolverPlaysFreely) {
    start(GREEN, "", 6);
    press(0, 0);
    EXPECT_EQ(chainLength(), 0);
    press(2, 1);
    drag(2, 2);  // outside the five cells: refused while extending too
    EXPECT_EQ(chainLength(), 1);
    drag(3, 2);
    EXPECT_EQ(chainLength(), 2);
    input->onMouseUp(0, 0);

    core::Switches::isSOLVER = true;
    start(GREEN, "", 6);
    EXPECT_TRUE(draw({{0, 0}, {0, 1}, {0, 2}}));
}

TEST_F(PlayerInputChainTest, TheFirstTileOfLevelOnesFirstBoardsLeavesTheBoardUndimmed) {
    start(GREEN, "", 1);
    press(3, 2);
    EXPECT_EQ(input->grid().grid()[0][0]->currentAlpha(), 1);
    input->onMouseUp(0, 0);
    start({"5555555", "5555555", "5555555", "5556555", "5555555", "5555555", "5555555"});
    press(0, 0);
    EXPECT_DOUBLE_EQ(input->grid().grid()[3][3]->currentAlpha(), game::PlayerInput::DIM_ALPHA);
}

TEST_F(PlayerInputChainTest, AReleaseDuringADamagePowerUpOnlyClearsItsFlag) {
    start(GREEN);
    press(0, 0);
    drag(0, 1);
    input->powerUpArmy = true;
    EXPECT_FALSE(input->onMouseUp(0, 0));
    EXPECT_EQ(chainLength(), 2);
    EXPECT_FALSE(input->powerUpArmy);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(PlayerInputChainTest, LosingFocusWhileDrawingCancelsTheChainAndItsStream) {
    start(GREEN);
    press(0, 0);
    drag(0, 1);
    ASSERT_TRUE(stream->running);
    input->onDeactivate();
    EXPECT_EQ(chainLength(), 0);
    EXPECT_FALSE(input->placing());
    EXPECT_FALSE(stream->running);
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(played(game::PlayerInput::SOUND_CANCEL));
}

}  // namespace
}  // namespace inputtest
