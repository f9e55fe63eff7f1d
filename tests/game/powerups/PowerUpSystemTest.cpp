// The power-up gesture: a tap selects, a drag past the density's threshold
// carries the power-up, the aim shows the recolour's diamond and the damage's
// one-tile chain, a release applies or cancels, and the stock pays.
#include <gtest/gtest.h>

#include "../input/InputFixture.h"
#include "game/powerups/PowerUpSystem.h"
#include "game/progress/ProgressPowerUps.h"

namespace inputtest {
namespace {

using Rows = std::vector<std::string>;

const Rows MIXED = {"5666666", "6677666", "6666666", "6661666", "6666666", "6666666", "6666666"};

struct Ended {
    bool applied;
    int id, r, c;
    bool operator==(const Ended&) const = default;
};

class PowerUpSystemTest : public InputFixture {
protected:
    void TearDown() override {
        system = nullptr;
        InputFixture::TearDown();
    }
    void begin(double p_dpi = 160) {
        startProgress();
        start(MIXED);
        for (int id = 1; id <= 3; ++id) progress->powerUps().addPowerUp(id, 2, true, std::nullopt);
        game::PowerUpSystem::Services bag;
        bag.renderSystem = &headless;
        bag.containers = &containers;
        bag.progress = progress.get();
        bag.gameTurn = &turn;
        bag.clips = &clips;
        bag.dpi = p_dpi;
        system = base::makeOwned<game::PowerUpSystem>(bag, *input, groups);
        system->signalEndPowerUp.add(&host, [this](bool p_applied, int p_id, int p_r, int p_c) {
            ended.push_back({p_applied, p_id, p_r, p_c});
        });
    }
    void move(int p_r, int p_c, double p_dx = 0) { system->onMouseMove(cx(p_c) + p_dx, cy(p_r)); }
    void release(int p_r, int p_c) { system->onMouseUp(cx(p_c), cy(p_r)); }
    int stock(int p_id) { return progress->powerUps().getPowerUpAmount(p_id); }

    game::EnemyGroupList groups;
    base::Owned<game::PowerUpSystem> system;
    std::vector<Ended> ended;
};

TEST_F(PowerUpSystemTest, ADragBeginsPastFivePointsOfTheScreensDensity) {
    begin(160);  // 11.1 units
    move(6, 6);
    system->addPowerUp(2);
    system->onMouseMove(cx(6) - 11, cy(6));
    EXPECT_EQ(system->state(), game::iPowerUpSystem::State::Waiting);
    release(6, 6);
    EXPECT_EQ(system->state(), game::iPowerUpSystem::State::Selected);
    // Once selected, moves neither aim nor preview; the next release on the board applies.
    move(0, 0);
    EXPECT_FALSE(system->radarVisible());
    release(0, 0);
    EXPECT_EQ(ended, (std::vector<Ended>{{true, 2, 0, 0}}));
    EXPECT_EQ(stock(2), 1);
    EXPECT_EQ(system->selectedPowerUp(), 0);

    system->addPowerUp(2);
    system->onMouseMove(cx(0) + 12, cy(0));
    EXPECT_EQ(system->state(), game::iPowerUpSystem::State::Dragged);
    EXPECT_TRUE(system->radarVisible());
}

TEST_F(PowerUpSystemTest, TheRecolourPreviewsTheDiamondOnTheBoardOnceACellAndTakesItBack) {
    begin();
    system->addPowerUp(1);
    move(1, 1, 15);  // past the threshold, still over (1, 1)
    move(0, 0);
    ASSERT_EQ(system->state(), game::iPowerUpSystem::State::Dragged);
    // Of the diamond around the corner only (1,0) (2,0) (1,1) (0,1) (0,2) lie on the board.
    EXPECT_EQ(system->affectedTiles().size(), 5u);
    EXPECT_EQ(colourAt(1, 1), 5);
    const auto first = system->affectedTiles();
    move(0, 0, 4);
    EXPECT_EQ(system->affectedTiles(), first);
    // A gem cannot be recoloured: the power-up goes back to the panel unspent.
    release(3, 3);
    EXPECT_EQ(ended, (std::vector<Ended>{{false, 1, 3, 3}}));
    EXPECT_EQ(stock(1), 2);
    EXPECT_EQ(colourAt(1, 1), 6);
    EXPECT_EQ(system->state(), game::iPowerUpSystem::State::None);
}

TEST_F(PowerUpSystemTest, TheDamagePreviewIsAOneTileChainRedrawnOnEveryCell) {
    begin();
    system->addPowerUp(3);
    move(2, 2, 15);
    ASSERT_EQ(chainLength(), 1);
    EXPECT_EQ(input->snake().getLastTile()->powerUpMultiplier, 60);
    const auto before = std::count(sounds.played.begin(), sounds.played.end(), game::PlayerInput::SOUND_CANCEL);
    move(2, 3);
    move(2, 4);
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), game::PlayerInput::SOUND_CANCEL), before + 2);
    EXPECT_EQ(chainLength(), 1);
    release(2, 4);
    EXPECT_EQ(ended, (std::vector<Ended>{{true, 3, 2, 4}}));
    // The apply makes the chain again; the preview's is gone.
    EXPECT_EQ(chainLength(), 0);
    EXPECT_EQ(input->grid().getTileOnPosition(2, 4)->powerUpMultiplier, 1);
    EXPECT_EQ(stock(3), 1);
}

TEST_F(PowerUpSystemTest, TheBombTakesAGemAndASecondChoiceEndsTheFirst) {
    begin();
    system->addPowerUp(1);
    system->addPowerUp(2);
    EXPECT_EQ(ended, (std::vector<Ended>{{false, 1, 0, 0}}));
    move(3, 3, 15);
    move(3, 3);
    release(3, 3);
    EXPECT_EQ(ended.back(), (Ended{true, 2, 3, 3}));
    EXPECT_EQ(stock(2), 1);
}

}  // namespace
}  // namespace inputtest
