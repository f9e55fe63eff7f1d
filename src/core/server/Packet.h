// The record posted to the game server and to the statistics endpoint: a
// numbered list of actions with who sends them. Written as one JSON object; the
// keys a sender leaves unset are written as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace core {

struct Packet {
    std::uint32_t id = 0;
    std::string token;
    std::optional<nlohmann::ordered_json> actions;  // a list of {action, data, time}
    std::string version;
    std::optional<std::string> pid;
    std::optional<std::string> platform;
    std::optional<std::string> did;
    std::string log;

    // The first action's name, or "" when there is none.
    std::string firstAction() const;
    nlohmann::ordered_json toObject() const;
    std::string toJson() const;
};

}  // namespace core
