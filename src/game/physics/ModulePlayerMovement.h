// An earlier army movement: drift and steering at once with a gentler pull,
// and a second share of the drift close to the wave. It can be held still as a
// whole, which also holds back the board's release of units.
#pragma once

#include "base/ProcessState.h"
#include "game/physics/ArmyMovementModule.h"

namespace game {

class ModulePlayerMovement : public ArmyMovementModule {
public:
    static constexpr double STEERING = 4;
    // Nothing sets it today.
    static inline bool paused = false;

    using ArmyMovementModule::ArmyMovementModule;

    bool spawns() const override { return false; }

protected:
    Tuning tuning() const override { return {0, 1, STEERING, true}; }
    bool isPaused() const override { return paused; }

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"game::ModulePlayerMovement", [] { paused = false; }};
};

}  // namespace game
