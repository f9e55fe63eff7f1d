// The shape every statistic of a resource, box or power-up change shares: why,
// earned or spent, how much, the total after it, and the running level.
#pragma once

#include <string>

#include "base/Json.h"
#include "core/server/stats/ReasonStat.h"
#include "game/progress/iProgressServices.h"

namespace game {

// Sends {action: p_name, data} as "stats:act_client"; p_typeId 0 leaves type_id out.
void sendChangeStats(iProgressServices* p_services, const std::string& p_name, const core::ReasonStat& p_reason,
                     int p_typeId, int p_value, int p_total);

}  // namespace game
