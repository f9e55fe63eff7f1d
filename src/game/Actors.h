// A group of the player's units: the board fills one per released chain and
// level play moves its units into battle.
#pragma once

namespace game {

class PlayerActor;

class Actors {
public:
    virtual ~Actors() = default;
    // A new unit, listed in the group.
    virtual PlayerActor& create() = 0;
};

}  // namespace game
