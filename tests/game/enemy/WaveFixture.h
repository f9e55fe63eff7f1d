// A level's enemy side on the real definition files: waves written as a few
// lines of level XML, the enemy factory that brings them in, and, when drawn,
// the movement simulation and recording display objects for the germs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../grid/BoardFixture.h"
#include "core/render/iScreen.h"
#include "game/GameLevel.h"
#include "game/enemy/EnemyFactory.h"
#include "game/enemy/EnemyGroup.h"
#include "game/enemy/HealthBarData.h"
#include "game/physics/SimulationSystem.h"

namespace enemytest {

// One wave of the level file: its health, its shield's pawn, and one enemy of
// germ 1 per formation given as "cnt" units.
struct Wave {
    int health = 100;
    int absorb = 0;
    std::vector<int> formations = {1};
    int maxHealth = 0;
};

// The phone screen of the game area, 320 x 566.
class FixedScreen : public core::iScreen {
public:
    int displaySize() const override { return 5; }
    int appWidth() const override { return 320; }
    int appHeight() const override { return 566; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    int gameOffsetY() const override { return 0; }
    int gameWidth() const override { return 320; }
    int gameHeight() const override { return 566; }
};

inline std::string groupsXml(const std::vector<Wave>& p_waves) {
    std::string text = "<groups>";
    int id = 1;
    for (const Wave& wave : p_waves) {
        text += "<group id=\"" + std::to_string(id++) + "\" health=\"" + std::to_string(wave.health) +
                "\" max_health=\"" + std::to_string(wave.maxHealth) + "\" absorb=\"" + std::to_string(wave.absorb) +
                "\"><enemies>";
        for (const int count : wave.formations) {
            text += "<enemy id=\"1\"><formations><formation type=\"basic\" id_pawn=\"1\" x=\"160\" y=\"0\" cnt=\"" +
                    std::to_string(count) +
                    "\" radius_start=\"10\" radius_end=\"30\" fixed=\"0\"/></formations></enemy>";
        }
        text += "</enemies></group>";
    }
    return text + "</groups>";
}

class WaveFixture : public gridtest::BoardFixture {
protected:
    static constexpr double SPAWN_X = 160;
    static constexpr double SPAWN_Y = 100;

    void TearDown() override {
        factory = nullptr;
        waves.clear();
        simulation = nullptr;
        running = nullptr;
        game::SimulationSystem::RUNNING = false;
        BoardFixture::TearDown();
    }

    // The factory of a level with those waves (and the elements given), after
    // its first tick has brought the first wave in.
    game::EnemyFactory& start(const std::vector<Wave>& p_waves, const std::string& p_elements = "") {
        game::Progress& player = startProgress();
        running = base::makeOwned<game::GameLevel>(makeLevel(groupsXml(p_waves) + p_elements),
                                                   *player.levels().getLevel(1), player);
        running->initConditions();
        game::EnemyFactory::Setup setup;
        setup.waves = &waves;
        setup.layers = &containers;
        setup.definitions = definitions.get();
        setup.screen = &screen;
        setup.level = running.get();
        setup.turn = &turn;
        setup.spawnPosition = {SPAWN_X, SPAWN_Y};
        setup.gridSounds = &sounds;
        if (core::Switches::isGRAPHIC_ON) {
            simulation = base::makeOwned<game::SimulationSystem>();
            simulation->init(screen, {SPAWN_X, SPAWN_Y});
            setup.units.renderSystem = &recording;
            setup.units.simulation = simulation.get();
            setup.units.clips = &clips;
        }
        factory = base::makeOwned<game::EnemyFactory>();
        factory->initialize(setup);
        factory->onTick(16);
        return *factory;
    }

    game::EnemyGroup& wave(int p_order) { return *factory->getEnemyGroupByOrderID(p_order); }
    void tick(int p_milliseconds, int p_times = 1) {
        for (int i = 0; i < p_times; ++i) factory->onTick(p_milliseconds);
    }

    FixedScreen screen;
    base::Owned<game::GameLevel> running;
    game::EnemyGroupList waves;
    base::Owned<game::SimulationSystem> simulation;
    base::Owned<game::EnemyFactory> factory;
};

}  // namespace enemytest
