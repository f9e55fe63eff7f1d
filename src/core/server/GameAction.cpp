/*
 * Turns one queued entry into its JSON record; flush() must build the record before the assignment
 * resets the fields.
 */
#include "core/server/GameAction.h"

namespace core {

nlohmann::ordered_json GameAction::toObject() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["action"] = action;
    object["data"] = data;
    object["time"] = time;
    return object;
}

nlohmann::ordered_json GameAction::flush() {
    nlohmann::ordered_json object = toObject();
    *this = GameAction();
    return object;
}

}  // namespace core
