// What every enemy order shares: when it fires (on turn `move`, then every
// `repeat` turns), how many of its obstacles may stand on the board at once
// (`max`, 0 = no limit), and the obstacle it places. Each kind fixes some of
// the values the board reads, whatever its element says.
#pragma once

#include <string>

#include "game/definitions/enemy/iEnemyOrderDefinition.h"

namespace game {

class EnemyOrderDefinition : public iEnemyOrderDefinition {
public:
    int move = 0;
    int repeat = 0;
    int max = 0;

    int id_obstacle() const override { return m_id_obstacle; }
    int level() const override { return m_level; }
    int moves() const override { return m_moves; }
    bool showSleepAnimation() const override { return false; }
    bool recolor() const override { return false; }
    virtual void setId_obstacle(int p_id) { m_id_obstacle = p_id; }
    virtual void setLevel(int p_level) { m_level = p_level; }
    virtual void setMoves(int p_moves) { m_moves = p_moves; }

    // The pawn order kind that runs this order.
    virtual std::string order() const = 0;
    // The board obstacles counted against `max`; "" for no limit.
    virtual std::string countedType() const = 0;

    // Whether the order fires t turns after its enemy spawned.
    bool firesAt(int p_turns) const {
        if (p_turns == move) return true;
        return repeat > 0 && p_turns > move && (p_turns - move) % repeat == 0;
    }

protected:
    int m_id_obstacle = 0;
    int m_level = 0;
    int m_moves = 0;
};

}  // namespace game
