/*
 * Records an event without data by passing on an empty object.
 */
#include "core/server/stats/iStatsSystem.h"

#include <nlohmann/json.hpp>

namespace core {

void iStatsSystem::addStats(const std::string& p_action) { addStats(p_action, nlohmann::ordered_json::object()); }

}  // namespace core
