// The chain the player drags across the board: tiles of one colour in drawing
// order, with the boosts inside it and their previews, the rewards and boxes it
// collects beside itself, its shake and shine, and the formations it sends
// into battle when released.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/tweens/Actuators.h"
#include "game/battle/BattleFormation.h"
#include "game/grid/BoostInSnake.h"
#include "game/grid/GridTiles.h"

namespace game {

class DefinitionsSystem;
class Grid;

class GridSnake : public GridTiles {
public:
    static constexpr double REWARD_GROWTH = 0.15;
    static constexpr double SHAKE_GAP_S = 0.1;

    // p_damages: the damage of each doctor by the pawn id of its colour.
    GridSnake(Grid& p_grid, const DefinitionsSystem& p_definitions, std::map<int, int> p_damages);

    // An empty chain takes any tile; otherwise a new tile next to the head.
    bool canAdd(const GridTile& p_tile) const;
    // Only the tile just before the head, in a chain of two or more.
    bool canRemove(const GridTile& p_tile) const;
    void add(const GridTilePtr& p_tile);
    // The tile that left the chain (with a travelling boost, the plain tile).
    GridTilePtr remove(const GridTilePtr& p_tile);
    GridTilePtr removeLast();
    // Removes the head until the chain is empty, then drops boosts and rewards.
    void rollBack();
    // After a release: empties the chain without the removal steps.
    void reset(bool p_withDestroy = false, bool p_withDestroyTile = false) override;

    void addRewards(const GridTilePtr& p_tile);
    void removeRewards(GridTile& p_tile);

    std::vector<BattleFormation> getFormations() const;
    std::vector<BattleFormation> getFormationsBoosts() const;
    std::vector<BattleFormation> getRewardsFormations() const;
    GridTileList& getRewards() { return m_rewards; }
    GridTileList& tilesByBoost() { return m_tilesByBoost; }
    const std::vector<BoostInSnake>& boosts() const { return m_boosts; }

    void showShakeAnimation(int p_id);
    void showShineAnimation();
    // Advances the chain's own timers only.
    void onTick(int p_delta);

    base::Signal<const GridTilePtr&, const GridTilePtr&> signalOnAdd;
    base::Signal<const GridTilePtr&> signalOnRemove;
    base::Signal<> signalOnResetSnake;

protected:
    void _init() override;
    void _destroy() override;

private:
    BattleFormation formationOf(const GridTile& p_tile, bool p_withPowerUp) const;
    void stopShake(const GridTile* p_tile);
    void onShake(std::weak_ptr<GridTile> p_tile, int p_id);
    // Exchanges two tiles' cells on the board at once.
    void exchange(const GridTilePtr& p_a, const GridTilePtr& p_b);
    BoostInSnake* recordOf(const BoostInGrid* p_boost);
    bool stepAllowed(const GridTile& p_from, const GridTile& p_to) const;

    Grid* m_grid;
    const DefinitionsSystem* m_definitions;
    std::map<int, int> m_damages;
    std::vector<BoostInSnake> m_boosts;
    GridTileList m_tilesByBoost;
    GridTileList m_rewards;
    std::map<const GridTile*, base::Ref<core::Actuator>> m_shakes;
    base::Owned<core::Actuators> m_actuators;
};

}  // namespace game
