/*
 * Keeps a permanent and a preview charge, together held to the target by add, and signals each
 * change to listeners. The resets signal the new charge before their own event.
 */
#include "game/boosts/BoostSlot.h"

#include <algorithm>

#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "game/progress/ProgressBoost.h"

namespace game {

// The record is only pointed to, so it must outlive the slot.
BoostSlot::BoostSlot(ProgressBoost& p_boost, std::shared_ptr<const DoctorBoostDefinition> p_definition,
                     int p_completedLevel)
    : targetCnt(p_boost.target_count()),
      m_record(&p_boost),
      m_boost(std::make_shared<ProgressBoost>(p_boost)),
      m_definition(std::move(p_definition)),
      m_completed_level(p_completedLevel) {}

int BoostSlot::colorId() const { return m_boost ? m_boost->getColorID() : 0; }

bool BoostSlot::isLocked() const {
    const int unlockLevel = m_definition ? m_definition->unlock_level : 0;
    const int bought = m_record != nullptr ? m_record->bought() : 0;
    // With 4 levels completed, unlock level 5 is open and 6 is locked unless bought.
    return unlockLevel > m_completed_level + 1 && bought == 0;
}

void BoostSlot::add(int p_colorId, int p_count, bool p_temporary) {
    if (p_colorId != colorId() || isLocked()) return;
    if (p_temporary) {
        temporaryCnt += p_count;
        // Target 10, charge 8 and preview 5 leave a preview of 2.
        if (temporaryCnt + currentCnt > targetCnt) temporaryCnt = std::max(0, targetCnt - currentCnt);
    } else {
        // Charge beyond the target is lost.
        currentCnt = std::min(currentCnt + p_count, targetCnt);
    }
    changed();
}

void BoostSlot::reset() {
    currentCnt = 0;
    temporaryCnt = 0;
    signalOnChange.dispatch(0, 0);
}

void BoostSlot::resetTemporary() {
    temporaryCnt = 0;
    signalOnChange.dispatch(currentCnt, 0);
    signalOnReset.dispatch();
}

void BoostSlot::resetChange() {
    temporaryCnt = 0;
    signalOnChange.dispatch(currentCnt, 0);
    signalOnResetChange.dispatch();
}

}  // namespace game
