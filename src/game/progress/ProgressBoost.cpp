/*
 * Applies a new grade, capped by the boost's definition, and tells the listeners.
 */
#include "game/progress/ProgressBoost.h"

namespace game {

void ProgressBoost::setLevel(int p_level) {
    m_level = p_level;
    // Without a definition the cap is 0, so a positive grade becomes 0; with a cap of 5, asking
    // for 6 stores and dispatches 5.
    const int maxLevel = m_boostDefinition ? m_boostDefinition->maxLevel() : 0;
    if (m_level > maxLevel) m_level = maxLevel;
    signalOnChangeLevel.dispatch(m_level);
}

}  // namespace game
