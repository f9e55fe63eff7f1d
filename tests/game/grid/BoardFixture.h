// A board test over the real definition files: a level made from a few lines
// of level XML, a stand-in for the running level, the board's sounds and clips,
// and either the headless render system or one that records what is drawn.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../progress/GameDataFixture.h"
#include "RecordingRender.h"
#include "game/GameTurn.h"
#include "game/GraphicContainers.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/definitions/obstacle/ObstacleDefinitions.h"
#include "game/grid/Grid.h"
#include "game/iGameLevel.h"

namespace gridtest {

class FakeLevel : public game::iGameLevel {
public:
    explicit FakeLevel(std::shared_ptr<game::LevelDefinition> p_definition) : m_definition(std::move(p_definition)) {}
    const game::LevelDefinition& definition() const override { return *m_definition; }
    int moves() const override { return 20; }
    double difficulty() const override { return 0; }
    bool isStatic(int p_r, int p_c) const override {
        for (const auto& cell : m_definition->static_array()) {
            if (cell.r == p_r && cell.c == p_c) return true;
        }
        return false;
    }
    // The first colour of the level other than p_except: a fixed pick for tests.
    int getRandomArmy(int p_except) override {
        for (const auto& army : m_definition->army()) {
            const int id = army->unit ? army->unit->id_def() : 0;
            if (id >= 5 && id <= 9 && id != p_except) return id;
        }
        return 0;
    }
    std::shared_ptr<game::ArmyDefinition> getArmyDefinitionByID(int) const override { return nullptr; }
    int getGoalCnt(int) const override { return 0; }
    int getCollectedCnt(int) const override { return 0; }
    std::map<int, int> getDamages() const override { return {{5, 10}, {6, 20}, {7, 30}, {8, 40}, {9, 50}}; }
    void collectBoxCondition() override { ++boxGoals; }
    void collectMudCondition() override { ++mudGoals; }
    void collectObstacleCondition(int p_id) override { obstacleGoals.push_back(p_id); }

    int boxGoals = 0;
    int mudGoals = 0;
    std::vector<int> obstacleGoals;

private:
    std::shared_ptr<game::LevelDefinition> m_definition;
};

class FakeSounds : public game::iGridSounds {
public:
    void playFx(const std::string& p_id, double, bool) override { played.push_back(p_id); }
    void requestLandingClick() override {
        // The sound system's queue holds one click at a time.
        if (queue == 0) ++queue;
    }
    std::vector<std::string> played;
    int queue = 0;
};

class BoardFixture : public gametest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        loadDefinitions();
        game::Grid::resetLayout();
        core::Switches::isGRAPHIC_ON = false;
        turn.generateStep = 1;
        services.renderSystem = &headless;
        services.sounds = &sounds;
        services.clips = &clips;
        services.gameTurn = &turn;
    }
    void TearDown() override {
        grid = nullptr;
        level.reset();
        base::Reaper::collect();
        game::Grid::resetLayout();
        GameDataFixture::TearDown();
    }

    // Graphics on, drawn into recording objects.
    void drawn() {
        core::Switches::isGRAPHIC_ON = true;
        services.renderSystem = &recording;
        services.presets = &presets;
    }

    // A level of seven colours' board from the elements given; every cell is
    // a random one unless the elements say otherwise.
    std::shared_ptr<game::LevelDefinition> makeLevel(const std::string& p_elements, const std::string& p_grid = "") {
        std::string generate = "<generate><move id=\"1\">";
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                const char cell = p_grid.size() == 49 ? p_grid[static_cast<std::size_t>(r * 7 + c)] : 'r';
                generate += "<tile r=\"" + std::to_string(r) + "\" c=\"" + std::to_string(c) + "\" id_pawn=\"" +
                            std::string(1, cell) + "\"/>";
            }
        }
        generate += "</move></generate>";
        const std::string text =
            "<level id=\"1\" disease=\"1\"><moves>20</moves>"
            "<army><unit id_pawn=\"5\" probability=\"1\"/><unit id_pawn=\"6\" probability=\"1\"/>"
            "<unit id_pawn=\"7\" probability=\"1\"/></army>"
            "<weak min_length=\"3\" max_count=\"3\"/>" +
            generate + p_elements + "</level>";
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(text.c_str()));
        auto definition = std::make_shared<game::LevelDefinition>(*definitions);
        definition->load(document);
        return definition;
    }

    game::Grid& build(const std::string& p_elements = "", const std::string& p_grid = "") {
        level = std::make_unique<FakeLevel>(makeLevel(p_elements, p_grid));
        grid = base::Owned<game::Grid>(new game::Grid(*level, containers, services, *definitions));
        return *grid;
    }

    std::shared_ptr<game::ObstacleDefinition> kind(int p_id) const {
        return definitions->obstacleDefinitions()->get(p_id);
    }

    // A unit of that colour on the cell, made as the refill makes one.
    game::GridTilePtr putUnit(int p_r, int p_c, int p_colour, const std::string& p_type = "army") {
        game::GridTilePtr tile = grid->ensureTile(p_r, p_c);
        tile->createItem(p_colour, p_type, false);
        tile->setIconPosition(game::Grid::cellX(p_c), game::Grid::cellY(p_r));
        return tile;
    }

    core::DummyRenderSystem headless;
    RecordingRenderSystem recording;
    FakeSounds sounds;
    FakeClips clips;
    FakePresets presets;
    game::GameTurn turn;
    game::GridServices services;
    game::GraphicContainers containers;
    std::unique_ptr<FakeLevel> level;
    base::Owned<game::Grid> grid;
};

}  // namespace gridtest
