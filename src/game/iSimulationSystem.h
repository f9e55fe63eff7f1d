// The movement of the units between the board and the enemies. The battle side
// implements it.
#pragma once

#include "base/ProcessState.h"
#include "core/AbstractClass.h"

namespace game {

class iSimulationSystem : public core::AbstractClass {
public:
    // Set by the release of a chain, cleared at the end of its battle; units
    // move only while it is set.
    static inline bool RUNNING = false;

    virtual void setScale(double p_scale) = 0;
    virtual void setOffset(double p_x, double p_y) = 0;
    virtual void onTick(int p_milliseconds) = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"game::iSimulationSystem", [] { RUNNING = false; }};
};

}  // namespace game
