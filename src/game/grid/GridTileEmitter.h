// Owns the player's chain and its connecting line, and turns a released chain
// into a battle: the release gives the formations to the level and buffers the
// chained tiles, the tiles the chain's boosts reached and the collected
// rewards; then, tile by tile on the game tick, each buffered tile explodes,
// sets off its boost, sends its units, credits its reward, hits the obstacles
// around it and leaves the board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/battle/BattlePack.h"
#include "game/grid/GridSnake.h"
#include "game/grid/GridTile.h"
#include "game/grid/effects/GridConnectLines.h"

namespace game {

class Actors;
class ArmyDefinition;
class DefinitionsSystem;
class EffectActivator;
class EffectFlash;
class EffectLaser;
class iGameLevel;
class Grid;
class iActorsFactory;
class iFlyingResources;
class ProgressResources;

// One unit a released tile sends: its offset from the tile's centre and its pawn.
struct GridPendingActor {
    int formationX = 0;
    int formationY = 0;
    int id_def = 0;
};

class GridTileEmitter : public core::AbstractClass {
public:
    static constexpr int NEXT_TILE_MS = 100;
    static constexpr int AFTER_ACTIVATOR_MS = 500;
    static constexpr double REWARD_SOUND_DELAY_S = 0.2;
    static constexpr int UNITS = 5;
    static constexpr int UNITS_OF_LONG_CHAINS = 3;
    static constexpr double LONG_CHAIN_MULTIPLIER = 1.75;
    static constexpr double UNIT_SPREAD = 5;
    static constexpr const char* EMIT_SNAKE = "snake";
    static constexpr const char* EMIT_ARMY = "army";
    static constexpr const char* EMIT_REWARD = "reward";

    struct Services {
        ProgressResources* progress = nullptr;
        iFlyingResources* flying = nullptr;
        iActorsFactory* units = nullptr;
        // The point above the board that the units fly at.
        double attackX = 0;
        double attackY = 0;
    };

    GridTileEmitter(Grid& p_grid, iGameLevel& p_level, const DefinitionsSystem& p_definitions,
                    const Services& p_services);

    // The chain operations the board forwards.
    GridSnake& snake() { return *m_snake; }
    GridConnectLines& connectLines() { return *m_connectLines; }
    void addToSnake(const GridTilePtr& p_tile) { m_snake->add(p_tile); }
    void rollBack() { m_snake->rollBack(); }
    int snakeLength() const { return static_cast<int>(m_snake->size()); }
    GridTilePtr getLastTile() const { return m_snake->getLastTile(); }
    bool canAdd(const GridTile& p_tile) const { return m_snake->canAdd(p_tile); }
    bool canRemove(const GridTile& p_tile) const { return m_snake->canRemove(p_tile); }
    void showShakeAnimation(int p_id) { m_snake->showShakeAnimation(p_id); }
    void showShineAnimation() { m_snake->showShineAnimation(); }

    // Releases the chain: the battle's formations; the tiles wait in the buffer.
    BattlePack flush();
    // Processes the next buffered tile, or all of them at once (headless play).
    void unitFlush();
    void unitFlushAll();
    void onTick(int p_delta);
    // The units one tile of that colour sends.
    static std::vector<GridPendingActor> emit(const PawnDefinition& p_pawn, double p_damageMultiplier);

    bool emitting() const { return m_emitting; }
    const std::vector<GridTilePtr>& buffer() const { return m_tiles; }
    // Level play sets it for the first half second of a battle: no unit's die sound then.
    bool attackSoundPlaying = false;
    // After each processed tile, with the group its units joined.
    base::Signal<Actors*> signalOnTransfer;

protected:
    void _destroy() override;

private:
    void onAdd(const GridTilePtr& p_previous, const GridTilePtr& p_added);
    void onRemove(const GridTilePtr& p_tile);
    void onResetSnake();
    void buffer(const GridTilePtr& p_tile, const char* p_how);
    void processTile(const GridTilePtr& p_tile);
    void actBoost(GridTile& p_tile);
    void sendUnits(GridTile& p_tile, double p_x, double p_y);
    void playRewardSound();

    Grid* m_grid;
    iGameLevel* m_level;
    const DefinitionsSystem* m_definitions;
    Services m_services;
    base::Owned<GridSnake> m_snake;
    base::Owned<GridConnectLines> m_connectLines;
    std::vector<GridTilePtr> m_tiles;
    base::Owned<Actors> m_pendingPawns;
    // Made at first use, kept for the level.
    base::Owned<EffectLaser> m_laser;
    base::Owned<EffectFlash> m_flash;
    base::Owned<EffectActivator> m_activator;
    int m_timeToFlush = 0;
    int m_nextTimeout = NEXT_TILE_MS;
    bool m_emitting = false;
};

}  // namespace game
