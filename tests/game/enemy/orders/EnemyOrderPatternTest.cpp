// The common pattern of every enemy order: who may spit, when a record fires,
// which tile it takes, how the spit flies on its kind's clock, what the pending
// counts say, and how the first phase hands its delay from kind to kind.
#include <gtest/gtest.h>

#include <algorithm>

#include "OrdersFixture.h"
#include "base/Random.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/definitions/enemy/EnemyFoodDefinition.h"
#include "game/definitions/enemy/EnemyMassRecolorDefinition.h"
#include "game/definitions/enemy/EnemyMassSneezeDefinition.h"
#include "game/definitions/enemy/EnemyRecolorDefinition.h"
#include "game/definitions/enemy/EnemySleepDefinition.h"
#include "game/definitions/enemy/EnemySneezeDefinition.h"
#include "game/definitions/enemy/EnemyStopDefinition.h"
#include "game/definitions/enemy/EnemyWormDefinition.h"
#include "game/enemy/orders/EnemyOrderWorm.h"

namespace {

using game::EnemyMudDefinition;
using orderstest::FakeEnemy;

// Fills only what the mud tests vary. With the defaults a record fires on the enemy's spawn turn,
// does not repeat and has no cap on the board's mud, so mudRecord() spits in the pass of turn 0.
std::shared_ptr<EnemyMudDefinition> mudRecord(int p_move = 0, int p_repeat = 0, int p_max = 0) {
    auto record = std::make_shared<EnemyMudDefinition>();
    record->setId_obstacle(16);
    record->move = p_move;
    record->repeat = p_repeat;
    record->max = p_max;
    return record;
}

class EnemyOrderPatternTest : public orderstest::OrdersFixture {};

// Each row after "ready" breaks one condition and leaves the others met, so a zero can be put down
// to that condition. A new condition for spitting needs a row of its own here.
TEST_F(EnemyOrderPatternTest, OnlyAnEnteredLivingEnemyOfTheActiveWaveWithTheKindsPawnSpits) {
    struct Case {
        const char* what;
        bool generate;
        int units;
        double health;
        int wave;
        const char* pawnOrder;
        int spits;
    };
    const Case cases[] = {
        {"ready", false, 3, 100, 1, "mud", 1},      {"not entered", true, 3, 100, 1, "mud", 0},
        {"no units", false, 0, 100, 1, "mud", 0},   {"beaten wave", false, 3, 0, 1, "mud", 0},
        {"other wave", false, 3, 100, 2, "mud", 0}, {"other kind", false, 3, 100, 1, "worm", 0},
        {"no kind", false, 3, 100, 1, "", 0},
    };
    for (const Case& row : cases) {
        // Drops the previous row's waves and enemies, which would otherwise spit again. The
        // factory object keeps its address, so the pointer that start() hands to the orders stays
        // good.
        factory = orderstest::FakeFactory();
        start();
        // The enemy carries a mud record whatever its pawn says. For the "worm" row the mud kind
        // finds no pawn of its own and the worm kind finds no worm record, so neither spits.
        FakeEnemy& enemy = factory.enemy(row.pawnOrder, row.wave);
        enemy.generate = row.generate;
        enemy.units = row.units;
        factory.wave(row.wave).health = row.health;
        enemy.records->mud.push_back(mudRecord());
        // The first argument is the order id of the active wave, the second the turn. The "other
        // wave" row puts its enemy in wave 2 while wave 1 is asked to act.
        orders->onStep(1, 0);
        EXPECT_EQ(orders->number_of_orders(), row.spits) << row.what;
        EXPECT_EQ(orders->has_orders(), row.spits > 0) << row.what;
    }
}

TEST_F(EnemyOrderPatternTest, ARecordFiresOnItsMoveAndEveryRepeatCountedFromTheEnemysSpawn) {
    start();
    FakeEnemy& enemy = factory.enemy("mud");
    enemy.spawnTurn = 1;
    // Turns count from the spawn at turn 1. Move 3 with repeat 2 is due at ages 3, 5 and 7, which
    // are steps 4, 6 and 8. The record below, move 2 without a repeat, is due once at age 2, which
    // is step 3.
    enemy.records->mud.push_back(mudRecord(3, 2));
    auto once = mudRecord(2);
    enemy.records->mud.push_back(once);
    std::vector<int> fired;
    for (int step = 0; step <= 9; ++step) {
        orders->onStep(1, step);
        // Pushes the step once per pending spit, so two records firing on the same step, or a
        // count left over from the step before, would show up as an extra entry.
        for (int i = 0; i < orders->number_of_orders(); ++i) fired.push_back(step);
        // No clock runs in this loop, so the spits do not land. The phase is ended by hand after
        // each step, as the factory would do, before the next one starts.
        orders->setHas_orders(false);
    }
    EXPECT_EQ(fired, (std::vector<int>{3, 4, 6, 8}));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "[INFO] generate mud"), 4);
}

TEST_F(EnemyOrderPatternTest, MaxCapsTheBoardTogetherWithTheSpitsOfThePassAndRecordsNeedAnObstacle) {
    start();
    place<EnemyMudDefinition>(6, 0, 16);
    place<EnemyMudDefinition>(6, 6, 16);
    FakeEnemy& enemy = factory.enemy("mud");
    auto noObstacle = mudRecord(0, 0, 0);
    noObstacle->setId_obstacle(0);
    // The record without a cap is stopped by its obstacle id 0 alone. The next one sees two muds
    // against a max of 3 and spits. The last sees two on the board plus one pending, which makes
    // 3, and holds back.
    enemy.records->mud = {noObstacle, mudRecord(0, 0, 3), mudRecord(0, 0, 3)};
    orders->onStep(1, 0);
    EXPECT_EQ(orders->number_of_orders(), 1);
}

TEST_F(EnemyOrderPatternTest, ASpitNeverTakesTheLastChainAndEveryTriedTileStaysHeld) {
    // The row's three 5s are the only chain. Mud on any of them would leave two and no match, so
    // the pass has to end without a spit.
    start({".......", ".......", ".......", "..555..", ".......", ".......", "......."});
    factory.enemy("mud").records->mud.push_back(mudRecord());
    orders->onStep(1, 0);
    EXPECT_EQ(orders->number_of_orders(), 0);
    // The log line comes even though no spit followed: it tells that a record was due, not that a
    // target was found.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "[INFO] generate mud"), 1);
    for (int c = 2; c <= 4; ++c) {
        // A tile that was tried and refused stays static but is not locked. Locked marks the
        // reserved target of a spit, which is how the tests below find the chosen tile.
        EXPECT_TRUE(grid->getObstacleTile(3, c)->staticTile()) << c;
        EXPECT_FALSE(grid->getObstacleTile(3, c)->locked()) << c;
        EXPECT_EQ(grid->getObstacle(3, c), nullptr) << c;
    }

    // A fourth tile: only an end may go, and the chosen one is reserved.
    putUnit(3, 5, 5);
    // The 5s now fill columns 2 to 5. Taking column 3 would leave 2 apart from 4 and 5, with no
    // chain of three, while taking column 2 leaves 3 to 5.
    orders->onStep(1, 0);
    ASSERT_EQ(orders->number_of_orders(), 1);
    const bool left = grid->getObstacleTile(3, 2)->locked();
    const bool right = grid->getObstacleTile(3, 5)->locked();
    // One record gives one reservation, so exactly one of the two ends is locked. Which one is
    // left to chance, and the checks below follow whichever it was.
    EXPECT_NE(left, right);
    run(2);
    EXPECT_EQ(count("mud"), 1);
    EXPECT_EQ(typeAt(3, left ? 2 : 5), "mud");
    // Mud destroys the item it lands on, unlike sleep, which keeps it. That is why the rule about
    // the last chain matters here.
    EXPECT_EQ(grid->getObstacleTile(3, left ? 2 : 5)->item(), nullptr);
    EXPECT_TRUE(hasMatch());
}

TEST_F(EnemyOrderPatternTest, ReservedRewardBoxAndCoveredTilesAreNeverTargets) {
    // Column 5 of the top row is the one tile left to hit: the gem and the box stand at the ends,
    // columns 1 to 4 get reserved, and the lone 6 is covered by mud. Taking column 5 still leaves
    // four 5s in a row.
    start({"g55555b", "..6....", ".......", ".......", ".......", ".......", "......."});
    for (int c = 1; c <= 4; ++c) grid->getObstacleTile(0, c)->lockForOrder();
    place<EnemyMudDefinition>(1, 2, 16);
    factory.enemy("mud").records->mud.push_back(mudRecord());
    orders->onStep(1, 0);
    run(2);
    EXPECT_EQ(typeAt(0, 5), "mud");
    // One mud was placed by hand and one landed, so a spit that had hit the covered tile would
    // leave the count at 1.
    EXPECT_EQ(count("mud"), 2);
}

// Rows 0 and 6 each hold four equal items, so either could lose one and keep a chain. The row that
// was hit therefore comes from the kind's own aim and not from the match check.
TEST_F(EnemyOrderPatternTest, EachKindAimsOnlyAtItsRows) {
    struct Case {
        const char* order;
        const char* type;
        int row;
    };
    const Case cases[] = {{"sleep", "jail", 6}, {"stop", "stop", 0}, {"massrecolor", "massrecolor", 0}};
    for (const Case& row : cases) {
        // Without a fresh factory the enemy of the previous case would spit again and upset the
        // count of its type.
        factory = orderstest::FakeFactory();
        start({"5555...", ".......", ".......", ".......", ".......", ".......", "6666..."});
        FakeEnemy& enemy = factory.enemy(row.order);
        if (row.row == 6) {
            auto sleep = std::make_shared<game::EnemySleepDefinition>();
            sleep->setId_obstacle(5);
            sleep->setLevel(1);
            enemy.records->obstacles.push_back(sleep);
        } else if (std::string(row.order) == "stop") {
            auto stop = std::make_shared<game::EnemyStopDefinition>();
            stop->setId_obstacle(14);
            stop->setLevel(1);
            stop->setMoves(2);
            enemy.records->stops.push_back(stop);
        } else {
            auto recolor = std::make_shared<game::EnemyMassRecolorDefinition>();
            recolor->setId_obstacle(15);
            recolor->setLevel(1);
            recolor->setMoves(2);
            enemy.records->massRecolor.push_back(recolor);
        }
        orders->onStep(1, 0);
        run(2);
        EXPECT_EQ(count(row.type), 1) << row.order;
        // Stays -1 when nothing of the type landed, which no expected row equals.
        int landedRow = -1;
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (typeAt(r, c) == row.type) landedRow = r;
            }
        }
        EXPECT_EQ(landedRow, row.row) << row.order;
    }
}

// The second spit starts 0.5 s after the first. With 0.4 s of animation and 0.4 s of flight each,
// they land at 0.8 s and 1.3 s, and the runs below stop just before and just after each of these
// moments.
TEST_F(EnemyOrderPatternTest, StaggeredSpitsOfOnePassFollowOneAnotherOnTheLibraryClock) {
    start({"5555555", ".......", ".......", ".......", ".......", ".......", "......."});
    FakeEnemy& enemy = factory.enemy("mud");
    enemy.records->mud = {mudRecord(), mudRecord()};
    orders->onStep(1, 0);
    // Both spits are counted and both sounds are played within the pass itself, but the second
    // animation waits for its turn.
    EXPECT_EQ(enemy.spits, 1);
    EXPECT_EQ(orders->number_of_orders(), 2);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"sfx_enemy_spit_eggs_01", "sfx_enemy_spit_eggs_01"}));
    // Row 0: each flight takes 0.4 s after the 0.4 s of the spit animation.
    run(0.45);
    EXPECT_EQ(enemy.spits, 1);
    // Now at 0.55 s, past the second spit's start at 0.5 s.
    run(0.1);
    EXPECT_EQ(enemy.spits, 2);
    run(0.2);
    EXPECT_EQ(count("mud"), 0);
    // Now at 0.85 s: the first spit has landed at 0.8 s, and the second is still pending until 1.3
    // s.
    run(0.1);
    EXPECT_EQ(count("mud"), 1);
    EXPECT_EQ(orders->number_of_orders(), 1);
    run(0.4);
    EXPECT_EQ(count("mud"), 1);
    run(0.1);
    EXPECT_EQ(count("mud"), 2);
    // The flag stays up until the factory ends the phase.
    EXPECT_EQ(orders->number_of_orders(), 0);
    EXPECT_TRUE(orders->has_orders());
    orders->setHas_orders(false);
    EXPECT_FALSE(orders->has_orders());
}

TEST_F(EnemyOrderPatternTest, SleepSpitsStandStillWhileTheLevelDoesNotTick) {
    start({".......", "5555555", ".......", ".......", ".......", ".......", "......."});
    FakeEnemy& enemy = factory.enemy("sleep");
    auto sleep = std::make_shared<game::EnemySleepDefinition>();
    sleep->setId_obstacle(5);
    sleep->setLevel(1);
    // The same record twice counts as two orders, each with a target of its own.
    enemy.records->obstacles = {sleep, sleep};
    orders->onStep(1, 0);
    // Not staggered: both spit at once.
    EXPECT_EQ(enemy.spits, 2);
    // Moves only the tween library's clock, by far more than a flight takes. Sleep spits fly on
    // the level's ticks, so they must not have moved.
    base::TweenClock::shared().advance(3);
    EXPECT_EQ(count("jail"), 0);
    // One second of level ticks without the library clock is enough to land both.
    for (int i = 0; i < 100; ++i) orders->onTick(10);
    EXPECT_EQ(count("jail"), 2);
    EXPECT_EQ(orders->number_of_orders(), 0);
    // The jailed items stay, asleep.
    for (int c = 0; c < 7; ++c) EXPECT_NE(grid->getObstacleTile(1, c)->item(), nullptr);
}

TEST_F(EnemyOrderPatternTest, OrdersDestroyedWhileSpitsFlyPlaceNothing) {
    start();
    FakeEnemy& enemy = factory.enemy("mud");
    enemy.records->mud = {mudRecord(), mudRecord()};
    orders->onStep(1, 0);
    orders = nullptr;
    // Both spits would have landed by 1.3 s, so a callback that outlived the orders would show up
    // as mud on the board, which is still there.
    base::TweenClock::shared().advance(3);
    EXPECT_EQ(count("mud"), 0);
}

TEST_F(EnemyOrderPatternTest, ASpitWhoseTargetLeftTheBoardLandsNowhere) {
    start({".......", ".......", ".......", "..5555.", ".......", ".......", "......."});
    factory.enemy("mud").records->mud.push_back(mudRecord());
    orders->onStep(1, 0);
    const game::GridTilePtr target =
        grid->getObstacleTile(3, 2)->locked() ? grid->getObstacleTile(3, 2) : grid->getObstacleTile(3, 5);
    ASSERT_TRUE(target->locked());
    // Puts a new tile on the very cell the spit is aimed at. The test's own pointer keeps the old
    // tile alive, so the spit has to notice that its target is off the board; neither the cell nor
    // a dead reference would tell it.
    grid->remove(target->r(), target->c());
    const game::GridTilePtr newcomer = putUnit(target->r(), target->c(), 6);
    run(2);
    // A spit that lands nowhere still has to be counted off, or the phase would wait for it
    // forever.
    EXPECT_EQ(orders->number_of_orders(), 0);
    EXPECT_EQ(count("mud"), 0);
    EXPECT_NE(newcomer->item(), nullptr);
}

TEST_F(EnemyOrderPatternTest, TheFirstPhaseHandsItsDelayThroughTheKindsAndAStopReplacesIt) {
    drawn();
    start({"5555555", "5555555", "6666666", "7777777", "5555555", "6666666", "7777777"});
    std::vector<std::string> names;
    // The order of the kinds is part of the behaviour: each gets the delay returned by the one
    // before, so moving a kind changes when the later ones act.
    for (const auto& each : orders->kinds()) names.emplace_back(each->spitting().order);
    EXPECT_EQ(names, (std::vector<std::string>{"regeneration", "transform", "sleep", "recolor", "stop", "worm",
                                               "massrecolor", "mud", "sneeze", "masssneeze"}));

    auto egg = place<game::EnemyEggDefinition>(4, 0, 11, 1);
    egg->health = 30;
    factory.wave(1).health = 100;
    place<game::EnemyStopDefinition>(0, 6, 14, 1);
    grid->refreshLockedTiles();
    auto worm = place<game::EnemyWormDefinition>(3, 3, 13);
    worm->obstacle_edge_definition = kind(1);
    worm->level_edge = 1;

    // The enemy turns of the start and of the first move have no board actions.
    orders->processGrid(1, 1);
    EXPECT_FALSE(orders->has_actions());
    EXPECT_EQ(typeAt(4, 0), "egg");

    // The egg and the stop leave their cells at once. The two actions still counted are the egg's
    // flight and the worm's move.
    orders->processGrid(1, 2);
    EXPECT_EQ(typeAt(4, 0), "");
    EXPECT_EQ(typeAt(0, 6), "");
    EXPECT_EQ(orders->number_of_actions(), 2);
    EXPECT_TRUE(grid->isTileLocked(6, 6) == false);
    // The egg flies for 0.5 s; the worm starts at the stop's 0.3 s, shrinks
    // for 0.5 s and eats.
    const game::GridTilePtr wormTile = [&] {
        // The worm moves at most one cell from (3, 3) and is already on its new tile when the pass
        // returns, before its animation has begun. Searching the cells around it spares the test
        // from knowing which way it went.
        for (int r = 2; r <= 4; ++r) {
            for (int c = 2; c <= 4; ++c) {
                if (typeAt(r, c) == "worm") return grid->getObstacleTile(r, c);
            }
        }
        return game::GridTilePtr();
    }();
    ASSERT_TRUE(wormTile);
    // Taken before any time passes, as the shrinking starts only at 0.3 s.
    const double wormScale = wormTile->scale();
    run(0.6);
    EXPECT_EQ(factory.healed, std::vector<int>{30});
    EXPECT_DOUBLE_EQ(factory.wave(1).health, 130);
    // Now at 0.75 s, with 0.45 of the 0.5 s of shrinking done. Had the worm waited for the egg's
    // 0.5 s instead of the stop's 0.3 s, it would be only halfway.
    run(0.15);
    EXPECT_LT(wormTile->scale(), wormScale / 2);
    run(0.1);
    EXPECT_EQ(orders->number_of_actions(), 1);
    // The worm's clip here never reports its end: the move still finishes.
    run(game::EnemyOrderWorm::ACTION_LIMIT_S + 0.6);
    EXPECT_EQ(orders->number_of_actions(), 0);
    EXPECT_DOUBLE_EQ(wormTile->scale(), wormScale);
}

TEST_F(EnemyOrderPatternTest, WithoutGraphicsTheLevelsOwnOrdersStillActAndNothingWaits) {
    start(STRIPES,
          "<orders><order type=\"egg\" r=\"2\" c=\"2\" id_obstacle=\"11\" moves=\"1\" health=\"50\"/>"
          "<order type=\"worm\" r=\"5\" c=\"5\" id_obstacle=\"13\" id_obstacle_edge=\"1\"/></orders>");
    factory.wave(1).health = 180;
    // A wave whose enemy has no units left is still healed, as the egg acts from the board and
    // needs no enemy to spit it.
    factory.enemy("regeneration").units = 0;
    orders->processGrid(1, 2);
    EXPECT_EQ(count("egg"), 0);
    // The egg offers 50 and the wave has room for 20: health stops at the maximum of 200 while the
    // list keeps the full 50.
    EXPECT_EQ(factory.healed, std::vector<int>{50});
    EXPECT_DOUBLE_EQ(factory.wave(1).health, 200);
    // The flag reports that something acted in this pass, the count what is still running. Without
    // graphics the actions end within the call, so the flag is up at a count of zero.
    EXPECT_TRUE(orders->has_actions());
    EXPECT_EQ(orders->number_of_actions(), 0);
    EXPECT_EQ(count("worm"), 1);
    EXPECT_EQ(typeAt(5, 5), "");
    orders->onStep(1, 2);
    EXPECT_FALSE(orders->has_orders());
}

TEST_F(EnemyOrderPatternTest, AllTenKindsLandAndActInLaterTurns) {
    // Targets are drawn at random, and ten orders on one board can get in each other's way. A
    // fixed seed makes each run choose the same tiles.
    base::Random::shared().seed(7);
    start();
    factory.wave(1).health = 100;
    const auto record = [](auto p_record, int p_obstacle, int p_moves) {
        p_record->setId_obstacle(p_obstacle);
        p_record->setLevel(1);
        p_record->setMoves(p_moves);
        return p_record;
    };
    auto egg = record(std::make_shared<game::EnemyEggDefinition>(), 11, 1);
    egg->health = 40;
    factory.enemy("regeneration").records->egg.push_back(egg);
    factory.enemy("transform").records->food.push_back(record(std::make_shared<game::EnemyFoodDefinition>(), 12, 1));
    factory.enemy("sleep").records->obstacles.push_back(record(std::make_shared<game::EnemySleepDefinition>(), 5, 0));
    // The recolor record needs no obstacle id, as this kind puts no obstacle on the board.
    factory.enemy("recolor").records->recolors.push_back(std::make_shared<game::EnemyRecolorDefinition>());
    factory.enemy("stop").records->stops.push_back(record(std::make_shared<game::EnemyStopDefinition>(), 14, 1));
    auto worm = record(std::make_shared<game::EnemyWormDefinition>(), 13, 0);
    worm->obstacle_edge_definition = kind(1);
    factory.enemy("worm").records->worms.push_back(worm);
    factory.enemy("massrecolor")
        .records->massRecolor.push_back(record(std::make_shared<game::EnemyMassRecolorDefinition>(), 15, 1));
    factory.enemy("mud").records->mud.push_back(mudRecord());
    factory.enemy("sneeze").records->sneeze.push_back(record(std::make_shared<game::EnemySneezeDefinition>(), 19, 3));
    factory.enemy("masssneeze")
        .records->massSneeze.push_back(record(std::make_shared<game::EnemyMassSneezeDefinition>(), 20, 3));

    orders->onStep(1, 0);
    EXPECT_EQ(orders->number_of_orders(), 10);
    run(3);
    EXPECT_EQ(orders->number_of_orders(), 0);
    for (const char* type : {"egg", "food", "jail", "stop", "worm", "massrecolor", "mud", "sneeze", "masssneeze"}) {
        EXPECT_EQ(count(type), 1) << type;
    }
    int reservedPlain = 0;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const game::GridTilePtr tile = grid->getObstacleTile(r, c);
            // Looks for the recolor's trace: a tile that is reserved but carries no obstacle. With
            // the nine types counted above it accounts for all ten orders.
            if (tile && tile->locked() && tile->obstacle() == nullptr) ++reservedPlain;
        }
    }
    EXPECT_EQ(reservedPlain, 1);

    orders->processGrid(1, 2);
    run(3);
    EXPECT_EQ(orders->number_of_actions(), 0);
    EXPECT_EQ(factory.healed, std::vector<int>{40});
    EXPECT_EQ(factory.transformed.size(), 1u);
    for (const char* type : {"egg", "food", "stop", "massrecolor"}) EXPECT_EQ(count(type), 0) << type;
    // The mud that landed has spread to one neighbour, so it is the one type that has grown.
    EXPECT_EQ(count("mud"), 2);
    EXPECT_EQ(count("worm"), 1);
    // With 3 moves the sneeze outlasts the pass of turn 2, in which the orders with 1 move were
    // used up. It goes off in the pass of turn 3.
    EXPECT_EQ(count("sneeze"), 1);

    orders->processGrid(1, 3);
    EXPECT_EQ(count("sneeze"), 0);
    EXPECT_EQ(count("masssneeze"), 0);
}

}  // namespace
