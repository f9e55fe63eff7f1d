/*
 * Builds one change event on top of the reason's own fields, where a key set here replaces one of
 * the same name, and queues it with the services.
 */
#include "game/progress/ProgressStats.h"

namespace game {

void sendChangeStats(iProgressServices* p_services, const std::string& p_name, const core::ReasonStat& p_reason,
                     int p_typeId, int p_value, int p_total) {
    if (p_services == nullptr) return;
    base::json::Json data = p_reason.toObject();
    // A change of 0 counts as earned; amount keeps its sign, so -3 goes out as spent with -3.
    data["action"] = p_value >= 0 ? "earned" : "spent";
    if (p_typeId != 0) data["type_id"] = p_typeId;
    data["amount"] = p_value;
    data["total"] = p_total;
    if (const auto counters = p_services->levelCounters()) {
        data["current_level"] = counters->currentLevel;
        data["moves"] = base::json::Json{{"left", counters->movesLeft}};
    }
    p_services->addStats("stats:act_client", base::json::Json{{"action", p_name}, {"data", data}});
}

}  // namespace game
