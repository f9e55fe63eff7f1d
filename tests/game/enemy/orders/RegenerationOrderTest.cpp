// Eggs: each counts the acting enemy turns down, then hatches and flies back
// to the active wave, which regains the egg's health up to its maximum.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"

namespace {

// Places eggs with a chosen countdown and health, runs acting turns through processGrid() and
// reads the result from the fake factory's waves and its list of heals. With graphics off the heal
// is there as soon as processGrid() returns; after drawn() it arrives only as run() advances the
// level.
class RegenerationOrderTest : public orderstest::OrdersFixture {
protected:
    void putEgg(int p_r, int p_c, int p_moves, int p_health) {
        // The health is set after the egg is on the board, so the record returned by place() has
        // to be the one the order reads later.
        place<game::EnemyEggDefinition>(p_r, p_c, 11, p_moves)->health = p_health;
    }
};

TEST_F(RegenerationOrderTest, AHatchedEggHealsALivingWaveUpToItsMaximum) {
    struct Case {
        double health;
        double max;
        double after;
        bool heals;
    };
    // With 100 health in the egg, 150 rises to 250 and is cut to 200, and 60 becomes 160. A full
    // wave and a dead one get no heal at all.
    const Case cases[] = {{150, 200, 200, true}, {60, 200, 160, true}, {200, 200, 200, false}, {0, 200, 0, false}};
    for (const Case& row : cases) {
        // A fresh factory and board for each row keep heals from an earlier row out of the count.
        factory = orderstest::FakeFactory();
        start();
        factory.wave(1).health = row.health;
        factory.wave(1).max = row.max;
        putEgg(2, 2, 2, 100);
        orders->processGrid(1, 2);
        EXPECT_EQ(grid->getObstacleTile(2, 2)->movesToEnemyOrder(), 1);
        orders->processGrid(1, 3);
        EXPECT_EQ(grid->getObstacleTile(2, 2), nullptr);
        EXPECT_DOUBLE_EQ(factory.wave(1).health, row.after) << row.health;
        EXPECT_EQ(factory.healed.size(), row.heals ? 1u : 0u) << row.health;
        EXPECT_EQ(orders->has_actions(), row.heals) << row.health;
    }
}

TEST_F(RegenerationOrderTest, EggsFlyHalfASecondApartOnTheLevelsTicksAndAreTestedWhenTheyHatch) {
    drawn();
    start();
    factory.wave(1).health = 190;
    // Both eggs hatch while the wave is at 190, so both take off. The first brings it to 210, cut
    // to 200; the second still lands and is recorded, though nothing is left to gain.
    putEgg(1, 1, 1, 20);
    putEgg(5, 5, 1, 20);
    // A wave with another number gains nothing.
    factory.wave(2).health = 10;
    orders->processGrid(1, 2);
    EXPECT_EQ(orders->number_of_actions(), 2);
    EXPECT_EQ(count("egg"), 0);
    // The library clock alone moves nothing.
    base::TweenClock::shared().advance(2);
    EXPECT_TRUE(factory.healed.empty());
    run(0.6);
    EXPECT_EQ(factory.healed.size(), 1u);
    EXPECT_DOUBLE_EQ(factory.wave(1).health, 200);
    run(0.5);
    EXPECT_EQ(factory.healed.size(), 2u);
    EXPECT_DOUBLE_EQ(factory.wave(1).health, 200);
    EXPECT_DOUBLE_EQ(factory.wave(2).health, 10);
    EXPECT_EQ(orders->number_of_actions(), 0);
}

TEST_F(RegenerationOrderTest, EggsInFlightWhenTheLevelEndsGiveNothing) {
    drawn();
    start();
    putEgg(1, 1, 1, 20);
    orders->processGrid(1, 2);
    // Dropping the orders in mid-flight must cancel the heal, even though the clock then runs for
    // another full second.
    orders = nullptr;
    for (int i = 0; i < 100; ++i) base::TweenClock::shared().advance(0.01);
    EXPECT_TRUE(factory.healed.empty());
}

}  // namespace
