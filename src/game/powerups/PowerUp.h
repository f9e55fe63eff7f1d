// A bought power-up as it acts on the board: where it may be aimed, what it
// readies right after the release and what it does when the level applies it.
// Each kind ends its apply by sending a move that costs no turn.
#pragma once

#include "core/AbstractClass.h"

namespace game {

class PlayerInput;
struct GameTurn;

class PowerUp : public core::AbstractClass {
public:
    PowerUp(GameTurn& p_gameTurn, PlayerInput& p_playerInput)
        : m_gameTurn(&p_gameTurn), m_playerInput(&p_playerInput) {}

    virtual bool canApplyAt(int /*p_r*/, int /*p_c*/) { return false; }
    virtual void prepare(int /*p_r*/, int /*p_c*/) {}
    virtual void apply(int /*p_r*/, int /*p_c*/) {}

protected:
    GameTurn* m_gameTurn;
    PlayerInput* m_playerInput;
};

}  // namespace game
