/*
 * Checks how a chain of tiles becomes damage and how that damage is shared out over waves standing
 * one behind another. The fixture's fight runs the two stages in their order: calculateDamage sets
 * the damage of each formation from its unit damage and multipliers, then share spends the sum
 * wave by wave. The tests read the outcome in the waves' health and unit counts, in the marks of
 * the health bars and in the totals signalled on the way.
 */
#include "game/battle/BattleCalculator.h"

#include <gtest/gtest.h>

#include <vector>

#include "../enemy/WaveFixture.h"

namespace enemytest {
namespace {

using Formations = game::BattleCalculator::Formations;

// `damage` is left for calculateDamage to fill. The attackers are a separate count and don't scale
// it: two tiles of 10 with 3 attackers each deal 20, not 60.
game::BattleFormation tile(int p_pawn, int p_damage, int p_attackers = 1, double p_multiplier = 1) {
    game::BattleFormation formation;
    formation.id_pawn = p_pawn;
    formation.id_color = p_pawn;
    formation.unitDamage = p_damage;
    formation.attackers = p_attackers;
    formation.damageMultiplier = p_multiplier;
    return formation;
}

class BattleCalculatorTest : public WaveFixture {
protected:
    void SetUp() override {
        WaveFixture::SetUp();
        calculator = base::makeOwned<game::BattleCalculator>(*definitions, &combo, nullptr);
        calculator->signalOnShowDamage.add(this, [this](int p_total) { shown.push_back(p_total); });
    }
    void TearDown() override {
        calculator = nullptr;
        WaveFixture::TearDown();
    }
    game::BattleCalculator::Result fight(const Formations& p_chain, bool p_preview = false) {
        // Kept in a member, so a test can look at what sharing left in the formations.
        formations = p_chain;
        Formations none;
        calculator->calculateDamage(formations, none, false);
        return calculator->share(waves, p_preview, *factory, formations);
    }

    game::GameTurn combo;
    base::Owned<game::BattleCalculator> calculator;
    Formations formations;
    std::vector<int> shown;
};

TEST_F(BattleCalculatorTest, DamageOverflowsFromOneWaveToTheNextWithAttackersInProportion) {
    start({{30}, {100}});
    const auto result = fight(Formations(6, tile(5, 10)));

    for (const auto& formation : formations) EXPECT_DOUBLE_EQ(formation.damage, 0) << "all dealt";
    EXPECT_EQ(result.damage, 75) << "6 x 12.5 at the multiplier of six tiles";
    EXPECT_EQ(result.attackers, 0);
    // The signal carries the running total, 30 after the first wave and 30 + 45 after the second,
    // not each wave's part.
    EXPECT_EQ(shown, (std::vector<int>{30, 75}));
    // 6 x 30 / 75 = 2.4 attackers, made 3.
    EXPECT_EQ(wave(1).calculationHealth(), 0);
    EXPECT_EQ(wave(1).killedUnits(), 3);
    // The ratio is damage per attacker: 30 / 3 = 10 here, and 45 over the 3 attackers left makes
    // 15 for the second wave.
    EXPECT_DOUBLE_EQ(wave(1).killRatio(), 10);
    EXPECT_TRUE(wave(1).active());
    EXPECT_EQ(wave(2).calculationHealth(), 55);
    // Counts the 45 just dealt, not the 55 that remain.
    EXPECT_EQ(wave(2).simulationHealth(), 45);
    EXPECT_DOUBLE_EQ(wave(2).killRatio(), 15);
    EXPECT_EQ(factory->getHealthBarData(2)->targetHP(), 55) << "the bar's mark follows";
}

TEST_F(BattleCalculatorTest, TheSumIsMadeWholeOnceAndTheFormationsEndEmpty) {
    start({{50}});
    const auto result = fight({tile(5, 3), tile(6, 3), tile(7, 3, 1, 1.25)});
    EXPECT_EQ(result.damage, 10) << "3 + 3 + 3.75, then the ceiling";
    EXPECT_EQ(wave(1).calculationHealth(), 40);
    // Id 0 sums over all pawns, so no tile may have anything left.
    EXPECT_EQ(game::BattleCalculator::getDamageByID(0, formations), 0);
    EXPECT_EQ(game::BattleCalculator::getCountByID(0, formations), 0);
}

TEST_F(BattleCalculatorTest, TheLengthMultiplierFollowsTheBandsAndShowsAsCombo) {
    start({{1000}});
    std::vector<double> combos;
    int hidden = 0;
    combo.signalOnShowDamage.add(this, [&combos](double p_value) { combos.push_back(p_value); });
    combo.signalOnHideDamage.add(this, [&hidden] { ++hidden; });
    // The pairs test the edges of the bands, such as 5 against 6. Lengths 2, 3 and 5 give 1 and
    // hide the combo; the other five show it, even 40, which repeats the 2 of length 15.
    const std::vector<std::pair<int, double>> bands = {{2, 1},    {3, 1},     {5, 1},  {6, 1.25},
                                                       {11, 1.5}, {14, 1.75}, {15, 2}, {40, 2}};
    for (const auto& [length, multiplier] : bands) {
        Formations chain(length, tile(5, 8));
        Formations none;
        calculator->calculateDamage(chain, none, true);
        EXPECT_DOUBLE_EQ(chain.front().damage, 8 * multiplier) << length << " tiles";
    }
    EXPECT_EQ(combos, (std::vector<double>{1.25, 1.5, 1.75, 2, 2}));
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(combo.prevDamage, 2);
    // The tiles the boosts reach count toward the length; without combo nothing shows.
    Formations chain = {tile(5, 8)};
    Formations reached(5, tile(6, 4));
    calculator->calculateDamage(chain, reached, false);
    // One chain tile and five reached ones make a length of 6, so 4 x 1.25 = 5.
    EXPECT_DOUBLE_EQ(reached.back().damage, 5);
    EXPECT_EQ(combos.size(), 5U);
    // The level's call: the chain's formations, then the reached ones.
    chain = {tile(5, 8, 2)};
    reached = {tile(6, 8, 3)};
    calculator->calculateDamage(chain, reached, false);
    const auto result = calculator->calculate(chain, reached, waves, *factory, true);
    // Two tiles in all keep the multiplier at 1: 8 + 8 damage, carried by 2 + 3 attackers.
    EXPECT_EQ(result.damage, 16);
    EXPECT_EQ(wave(1).killedUnits(), 5);
}

TEST_F(BattleCalculatorTest, AShieldWaveSwallowsItsPawnAndLetsOthersPass) {
    // A health of -1 makes a shield wave, and 7 is the pawn it swallows.
    start({{-1, 7}, {50}});
    int shieldMarks = 0;
    factory->getHealthBarData(1)->signalOnChangeTargetHP.add(this, [&shieldMarks] { ++shieldMarks; });

    auto result = fight({tile(7, 10, 2), tile(7, 10, 3)});
    EXPECT_EQ(result.damage, 0);
    EXPECT_EQ(wave(1).absorbedUnits(), 5);
    EXPECT_EQ(wave(2).calculationHealth(), 50) << "nothing reached the wave behind";

    result = fight({tile(5, 10), tile(5, 10), tile(5, 10)});
    EXPECT_EQ(result.damage, 30);
    EXPECT_EQ(wave(1).absorbedUnits(), 0) << "a new move starts its count anew";
    EXPECT_EQ(wave(2).calculationHealth(), 20);
    EXPECT_EQ(shieldMarks, 0) << "a shield's bar never moves";
}

TEST_F(BattleCalculatorTest, ANormalWaveWithAShieldSwallowsItsPawnFirst) {
    start({{50, 7}});
    // The first tile's 2 units and its 10 damage go into the shield. The other two bring 20 damage
    // and 6 units: 50 - 20 = 30.
    const auto result = fight({tile(7, 10, 2), tile(5, 10, 3), tile(5, 10, 3)});
    EXPECT_EQ(wave(1).absorbedUnits(), 2);
    EXPECT_EQ(result.damage, 20);
    EXPECT_EQ(wave(1).killedUnits(), 6);
    EXPECT_EQ(wave(1).calculationHealth(), 30);
}

TEST_F(BattleCalculatorTest, BeatenWavesTakeNothingAndEveryAttackerIsLeft) {
    start({{30}, {40}});
    for (auto& each : waves) game::EnemyGroup::of(each)->setCalculationHealth(0);
    const auto result = fight({tile(5, 10, 5), tile(5, 10, 5), tile(5, 10, 5)});
    EXPECT_EQ(result.damage, 0);
    EXPECT_EQ(result.attackers, 15);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(wave(1).active());
}

TEST_F(BattleCalculatorTest, AShieldWaveGivenHealthIsServedOnceAndNotForEver) {
    start({{-1}, {50}});
    // No damage is spent on this health, so sharing can't wait for it to reach 0 and has to end
    // after one visit.
    game::EnemyGroup::of(waves.front())->setCalculationHealth(30);
    const auto result = fight({tile(5, 10), tile(5, 10), tile(5, 10)});
    EXPECT_EQ(result.damage, 0);
    EXPECT_EQ(result.attackers, 3);
    EXPECT_TRUE(wave(1).active());
    EXPECT_EQ(wave(2).calculationHealth(), 50);
}

TEST_F(BattleCalculatorTest, APreviewMovesOnlyTheBarsMarks) {
    start({{30}, {100}});
    wave(1).setSimulationHealth(4);
    const auto result = fight(Formations(6, tile(5, 10)), true);
    EXPECT_EQ(result.damage, 75);
    EXPECT_EQ(wave(1).calculationHealth(), 30);
    EXPECT_EQ(wave(1).simulationHealth(), 4);
    EXPECT_EQ(wave(1).killedUnits(), 0);
    EXPECT_FALSE(wave(1).active());
    EXPECT_EQ(wave(2).calculationHealth(), 100);
    // The marks still show the outcome: 30 - 30 = 0 and 100 - 45 = 55.
    EXPECT_EQ(factory->getHealthBarData(1)->targetHP(), 0);
    EXPECT_EQ(factory->getHealthBarData(2)->targetHP(), 55);
    factory->resetHealthBar();
    EXPECT_EQ(factory->getHealthBarData(2)->targetHP(), 100);
}

TEST(BattleFormationsTest, RemovalsTakeFromTheFrontAndDropWhatIsNotThere) {
    Formations list = {tile(5, 0, 2), tile(6, 0, 4), tile(5, 0, 3)};
    list[0].damage = 1.5;
    list[2].damage = 4;
    // Takes 2 from the first tile and the other 2 from the third, 3 - 2 = 1.
    game::BattleCalculator::removeCountByID(5, list, 4);
    EXPECT_EQ(list[0].attackers, 0);
    EXPECT_EQ(list[1].attackers, 4) << "another pawn keeps its units";
    EXPECT_EQ(list[2].attackers, 1);
    // More than the 1.5 + 4 set above, so the removal stops at 0 and drops the rest.
    game::BattleCalculator::removeDamageByID(0, list, 10);
    EXPECT_EQ(game::BattleCalculator::getDamageByID(0, list), 0);
    EXPECT_EQ(game::BattleCalculator::getCountByID(0, list), 5);
}

}  // namespace
}  // namespace enemytest
