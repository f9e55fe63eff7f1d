/*
 * Counts released chains in total and by damage multiplier, and zeroes the level's counters
 * together.
 */
#include "core/server/stats/StatsStateData.h"

namespace core {

// Only an exact match counts: 1.25 gives 125 and index 1, while 1.1 matches no key and gives -1.
int StatsStateData::bonusIndex(double p_multiplier) {
    const double key = p_multiplier * 100;
    for (std::size_t i = 0; i < BONUS_KEYS.size(); ++i) {
        if (BONUS_KEYS[i] == key) return static_cast<int>(i);
    }
    return -1;
}

void StatsStateData::incBonusMove(double p_multiplier) {
    // Raised for an unlisted multiplier too, so the separate counts may add up to less.
    ++m_movesDone;
    const int index = bonusIndex(p_multiplier);
    if (index >= 0) ++m_bonusMoves[static_cast<std::size_t>(index)];
}

int StatsStateData::getBonusMove(double p_multiplier) const {
    const int index = bonusIndex(p_multiplier);
    return index < 0 ? 0 : m_bonusMoves[static_cast<std::size_t>(index)];
}

void StatsStateData::resetLevelStats() {
    m_movesTotal = m_movesLeft = m_movesDone = 0;
    m_extraMovesBuy = m_extraMovesAd = 0;
    m_actualEnemyId = m_actualEnemyHp = 0;
    m_bonusMoves.fill(0);
    currentLevel = 0;
}

}  // namespace core
