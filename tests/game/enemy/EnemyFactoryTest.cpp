/*
 * Plays small levels through an enemy factory and checks when each wave comes in, how its health
 * and bar change and which signals are sent. The fixture's start builds the level and brings in
 * the first wave, tick lets time pass, and beat takes a wave's health to zero and sets the factory
 * waiting, after which ticks bring the next wave. The turn record shared with the fixture tells
 * the factory about kills and turns when it adjusts a coming wave. The difficulty bands are also
 * checked apart from any factory, with plain numbers.
 */
#include "game/enemy/EnemyFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "WaveFixture.h"
#include "game/enemy/EnemyDifficulty.h"

namespace enemytest {
namespace {

class EnemyFactoryTest : public WaveFixture {
protected:
    // Called on what start returns, when wave 1 is already in, so its arrival is not heard and the
    // first number recorded is 2. The factory is handed back so that the call can wrap start.
    game::EnemyFactory& listen(game::EnemyFactory& p_factory) {
        p_factory.signalOnChangeGroup.add(this, [this](int p_group) { switched.push_back(p_group); });
        p_factory.signalOnBackgroundMove.add(this, [this] { ++moves; });
        return p_factory;
    }
    // The current wave is beaten in a move whose battle is now over.
    void beat(int p_order) {
        wave(p_order).setCalculationHealth(0);
        factory->setState(game::iEnemyFactory::State::Waiting);
    }
    std::vector<int> switched;
    int moves = 0;
};

TEST_F(EnemyFactoryTest, TheFirstTickBringsTheFirstWaveInWithItsGerms) {
    drawn();
    start({{100, 0, {2}}, {250}});
    EXPECT_EQ(waves.size(), 2U);
    EXPECT_EQ(factory->currentGroup(), 1);
    EXPECT_EQ(factory->getHealthBarData(2)->maxHP(), 250);
    EXPECT_EQ(wave(1).enemies().front()->size(), 2U);
    EXPECT_FALSE(wave(1).getNeedGenerate());
    EXPECT_TRUE(wave(2).getNeedGenerate());
    EXPECT_EQ(wave(2).enemies().front()->size(), 0U);
    // The germs stand around the formation's body, kept there by the simulation.
    const auto& germ = *wave(1).enemies().front()->actors().front();
    EXPECT_LE(std::hypot(germ.formationX, germ.formationY), 31);
    EXPECT_NE(germ.movementComponent(), nullptr);
}

TEST_F(EnemyFactoryTest, ABeatenWaveIsFollowedASecondLaterAndAnAlreadyBeatenOneAtOnce) {
    drawn();
    listen(start({{100}, {50}, {80}}));
    beat(1);
    // Wave 2 falls in the same move as wave 1: it has no health and is marked killed before its
    // turn comes.
    wave(2).setCalculationHealth(0);
    wave(2).setKilled(true);
    tick(16);
    EXPECT_EQ(switched, (std::vector<int>{2})) << "wave 2 died with wave 1: switched in at once";
    EXPECT_EQ(wave(2).enemies().front()->size(), 0U) << "nothing spawned for it";
    EXPECT_EQ(moves, 1);
    // The wait starts anew when wave 2 is switched in. Counted from the earlier tick, 63 ticks or
    // 1008 ms would have passed here and wave 3 would be in; from the switch it is 62 x 16 = 992
    // ms, and the next tick crosses the second.
    tick(16, 62);
    EXPECT_EQ(switched.size(), 1U) << "992 ms";
    tick(16);
    EXPECT_EQ(switched, (std::vector<int>{2, 3}));
    EXPECT_EQ(wave(3).enemies().front()->size(), 1U);

    beat(3);
    tick(16, 200);
    factory->generateNextGroup(16, true);
    EXPECT_EQ(switched.size(), 2U) << "after the last wave nothing comes";
    // The last wave stays the active group by number although no layer is active any more.
    EXPECT_EQ(factory->getActiveGroup(), 3);
    EXPECT_EQ(factory->getActiveLayer(), nullptr);
}

TEST_F(EnemyFactoryTest, HeadlessPlayBringsWavesInWithoutGermsOrBackgroundMoves) {
    // Without drawn beforehand the level is headless: waves still change on the same clock, but no
    // germs are made.
    listen(start({{100}, {50}}));
    EXPECT_EQ(factory->currentGroup(), 1);
    EXPECT_EQ(wave(1).enemies().front()->size(), 0U);
    beat(1);
    tick(16, 62);
    EXPECT_TRUE(switched.empty());
    tick(16);
    EXPECT_EQ(switched, (std::vector<int>{2}));
    EXPECT_EQ(moves, 0);
}

TEST_F(EnemyFactoryTest, TheNextWaveOfAGoalGainsOrLosesByTheDifficultyAfterAKill) {
    const std::string goal = "<conditions><condition type=\"kill\" count=\"2\" id_group=\"1,2\"/></conditions>";
    listen(start({{100}, {90}}, goal));
    // The goal names both waves, so their health adds up: 100 + 90.
    ASSERT_EQ(running->totalGoalHP(), 190);
    turn.turn = 4;
    turn.enemyKilled = true;
    beat(1);
    tick(16, 63);
    // P = 190 x 4 / (190 - 90) = 7.6 turns; E = 7.6 - 5 x 0.5, far below the 20 moves: a third more.
    EXPECT_EQ(wave(2).calculationHealth(), 120);
    // The bar is lengthened together with the health, or the added 30 would not fit on it.
    EXPECT_EQ(factory->getHealthBarData(2)->maxHP(), 120);

    // Without a kill since the last chain nothing changes.
    listen(start({{100}, {90}}, goal));
    turn.enemyKilled = false;
    beat(1);
    tick(16, 63);
    EXPECT_EQ(wave(2).calculationHealth(), 90);
    // Nor for waves no kill goal names.
    listen(start({{100}, {90}}));
    turn.enemyKilled = true;
    beat(1);
    tick(16, 63);
    EXPECT_EQ(wave(2).calculationHealth(), 90);
}

TEST(EnemyDifficultyTest, ThePredictiveBandsFollowThePace) {
    struct Case {
        double remaining;
        int turn;
        const char* band;
        int change;
    };
    // T = 300, M = 20, d = 0.5, k1 = 5, k2 = 3, H = 100.
    const Case cases[] = {
        {200, 10, "1", -25}, {200, 8, "2", -14}, {180, 9, "3", 0},  {200, 7, "4", 16},
        {200, 4, "5", 33},   {300, 5, "1", -25}, {300, 0, "5", 33}, {320, 5, "5", 33},
    };
    for (const Case& c : cases) {
        game::EnemyDifficulty::Pace pace;
        pace.health = 100;
        pace.totalGoal = 300;
        pace.remaining = c.remaining;
        pace.turn = c.turn;
        pace.moves = 20;
        pace.difficulty = 0.5;
        const auto change = game::EnemyDifficulty::predictive(pace, 5, 3);
        EXPECT_EQ(change.band, c.band) << c.remaining << " left at turn " << c.turn;
        EXPECT_EQ(change.health, c.change) << c.remaining << " left at turn " << c.turn;
    }
}

TEST(EnemyDifficultyTest, TheReactiveBandsFollowTheShareTaken) {
    game::EnemyDifficulty::Pace pace;
    pace.health = 90;
    pace.totalGoal = 100;
    pace.moves = 10;
    pace.difficulty = 0.25;
    const std::vector<std::tuple<double, int, const char*, int>> cases = {
        {100, 6, "1", -22}, {80, 5, "2", -67}, {50, 4, "3", 0}, {10, 1, "4", 22}};
    for (const auto& [remaining, turn, band, change] : cases) {
        pace.remaining = remaining;
        pace.turn = turn;
        const auto result = game::EnemyDifficulty::reactive(pace);
        EXPECT_EQ(result.band, band) << remaining << " " << turn;
        EXPECT_EQ(result.health, change) << remaining << " " << turn;
    }
}

TEST_F(EnemyFactoryTest, BarsAreLoweredButNeverRaisedAndGoWhenTheLevelIsWon) {
    drawn();
    start({{100}, {40}});
    // The factory drops its bars on reset, so this reference is read only before that call.
    game::HealthBarData& bar = *factory->getHealthBarData(1);
    // This call takes a share of the bar's length, 0.55 x 100 = 55, while the Int form below takes
    // health points.
    factory->setCurrentHP(1, 0.55);
    EXPECT_EQ(bar.currentHP(), 55);
    factory->setCurrentHP(1, 2);
    EXPECT_EQ(bar.currentHP(), 55) << "never raised";
    factory->setCurrentHPInt(1, 30);
    EXPECT_EQ(bar.currentHP(), 30);
    factory->setCurrentHPInt(1, 31);
    EXPECT_EQ(bar.currentHP(), 30);
    // There is no wave 9: both setters ignore the number, and asking for its bar gives null.
    factory->setCurrentHP(9, 0);
    factory->setTargetHealth(9, 0);
    EXPECT_EQ(factory->getHealthBarData(9), nullptr);
    // 100 + 40: lowering the first bar to 30 did not touch the health the waves are reckoned with.
    EXPECT_EQ(factory->calculationHealth(), 140);

    factory->onChangeDamage(1, 1.5);
    EXPECT_EQ(recording.puppets.front()->state(), "fear");
    factory->onStartBattle();
    EXPECT_EQ(recording.puppets.front()->state(), "idle");

    factory->reset();
    EXPECT_EQ(wave(1).enemies().front()->size(), 0U) << "germs go without dying";
    EXPECT_EQ(wave(1).healthBar(), nullptr);
    EXPECT_EQ(factory->getHealthBarData(1), nullptr);
    // Waves emptied by a reset do not count as killed, so this cannot be mistaken for a win.
    EXPECT_FALSE(factory->allKilled());
}

TEST_F(EnemyFactoryTest, EachEnemyPhaseEndsAtOnceWhenNoOrderActs) {
    start({{100}});
    int actions = 0;
    int orders = 0;
    factory->signalOnActionsFinished.add(this, [&actions] { ++actions; });
    factory->signalOnEnemyOrdersFinished.add(this, [&orders] { ++orders; });
    // Each phase has its own signal, sent even when no order acts; whoever waits for the phase to
    // end would otherwise wait forever.
    factory->gridOrders(1);
    factory->enemyOrders(1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(orders, 1);
    // After the factory is gone, what the orders ask is ignored.
    game::EnemyGroup& first = wave(1);
    factory->destroy();
    factory->regenerate(30, first);
    EXPECT_EQ(first.calculationHealth(), 100);
}

}  // namespace
}  // namespace enemytest
