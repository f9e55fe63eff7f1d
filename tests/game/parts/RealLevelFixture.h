// A level file of the game's content played headless through the real parts
// of a level: board, input, units, waves, damage and power-ups, as the game
// system builds them, on the test's own ticks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../grid/BoardFixture.h"
#include "core/Switches.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/iSimulationSystem.h"
#include "game/input/PlayerInput.h"
#include "game/parts/LevelParts.h"
#include "game/progress/ProgressLevels.h"

namespace partstest {

// The disease whose folder holds the level of that id: diseases 1 to 4 end at
// levels 15, 35, 60 and 90.
inline int levelDisease(int p_id) { return p_id <= 15 ? 1 : p_id <= 35 ? 2 : p_id <= 60 ? 3 : p_id <= 90 ? 4 : 5; }

inline std::string levelPath(int p_id) {
    const auto padded = [](int p_number) {
        const std::string number = std::to_string(p_number);
        return std::string(3 - number.size(), '0') + number;
    };
    const std::string disease = padded(levelDisease(p_id));
    return "content/levels/" + disease + "/level_" + disease + "_" + padded(p_id) + ".xml";
}

class RealLevelFixture : public gridtest::BoardFixture {
public:
    // The moves offer is declined, as the solver does.
    void declineMoves() {
        if (played) played->movesNotBought();
    }

protected:
    static constexpr int FRAME = 17;

    void SetUp() override {
        BoardFixture::SetUp();
        startProgress();
    }
    void TearDown() override {
        played = nullptr;
        running = nullptr;
        base::Reaper::collect();
        game::iSimulationSystem::RUNNING = false;
        core::Switches::isSOLVER = false;
        BoardFixture::TearDown();
    }

    // The shipped level file of that id, read and checked as the catalogue does.
    std::shared_ptr<game::LevelDefinition> contentLevel(int p_id) {
        const std::string text = gametest::sourceFile(levelPath(p_id));
        EXPECT_FALSE(text.empty()) << levelPath(p_id);
        game::LevelDefinitions::ReadResult read = levels().read(text, levelPath(p_id));
        EXPECT_TRUE(read.level) << read.fault;
        return read.level;
    }

    game::Game& play(const std::shared_ptr<game::LevelDefinition>& p_definition) {
        played = nullptr;
        running = nullptr;
        game::ProgressLevel* record = progress->levels().getLevel(p_definition->id_def());
        running = base::makeOwned<game::GameLevel>(p_definition, *record, *progress);
        running->initConditions();
        running->setBoosts({1, 1, 1, 1, 1});
        played = base::makeOwned<game::Game>();
        game::Game::Setup setup;
        setup.context.renderSystem = &headless;
        setup.context.definitions = definitions.get();
        setup.context.progress = progress.get();
        setup.context.level = running.get();
        setup.context.containers = &containers;
        setup.parts = &parts;
        played->initialize(setup);
        running->setCurrent_moves(running->moves());
        return *played;
    }

    game::PlayerInput& input() { return dynamic_cast<game::PlayerInput&>(played->playerInput()); }

    // Frames until the level opens its input or finishes; false when neither
    // happened within p_limit frames.
    bool tickUntilSettled(int p_limit = 2000) {
        for (int k = 0; k < p_limit; ++k) {
            if (played->finished() || !played->locked()) return true;
            played->onTick(FRAME);
        }
        return played->finished() || !played->locked();
    }

    // Draws the chain through the tiles by a press and drags, as a finger does.
    void drawChain(const std::vector<game::GridTilePtr>& p_tiles) {
        if (p_tiles.empty()) return;
        played->onMouseDown(p_tiles.front()->icon_x(), p_tiles.front()->icon_y());
        for (const auto& tile : p_tiles) played->onMouseMove(tile->icon_x(), tile->icon_y());
        played->onMouseUp(p_tiles.back()->icon_x(), p_tiles.back()->icon_y());
    }

    // Plays the longest chain after every turn until the level ends; the
    // moves offer is declined. Gives the moves made.
    int playLongestChains(int p_moveLimit = 100) {
        int moves = 0;
        played->signalOnMovesOffered.add(this, &RealLevelFixture::declineMoves);
        while (moves < p_moveLimit && !played->finished()) {
            if (!tickUntilSettled()) {
                ADD_FAILURE() << "the level neither opened its input nor finished";
                break;
            }
            if (played->finished()) break;
            const auto trail = input().findLongestTrail(0);
            if (trail.size() < 3) {
                ADD_FAILURE() << "no chain on an open board";
                break;
            }
            drawChain(trail);
            ++moves;
        }
        return moves;
    }
    game::LevelParts parts;
    base::Owned<game::GameLevel> running;
    base::Owned<game::Game> played;
};

}  // namespace partstest
