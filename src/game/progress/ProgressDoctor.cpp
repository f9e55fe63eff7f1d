/*
 * Gives access to the boost slots held by a doctor's definition.
 */
#include "game/progress/ProgressDoctor.h"

namespace game {

const std::vector<std::shared_ptr<DoctorBoostDefinition>>& ProgressDoctor::boosts() const {
    // Static because the method returns a reference: a local list would be gone before the caller
    // could read it.
    static const std::vector<std::shared_ptr<DoctorBoostDefinition>> NONE;
    return m_definition ? m_definition->boosts : NONE;
}

}  // namespace game
