// The doctors and the chosen boosts a level is played with, as the level's
// statistics report them: keyed by doctor number, null when there are none.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

class GameLevel;
class Progress;

class LevelTeamStats {
public:
    static nlohmann::ordered_json doctors(const GameLevel& p_level, Progress& p_progress);
    static nlohmann::ordered_json boosts(const GameLevel& p_level, Progress& p_progress);
};

}  // namespace game
