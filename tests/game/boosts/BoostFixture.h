// A board with a chain and the level's boost kinds: tiles carrying a boost of
// any id and grade, and a level whose open goals the picking boosts consult.
#pragma once

#include <set>

#include "../grid/BoardFixture.h"
#include "game/boosts/BoostBase.h"
#include "game/boosts/BoostFactory.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/grid/GridSnake.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/progress/ProgressBoost.h"

namespace boosttest {

class GoalLevel : public gridtest::FakeLevel {
public:
    using FakeLevel::FakeLevel;
    bool isCollectGoal(int p_unitId) const override { return collect.count(p_unitId) > 0; }
    bool isBoxGoal(const game::GridTile& p_tile) const override {
        return boxes && p_tile.obstacle() != nullptr && p_tile.obstacle()->isBox();
    }
    bool isKillGoal(const game::GridTile& p_tile) const override {
        return kills && p_tile.item() != nullptr && p_tile.item()->isPill();
    }
    std::set<int> collect;
    bool boxes = false;
    bool kills = false;
};

class BoostFixture : public gridtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        make("");
    }
    void TearDown() override {
        snake = nullptr;
        factory.reset();
        game::BoostGraphics::dropPendingBlasts();
        BoardFixture::TearDown();
    }
    // A board of the level elements given, every cell empty.
    void make(const std::string& p_elements) {
        snake = nullptr;
        grid = nullptr;
        auto goals = std::make_unique<GoalLevel>(makeLevel(p_elements));
        goalLevel = goals.get();
        level = std::move(goals);
        grid = base::Owned<game::Grid>(new game::Grid(*level, containers, services, *definitions));
        factory = std::make_unique<game::BoostFactory>(turn, *level, services, containers);
        snake = base::makeOwned<game::GridSnake>(*grid, *definitions, level->getDamages());
        snake->init();
    }
    // Every cell of the board holds a unit, colours from the rows' texts.
    void fill(const std::vector<std::string>& p_rows) {
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const char cell = p_rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (cell >= '5' && cell <= '9') putUnit(r, c, cell - '0');
            }
        }
    }
    // A unit carrying boost p_id at grade p_grade, as a refill brings one.
    game::GridTilePtr boostTile(int p_r, int p_c, int p_id, int p_grade = 1) {
        auto progress = std::make_shared<game::ProgressBoost>(definitions->boostDefinitions()->get(p_id));
        progress->setLevel(p_grade);
        game::GridTilePtr tile = grid->ensureTile(p_r, p_c);
        game::GridItem& item = tile->createItem(0, "army", false);
        item.setBoostDefinition(progress);
        item.setBoost(factory->createBoost(progress));
        tile->setIconPosition(game::Grid::cellX(p_c), game::Grid::cellY(p_r));
        return tile;
    }
    static game::BoostBase& boostOf(const game::GridTilePtr& p_tile) {
        return *static_cast<game::BoostBase*>(p_tile->boost());
    }
    static std::vector<std::pair<int, int>> cells(const game::GridTileList& p_tiles) {
        std::vector<std::pair<int, int>> list;
        for (const auto& tile : p_tiles) list.emplace_back(tile->r(), tile->c());
        return list;
    }

    GoalLevel* goalLevel = nullptr;
    std::unique_ptr<game::BoostFactory> factory;
    base::Owned<game::GridSnake> snake;
};

}  // namespace boosttest
