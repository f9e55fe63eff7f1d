// One doctor's boost slot of the running level, as the colour generators see
// it: the boost it holds and its reset once the boost is placed on the board.
// Level play implements it.
#pragma once

#include <memory>

namespace game {

class ProgressBoost;

class iBoostSlot {
public:
    virtual ~iBoostSlot() = default;
    virtual std::shared_ptr<const ProgressBoost> boost() const = 0;
    // Empties the slot's charge and tells its listeners (0, 0).
    virtual void reset() = 0;
};

}  // namespace game
