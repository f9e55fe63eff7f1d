// The orders driven by the level's real enemy factory: its spawned germs spit,
// its waves take the hatched eggs' health, and it ends both phases on its tick.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "game/enemy/EnemyFactory.h"
#include "game/enemy/EnemyGroup.h"

namespace {

class EnemyFactoryOrdersTest : public orderstest::OrdersFixture {
protected:
    void TearDown() override {
        factory = nullptr;
        waves.clear();
        OrdersFixture::TearDown();
    }

    // One wave of one mud germ (pawn 12) at 100 of 200 health, and an egg
    // the level places.
    void startLevel() {
        drawn();
        start(STRIPES,
              "<groups><group id=\"1\"><enemies><enemy id=\"1\" health=\"100\" max_health=\"200\">"
              "<orders><order type=\"mud\" move=\"0\" id_obstacle=\"16\"/></orders>"
              "<formations><formation type=\"basic\" id_pawn=\"12\" cnt=\"2\" radius_start=\"5\" radius_end=\"9\"/>"
              "</formations></enemy></enemies></group></groups>"
              "<orders><order type=\"egg\" r=\"6\" c=\"6\" id_obstacle=\"11\" moves=\"1\" health=\"30\"/></orders>");
        factory = base::makeOwned<game::EnemyFactory>();
        game::EnemyFactory::Setup setup;
        setup.waves = &waves;
        setup.layers = &containers;
        setup.definitions = definitions.get();
        setup.level = level.get();
        setup.turn = &turn;
        factory->initialize(setup);
        game::EnemyOrderServices with;
        with.sounds = &sounds;
        with.renderSystem = services.renderSystem;
        with.containers = &containers;
        with.gameTurn = &turn;
        factory->setOrders(base::makeOwned<game::EnemyOrders>(with, *factory));
        factory->setPlayerGrid(grid.get());
        factory->signalOnActionsFinished.add(&heard, &Heard::onActions);
        factory->signalOnEnemyOrdersFinished.add(&heard, &Heard::onOrders);
        // The first ticks bring the wave in.
        tick(0.05);
    }
    void tick(double p_seconds) {
        for (int i = 0; i < static_cast<int>(p_seconds * 100 + 0.5); ++i) {
            factory->onTick(10);
            base::TweenClock::shared().advance(0.01);
        }
    }

    struct Heard : base::Object {
        int actions = 0;
        int orders = 0;
        void onActions() { ++actions; }
        void onOrders() { ++orders; }
    } heard;
    game::EnemyGroups waves;
    base::Owned<game::EnemyFactory> factory;
};

TEST_F(EnemyFactoryOrdersTest, TheFactorysGermsSpitAndItsWavesTakeTheEggsHealth) {
    startLevel();
    ASSERT_EQ(waves.size(), 1u);
    ASSERT_FALSE(waves[0]->enemies().front()->needGenerate);
    ASSERT_GT(waves[0]->enemies().front()->size(), 0u);

    factory->enemyOrders(0);
    EXPECT_EQ(heard.orders, 0);
    tick(1.5);
    EXPECT_EQ(count("mud"), 1);
    EXPECT_EQ(heard.orders, 1);

    factory->gridOrders(2);
    EXPECT_EQ(heard.actions, 0);
    EXPECT_EQ(count("egg"), 0);
    // The egg flies back for 0.5 s; the mud spreads 0.5 s after it.
    tick(0.6);
    EXPECT_DOUBLE_EQ(waves[0]->calculationHealth(), 130);
    EXPECT_EQ(heard.actions, 0);
    tick(0.5);
    EXPECT_EQ(count("mud"), 2);
    EXPECT_EQ(heard.actions, 1);
}

}  // namespace
