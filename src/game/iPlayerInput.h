// The player's input on the board of a running level, as the board and the
// enemies ask it: whether a chain of one colour still exists. Level play
// implements it.
#pragma once

namespace game {

class iPlayerInput {
public:
    virtual ~iPlayerInput() = default;
    // Whether the board holds a chain of at least the level's weak length of
    // that unit colour that the chain rules allow.
    virtual bool existTrail(int p_unitId) = 0;
};

}  // namespace game
