/*
 * Writes a packet as the JSON text that is posted. toObject() inserts the keys in a fixed order,
 * which the ordered object keeps, and toJson() prints the result.
 */
#include "core/server/Packet.h"

#include "base/Json.h"

namespace core {

namespace {

template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& p_value) {
    return p_value ? nlohmann::ordered_json(*p_value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string Packet::firstAction() const {
    // The order matters: front() may only be called on a list known to have an entry.
    if (!actions || !actions->is_array() || actions->empty()) return "";
    return base::json::text(actions->front(), "action");
}

nlohmann::ordered_json Packet::toObject() const {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["id"] = id;
    object["token"] = token;
    object["actions"] = orNull(actions);
    object["version"] = version;
    object["pid"] = orNull(pid);
    object["platform"] = orNull(platform);
    object["did"] = orNull(did);
    object["log"] = log;
    return object;
}

std::string Packet::toJson() const { return base::json::dump(toObject()); }

}  // namespace core
