// One boost slot of a doctor: which boost it holds and from which level on it
// is open (-1: only once the boost is bought).
#pragma once

#include <memory>

#include "core/definitions/Definition.h"
#include "game/definitions/PawnDefinition.h"
#include "game/definitions/boost/BoostDefinition.h"

namespace game {

class DoctorDefinition;

class DoctorBoostDefinition : public core::Definition {
public:
    static constexpr int UNLOCK_BY_PURCHASE = -1;

    // The doctor that owns the slot (the doctor outlives its slots).
    const DoctorDefinition* doctorDefinition = nullptr;
    // The doctor's own tile colour.
    std::shared_ptr<PawnDefinition> pawnDefinition;
    int unlock_level = 0;
    // Nothing when the slot names no boost.
    std::shared_ptr<BoostDefinition> boostDefinition;

    // Open by level once the next level to play reaches a positive unlock level.
    bool isOpenAt(int p_completedLevel) const { return unlock_level > 0 && p_completedLevel + 1 >= unlock_level; }
};

}  // namespace game
