// The three power-ups on the board: where each may be aimed, the recolour's
// diamond turning one tile after another for good, the bomb's hits and its
// lone tile, and the damage power-up's sixtyfold tile; each a move that costs
// no turn.
#include <gtest/gtest.h>

#include "../input/InputFixture.h"
#include "base/Tween.h"
#include "game/boosts/BoostFactory.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/powerups/PowerUpAttack.h"
#include "game/powerups/PowerUpColor.h"
#include "game/powerups/PowerUpCrack.h"
#include "game/progress/ProgressBoost.h"

namespace inputtest {
namespace {

using Rows = std::vector<std::string>;

// The 5 in the corner is the board's one tile of that colour and its neighbours are 6, so a
// recolour aimed at (0, 0) shows as 6 turning into 5.
const Rows MIXED = {"5666666", "6677666", "6666666", "6666666", "6666666", "6666666", "6666666"};

class PowerUpKindsTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The input stays null until begin() has start() make one for the test's own board;
        // nothing may use it before that.
        input = nullptr;
    }
    void TearDown() override {
        // The power-ups were built on turn and *input, so they go before the base fixture takes
        // those down.
        colour = nullptr;
        crack = nullptr;
        attack = nullptr;
        InputFixture::TearDown();
    }
    void begin(const Rows& p_rows, const std::string& p_elements = "") {
        start(p_rows, p_elements);
        // Takes the place of the battle: keeps the first list and the turn flag, and ignores the
        // other two lists. One signal adds one entry to both vectors, so their indexes match.
        input->signalOnStartBattle.add(
            &host, [this](const std::vector<game::BattleFormation>& p_chain, const std::vector<game::BattleFormation>&,
                          const std::vector<game::BattleFormation>&, bool p_removeTurn) {
                chains.push_back(p_chain);
                costTurn.push_back(p_removeTurn);
            });
        colour = base::makeOwned<game::PowerUpColor>(turn, *input);
        crack = base::makeOwned<game::PowerUpCrack>(turn, *input);
        attack = base::makeOwned<game::PowerUpAttack>(turn, *input, groups);
    }
    // Turns an existing tile into a boost by changing its item, so the tile at (p_r, p_c) must
    // have one. The item gets both the progress record and the boost built from it.
    game::GridTilePtr putBoost(int p_r, int p_c, int p_id) {
        auto boost = std::make_shared<game::ProgressBoost>(definitions->boostDefinitions()->get(p_id));
        game::GridTilePtr tile = input->grid().grid()[p_r][p_c];
        tile->item()->setBoostDefinition(boost);
        tile->item()->setBoost(game::BoostFactory(turn, *level, services, containers).createBoost(boost));
        return tile;
    }

    game::EnemyGroupList groups;
    base::Owned<game::PowerUpColor> colour;
    base::Owned<game::PowerUpCrack> crack;
    base::Owned<game::PowerUpAttack> attack;
    std::vector<std::vector<game::BattleFormation>> chains;
    std::vector<bool> costTurn;
};

TEST_F(PowerUpKindsTest, EachPowerUpIsAimedOnlyWhereItCanAct) {
    Rows rows = MIXED;
    rows[3][3] = '1';  // a gem
    begin(rows,
          "<obstacles><obstacle r=\"5\" c=\"5\" id_obstacle=\"4\" level=\"-1\"/>"
          "<obstacle r=\"6\" c=\"6\" id_obstacle=\"2\" level=\"1\"/></obstacles>");
    putBoost(2, 2, 1);
    struct Case {
        int r, c;
        bool recolour, bomb, damage;
    };
    const Case cases[] = {
        {0, 0, true, true, true},     // a plain unit
        {3, 3, false, true, false},   // the gem
        {2, 2, false, true, true},    // a boost
        {5, 5, false, false, false},  // an indestructible block, no item
    };
    // The gem takes the bomb alone, the boost refuses just the recolour, and the indestructible
    // block refuses all three.
    for (const Case& test : cases) {
        EXPECT_EQ(colour->canApplyAt(test.r, test.c), test.recolour) << test.r << "," << test.c;
        EXPECT_EQ(crack->canApplyAt(test.r, test.c), test.bomb) << test.r << "," << test.c;
        EXPECT_EQ(attack->canApplyAt(test.r, test.c), test.damage) << test.r << "," << test.c;
    }
    // The box with a unit in it on the bottom row takes the bomb.
    EXPECT_TRUE(crack->canApplyAt(6, 6));
}

TEST_F(PowerUpKindsTest, TheRecolourTurnsTheDiamondOnTheBoardForGoodAndCostsNoTurn) {
    begin(MIXED, "<obstacles><obstacle r=\"2\" c=\"0\" id_obstacle=\"5\" level=\"1\"/></obstacles>");
    // The jail on (2, 0), this lock and the boost placed next rule out three of the diamond's five
    // cells, which leaves (1, 0) and (0, 1) to be scheduled.
    input->grid().lockTile(0, 2);
    putBoost(1, 1, 6);
    colour->prepare(0, 0);
    // Of (1,0) (2,0) (1,1) (0,1) (0,2): the jailed, the boost and the locked are left alone.
    ASSERT_EQ(colour->scheduled().size(), 2u);
    EXPECT_EQ(colourAt(1, 0), 6);
    // The tiles turn in sequence on the shared clock: at 0.16 (1, 0) has changed and (0, 1) has
    // not; at 0.26 in total both have.
    base::TweenClock::shared().advance(0.16);
    EXPECT_EQ(colourAt(1, 0), 5);
    EXPECT_EQ(colourAt(0, 1), 6);
    base::TweenClock::shared().advance(0.1);
    EXPECT_EQ(colourAt(0, 1), 5);
    EXPECT_EQ(colourAt(2, 0), 6);
    EXPECT_EQ(input->grid().grid()[1][0]->item()->id_def(), 5);

    // The diamond has turned by now, so apply() has no tile to send: it still signals once, with
    // an empty chain and the turn flag false.
    colour->apply(0, 0);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_TRUE(chains[0].empty());
    EXPECT_EQ(costTurn, std::vector<bool>{false});
    EXPECT_TRUE(input->running());
}

TEST_F(PowerUpKindsTest, TheBombBreaksAnObstacleAndItsWallsOrSendsTheTileAlone) {
    // Both walls are edges of (6, 3): the bottom of the cell above it and the right side of the
    // cell to its left. One bomb has to clear them at level 3 together with the level 2 obstacle.
    begin(MIXED,
          "<obstacles><obstacle r=\"6\" c=\"3\" id_obstacle=\"2\" level=\"2\"/>"
          "<obstacle r=\"5\" c=\"3\" id_obstacle=\"1\" level=\"3\" side=\"bottom\"/>"
          "<obstacle r=\"6\" c=\"2\" id_obstacle=\"1\" level=\"3\" side=\"right\"/></obstacles>");
    crack->apply(6, 3);
    // An obstacle left on the board with no power counts as broken too, just as a wall line may
    // remain if it has lost the side in question.
    EXPECT_TRUE(input->grid().getObstacle(6, 3) == nullptr || input->grid().getObstacle(6, 3)->totalPower() == 0);
    EXPECT_FALSE(input->grid().getObstacleLine(5, 3) && input->grid().getObstacleLine(5, 3)->isBottom());
    EXPECT_FALSE(input->grid().getObstacleLine(6, 2) && input->grid().getObstacleLine(6, 2)->isRight());
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_TRUE(chains[0].empty());

    input->setGenerateState();
    input->onTick(16);
    // No obstacle stands on (0, 0), so the tile itself goes out as a chain of one, with the
    // corner's colour 5.
    crack->apply(0, 0);
    ASSERT_EQ(chains.size(), 2u);
    ASSERT_EQ(chains[1].size(), 1u);
    EXPECT_EQ(chains[1][0].id_color, 5);
    EXPECT_EQ(costTurn, (std::vector<bool>{false, false}));
}

TEST_F(PowerUpKindsTest, TheDamagePowerUpSendsItsTileAtSixtyTimesWithTheBoostsGrade) {
    begin(MIXED);
    putBoost(3, 3, 1);  // grade 1: multiplier 4
    attack->apply(3, 3);
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_EQ(chains[0].size(), 1u);
    // The boost's multiplier and the power-up's are multiplied, not added: 4 * 60 = 240.
    EXPECT_DOUBLE_EQ(chains[0][0].damageMultiplier, 4 * game::PowerUpAttack::MULTIPLIER);
    EXPECT_TRUE(input->powerUpArmy);
    EXPECT_EQ(costTurn, std::vector<bool>{false});
    // With no wave standing the tile still goes; no wave is its target.
    EXPECT_EQ(attack->getAttackGroup(), nullptr);
}

}  // namespace
}  // namespace inputtest
