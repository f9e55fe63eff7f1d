/*
 * Writes a reason as JSON with the category first; an item id of 0 or less counts as no item.
 */
#include "core/server/stats/ReasonStat.h"

#include <nlohmann/json.hpp>

namespace core {

nlohmann::ordered_json ReasonStat::toObject() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["category"] = category;
    if (itemId > 0) {
        object["item_id"] = itemId;
        object["item_count"] = itemCount;
    }
    return object;
}

}  // namespace core
