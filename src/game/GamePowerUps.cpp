/*
 * Hands the panel's presses to the power-up system while the level runs, and takes a released
 * power-up through two steps. onEndPowerUp shuts the board, prepares the power-up and starts a
 * delay on the level's clock; applyPowerUp then opens the board, applies it and reports the use.
 */
#include "game/GamePowerUps.h"

#include <nlohmann/json.hpp>

#include "core/server/stats/iStatsSystem.h"
#include "core/tweens/Actuators.h"
#include "game/Game.h"
#include "game/GraphicContainers.h"
#include "game/iPlayedLevel.h"
#include "game/iPowerUpSystem.h"

namespace game {

void GamePowerUps::addPowerUp(int p_id) {
    if (m_host.running()) m_parts.powerUps.addPowerUp(p_id);
}

void GamePowerUps::onPowerDown(int /*p_id*/) {
    if (m_host.running() && m_parts.powerUps.state() == iPowerUpSystem::State::Selected) {
        m_parts.powerUps.setState(iPowerUpSystem::State::Waiting);
    }
}

void GamePowerUps::onPowerUp(int /*p_id*/) {
    if (m_host.running() && m_parts.powerUps.state() != iPowerUpSystem::State::None) {
        m_parts.powerUps.setState(iPowerUpSystem::State::None);
    }
}

void GamePowerUps::onEndPowerUp(bool p_applied, int p_id, int p_r, int p_c) {
    // Reported before the checks, so listeners hear of a power-up that was dropped unused too.
    m_parts.cancelled.dispatch(p_id);
    if (!p_applied || !m_host.running()) return;
    if (p_id == Game::POWER_UP_RECOLOR && m_parts.containers != nullptr) m_parts.containers->showBlack();
    m_host.setLocked(true);
    m_parts.powerUps.preparePowerUp(p_id, p_r, p_c);
    // POWER_UP_DAMAGE waits 0 seconds but still goes through the actuator, so one path serves
    // every id.
    const double delay = p_id == Game::POWER_UP_DAMAGE ? 0 : Game::POWER_UP_DELAY_S;
    m_parts.delays.addActuator(delay)->onComplete(this, &GamePowerUps::applyPowerUp, p_id, p_r, p_c);
}

void GamePowerUps::applyPowerUp(int p_id, int p_r, int p_c) {
    // The level may have stopped running during the delay; then the power-up is neither applied
    // nor counted.
    if (!m_host.running()) return;
    m_host.setLocked(false);
    m_parts.powerUps.applyPowerUp(p_id, p_r, p_c);
    if (m_parts.stats != nullptr) {
        m_parts.stats->addStats("stats:act_client", {{"action", "ui"},
                                                     {"data",
                                                      {{"stage_category", "level"},
                                                       {"stage_id", m_parts.levelId},
                                                       {"action", "gui"},
                                                       {"type", "user_powerup"}}}});
    }
}

}  // namespace game
