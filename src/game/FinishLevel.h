// Books the result of a play into the player's progress: the win or fail
// rewards and boxes of a level never won go into the collected buffer, a first
// win raises the completed level, a win gives its energy back, the level's
// record counts the result, and the result is reported and synced.
#pragma once

#include <memory>
#include <string>

namespace core {
class iStatsSystem;
class NetworkSystem;
class StatsStateData;
}  // namespace core

namespace game {

class GameLevel;
class LevelDefinition;
class Progress;
class ProgressLevel;

class FinishLevel {
public:
    FinishLevel(Progress& p_progress, core::iStatsSystem* p_stats, core::StatsStateData* p_counters,
                core::NetworkSystem* p_network);

    void init() {}
    // p_level is the running level; none for a tester's skip.
    void finish(const LevelDefinition& p_definition, ProgressLevel& p_record, const std::string& p_result,
                bool p_skip = false, GameLevel* p_level = nullptr);
    void destroy();

private:
    void giveRewards(const LevelDefinition& p_definition, const ProgressLevel& p_record, const std::string& p_result,
                     bool p_skip);
    void saveProgress(ProgressLevel& p_record, const std::string& p_result);
    void saveStats(const LevelDefinition& p_definition, GameLevel* p_level, const std::string& p_result, bool p_skip);

    Progress* m_progress;
    core::iStatsSystem* m_stats;
    core::StatsStateData* m_counters;
    core::NetworkSystem* m_network;
};

}  // namespace game
