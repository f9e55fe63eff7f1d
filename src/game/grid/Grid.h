// The board of one running level: 7 x 7 cells with their tiles, the walls
// between cells, the stop locks, the portals, and the gravity and blocking
// rules that work on them. It is built from the level's definition with its
// obstacles, walls, portals and placed enemy orders, and the enemy orders put
// their obstacles on it. The layout values place every board graphic on the
// screen and are shared by the level screen, the tutorial and the effects.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iScreen.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"
#include "game/GameTurn.h"
#include "game/GraphicContainers.h"
#include "game/definitions/enemy/iEnemyOrderDefinition.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/definitions/level/LevelObstacleDefinition.h"
#include "game/grid/GridEffectClip.h"
#include "game/grid/GridMoveSimulator.h"
#include "game/grid/GridPortal.h"
#include "game/grid/GridPortals.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/grid/obstacles/GridObstacleLine.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"
#include "game/iGameLevel.h"

namespace game {

class DefinitionsSystem;

class Grid : public core::AbstractClass {
public:
    static constexpr int WIDTH = GRID_SIZE;
    static constexpr int HEIGHT = GRID_SIZE;
    static constexpr const char* LOCK_TEXTURE = "DM_Gr_Enemy_Locker_Trap_1.png";
    // Newly locked cells show their lock one after another.
    static constexpr double LOCK_SHOW_GAP_S = 0.05;

    // Layout values, shared by everything that draws on or over the board.
    // The centre of cell (r, c) is (c * tileSize + gridOffsetX, r * tileSize + gridOffsetY).
    static inline int tileSize = 46;
    static inline int gridOffsetX = 0;
    static inline int gridOffsetY = 0;
    static inline double gridScale = 1;
    // Recomputes the four layout values for the screen.
    static void onResize(const core::iScreen& p_screen);
    // Back to the values before any screen was seen (between restarts and tests).
    static void resetLayout();
    static double cellX(int p_c) { return p_c * tileSize + gridOffsetX; }
    static double cellY(int p_r) { return p_r * tileSize + gridOffsetY; }

    // Builds the board of the level: obstacles, walls, portals, placed orders;
    // no items (the first refill brings them). The services' turn state is the
    // level's.
    Grid(iGameLevel& p_level, const GraphicContainers& p_containers, const GridServices& p_services,
         const DefinitionsSystem& p_definitions);
    ~Grid() override;

    // The tile of the cell when it holds an item that, with an id, can chain with it.
    GridTilePtr getTileOnPosition(int p_r, int p_c, int p_id = 0) const;
    GridObstacle* getObstacle(int p_r, int p_c) const;
    // The cell's tile, whatever it holds.
    GridTilePtr getObstacleTile(int p_r, int p_c) const;
    GridObstacleLine* getObstacleLine(int p_r, int p_c) const;
    bool isTileLocked(int p_r, int p_c) const;

    GridObstacle* addObstacleTotal(int p_r, int p_c, const LevelObstacleDefinition& p_definition,
                                   core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer);
    GridObstacleLine* addObstacleLine(int p_r, int p_c, const LevelObstacleDefinition& p_definition,
                                      core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer);
    // Places an enemy order on a cell (a trial or the real one). Nothing once
    // the board is destroyed or when the cell already has an obstacle.
    void addEnemyOrder(int p_r, int p_c, std::shared_ptr<const iEnemyOrderDefinition> p_definition,
                       bool p_withDestroyItem, std::optional<EnemyOrderParams> p_params = std::nullopt);

    void lockTile(int p_r, int p_c);
    // Shows the lock of every locked cell that has none yet, 0.05 s apart.
    void refreshLockedTiles();
    void unlockTile(int p_r, int p_c, double p_delay);
    core::iSprite* lockSprite(int p_r, int p_c) const;

    void onStart();
    void onFrame(int p_milliseconds);
    // Advances the board's own tweens and delays.
    void onTickActuators(int p_milliseconds) { m_actuators->onUpdate(p_milliseconds); }

    // The cell's tile, made when missing, with its display container.
    GridTilePtr ensureTile(int p_r, int p_c);
    // Empties the cell without destroying its tile.
    void remove(int p_r, int p_c);
    // Puts the tile into the cell and tweens it to the cell's centre; a speed of
    // 0 is the refill's.
    void addTileToPosition(const GridTilePtr& p_tile, int p_r, int p_c, int p_tweenSpeed = 0);
    // Exchanges two tiles' cells, tweening over SWAP_TICKS or at once.
    void swap(const GridTilePtr& p_tile1, const GridTilePtr& p_tile2, bool p_withTween);
    static constexpr int SWAP_TICKS = 15;
    // A tile still glides towards its cell: what the player sees is not yet
    // where the board has it.
    bool tilesMoving() const;
    // Ticks per refill step and tile move: 2 on the opening refill, 3 later.
    int tweenSpeed() const { return m_tweenSpeed; }
    void setTweenSpeed(int p_ticks) { m_tweenSpeed = p_ticks; }

    TileGrid& grid() { return m_grid; }
    const TileGrid& grid() const { return m_grid; }
    const LevelDefinition::Grid& gridDefinition() const { return m_gridDefinition; }
    LineGrid& obstaclesLine() { return m_obstaclesLine; }
    const LockGrid& lockedTiles() const { return m_lockedTiles; }
    LockGrid& lockedTiles() { return m_lockedTiles; }
    GridObstaclesChecker& obstaclesChecker() { return *m_obstaclesChecker; }
    GridMoveSimulator& moveSimulator() { return *m_moveSimulator; }
    GridPortals& portals() { return *m_portals; }
    const std::vector<LevelDefinition::Cell>& inputs() const { return m_inputs; }
    core::Actuators& actuators() { return *m_actuators; }
    iGameLevel& level() const { return *m_level; }
    GameTurn& gameTurn() const { return *m_services.gameTurn; }
    const GridServices& services() const { return m_services; }
    // The one-shot clips still playing on this board.
    const GridEffectClip& effectClips() const { return *m_effectClips; }
    const GraphicContainers& containers() const { return *m_containers; }
    const DefinitionsSystem& definitions() const { return *m_definitions; }

    // The cells of the last released chain, the last chained cell first.
    struct Cell {
        int r = 0;
        int c = 0;
    };
    std::vector<Cell> snakePositions;
    // Set by enemy orders; the board never reads it.
    bool needSecondGenerate = false;

    base::Signal<const GridTilePtr&> signalOnObstacleDestroyedStart;
    base::Signal<const GridTilePtr&> signalOnObstacleDestroyedEnd;
    base::Signal<> signalOnGeneratingFinished;

protected:
    void _destroy() override;

private:
    void setUpCell(int p_r, int p_c);
    void placeLevelOrders();
    void addPortal(const LevelPortalDefinition& p_portal);
    void subscribe(GridObstacle& p_obstacle);
    void onObstacleDestroyedStart(const GridTilePtr& p_tile);
    void onObstacleDestroyedEnd(const GridTilePtr& p_tile);
    std::shared_ptr<ObstacleDefinition> obstacleKind(int p_id) const;

    iGameLevel* m_level;
    // Read live: the current units layer changes with each wave.
    const GraphicContainers* m_containers;
    GridServices m_services;
    const DefinitionsSystem* m_definitions;
    base::Owned<core::Actuators> m_actuators;
    LevelDefinition::Grid m_gridDefinition;
    TileGrid m_grid{};
    LineGrid m_obstaclesLine{};
    LockGrid m_lockedTiles{};
    GridArray<base::Owned<core::iSprite>> m_sprites;
    std::vector<LevelDefinition::Cell> m_inputs;
    base::Owned<GridPortals> m_portals;
    std::vector<base::Owned<GridPortal>> m_portalList;
    base::Owned<GridObstaclesChecker> m_obstaclesChecker;
    std::unique_ptr<GridMoveSimulator> m_moveSimulator;
    base::Owned<GridEffectClip> m_effectClips;
    // Obstacles whose destruction has begun: they leave their cell, their tile
    // keeps them until their hit effect ends, and they go with the board if it goes first.
    std::vector<base::Ref<GridObstacle>> m_dyingObstacles;
    int m_tweenSpeed = 3;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"game::Grid", &resetLayout};
};

}  // namespace game
