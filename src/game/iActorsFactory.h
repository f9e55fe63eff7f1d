// Where the board gets a fresh unit group for each released chain. Level play
// implements it.
#pragma once

#include "base/Object.h"
#include "game/Actors.h"

namespace game {

class iActorsFactory {
public:
    virtual ~iActorsFactory() = default;
    virtual base::Owned<Actors> createActors() = 0;
};

}  // namespace game
