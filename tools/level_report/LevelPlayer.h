// Plays one level once through the real parts of a level, as the game builds
// them, on the virtual clock: the graphics logic runs (units fly, germs spawn
// and spit) while the headless render system skips every drawing. Before
// each move it draws the report's chain choice; more moves are never bought.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PhoneScreen.h"
#include "base/Object.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "game/GraphicContainers.h"
#include "game/grid/GridTile.h"
#include "game/parts/LevelParts.h"

namespace game {
class PlayerInput;
class DefinitionsSystem;
class Game;
class GameLevel;
class LevelDefinition;
class Progress;
}  // namespace game

namespace report {

class LevelPlayer : public base::Object {
public:
    // One game tick, as the application's timer gives it.
    static constexpr int TICK_MS = 17;
    // A level that neither opens its board nor ends in this many ticks hangs.
    static constexpr int SETTLE_TICKS = 20000;
    static constexpr int MOVE_LIMIT = 200;

    struct Outcome {
        // "win", "fail", "fail_stuck", or "hang" when the level stopped answering.
        std::string result;
        // When the goals were met, before the move rewards spend them.
        int movesLeft = 0;
        int movesMade = 0;
    };

    LevelPlayer(game::DefinitionsSystem& p_definitions, game::Progress& p_progress);
    ~LevelPlayer() override;

    Outcome play(const std::shared_ptr<game::LevelDefinition>& p_level, std::uint64_t p_seed);

private:
    void start(const std::shared_ptr<game::LevelDefinition>& p_level);
    bool settle();
    bool boardAtRest() const;
    // Draws the chain until the board refuses a tile, then on from the head
    // while it is shorter than a move; whether a move went.
    static bool send(game::PlayerInput& p_input, const std::vector<game::GridTilePtr>& p_chain);
    // The chain as given, else drawn from its other end.
    static bool sendEitherWay(game::PlayerInput& p_input, const std::vector<game::GridTilePtr>& p_chain);
    // A neighbour of the chain's head that the chain takes, or none.
    static game::GridTilePtr nextTile(game::PlayerInput& p_input);
    // Tells on standard error where a hanging level stands.
    void reportHang(int p_level, std::uint64_t p_seed, const char* p_why) const;
    void onMovesOffered();
    void onLevelCompleted();
    void end();

    game::DefinitionsSystem& m_definitions;
    game::Progress& m_progress;
    PhoneScreen m_screen;
    core::DummyRenderSystem m_render;
    game::LevelParts m_parts;
    base::Owned<game::GraphicContainers> m_containers;
    base::Owned<game::GameLevel> m_level;
    base::Owned<game::Game> m_game;
    // The moves left when the goals were met, before a win turns them into gems.
    int m_movesAtWin = 0;
};

}  // namespace report
