// Brings the board to rest after items left it: the refill is planned first
// (on a copy, or straight on the live board in headless play), which lists the
// new items in the order they will enter; the colour generator fills that list;
// then the refill plays step by step on the game tick, placing each planned
// item in its turn, and the board signals when everything is at rest. Planned
// and played refills take the same moves, so every planned item lands on the
// cell its colour was chosen for.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/AbstractClass.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/GridTile.h"
#include "game/grid/GridTileDummy.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"

namespace game {

class Grid;
class GridTileEmitter;
class iBoostFactory;
class ProgressBoost;

class GridRefill : public core::AbstractClass {
public:
    // The wait before an armed refill starts.
    static constexpr int ARM_DELAY_MS = 200;
    // Planning passes that one refill may take at most; the board never needs
    // more than a few dozen.
    static constexpr int MAX_PLAN_PASSES = 2000;
    static constexpr const char* SOUND_REWARD_DROP = "sfx_object_bonus_drop_glass_01";

    GridRefill(Grid& p_grid, iBoostFactory* p_boosts = nullptr);

    // Plans on a copy and returns it; the planned new items are appended to
    // p_newTiles. p_definition: the start grid or a shuffle's grid, or null.
    TileGrid calculatePositions(std::vector<GridTilePtr>& p_newTiles, const LevelDefinition::Grid* p_definition);
    // The same on the live board itself: tiles move at once to where they come
    // to rest, planned items stand in the live array until realizePlan.
    TileGrid& calculatePositionsWithoutGraphic(std::vector<GridTilePtr>& p_newTiles,
                                               const LevelDefinition::Grid* p_definition);
    std::shared_ptr<GridTileDummy> generateDummyItem(int p_r, int p_c, TileGrid& p_dummyGrid, int p_index, int p_id,
                                                     const std::string& p_type, bool p_wasDefined);
    // Headless play: every planned item becomes a real one on its cell at once.
    void realizePlan(const std::vector<GridTilePtr>& p_newTiles);

    // Arms the animated refill.
    void prepareGenerate(bool p_createNew, std::vector<GridTilePtr> p_newTiles);
    // One game tick of the board: tile tweens, the refill, the board's own
    // tweens and the release of a chain.
    void onTick(int p_delta);
    // Ends the refill at once and signals rest.
    void generateWithoutAnimation();
    void checkGenerate(int /*p_delta*/) {}

    int timeToGenerate() const { return m_timeToGenerate; }
    void setTimeToGenerate(int p_ms) { m_timeToGenerate = p_ms; }
    bool generating() const { return m_generating || m_timeToGenerate != 0; }
    void setGenerating(bool p_generating) { m_generating = p_generating; }
    // A refill step is pending.
    bool tween() const { return m_timeToNextStep > 0; }

    // A real item on the live cell, sliding into it from half a cell above.
    GridTilePtr generateItem(int p_r, int p_c, int p_id, const std::shared_ptr<const ProgressBoost>& p_boost,
                             int p_targetX, int p_targetY, bool p_wasDefined);
    base::Owned<BoostInGrid> createBoost(const std::shared_ptr<const ProgressBoost>& p_boost);
    // The emitter the board ticks after its own tweens.
    void setEmitter(GridTileEmitter* p_emitter);

protected:
    void _destroy() override;

private:
    // Steps 2 to 4 of a plan, on the copy or on the live board.
    void plan(TileGrid& p_array, std::vector<GridTilePtr>& p_newTiles, const LevelDefinition::Grid* p_definition,
              bool p_live);
    void generate();
    // A tile that passes through a portal may pass its resting cell on the
    // way and slow down there as if it had arrived; one that the plan still
    // moves in this step is brought to its cell, as the plan has it.
    void keepPace();
    void adopt(const GridTilePtr& p_planned, const GridTilePtr& p_tile);
    // The planned item made real on the live cell and put there.
    GridTilePtr realize(const GridTilePtr& p_planned, int p_r, int p_c);
    void finish();
    // Whether a boost shown here waits for the tutorial to reveal it.
    bool tutorialHidesBoost(const ProgressBoost& p_boost) const;

    Grid* m_grid;
    iBoostFactory* m_boosts;
    // A sibling of the player input that goes before the refill.
    base::Ref<GridTileEmitter> m_emitter;
    int m_timeToGenerate = 0;
    int m_timeToNextStep = 0;
    bool m_generating = false;
    bool m_createNew = false;
    std::vector<GridTilePtr> m_newTiles;
    int m_firstTime = 0;
    // The played step, and the last step in which the plan moves each tile.
    int m_step = 0;
    std::unordered_map<const GridTile*, int> m_lastMove;
};

}  // namespace game
