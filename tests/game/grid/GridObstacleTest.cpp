// Obstacles on cells and the walls between them: power and levels, one hit per
// refill step, their pictures, and the destruction that the level is told of.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/definitions/enemy/EnemyEggDefinition.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/grid/obstacles/GridObstacleLine.h"

namespace {

using game::GridObstacle;
using game::GridObstacleLine;

class GridObstacleTest : public gridtest::BoardFixture {
protected:
    // The board is built without drawn(), so tests here run headless unless they call drawn() and
    // build() again. Those that look at pictures or puppets must do so before placing obstacles.
    void SetUp() override {
        BoardFixture::SetUp();
        build();
    }
    // The obstacle belongs to its tile, so the reference must not be used after removal unless a
    // Ref is held. Tests that place twice on one cell clear it first.
    GridObstacle& place(int p_kind, int p_level, int p_r = 3, int p_c = 3) {
        game::LevelObstacleDefinition record;
        record.boxDefinition = kind(p_kind);
        record.boxLevel = p_level;
        auto tile = grid->ensureTile(p_r, p_c);
        return *grid->addObstacleTotal(p_r, p_c, record, tile->containerObstacle(), nullptr);
    }
    std::string picture(const GridObstacle& p_obstacle) {
        return dynamic_cast<gridtest::RecordingSprite*>(p_obstacle.image())->texture;
    }
    struct Listener : base::Object {
        std::vector<std::string> heard;
        // This shared pointer keeps the tile alive after the signal, so a test that checks the
        // tile's release has to clear it first.
        std::shared_ptr<game::GridTile> seenWith;
        void onStart(const game::GridTilePtr& p_tile) {
            heard.push_back("start");
            seenWith = p_tile;
            // As the level does: the obstacle leaves its cell and ends by itself.
            if (takeOff) p_tile->removeObstacle(false);
        }
        // When set, the start handler removes the obstacle while hitTotal() is still running,
        // which puts removal during the signal to the test.
        bool takeOff = false;
        void onEnd(const game::GridTilePtr&) { heard.push_back("end"); }
    } listener;
};

TEST_F(GridObstacleTest, PowerAndLevelFollowTheKindsLevelList) {
    struct Case {
        int kind;
        int level;
        int power;
        int levelOfPower;
        bool total;
        bool durable;
    };
    // For most rows the power equals the level placed. Kind 4 is durable: its power is -1 whatever
    // level is given, and its level reads 1. Power 0 also reads as level 1, but the obstacle no
    // longer counts as total.
    const Case cases[] = {
        {3, 3, 3, 3, true, false}, {3, 1, 1, 1, true, false},  {4, -1, -1, 1, true, true}, {4, 2, -1, 1, true, true},
        {5, 4, 4, 4, true, false}, {3, 0, 0, 1, false, false}, {16, 3, 3, 3, true, false},
    };
    for (const Case& row : cases) {
        GridObstacle& obstacle = place(row.kind, row.level, 1, 1);
        EXPECT_EQ(obstacle.totalPower(), row.power) << row.kind << "/" << row.level;
        EXPECT_EQ(obstacle.level(), row.levelOfPower) << row.kind << "/" << row.level;
        EXPECT_EQ(obstacle.isTotal(), row.total) << row.kind << "/" << row.level;
        EXPECT_EQ(obstacle.isDurable(), row.durable) << row.kind << "/" << row.level;
        // Every row uses cell (1, 1), so it is emptied before the next one is placed.
        grid->getObstacleTile(1, 1)->removeObstacle(true);
    }
    // The same kind of mud is active at level 2 and inactive at level 3, so the level decides this
    // and not the kind alone.
    EXPECT_TRUE(place(16, 2).isActive());
    grid->getObstacleTile(3, 3)->removeObstacle(true);
    EXPECT_FALSE(place(16, 3).isActive());
    EXPECT_TRUE(place(11, 1, 4, 4).canMove());
    EXPECT_FALSE(place(12, 1, 5, 5).canMove());
}

TEST_F(GridObstacleTest, ABoxTakesOnePointPerStepAndReportsItsDestructionOnce) {
    drawn();
    build();
    GridObstacle& box = place(3, 3);
    const auto assets = kind(3)->assets();
    EXPECT_EQ(picture(box), assets[0]);
    grid->signalOnObstacleDestroyedStart.add(&listener, &Listener::onStart);
    grid->signalOnObstacleDestroyedEnd.add(&listener, &Listener::onEnd);

    // The first argument is the refill step and the second asks for a full hit. Two hits in step 2
    // take one point, 3 to 2, and the refused one returns false. The picture index is 3 minus the
    // power, so assets[1] follows.
    EXPECT_TRUE(box.hitTotal(2, false));
    EXPECT_FALSE(box.hitTotal(2, false));
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(picture(box), assets[1]);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"sfx_obstacle_hit_01"});
    // The picture flashes brighter and comes back to its colour.
    base::TweenClock::shared().advance(0.1);
    EXPECT_GT(box.flashLevel(), 1);
    base::TweenClock::shared().advance(0.4);
    EXPECT_DOUBLE_EQ(box.flashLevel(), 1);
    EXPECT_TRUE(box.hitTotal(3, false));
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(picture(box), assets[2]);
    // Neither signal is sent while points are left.
    EXPECT_TRUE(listener.heard.empty());

    // The last point: the goal counts with the obstacle still on its cell.
    base::Ref<GridObstacle> held = grid->getObstacleTile(3, 3)->obstacleRef();
    EXPECT_TRUE(box.hitTotal(4, false));
    EXPECT_EQ(level->boxGoals, 1);
    EXPECT_EQ(level->obstacleGoals, std::vector<int>{3});
    EXPECT_EQ(listener.heard, std::vector<std::string>{"start"});
    // The level takes it off the cell and the board lets go of the tile; the
    // obstacle finishes by itself in the tile's layer, then lets the tile go.
    std::weak_ptr<game::GridTile> tile = grid->getObstacleTile(3, 3);
    grid->getObstacleTile(3, 3)->removeObstacle(false);
    grid->remove(3, 3);
    listener.seenWith = nullptr;
    ASSERT_FALSE(tile.expired());
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(held.isDestroyed());
    EXPECT_TRUE(tile.expired());
}

TEST_F(GridObstacleTest, FullHitsAndIndestructibleObstacles) {
    GridObstacle& box = place(3, 3);
    EXPECT_TRUE(box.hitTotal(2, false));
    // A full hit ignores the limit of one point per step and takes all that is left: step 2 first
    // brings 3 to 2, then 2 to 0.
    EXPECT_TRUE(box.hitTotal(2, true));
    EXPECT_EQ(box.totalPower(), 0);

    // A power of -1 marks an obstacle that cannot be worn down, and even a full hit returns false
    // and leaves it unchanged. The silence covers the box's hits as well, because this board is
    // headless.
    GridObstacle& block = place(4, -1, 5, 5);
    EXPECT_FALSE(block.hitTotal(9, false));
    EXPECT_FALSE(block.hitTotal(9, true));
    EXPECT_EQ(block.totalPower(), -1);
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(GridObstacleTest, HeadlessTheObstacleEndsInsideItsHitAndStillTellsItsType) {
    grid->signalOnObstacleDestroyedStart.add(&listener, &Listener::onStart);
    grid->signalOnObstacleDestroyedEnd.add(&listener, &Listener::onEnd);
    listener.takeOff = true;
    GridObstacle& mud = place(16, 1);
    base::Ref<GridObstacle> held = grid->getObstacleTile(3, 3)->obstacleRef();
    // Without pictures there is no animation to wait for, so start, removal and end all happen
    // inside this call. Afterwards the mud reference is left alone and questions go through held,
    // which still answers isMud() although the obstacle is destroyed.
    EXPECT_TRUE(mud.hitTotal(2, false));
    EXPECT_EQ(grid->getObstacle(3, 3), nullptr);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(held->isDestroyed());
    EXPECT_TRUE(held->isMud());
    // The goals are split by type: mud raises its own counter and the list by kind, and leaves the
    // box counter at 0.
    EXPECT_EQ(level->mudGoals, 1);
    EXPECT_EQ(level->obstacleGoals, std::vector<int>{16});
    EXPECT_EQ(level->boxGoals, 0);
}

TEST_F(GridObstacleTest, MudShowsItsClipAtLevelOneAndAnEggCountsDownItsPictures) {
    drawn();
    build();
    GridObstacle& mud = place(16, 2);
    ASSERT_NE(mud.puppet(), nullptr);
    EXPECT_FALSE(mud.puppet()->visible());
    EXPECT_TRUE(mud.image()->visible());
    mud.setLevel(1);
    EXPECT_TRUE(mud.puppet()->visible());
    EXPECT_FALSE(mud.image()->visible());
    // Thin mud, as levels place it, plays its clip at its top level and shows
    // its still picture below it: no level leaves the cell empty.
    const auto thinAssets = kind(21)->assets();
    for (int mudLevel = 1; mudLevel <= 4; ++mudLevel) {
        // The four pieces stand in rows 0 to 3 of column 0, one cell each. The picture index is 4
        // minus the level, so level 4 has assets[0] and level 1 has assets[3]. The picture is set
        // even at level 4, where the clip hides it.
        GridObstacle& thin = place(21, mudLevel, mudLevel - 1, 0);
        const bool clip = mudLevel == 4;
        EXPECT_EQ(thin.puppet()->visible(), clip) << mudLevel;
        EXPECT_EQ(thin.image()->visible(), !clip) << mudLevel;
        EXPECT_EQ(picture(thin), thinAssets[static_cast<std::size_t>(4 - mudLevel)]) << mudLevel;
    }

    GridObstacle& egg = place(11, 1, 5, 5);
    egg.setEnemyOrder(std::make_shared<game::EnemyEggDefinition>());
    const auto assets = kind(11)->assets();
    for (int moves = 3; moves >= 1; --moves) {
        // Three moves left show assets[0], two show assets[1] and one shows assets[2]. The clip
        // appears only for the last move.
        egg.setMovesToEnemyOrder(moves);
        EXPECT_EQ(picture(egg), assets[static_cast<std::size_t>(3 - moves)]) << moves;
        EXPECT_EQ(egg.puppet()->visible(), moves == 1) << moves;
    }
}

TEST_F(GridObstacleTest, OnlyTheChameleonAndTheWormAnswerAGridAction) {
    struct Receiver : base::Object {
        int calls = 0;
        void onDone() { ++calls; }
    } receiver;
    place(12, 1).onGridAction(&receiver, &Receiver::onDone);
    place(13, 1, 4, 4).onGridAction(&receiver, &Receiver::onDone);
    // Both obstacles share one receiver, so a count of 1 means that exactly one of them called
    // back, and did so before onGridAction() returned.
    EXPECT_EQ(receiver.calls, 1);
}

TEST_F(GridObstacleTest, AnInactiveOrderStillBlocksAndTakesHits) {
    GridObstacle& sneeze = place(19, 1);
    sneeze.setEnemyOrder(std::make_shared<game::EnemyEggDefinition>());
    // Switching the order off changes only how the tile answers to its type. The cell stays
    // blocked for falling tiles and the obstacle keeps its hit points.
    sneeze.setOrderUnActive();
    auto tile = grid->getObstacleTile(3, 3);
    EXPECT_FALSE(tile->isType("sneeze"));
    EXPECT_TRUE(tile->isTotal());
    EXPECT_TRUE(grid->obstaclesChecker().isObstacle(3, 3));
    EXPECT_TRUE(sneeze.hitTotal(2, false));
}

class GridObstacleLineTest : public gridtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        drawn();
        build();
    }
    // One line object holds both walls of cell (2, 2), each with its own kind and power. The right
    // kind can be changed so that a test can pair an indestructible wall with an ordinary one.
    GridObstacleLine& wall(int p_rightLevel, int p_bottomLevel, int p_rightKind = 1) {
        game::LevelObstacleDefinition record;
        record.rightDefinition = kind(p_rightKind);
        record.rightLevel = p_rightLevel;
        record.bottomDefinition = kind(1);
        record.bottomLevel = p_bottomLevel;
        return *grid->addObstacleLine(2, 2, record, nullptr, nullptr);
    }
};

TEST_F(GridObstacleLineTest, AWallLosesOnePointPerStepAndItsPictureWeakens) {
    GridObstacleLine& line = wall(3, 2);
    using Side = GridObstacleLine::Side;
    EXPECT_EQ(line.frameIndex(Side::Right), 0);
    // Three hits in the same step cost the right wall a single point, 3 to 2, and leave the bottom
    // wall untouched. The frame index is 3 minus the power, so it goes from 0 to 1 and then to 2.
    for (int tile = 0; tile < 3; ++tile) line.hitRight(2, false);
    EXPECT_EQ(line.rightPower(), 2);
    EXPECT_EQ(line.bottomPower(), 2);
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(line.frameIndex(Side::Right), 1);
    line.hitRight(3, false);
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(line.frameIndex(Side::Right), 2);
    line.hitRight(4, false);
    // The wall stops counting as soon as its power reaches 0, while its picture is looked at only
    // after the clock has run.
    EXPECT_FALSE(line.isRight());
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(line.picture(Side::Right), nullptr);
    EXPECT_TRUE(line.isBottom());
    // Five calls made three sounds, one for each step that took a point.
    EXPECT_EQ(sounds.played.size(), 3u);
}

TEST_F(GridObstacleLineTest, FullHitsBreakAnyDestructibleWallAndIndestructibleOnesStay) {
    GridObstacleLine& line = wall(-1, 3, 6);
    line.hitBottom(1, false);
    // The full hit works in the same step as the normal one and takes the remaining two points.
    line.hitBottom(1, true);
    EXPECT_FALSE(line.isBottom());
    // A full hit in a fresh step still does nothing to a wall of power -1: it keeps its first
    // frame and adds no sound, so only the bottom wall's step is heard.
    line.hitRight(7, true);
    EXPECT_TRUE(line.isRight());
    EXPECT_EQ(line.rightPower(), -1);
    EXPECT_EQ(line.frameIndex(GridObstacleLine::Side::Right), 0);
    base::TweenClock::shared().advance(0.5);
    EXPECT_EQ(sounds.played.size(), 1u);
}

}  // namespace
