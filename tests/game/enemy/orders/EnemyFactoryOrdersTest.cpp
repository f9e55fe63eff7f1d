// The orders as the level's enemy factory runs them: its spawned germs spit,
// its waves take the hatched eggs' health, and its tick ends both phases.
#include <gtest/gtest.h>

#include "../WaveFixture.h"
#include "base/Tween.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/enemy/orders/EnemyOrders.h"
#include "game/grid/GridOperations.h"

namespace {

class EnemyFactoryOrdersTest : public enemytest::WaveFixture {
protected:
    void TearDown() override {
        WaveFixture::TearDown();
        base::TweenClock::shared().stopAll();
    }

    // A filled board, and a wave of one mud germ at 100 of 200 health.
    void startLevel() {
        drawn();
        build();
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) putUnit(r, c, 5 + (r + c / 3) % 3);
        }
        start({},
              "<enemies><enemy id=\"1\" health=\"100\" max_health=\"200\">"
              "<orders><order type=\"mud\" move=\"0\" id_obstacle=\"16\"/></orders>"
              "<formations><formation type=\"basic\" id_pawn=\"12\" x=\"160\" y=\"0\" cnt=\"2\" "
              "radius_start=\"10\" radius_end=\"30\"/></formations></enemy></enemies>");
        factory->orders()->setPlayerGrid(grid.get());
        factory->signalOnActionsFinished.add(&heard, &Heard::onActions);
        factory->signalOnEnemyOrdersFinished.add(&heard, &Heard::onOrders);
    }
    void run(double p_seconds) {
        for (int i = 0; i < static_cast<int>(p_seconds * 100 + 0.5); ++i) {
            factory->onTick(10);
            base::TweenClock::shared().advance(0.01);
        }
    }
    int count(const std::string& p_type) { return game::GridOperations(*grid).getNumberOfType(p_type); }

    struct Heard : base::Object {
        int actions = 0;
        int orders = 0;
        void onActions() { ++actions; }
        void onOrders() { ++orders; }
    } heard;
};

TEST_F(EnemyFactoryOrdersTest, TheFactorysGermsSpitAndItsWaveTakesTheEggsHealth) {
    startLevel();
    ASSERT_FALSE(wave(1).enemies().front()->needGenerate());
    ASSERT_GT(wave(1).enemies().front()->size(), 0u);

    factory->enemyOrders(0);
    EXPECT_EQ(heard.orders, 0);
    run(1.5);
    EXPECT_EQ(count("mud"), 1);
    EXPECT_EQ(heard.orders, 1);

    auto egg = std::make_shared<game::EnemyEggDefinition>();
    egg->setId_obstacle(11);
    egg->setLevel(1);
    egg->setMoves(1);
    egg->health = 30;
    grid->addEnemyOrder(6, 6, egg, true);
    factory->gridOrders(2);
    EXPECT_EQ(heard.actions, 0);
    EXPECT_EQ(count("egg"), 0);
    // The egg flies back for 0.5 s; the mud spreads 0.5 s after it.
    run(0.6);
    EXPECT_DOUBLE_EQ(wave(1).calculationHealth(), 130);
    EXPECT_EQ(heard.actions, 0);
    run(0.5);
    EXPECT_EQ(count("mud"), 2);
    EXPECT_EQ(heard.actions, 1);
}

}  // namespace
