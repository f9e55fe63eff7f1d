/*
 * Holds the counts in a map and writes the whole map to the store after a change. Loading and play
 * both go through addPowerUp: its set mode leaves saving to the caller, while an addition reports
 * and saves by itself. Both dispatch the id, whereas reset fills the map directly and sends no
 * signal.
 */
#include "game/progress/ProgressPowerUps.h"

#include <exception>

#include "core/Debug.h"
#include "game/progress/ProgressStats.h"

namespace game {

ProgressPowerUps::ProgressPowerUps(iProgressServices* p_services, ProgressStore& p_store)
    : m_services(p_services), m_store(p_store) {}

void ProgressPowerUps::addPowerUp(int p_id, int p_count, bool p_set, const std::optional<core::ReasonStat>& p_reason) {
    // A missing id starts at 0 here, so adding to a new one needs no special case.
    int& count = m_powerUps[p_id];
    if (p_set) {
        count = p_count;
    } else {
        count += p_count;
        sendStats(p_id, p_count, p_reason);
        save();
    }
    signalOnChange.dispatch(p_id);
}

int ProgressPowerUps::getPowerUpAmount(int p_id) { return m_powerUps[p_id]; }

void ProgressPowerUps::parse(const base::json::Json& p_array) {
    try {
        m_powerUps.clear();
        if (p_array.is_array()) {
            for (const base::json::Json& object : p_array) {
                addPowerUp(base::json::integer(object, "id_powerup"), base::json::integer(object, "cnt"), true,
                           std::nullopt);
            }
        }
    } catch (const std::exception& e) {
        core::Debug::error("PowerUps.parse", e.what());
    }
    // Runs after an exception or a non-array too, so the store then holds just the entries that
    // were read.
    save();
}

void ProgressPowerUps::reset() {
    m_powerUps.clear();
    for (int id = 1; id <= 3; ++id) m_powerUps[id] = START_COUNT;
    save();
}

base::json::Json ProgressPowerUps::exportData() const {
    base::json::Json array = base::json::Json::array();
    for (const auto& [id, count] : m_powerUps) array.push_back({{"id_powerup", id}, {"cnt", count}});
    return array;
}

void ProgressPowerUps::save() { m_store.set(KEY, base::json::dump(exportData())); }

void ProgressPowerUps::sendStats(int p_id, int p_value, const std::optional<core::ReasonStat>& p_reason) {
    if (!p_reason) return;
    // The count must already be changed when this is called, as it is sent as the new total beside
    // the change.
    sendChangeStats(m_services, "powerup", *p_reason, p_id, p_value, m_powerUps[p_id]);
}

void ProgressPowerUps::destroy() {
    m_powerUps.clear();
    signalOnChange.removeAll();
    m_services = nullptr;
}

}  // namespace game
