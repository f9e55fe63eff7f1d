// One request waiting for the game server, or one buffered statistics event:
// its name, its payload and the epoch second it was queued at.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace core {

class GameAction final {
public:
    GameAction() = default;
    GameAction(std::string p_action, nlohmann::ordered_json p_data, std::int64_t p_time)
        : action(std::move(p_action)), data(std::move(p_data)), time(p_time) {}

    // {action, data, time}
    nlohmann::ordered_json toObject() const;
    // The same object; the entry is back at its defaults afterwards.
    nlohmann::ordered_json flush();

    std::string action;
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    std::int64_t time = 0;
};

}  // namespace core
