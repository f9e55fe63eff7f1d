#include "game/GamePowerUps.h"

#include <nlohmann/json.hpp>

#include "core/server/stats/iStatsSystem.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"

namespace game {

void GamePowerUps::addPowerUp(int p_id) {
    if (m_game->m_started) m_game->m_powerUpSystem->addPowerUp(p_id);
}

void GamePowerUps::onPowerDown(int /*p_id*/) {
    if (m_game->m_started && m_game->m_powerUpSystem->state() == iPowerUpSystem::State::Selected) {
        m_game->m_powerUpSystem->setState(iPowerUpSystem::State::Waiting);
    }
}

void GamePowerUps::onPowerUp(int /*p_id*/) {
    if (m_game->m_started && m_game->m_powerUpSystem->state() != iPowerUpSystem::State::None) {
        m_game->m_powerUpSystem->setState(iPowerUpSystem::State::None);
    }
}

void GamePowerUps::onEndPowerUp(bool p_applied, int p_id, int p_r, int p_c) {
    m_game->signalCancelPowerUp.dispatch(p_id);
    if (!p_applied || !m_game->m_started) return;
    if (p_id == Game::POWER_UP_RECOLOR && m_game->m_context.containers != nullptr)
        m_game->m_context.containers->showBlack();
    m_game->m_locked = true;
    m_game->m_powerUpSystem->preparePowerUp(p_id, p_r, p_c);
    const double delay = p_id == Game::POWER_UP_DAMAGE ? 0 : Game::POWER_UP_DELAY_S;
    m_game->m_actuators->addActuator(delay)->onComplete(this, &GamePowerUps::applyPowerUp, p_id, p_r, p_c);
}

void GamePowerUps::applyPowerUp(int p_id, int p_r, int p_c) {
    if (!m_game->m_started) return;
    m_game->m_locked = false;
    m_game->m_powerUpSystem->applyPowerUp(p_id, p_r, p_c);
    if (m_game->m_stats != nullptr) {
        m_game->m_stats->addStats("stats:act_client", {{"action", "ui"},
                                                       {"data",
                                                        {{"stage_category", "level"},
                                                         {"stage_id", m_game->m_level->id()},
                                                         {"action", "gui"},
                                                         {"type", "user_powerup"}}}});
    }
}

}  // namespace game
