/*
 * Keeps a bar's three values and stores each new one before signalling it, so listeners can read
 * it back from the bar. After destruction the setters neither store nor signal.
 */
#include "game/enemy/HealthBarData.h"

#include <algorithm>

#include "base/Numbers.h"

namespace game {

void HealthBarData::init(int p_groupOrder, double p_startHealth, double p_maxHealth) {
    AbstractClass::init();
    m_groupOrder = p_groupOrder;
    // Only the length loses its fraction: 99.9 becomes 99, while the start health keeps its
    // decimals.
    m_maxHP = base::truncate(std::max(0.0, p_maxHealth));
    m_currentHP = std::max(0.0, p_startHealth);
    m_targetHP = m_currentHP;
}

void HealthBarData::setCurrentHealth(int p_health) {
    if (m_destroyed || p_health == m_currentHP) return;
    m_currentHP = p_health;
    signalOnChangeHP.dispatch(m_currentHP);
}

void HealthBarData::setTargetHealth(double p_health) {
    if (m_destroyed) return;
    m_targetHP = std::max(0.0, p_health);
    signalOnChangeTargetHP.dispatch(m_targetHP);
}

void HealthBarData::setMaxHP(int p_health) {
    if (m_destroyed) return;
    m_maxHP = p_health;
    signalOnChangeMaxHP.dispatch(m_maxHP);
}

}  // namespace game
