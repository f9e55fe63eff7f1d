// What the player's progress asks of the rest of the program: the estimated
// server clock that energy and cooldowns count on (the server client's), the
// statistics door with the running level's counters, and the sound switches
// that the settings turn. The application hands one in; tests hand their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

class iProgressServices {
public:
    // The running level's id and its moves left, as the game's statistics keep them.
    struct LevelCounters {
        int currentLevel = 0;
        int movesLeft = 0;
    };

    virtual ~iProgressServices() = default;

    // The server clock in epoch seconds: the last server time plus the seconds since.
    virtual std::int64_t serverTime() const = 0;
    // Queues one statistics event ("stats:act_client", {action, data}).
    virtual void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) = 0;
    // Nothing when the statistics are not the game's own.
    virtual std::optional<LevelCounters> levelCounters() const = 0;
    // Sound effects and music on or off.
    virtual void setSoundSwitches(bool p_effects, bool p_music) = 0;
};

}  // namespace game
