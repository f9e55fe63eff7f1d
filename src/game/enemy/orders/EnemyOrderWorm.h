// Worm: an enemy puts a worm on a tile. In every acting enemy turn each worm
// burrows into a neighbouring cell, eats the item there and leaves a wall on
// one free side of its new cell, so worms wall the board in over time. The
// turn waits until every worm has placed its wall.
#pragma once

#include <memory>
#include <vector>

#include "game/definitions/enemy/EnemyWormDefinition.h"
#include "game/enemy/orders/EnemyOrder.h"

namespace game {

class EnemyOrderWorm : public EnemyOrder {
public:
    // Sides of a cell; NONE adds no wall.
    enum Side { NONE = 0, LEFT = 1, RIGHT = 2, TOP = 3, BOTTOM = 4 };
    static constexpr double BURY_S = 0.5;
    // The worm's clip ends the move; a clip that cannot play must not hold the
    // turn for ever.
    static constexpr double ACTION_LIMIT_S = 3;

    EnemyOrderWorm();

    double processGrid(int p_group, int p_step, double p_delay) override;
    // The free sides of the cell, in the order they are offered.
    std::vector<Side> freeSides(int p_r, int p_c) const;
    std::size_t movesPending() const { return m_moves.size(); }

protected:
    Records records(const EnemyDefinition& p_enemy) const override { return asRecords(p_enemy.worms); }

private:
    // One worm's move, from its start to its wall. It owns the eaten tile,
    // which has left the board, until the worm has eaten it.
    struct Move {
        GridTilePtr worm;
        GridTilePtr eaten;
        std::shared_ptr<const EnemyWormDefinition> record;
        double scale = 1;
        Side side = NONE;
        bool walled = false;
    };

    double doGridAction(double p_delay);
    GridTilePtr getRandomTileForMove(const GridTile& p_worm) const;
    void bury(const GridTilePtr& p_worm, const GridTilePtr& p_target, double p_delay);
    void onBuryStart(const std::shared_ptr<Move>& p_move);
    void onBuryFinish(const std::shared_ptr<Move>& p_move);
    void onEndAnimation(const std::shared_ptr<Move>& p_move);

    std::vector<std::shared_ptr<Move>> m_moves;
};

}  // namespace game
