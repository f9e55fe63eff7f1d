/*
 * Forwards requests to the systems given to setServices, doing nothing where the statistics or
 * sound system is null; the clock comes from a static function and needs no services.
 */
#include "app/ProgressServices.h"

#include <nlohmann/json.hpp>

#include "core/SoundsSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/iStatsSystem.h"
#include "game/StatsSystem.h"

namespace app {

std::int64_t ProgressServices::serverTime() const { return core::NetworkSystem::server_time_fake(); }

void ProgressServices::addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) {
    if (m_services.stats != nullptr) m_services.stats->addStats(p_action, p_data);
}

std::optional<game::iProgressServices::LevelCounters> ProgressServices::levelCounters() const {
    // The cast gives null both without a statistics system and with one of another class, and
    // either way there are no counters to report.
    auto* stats = dynamic_cast<game::StatsSystem*>(m_services.stats);
    if (stats == nullptr) return std::nullopt;
    const core::StatsStateData& counters = stats->stateData();
    return LevelCounters{counters.currentLevel, counters.movesLeft()};
}

void ProgressServices::setSoundSwitches(bool p_effects, bool p_music) {
    if (m_services.sounds == nullptr) return;
    m_services.sounds->setGfx(p_effects);
    m_services.sounds->setActive(p_music);
}

}  // namespace app
