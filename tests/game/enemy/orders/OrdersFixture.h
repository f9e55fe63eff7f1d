// A board test of the enemy orders: the real board and definitions, all ten
// kinds over it, and stand-ins for the waves, their enemies and the factory,
// so a test can line up who spits what and see what the orders did.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../grid/BoardFixture.h"
#include "base/Tween.h"
#include "game/definitions/enemy/EnemyDefinition.h"
#include "game/enemy/orders/EnemyOrders.h"
#include "game/enemy/orders/iEnemyOrderFactory.h"
#include "game/grid/GridOperations.h"

namespace orderstest {

// An enemy whose answers are plain fields, open for a test to set before the pass. The defaults
// describe one that is ready to spit: already entered, three units, spawned on turn 0. It needs
// just a record to have something to do.
class FakeEnemy : public base::Object, public game::iEnemyOrderEnemy {
public:
    // The pawn's order name decides which kind the enemy spits for. The formation shares the same
    // pawn object, so a later change to it is seen through formationDefinition() too.
    explicit FakeEnemy(const std::string& p_order) {
        pawn->order = p_order;
        formation.pawnDefinition = pawn;
    }
    std::shared_ptr<base::Life> orderLife() const override { return life(); }
    bool needGenerate() const override { return generate; }
    int unitCount() const override { return units; }
    const game::EnemyDefinition* definition() const override { return records.get(); }
    // Points into this object, so the enemy must not move in memory while the orders use it. The
    // wave keeps its enemies behind unique_ptr for that reason.
    const game::EnemyFormationDefinition* formationDefinition() const override { return &formation; }
    int spawn_turn() const override { return spawnTurn; }
    double bodyX() const override { return 160; }
    double bodyY() const override { return -40; }
    // Just counts the calls, which lets a test see when a staggered spit starts.
    void showSpitAnimation() override { ++spits; }

    std::shared_ptr<game::EnemyDefinition> records = std::make_shared<game::EnemyDefinition>();
    std::shared_ptr<game::PawnDefinition> pawn = std::make_shared<game::PawnDefinition>();
    game::EnemyFormationDefinition formation;
    bool generate = false;
    int units = 3;
    int spawnTurn = 0;
    int spits = 0;
};

class FakeWave : public base::Object, public game::iEnemyOrderWave {
public:
    std::shared_ptr<base::Life> orderLife() const override { return life(); }
    int idOrder() const override { return id; }
    double calculationHealth() const override { return health; }
    double maxHealth() const override { return max; }
    double x() const override { return 160; }
    double y() const override { return -60; }
    // Builds a new list of plain pointers on each call. The wave keeps ownership, and the pointers
    // hold until its enemies are dropped.
    std::vector<game::iEnemyOrderEnemy*> orderEnemies() const override {
        std::vector<game::iEnemyOrderEnemy*> list;
        for (const auto& enemy : enemies) list.push_back(enemy.get());
        return list;
    }

    int id = 1;
    double health = 100;
    double max = 200;
    std::vector<std::unique_ptr<FakeEnemy>> enemies;
};

// Hands the orders their waves and writes down what they ask for in return. Since it owns the
// waves through unique_ptr it can be moved but not copied; tests reset it by assigning a fresh
// one.
class FakeFactory : public game::iEnemyOrderFactory {
public:
    std::vector<game::iEnemyOrderWave*> orderWaves() const override {
        std::vector<game::iEnemyOrderWave*> list;
        for (const auto& wave : waves) list.push_back(wave.get());
        return list;
    }
    void regenerate(const game::EnemyEggDefinition& p_egg, game::iEnemyOrderWave& p_wave) override {
        // Throws std::bad_cast if the orders ever pass a wave that is not one of these fakes.
        auto& wave = dynamic_cast<FakeWave&>(p_wave);
        // Health stops at the wave's maximum, while the list below takes the egg's full amount: an
        // egg of 50 on 180 of 200 gives 200 and an entry of 50.
        wave.health = std::min(wave.max, wave.health + p_egg.health);
        healed.push_back(p_egg.health);
    }
    // Records the enemy and leaves it as it was. The pointer is good until the factory is reset.
    void transform(game::iEnemyOrderEnemy& p_enemy) override { transformed.push_back(&p_enemy); }

    // Finds the wave or creates it with default health, so a test can name a wave without setting
    // it up first. The reference survives later additions, as the vector holds pointers.
    FakeWave& wave(int p_id) {
        for (auto& wave : waves) {
            if (wave->id == p_id) return *wave;
        }
        waves.push_back(std::make_unique<FakeWave>());
        waves.back()->id = p_id;
        return *waves.back();
    }
    // Adds a new enemy on each call, even for a kind the wave already has, and creates the wave
    // when it is missing.
    FakeEnemy& enemy(const std::string& p_order, int p_wave = 1) {
        auto& list = wave(p_wave).enemies;
        list.push_back(std::make_unique<FakeEnemy>(p_order));
        return *list.back();
    }

    std::vector<std::unique_ptr<FakeWave>> waves;
    std::vector<int> healed;
    std::vector<game::iEnemyOrderEnemy*> transformed;
};

class OrdersFixture : public gridtest::BoardFixture {
protected:
    // Colours in stripes of three: every row holds chains, no colour touches
    // itself across rows more than the stripes do.
    static inline const std::vector<std::string> STRIPES = {
        "5556667", "6667775", "7775556", "5556667", "6667775", "7775556", "5556667",
    };

    void TearDown() override {
        // The orders hold plain pointers to the board and the factory, so they go first, while
        // both still exist.
        orders = nullptr;
        // The clock is shared by all tests of the program, and a tween left on it would run on
        // into the next one.
        base::TweenClock::shared().stopAll();
        BoardFixture::TearDown();
    }

    // The board of the level elements, its cells filled from rows of text
    // (digits are colours, 'g' a gem, 'b' the box, '.' nothing), and the orders on it.
    game::Grid& start(const std::vector<std::string>& p_rows = STRIPES, const std::string& p_elements = "") {
        build(p_elements);
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const char cell = p_rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (cell == '.') continue;
                game::GridTilePtr tile = grid->getObstacleTile(r, c);
                // Keeps obstacles that the level elements have already put on the board, so the
                // text rows fill only around them. A cell without a tile passes this check and
                // gets one from putUnit.
                if (tile && tile->obstacle() != nullptr) continue;
                if (cell == 'g') {
                    putUnit(r, c, 1, "reward");
                } else if (cell == 'b') {
                    putUnit(r, c, 11, "box");
                } else {
                    // The digit is the pawn id itself: '5' becomes 5.
                    putUnit(r, c, cell - '0');
                }
            }
        }
        game::EnemyOrderServices with;
        with.sounds = &sounds;
        with.renderSystem = services.renderSystem;
        with.containers = &containers;
        with.factory = &factory;
        with.level = level.get();
        with.gameTurn = &turn;
        // A second start() in the same test replaces the earlier orders here, together with their
        // pending counts. The new ones have no board until the next line sets it.
        orders = base::makeOwned<game::EnemyOrders>(with);
        orders->setPlayerGrid(grid.get());
        return *grid;
    }

    // Places an order as a landing would, item destroyed.
    template <class Record>
    std::shared_ptr<Record> place(int p_r, int p_c, int p_obstacle, int p_moves = 0, int p_level = 1) {
        auto record = std::make_shared<Record>();
        record->setId_obstacle(p_obstacle);
        record->setLevel(p_level);
        record->setMoves(p_moves);
        grid->addEnemyOrder(p_r, p_c, record, true);
        // Returned so that a test can still fill in fields special to the kind, such as an egg's
        // health.
        return record;
    }

    // Dereferences the result unchecked, so the name has to be one of the ten kinds.
    game::EnemyOrder& kindOf(const std::string& p_order) { return *orders->kind(p_order); }

    static constexpr int TICK_MS = 10;
    // Advances both clocks together: the level's ticks and the tween library's.
    void run(double p_seconds) {
        // Adding 0.5 rounds to the nearest tick. A product such as 59.999 would otherwise be cut
        // to 59 and the run would end 10 ms short.
        const int ticks = static_cast<int>(p_seconds * 1000 / TICK_MS + 0.5);
        for (int i = 0; i < ticks; ++i) {
            orders->onTick(TICK_MS);
            grid->onTickActuators(TICK_MS);
            // The library counts in seconds, the level in milliseconds. Both must advance by the
            // same step, as mud flies on this clock and sleep on the ticks above.
            base::TweenClock::shared().advance(TICK_MS / 1000.0);
        }
    }

    int count(const std::string& p_type) { return game::GridOperations(*grid).getNumberOfType(p_type); }
    bool hasMatch() { return game::GridOperations(*grid).existMatch(); }
    std::string typeAt(int p_r, int p_c) {
        game::GridObstacle* obstacle = grid->getObstacle(p_r, p_c);
        // An empty string stands for a cell without an obstacle, whether or not there is an item
        // on it.
        return obstacle != nullptr ? obstacle->type() : "";
    }

    // Declared before the orders, which keep a pointer to it and so have to be destroyed first.
    FakeFactory factory;
    base::Owned<game::EnemyOrders> orders;
};

}  // namespace orderstest
